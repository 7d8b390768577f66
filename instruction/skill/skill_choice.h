// The skill-check choice screens after the menu: the passages of the chosen level (5160), the
// length (5159) and the get-ready screen with the keyboard (5161).
#pragma once

#include <memory>

#include "instruction/forum/forum_selection.h"
#include "instruction/forum/forum_step.h"
#include "instruction/typing/length_step_screen.h"
#include "shell/screens/tvc_screen.h"

namespace instruction::skill {

// The caption text of a skill-check screen: the string with "^0" the level's short label.
std::string SkillCaption(int stringId, int level);

// The passages of the chosen level; the chosen one is single-spaced and upper-cased as the
// settings ask.
class CSkillSelection : public forum::CPassageListScreen {
  public:
    CSkillSelection();

  protected:
    void OnCreate() override;
    bool Lists(int level) const override;
    void UsePassage(const records::PassageDoc& chosen, std::string passage) override;
};

class CSkillStep : public forum::CPassageLengthStep {
  public:
    CSkillStep();

  protected:
    void OnCreate() override;
    // ^0 is the level's short label.
    std::string ChosenText(int stringId, const std::string& title) const override;
    int EscapeScreenId() const override;
    int BackScreenId() const override;
};

class CGetReadySkill : public shell::CTVCScreen {
  public:
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
};

}  // namespace instruction::skill
