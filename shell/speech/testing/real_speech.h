// Real speech through espeak-ng for tests that need to hear what the program says: it chooses
// the engine once, keeps a facade open (as the screens' talking elements do, so speech stays
// open between calls) and puts the speech settings back when it ends.
#pragma once

#include <optional>

#include "records/records_globals.h"
#include "shell/speech/speaker.h"

namespace shell::testing {

class RealSpeech {
  public:
    RealSpeech() = default;
    ~RealSpeech() {
        if (m_keeper) m_keeper->Close();
        m_keeper.reset();
        SetSpeechEngineKind(kSpeechEngineNone);
        records::CurrentSettings().m_speechAvailable = 0;
        records::CurrentSettings().m_values.speech[0] = kSpeechModeAutomatic;
    }
    RealSpeech(const RealSpeech&) = delete;
    RealSpeech& operator=(const RealSpeech&) = delete;

    // Speech available in the given mode; false when the computer has no voice.
    bool Use(int mode) {
        if (!m_keeper) {
            if (ChooseSpeechEngine() != 1) return false;
            m_keeper.emplace();
        }
        records::CurrentSettings().m_speechAvailable = 1;
        records::CurrentSettings().m_values.speech[0] = mode;
        return true;
    }
    CSpeaker& Keeper() { return *m_keeper; }

  private:
    std::optional<CSpeaker> m_keeper;
};

}  // namespace shell::testing
