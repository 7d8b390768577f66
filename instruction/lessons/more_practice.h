// The practice sentences, the last step of every lesson: three sentences at a time without
// the on-screen hands, each scored as it is typed. After the last repetition the sentences
// are analysed: a remedial drill of the letter pairs or new keys that caused errors follows on
// the lesson screen, or the lesson is finished there.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/screens/tvc_screen.h"

namespace drills {
struct MorePracticePlan;
}

namespace instruction {

class CLessonsNoHands : public shell::CTVCScreen {
  public:
    CLessonsNoHands();

    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreen() override;
    void StartScreenWithId(int) override { StartScreen(); }

    // The nine sentences of this visit, from the lesson's list.
    void LoadSentences();

    bool IsReady() const { return m_ready; }
    bool IsDone() const { return m_done; }
    int LineIndex() const { return m_lineIndex; }
    int Repetition() const { return m_repetition; }
    int Repetitions() const { return m_repetitions; }
    const std::vector<std::string>& Sentences() const { return m_sentences; }
    const std::string& TroublePairs() const { return m_troublePairs; }
    const std::string& TroubleLetters() const { return m_troubleLetters; }

  protected:
    void OnCreate() override;
    void OnTimer(int id) override;

  private:
    void OnSpace();
    // After the last repetition: the remedial drill, or the lesson's end, on the lesson screen.
    void FinishMorePractice(const drills::MorePracticePlan& plan);
    void StartLine(int line, bool speak);
    std::string Sentence(int index) const;

    int m_lineIndex = 0;
    std::array<std::string, 3> m_expected;
    std::array<std::string, 3> m_typed;
    std::string m_troublePairs;
    std::string m_troubleLetters;
    std::vector<std::string> m_sentences;
    int m_repetition = 0;
    int m_repetitions = 1;
    bool m_ready = false;
    bool m_done = false;
};

void RegisterSentencesScreen();

}  // namespace instruction
