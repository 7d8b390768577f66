// The length screens of the Riziza Duvov: the typing test's (5183), which cuts the chosen
// passage to the paragraphs asked for, and Free Typing's (5182).
#pragma once

#include <string>

#include "instruction/typing/length_step_screen.h"

namespace instruction::forum {

// The length screen of a run on a chosen passage (the typing test's, the skill check's): it
// names the passage, offers the lengths its paragraphs allow and cuts it to the paragraphs
// chosen.
class CPassageLengthStep : public CLengthStepScreen {
  public:
    void StartScreenWithId(int screenId) override;

  protected:
    // chosenText, chosenSpoken: the first text shown and spoken; minutes: the activity's
    // timing; getReadyScreen: where Next leads.
    CPassageLengthStep(const OfferedLengths& lengths, int& choice, int& minutes, int chosenText,
                       int chosenSpoken, int getReadyScreen);
    void OnNext() override;
    // The string filled with the passage's title as ^1 (^0 empty).
    virtual std::string ChosenText(int stringId, const std::string& title) const;

  private:
    int& m_lengthChoice;
    int& m_minutes;
    int m_chosenText;
    int m_chosenSpoken;
    int m_getReadyScreen;
};

class CForumStep2 : public CPassageLengthStep {
  public:
    CForumStep2();

  protected:
    void OnCreate() override;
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
