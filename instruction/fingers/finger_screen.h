// The first finger screens, one window for two steps: the introduction with its movie button
// (5131), and the movie of an experienced typist with four notes that a narration reveals one
// by one (5132), which leads to the finger names (5201). 5130 and 5133 build empty screens.
#pragma once

#include "shell/screens/tvc_screen.h"

namespace instruction {

inline constexpr int kScreenFingerEmpty = 5130;
inline constexpr int kScreenFingerIntroduction = 5131;
inline constexpr int kScreenFingerMovie = 5132;
inline constexpr int kScreenFingerLast = 5133;

class CFinger : public shell::CTVCScreen {
  public:
    explicit CFinger(int subScreenId);

    void StartScreenWithId(int screenId) override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    // 5131 and 5132 switch inside the window; any other screen is the view's to build.
    bool GoToScreen(int screenId) override;
    // The narration: timers 100 to 103 reveal the notes, 104 shows Next, 105 only stops.
    void OnTimer(int id) override;

    int CurrentStep() const { return m_step; }
    bool IsReady() const { return m_ready; }

    static constexpr int kTimerFirstNote = 100;
    static constexpr int kTimerNextShown = 104;
    static constexpr int kTimerLast = 105;

  protected:
    void OnCreate() override;
    void StartSubScreen(int subScreenId) override;

  private:
    void StartIntroduction();
    void StartMovie();
    void Next();
    void Back();
    void LeaveFor(int screenId);
    void StopTimers();

    int m_step;
    bool m_ready = false;
};

// Registers the finger screens for 5130 to 5133.
void RegisterFingerScreens();

}  // namespace instruction
