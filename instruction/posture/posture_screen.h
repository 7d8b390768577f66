// The posture module, one window for five steps: the introduction (5121), two picture slides
// of poor and good posture (5122), a panorama of a well-seated typist with nine posture facts
// (5123), the puzzle in which the student finds the eight faults of a poorly seated typist
// (5124), and the completion page that stamps the posture date into the record (5125). 5120
// builds an empty screen.
#pragma once

#include <array>

#include "shell/keyboard/gr_item.h"
#include "shell/screens/tvc_screen.h"

namespace instruction {

inline constexpr int kScreenPostureEmpty = 5120;
inline constexpr int kScreenPostureIntroduction = 5121;
inline constexpr int kScreenPostureSlides = 5122;
inline constexpr int kScreenPostureVr = 5123;
inline constexpr int kScreenPosturePuzzle = 5124;
inline constexpr int kScreenPostureDone = 5125;

// The panorama's node and pan angle of each fact, and the hot spots that show it.
struct PostureFact {
    int hotSpot;
    int secondHotSpot;  // 0 for none
    int node;
    int panAngle;
};
extern const std::array<PostureFact, 9> kPostureFacts;
// The fact whose hot spot this is; -1 for a hot spot of no fact.
int FactOfHotSpot(int hotSpot);

// Module-wide values that live for the whole run: the slide of step 5122 (0 or 1) and the fact
// step 5123 shows (-1 before the step was first built).
int& PostureSlideIndex();
int& PostureFactShown();

class CPosture : public shell::CTVCScreen {
  public:
    // The view gives the sub-screen before the window is created.
    explicit CPosture(int subScreenId);
    ~CPosture() override;

    void StartScreenWithId(int screenId) override;
    // Next, Back and Escape by their keys. The key is never consumed (0).
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    // A posture step switches inside the window; any other screen is the view's to build.
    bool GoToScreen(int screenId) override;

    int CurrentStep() const { return m_step; }
    int FactIndex() const { return m_factIndex; }
    bool IsFound(int fault) const { return m_found[static_cast<size_t>(fault)] != 0; }
    int FoundCount() const { return m_foundCount; }

    // Timer 100: the panorama's hot spots (5123), the end of the puzzle (5124); 101 the
    // puzzle's Next.
    static constexpr int kTimerWatch = 100;
    static constexpr int kTimerPuzzleNext = 101;
    void OnTimer(int id) override;

  protected:
    void OnCreate() override;
    void StartSubScreen(int subScreenId) override;

  private:
    void BindCommands();
    void SetCaptionOfStep(int step);
    void PrepareStep(int step);
    void RunStart(int step);
    void StartIntroduction();
    void StartVr();
    void StartPuzzle();
    void StartDone();
    void ShowSlide(int slide);
    void ShowFact(int fact, bool turn);
    void OnArrow(int step);
    void OnFaultClicked(int fault);
    void RevealFault(int fault);
    void Next();
    void Back();
    void Escape();
    void LeaveFor(int screenId);
    void StopTimers();

    int m_step;
    int m_factIndex = 0;
    std::array<unsigned char, 8> m_found{};
    int m_foundCount = 0;
    // The puzzle picture as it is composed: the poor posture with what was found revealed;
    // and each fault's piece, the good posture with the fault's mask as its alpha.
    shell::Dib32 m_puzzleCanvas;
    std::array<shell::Dib32, 8> m_faultPieces;
};

// Registers the posture screens for 5120 to 5125.
void RegisterPostureScreens();

}  // namespace instruction
