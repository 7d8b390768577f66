// The skill-check choice screens after the menu: the passages of the chosen level (5160), the
// length (5159) and the get-ready screen with the keyboard (5161).
#pragma once

#include <memory>

#include "instruction/typing/length_step_screen.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "shell/screens/tvc_screen.h"

class QListWidget;

namespace instruction::skill {

// The caption text of a skill-check screen: the string with "^0" the level's short label.
std::string SkillCaption(int stringId, int level);

class CSkillSelection : public shell::CTVCScreen {
  public:
    CSkillSelection();
    ~CSkillSelection() override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    void StartScreenWithId(int screenId) override;

    QListWidget* List() const;
    // Loads the selected entry's passage into the run's texts (single-spaced and upper-cased
    // as the settings ask) and moves on; a passage that cannot be read is reported and the
    // list stays.
    void Choose();

  protected:
    void OnCreate() override;

  private:
    // False after reporting an index that cannot be read.
    bool FillSkillCheckList();
    void UpdateNext();

    std::unique_ptr<records::CSkillCheckDoc> m_passage;
    std::unique_ptr<records::CSkillIndex> m_index;
};

class CSkillStep : public CLengthStepScreen {
  public:
    CSkillStep();
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
    void OnNext() override;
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
