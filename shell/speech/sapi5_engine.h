// The engine of kind 5: one shared voice of the speech service, named everywhere by its
// description (the voice's name), selected by that name, with the end of every spoken text
// reported through the voice's events.
#pragma once

#include "shell/speech/speaker.h"

namespace shell {

class CSapi5Engine : public CSpeaker {
  public:
    CSapi5Engine();
    ~CSapi5Engine() override;

    void Speak(const std::string& text) override;
    // Always -1: the Change Voice dialog lists the voices itself.
    int EnumVoiceModes(std::vector<std::string>& names, std::vector<VoiceModeId>& ids,
                       int capacity) override;
    // Selects the voice whose description equals name byte for byte; the mode id is ignored.
    // 0 (the search itself does not fail), the voice unchanged when no voice matches.
    int SelectVoice(const VoiceModeId& modeId, const std::string& name) override;
    int SpeakPlain(const std::string& text) override;
    // The mode id is ignored; name receives the description of the default voice.
    int Open(VoiceModeId& modeId, std::string& name) override;
    void Close() override;
    void Stop() override;
    int ChooseVoice() override;
    int BeginNotify() override { return 0; }
    void EndNotify() override {}
    int SpeakRaw(std::string_view text) override;
};

}  // namespace shell
