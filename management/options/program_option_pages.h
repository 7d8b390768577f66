// The program option pages of the options tree: sequencing, the lengths offered, the speed
// calculation, which result is better and which is reported, passwords, web access and the
// file and reset functions students may use. Users cannot change these: no page has an
// "Allow user control" box.
#pragma once

#include <array>
#include <cstdint>

#include "management/options/option_page.h"

namespace management {

class COptionProgOptions final : public COptionPage {
  public:
    COptionProgOptions();
};

class COptionSpaces final : public CBoundOptionPage {
  public:
    COptionSpaces();
};

// Shift Key Usage: the lesson that teaches the Shift key (2 to 6; a stored lesson outside
// them shows, and is kept, as lesson 6) and how text is shown before it.
class COptionShiftKey final : public CBoundOptionPage {
  public:
    COptionShiftKey();
    void OnInitialUpdate() override;
    void DestroyWindow() override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;

  private:
    int m_lessonItem = 0;
};

// Sequence Control: a stored rule other than 0 shows ticked and is stored back as 1.
class COptionSequence final : public CBoundOptionPage {
  public:
    COptionSequence();
};

// The three length pages: nine boxes for one paragraph to the whole passage and one to five
// minutes; one box always stays ticked.
class COptionLength : public COptionPage {
  public:
    using Lengths = std::array<uint8_t, 9>;
    COptionLength(int formId, Lengths records::SettingsValues::*lengths);
    void OnInitialUpdate() override;
    void DestroyWindow() override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;

  private:
    Lengths records::SettingsValues::*m_lengths;
    std::array<int, 9> m_ticked{};
};

class COptionLengthSkill final : public COptionLength {
  public:
    COptionLengthSkill();
};
class COptionLengthTest final : public COptionLength {
  public:
    COptionLengthTest();
};
class COptionLengthFree final : public COptionLength {
  public:
    COptionLengthFree();
};

// Speed Calculation: the method, the custom keystrokes per word (1 to 99) and penalties (0 to
// 99). Going into a custom field, or choosing a penalty, chooses the custom method.
class COptionSpeedCalc final : public CBoundOptionPage {
  public:
    COptionSpeedCalc();

  protected:
    bool OnCommand(int id, int notification) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Rules(std::vector<int>& members) override;

  private:
    void ChooseCustom(int penaltyButton);
};

// What's Better: the permitted speed drop (0 to 99) and the high accuracy (90 to 100).
class COptionWhatsBetter final : public CBoundOptionPage {
  public:
    COptionWhatsBetter();

  protected:
    void Rules(std::vector<int>& members) override;
};

// Report Best or Last Results; the second value is kept as 0 or 1.
class COptionResultSaved final : public CBoundOptionPage {
  public:
    COptionResultSaved();
    void DestroyWindow() override;
};

class COptionPasswords final : public CBoundOptionPage {
  public:
    COptionPasswords();
};

class COptionWebAccess final : public CBoundOptionPage {
  public:
    COptionWebAccess();
};

class COptionStudentFileIO final : public CBoundOptionPage {
  public:
    COptionStudentFileIO();
};

}  // namespace management
