// The speech facade: every text the program speaks goes through a CSpeaker. Talking controls
// embed one, dialogs and screens make one for a single call. The facade forwards to an engine
// object of the kind chosen once at start-up (5 or 4, both over the espeak-ng speech service),
// or does nothing when there is no usable engine. All speech state is process-wide, so a
// facade that starts speech and another that stops it act on the same engine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// A voice's 16-byte identity (the voice mode id), derived from its name.
using VoiceModeId = std::array<uint8_t, 16>;

// Engine kinds.
inline constexpr int kSpeechEngineNone = 0;
inline constexpr int kSpeechEngineKind4 = 4;
inline constexpr int kSpeechEngineKind5 = 5;

// Speech modes of the settings record.
inline constexpr int kSpeechModeOff = 0;
inline constexpr int kSpeechModeOnRequest = 1;
inline constexpr int kSpeechModeAutomatic = 2;

class CSpeaker {
  public:
    // Makes an engine object of the current engine kind (none for any kind but 4 and 5).
    CSpeaker();
    // Closes speech when this was a facade without an engine, then deletes the engine.
    virtual ~CSpeaker();
    CSpeaker(const CSpeaker&) = delete;
    CSpeaker& operator=(const CSpeaker&) = delete;

    // Speaks the text after the program's spoken substitutions. Shows message 7103 or 7153
    // when speech is not available, 7154 when the speech mode is off; opens speech lazily.
    virtual void Speak(const std::string& text);
    // Kind 4: the voices' names and ids, at most capacity of them; the count, or -1 when there
    // are none. Kind 5: -1. No engine: 0.
    virtual int EnumVoiceModes(std::vector<std::string>& names, std::vector<VoiceModeId>& ids,
                               int capacity);
    // Kind 4 selects by id (1 done, 0 not), kind 5 by exact name (0 done, else an error
    // code). 0 while speech is closed or without an engine.
    virtual int SelectVoice(const VoiceModeId& modeId, const std::string& name);
    // Hands the text unchanged to SpeakRaw: no checks, no substitutions, no message.
    virtual int SpeakPlain(const std::string& text);
    // Opens speech: 1 success, 0 failure. Kind 4 writes the voice's id into modeId; kind 5
    // writes the default voice's name into name. Sets the shared voice name on success.
    virtual int Open(VoiceModeId& modeId, std::string& name);
    // Stops and closes the engine; speech is closed afterwards in every case.
    virtual void Close();
    // Discards the text being spoken and every queued one (while speech is open).
    virtual void Stop();
    // Runs the Change Voice dialog: 1 the voice was changed, 2 it was not.
    virtual int ChooseVoice();
    // Kind 4 registers or removes its end-of-audio notification; kind 5 does nothing.
    virtual int BeginNotify();
    virtual void EndNotify();
    // Queues the text asynchronously and counts it in the utterance counter: 1 accepted,
    // 0 not (speech closed, or refused).
    virtual int SpeakRaw(std::string_view text);

  protected:
    // The base part of an engine object: it makes no engine of its own.
    struct EngineBase {};
    explicit CSpeaker(EngineBase) {}

  private:
    std::unique_ptr<CSpeaker> m_engine;
};

// The engine kind: 5, 4 or 0 (no speech).
void SetSpeechEngineKind(int kind);
int GetSpeechEngineKind();
// The shared voice mode id (all zero until a voice is known).
VoiceModeId GetVoiceModeId();
void SetVoiceModeId(const VoiceModeId& id);

// Chooses the engine kind once at start-up: kind 5 when a voice opens (its result is
// returned), else kind 4 when the speech library is usable (1), else 0, with the bad speech
// engine flag set when the library is too old. DRAVIMOX_SPEECH_ENGINE=4 skips kind 5 (tests).
int ChooseSpeechEngine();

// Process-wide speech state, read by every talking control, dialog and screen.
// Texts queued whose end has not been reported; above 0 means speech is running.
int GetUtteranceCounter();
bool IsSpeaking();
// 1 after a stop that discarded a text, until every discarded text has reported its end;
// else 0.
int GetStopState();
bool IsSpeechOpen();
// The name of the voice in use (the one the student record keeps).
const std::string& GetVoiceName();
void SetVoiceName(const std::string& name);
bool IsBadSpeechEngine();
void SetBadSpeechEngine(bool bad);

// The speech settings in force (the current settings record).
bool IsSpeechAvailable();
int GetSpeechMode();

// The speech facade's messages (7103, 7153, 7154). The application installs the talking
// message dialog; until then a plain message box shows the text. Null restores the default.
using SpeechMessageHandler = std::function<void(int stringId)>;
void SetSpeechMessageHandler(SpeechMessageHandler handler);

// The two Change Voice dialogs. chooseVoiceMode (kind 4) gets the listed names and ids and the
// current id and returns the chosen line, or nullopt on Cancel; chooseVoiceName (kind 5) gets
// the current voice name and returns the chosen name, or nullopt on Cancel. Unset: Cancel.
struct VoiceDialogs {
    std::function<std::optional<int>(const std::vector<std::string>& names,
                                     const std::vector<VoiceModeId>& ids,
                                     const VoiceModeId& current)>
        chooseVoiceMode;
    std::function<std::optional<std::string>(const std::string& currentName)> chooseVoiceName;
};
void SetVoiceDialogs(VoiceDialogs dialogs);

}  // namespace shell
