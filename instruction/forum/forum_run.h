// The two run screens of the Riziza Duvov: the typing test (5187), typed under the chosen
// passage and compared with it at the end, and Free Typing (5186), typed without a passage and
// counted.
#pragma once

#include "instruction/typing/typing_run_screen.h"

namespace instruction::forum {

class CForum2 : public CTypingRunScreen {
  public:
    CForum2();
    // Cleans and compares what was typed; on success stores the latest typing test, adds it
    // to the record's history and goes to the report, else starts the run again.
    void FinishTypingTest();

  protected:
    void OnCreate() override;
    int LengthChoice() const override;
    int Minutes() const override;
    void Finish() override { FinishTypingTest(); }
    void OnFinishKey() override;
    int EscapeScreenId() const override;
    void OnSecondParagraphLimit() override;
};

class CForum1 : public CTypingRunScreen {
  public:
    CForum1();
    // Stores what was typed as the latest Free Typing (no comparison, no history) and goes to
    // the report.
    void FinishFreeTyping();

  protected:
    void OnCreate() override;
    int LengthChoice() const override;
    int Minutes() const override;
    void Finish() override { FinishFreeTyping(); }
    void OnFinishKey() override;
    int EscapeScreenId() const override;
    void OnBackButton() override;
};

}  // namespace instruction::forum
