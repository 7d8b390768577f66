// The finger names, one window over the on-screen keyboard for three steps: the left-hand
// fingers named after their home keys (5201), the right-hand fingers and the thumb (5202), and
// a drill of the nine home keys in random order (5203) that ends the module and stamps the
// finger date into the record. 5200 is never asked for.
#pragma once

#include <string>

#include "shell/screens/tvc_screen.h"

namespace shell {
class CPanelKbd;
}

namespace instruction {

inline constexpr int kScreenFingersEmpty = 5200;
inline constexpr int kScreenLeftFingerNames = 5201;
inline constexpr int kScreenRightFingerNames = 5202;
inline constexpr int kScreenFingerDrill = 5203;

// The drill's keys: index 0 to 8, the semicolon at 7 and the space bar (the thumb) at 8.
inline constexpr char kDrillKeys[] = "asdfjkl; ";
inline constexpr int kDrillKeyCount = 9;

// The drill's state, kept for the whole run and set afresh whenever 5203 is built.
struct FingerDrill {
    int current = 0;
    int previous = 0;
    int strikes = 0;
    int phase = 0;  // 0 idle, 1 started, 2 finished
    unsigned char finished = 0;
    int retries = 0;  // attempts to speak the closing words
    std::string lastKeyName;
};
FingerDrill& FingerDrillState();
// The reveal phase (1 to 7) of 5201 and, apart, of 5202.
int& RevealPhase(int screenId);

class CFingers : public shell::CTVCScreen {
  public:
    explicit CFingers(int subScreenId);
    ~CFingers() override;

    void StartScreenWithId(int screenId) override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    // 5201 to 5203 switch inside the window; any other screen is the view's to build.
    bool GoToScreen(int screenId) override;
    // Timer 100: the prompt and the names of 5201 and 5202, the drill's key names and its end.
    void OnTimer(int id) override;

    int CurrentStep() const { return m_subScreen; }
    int StepOfNames() const { return m_step; }
    bool IsReady() const { return m_ready; }
    // The key the current step of 5201 or 5202 waits for.
    char ExpectedKey() const;
    // How many right strikes the drill asks before Enter ends it: 20, 30 or 40.
    static int DrillTarget();
    shell::CPanelKbd* Keyboard() const;

    static constexpr int kTimer = 100;

  protected:
    void OnCreate() override;
    void StartSubScreen(int subScreenId) override;

  private:
    void PrepareStep(int subScreen);
    void RunStart(int subScreen);
    void ShowNamesStep();
    void NamesTimer();
    void NamesKey(int keyCode);
    void PrepareDrill();
    void StartDrill();
    void DrillTimer();
    void DrillKey(int keyCode);
    void FinishDrill();
    void SetDrillLabelStyle(int index, int style);
    void SetPrompt(int textId, const std::string& letter, const std::string& spoken = {});
    void SetStepText(const std::string& text);
    void SpeakIfAutomatic(const std::string& text);
    void LeaveFor(int screenId);

    int m_subScreen;
    int m_step = 0;
    bool m_ready = false;
    std::string m_stepText;
};

// Registers the finger-name screens for 5200 to 5203.
void RegisterFingerNameScreens();

}  // namespace instruction
