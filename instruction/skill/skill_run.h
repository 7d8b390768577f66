// The skill-check run (screen 5162): the chosen passage of the level typed under its display,
// as in a typing test, with the box upper-casing below the Shift lesson when the settings
// present text in capitals; at the end the latest skill check is scored, its troublesome
// letter pairs counted and the result added to the level's history.
#pragma once

#include <string>

#include "instruction/typing/typing_run_screen.h"

namespace instruction::skill {

class CSkillCheck1 : public CTypingRunScreen {
  public:
    CSkillCheck1();
    // Cleans and compares what was typed; on success stores the latest skill check with its
    // troublesome pairs, adds it to the level's history and goes to the report, else starts
    // the run again.
    void ScoreSkillCheck();
    const std::string& PairList() const { return m_pairList; }

  protected:
    void OnCreate() override;
    int LengthChoice() const override;
    int Minutes() const override;
    void Finish() override { ScoreSkillCheck(); }
    void OnFinishKey() override;
    int EscapeScreenId() const override;
    void OnSecondParagraphLimit() override;

  private:
    std::string m_pairList;  // the level's letter-pair list, rebuilt on every scoring
};

// Whether the skill-check box upper-cases what is typed (and the passage is shown in
// capitals): below the Shift lesson with text presented in capitals.
bool SkillCheckInCapitals(int level);

}  // namespace instruction::skill
