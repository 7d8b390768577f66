// The length screens of the Riziza Duvov: the typing test's (5183), which cuts the chosen
// passage to the paragraphs asked for, and Free Typing's (5182).
#pragma once

#include "instruction/typing/length_step_screen.h"

namespace instruction::forum {

class CForumStep2 : public CLengthStepScreen {
  public:
    CForumStep2();
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
    void OnNext() override;
    int EscapeScreenId() const override;
    int BackScreenId() const override;
};

class CForumStep : public CLengthStepScreen {
  public:
    CForumStep();
    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
    void OnNext() override;
    int EscapeScreenId() const override;
    int BackScreenId() const override;
};

}  // namespace instruction::forum
