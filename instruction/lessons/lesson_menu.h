// The two screens that lead into a lesson: the lesson menu lists the twelve lessons, marks
// which are open under the sequence settings and which are done, recommends one and fixes the
// chosen lesson's keys; the step choice lists that lesson's steps, marks which may be chosen
// and which are done, and starts the lesson screen at the chosen step.
#pragma once

#include <vector>

#include "shell/screens/tvc_screen.h"

namespace instruction {

class CLessonMenu : public shell::CTVCScreen {
  public:
    CLessonMenu();

    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreen() override;
    void StartScreenWithId(int) override { StartScreen(); }

    // Selects the lesson's item and makes it the current lesson; speaks it when asked and
    // speech is automatic.
    void SelectLesson(int lesson, bool speak);
    // The chosen lesson's new and learned keys, then the step choice.
    void OnNext();

    const std::vector<bool>& Available() const { return m_available; }

  protected:
    void OnCreate() override;

  private:
    void OnItem(int lesson, bool doubleClick);
    void Speak(const std::string& text);

    std::vector<bool> m_available;
    bool m_numberFlag = false;
};

class CLessonStep : public shell::CTVCScreen {
  public:
    CLessonStep();

    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreen() override;
    void StartScreenWithId(int) override { StartScreen(); }

    void SelectStep(int step, bool speak);

    const std::vector<bool>& Available() const { return m_available; }
    int StepCount() const { return m_stepCount; }

  protected:
    void OnCreate() override;

  private:
    void OnItem(int step, bool doubleClick);
    void Speak(const std::string& text);

    std::vector<bool> m_available;
    int m_stepCount = 0;
};

void RegisterLessonChoiceScreens();

}  // namespace instruction
