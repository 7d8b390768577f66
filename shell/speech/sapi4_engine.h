// The engine of kind 4: voice modes of the speech service known by their 16-byte ids, listed
// for the mode form of the Change Voice dialog and selected by id, with the end of a spoken
// text learnt from two notification objects of the engine's own (one for the audio, one for
// the text buffer).
#pragma once

#include <string>
#include <string_view>

#include "shell/speech/speaker.h"

namespace shell {

// The longest voice mode line the list holds.
inline constexpr size_t kVoiceModeLineMax = 261;

// A mode's line in the voice list: its name, marked when it can only speak specific words,
// cut to kVoiceModeLineMax characters.
std::string VoiceModeLine(std::string_view modeName, bool speaksAnyWord);

class CSapi4Engine : public CSpeaker {
  public:
    CSapi4Engine();
    ~CSapi4Engine() override;

    void Speak(const std::string& text) override;
    int EnumVoiceModes(std::vector<std::string>& names, std::vector<VoiceModeId>& ids,
                       int capacity) override;
    // Selects the mode with that id: 1, or 0 with the previous mode kept. The name is ignored.
    int SelectVoice(const VoiceModeId& modeId, const std::string& name) override;
    int SpeakPlain(const std::string& text) override;
    // Opens the best mode for empty criteria (the default voice) and writes its id into
    // modeId; the name is not changed.
    int Open(VoiceModeId& modeId, std::string& name) override;
    void Close() override;
    void Stop() override;
    int ChooseVoice() override;
    int BeginNotify() override;
    void EndNotify() override;
    int SpeakRaw(std::string_view text) override;

    // Whether the audio notification is registered now (for tests).
    static bool IsAudioNotifyRegistered();
};

}  // namespace shell
