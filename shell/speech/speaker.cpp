/*
 * Forwards each speech call to an engine object that is itself a CSpeaker, and picks the engine
 * kind at start-up. A facade reads the kind once, in its constructor, so the kind has to be set
 * before the facade is made. Most calls are dropped while the shared open flag is unset; Speak and
 * ChooseVoice try to open speech first. The start-up choice opens a temporary facade as a trial
 * and falls back on the speech library's version number.
 */
#include "shell/speech/speaker.h"

#include <charconv>

#include "platform/core/system_info.h"
#include "platform/speech/speech_service.h"
#include "shell/speech/sapi4_engine.h"
#include "shell/speech/sapi5_engine.h"
#include "shell/speech/speech_library.h"
#include "shell/speech/speech_state.h"

namespace shell {

namespace {

std::unique_ptr<CSpeaker> MakeEngine(int kind) {
    if (kind == kSpeechEngineKind5) return std::make_unique<CSapi5Engine>();
    if (kind == kSpeechEngineKind4) return std::make_unique<CSapi4Engine>();
    return nullptr;
}

SpeechLibraryVersionProbe& VersionProbe() {
    static SpeechLibraryVersionProbe probe;
    return probe;
}

}  // namespace

// An engine object uses the EngineBase constructor instead; built through this one, it would make
// another engine inside itself without end.
CSpeaker::CSpeaker() : m_engine(MakeEngine(GetSpeechEngineKind())) {}

CSpeaker::~CSpeaker() {
    // This body also runs as the last step of destroying an engine object. The engine has lowered
    // the count by then, and having no m_engine it only clears the open flag here.
    if (SharedSpeechState().enginesAlive == 0) Close();
}

void CSpeaker::Speak(const std::string& text) {
    // Opening goes through this facade's own Open, which also records the voice name.
    if (!PrepareToSpeak(*this)) return;
    if (m_engine) m_engine->Speak(text);
}

int CSpeaker::EnumVoiceModes(std::vector<std::string>& names, std::vector<VoiceModeId>& ids,
                             int capacity) {
    return m_engine ? m_engine->EnumVoiceModes(names, ids, capacity) : 0;
}

int CSpeaker::SelectVoice(const VoiceModeId& modeId, const std::string& name) {
    if (!IsSpeechOpen() || !m_engine) return 0;
    return m_engine->SelectVoice(modeId, name);
}

int CSpeaker::SpeakPlain(const std::string& text) { return SpeakRaw(text); }

int CSpeaker::Open(VoiceModeId& modeId, std::string& name) {
    // Without an engine the result stays 1 but the open flag is not set, so callers must ask
    // IsSpeechOpen whether they can speak.
    int result = 1;
    if (m_engine) {
        result = m_engine->Open(modeId, name);
        if (result == 0) return 0;
    }
    SetVoiceName(name);
    return result;
}

void CSpeaker::Close() {
    if (IsSpeechOpen() && m_engine) {
        Stop();
        m_engine->Close();
    }
    SharedSpeechState().speechOpen = false;
}

void CSpeaker::Stop() {
    if (IsSpeechOpen() && m_engine) m_engine->Stop();
}

int CSpeaker::ChooseVoice() {
    if (!IsSpeechOpen()) OpenWithSharedVoice(*this);
    if (!IsSpeechOpen() || !m_engine) return 2;
    return m_engine->ChooseVoice();
}

int CSpeaker::BeginNotify() {
    if (!IsSpeechOpen() || !m_engine) return 0;
    return m_engine->BeginNotify();
}

void CSpeaker::EndNotify() {
    if (IsSpeechOpen() && m_engine) m_engine->EndNotify();
}

int CSpeaker::SpeakRaw(std::string_view text) {
    if (!IsSpeechOpen() || !m_engine) return 0;
    return m_engine->SpeakRaw(text);
}

std::optional<int> SpeechLibraryVersionNumber(std::string_view version) {
    const char* const last = version.data() + version.size();
    int major = 0;
    const auto [afterMajor, error] = std::from_chars(version.data(), last, major);
    if (error != std::errc()) return std::nullopt;
    int minor = 0;
    // A minor part that is missing or not a number leaves 0, and anything after it is ignored:
    // "1.49.2" gives 1 * 100 + 49 = 149.
    if (afterMajor != last && *afterMajor == '.') std::from_chars(afterMajor + 1, last, minor);
    return major * 100 + minor;
}

void SetSpeechLibraryVersionProbe(SpeechLibraryVersionProbe probe) {
    VersionProbe() = std::move(probe);
}

int ChooseSpeechEngine() {
    if (platform::EnvValue("DRAVIMOX_SPEECH_ENGINE") != "4") {
        SetSpeechEngineKind(kSpeechEngineKind5);
        int result = 0;
        {
            // The trial facade lives in its own block so that it is gone before the kind can
            // change below. It works on local copies of id and name, but its Open still stores the
            // default voice's name as the shared one.
            CSpeaker probe;
            VoiceModeId modeId = GetVoiceModeId();
            std::string name;
            result = probe.Open(modeId, name);
            if (result == 1) probe.Close();
        }
        if (result != 0) return result;
    }
    // Set before the version is examined, so both failing returns leave no engine chosen.
    SetSpeechEngineKind(kSpeechEngineNone);
    const std::string version =
        VersionProbe() ? VersionProbe()() : platform::SpeechLibraryVersion();
    const std::optional<int> number = SpeechLibraryVersionNumber(version);
    if (!number) return 0;
    if (*number >= kSpeechLibraryMinimumVersion) {
        SetSpeechEngineKind(kSpeechEngineKind4);
        return 1;
    }
    SetBadSpeechEngine(true);
    return 0;
}

}  // namespace shell
