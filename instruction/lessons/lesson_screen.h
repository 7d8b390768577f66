// The lesson screen: one window that runs every step of a lesson but the sentences, switching
// between its sub-screens (the get-ready page, the warm-up, the letter introduction, the Shift
// introduction, each new key with its chains and letter pairs, the stretch break, the practice
// words or numbers, the end of a step, the remedial drill or the lesson's end, and the note
// after a skill check's drill). The keyboard below shows the hand striking the key to type
// next; typed keys go to the word lines, which judge them; progress goes to the open record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/screens/tvc_screen.h"

namespace shell {
class CPanelKbd;
class CSpeakText;
}  // namespace shell

namespace instruction {

class CLesson : public shell::CTVCScreen {
  public:
    CLesson();
    ~CLesson() override;

    // Every key: Escape and Back at any time, the rest once the sub-screen is ready.
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreen() override;
    void StartScreenWithId(int screenId) override;
    // Refuses a second switch while one is on its way.
    bool GoToScreen(int screenId) override;

    // Another sub-screen (5141 to 5150) in this window; any other ID goes to the view.
    void GoToSubScreen(int subScreenId);
    void OnNext();
    void OnBack();
    void OnEscape();
    // From the get-ready page or the warm-up to the step in g_currentStep.
    void AdvanceStep();

    // The sub-screen on display, and what a test reads of its drill.
    int SubScreen() const { return m_sub; }
    bool IsReady() const { return m_ready; }
    int Phase() const { return m_phase; }
    int LineIndex() const { return m_lineIndex; }
    int Repetition() const { return m_repetition; }
    int Repetitions() const { return m_repetitions; }
    char ExpectedKey() const { return m_expectedKey; }
    char NewKey() const { return m_newKey; }
    int WarmUpCount() const { return m_count; }
    int WarmUpLength() const { return static_cast<int>(m_drill.size()); }
    const std::vector<std::string>& PracticeEntries() const { return m_entries; }
    std::string LineText(int line) const;

  protected:
    void OnCreate() override;
    void StartSubScreen(int subScreenId) override;
    void OnTimer(int id) override;

  private:
    // What a typed key did to the drill's lines.
    enum class LineOutcome { kWrongKey, kTaken, kNextLine, kRepetitionDone, kDrillDone };

    // Per sub-screen.
    void CreateSubScreen(int subScreenId);
    void StartRoutine(int subScreenId);
    void TimerRoutine(int subScreenId);
    void KeyRoutine(int subScreenId, int key);
    bool IsReadyGated(int subScreenId) const;
    bool TakesBackKey(int subScreenId, int key) const;

    void StartGetReady();
    void StartStretchBreak();
    void StartStepFinished();
    void StartCheckDrillEnd();
    void KeyOnSpacePage(int key);

    void CreateWarmUp();
    void StartWarmUp();
    void KeyWarmUp(int key);
    void PresentWarmUpKey();

    void StartLetterIntroduction();
    void TimerKeyDrill();
    void KeyLetterIntroduction(int key);

    void StartShiftIntroduction();
    void KeyShiftIntroduction(int key);
    // Three names drawn for the lines; false when the lesson has none.
    bool StartShiftWords();

    void StartNewKey();
    void KeyNewKey(int key);
    void KeyNewKeyFinished(int key);
    // The six lines of a chain or pair repetition.
    void SetItemLines(const std::string& item);
    void StartChains();
    void StartPairs();
    void PresentFirstItem(const std::string& text, const std::string& bar, int phase);
    void FinishKeyStep();

    void StartPracticeWords();
    void TimerPracticeWords();
    void KeyPracticeWords(int key);
    void DrawPracticeEntries();
    void FillWordLines(int count);

    void StartRemedial();
    void TimerRemedial();
    void KeyRemedial(int key);
    bool TakeRemedialPairs();
    void EndRemedialRound();

    // The drill lines: texts for this repetition, the line typed into, the keys shown.
    void SetLineTexts(int index, const std::string& display, const std::string& spoken);
    void BeginLines(int count);
    void StartLine(int index, bool speak);
    void ShowLines(bool show);
    void EmptyLines();
    LineOutcome TypeKeyInLine(int key, bool showPairs);
    void ShowNextKeys(const std::string& model, size_t at, bool pair);
    std::string CurrentModel() const;

    // Texts, speech, the keyboard, the timer, the record.
    void SetText(int id, const std::string& display, const std::string& spoken);
    void SetText(int id, const std::string& text) { SetText(id, text, text); }
    void SetKeyLine(const std::string& display, const std::string& spoken);
    void ShowKeyLine(bool speak);
    void Speak(const std::string& text);
    shell::CPanelKbd* Keyboard() const;
    void ShowKeyboardKey(char key);
    void StartScreenTimer(int timerPhase);
    void SetReady();
    void RecordStep(int step);
    void SetStepCaption(const std::string& title);
    int StepCount() const;

    int m_sub = 0;
    std::vector<std::string> m_entries;
    bool m_ready = false;
    bool m_leaving = false;
    int m_drillPosition = 0;
    std::string m_warmUpKeys;
    char m_expectedKey = 0;
    int m_cell = 0;
    int m_previousCell = 0;
    std::vector<int> m_drill;
    char m_newKey = 0;
    int m_lineIndex = 0;
    int m_lineCount = 0;
    std::array<std::string, 6> m_lineDisplay;
    std::array<std::string, 6> m_lineSpoken;
    std::array<std::string, 6> m_typed;
    int m_phase = 0;
    int m_repetition = 0;
    int m_repetitions = 2;
    int m_timerPhase = 0;
    int m_count = 0;
    bool m_moreRequested = false;
    std::vector<std::string> m_items;  // the chains or letter pairs of a key drill
};

// Registers the lesson screen for the view's lesson IDs.
void RegisterLessonScreen();

}  // namespace instruction
