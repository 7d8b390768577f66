// "Set Your Own": the student's own values of the fourth challenge level (whether accuracy
// and speed are required, the two values and the practice amount), opened by Edit >
// Challenge Level after that level was chosen, and the managers' form of it, which edits the
// values a class roster gives it.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"

namespace management {

// The five values in the order the dialog keeps them.
struct OwnLevelValues {
    int accuracyRequired = 0;
    int speedRequired = 0;
    int accuracy = 0;
    int speed = 0;
    int practice = 1;
};

// What the values are kept to when the dialog closes.
inline constexpr int kMinPassAccuracy = 80;
inline constexpr int kMaxPassAccuracy = 100;
inline constexpr int kMinPassSpeed = 0;
inline constexpr int kMaxPassSpeed = 150;

// The accuracy kept to 80..100 and the speed to 0..150.
OwnLevelValues ClampedOwnLevel(OwnLevelValues values);

// The "Accuracy:" / "Speed:" interlock of the level forms: a click on one of the two boxes
// (clickedId) that leaves neither ticked ticks the other, so one criterion stays required.
// True when clickedId is one of them.
bool KeepOneCriterion(platform::TemplateDialog& form, int clickedId);
// The five values exchanged with the level form's controls.
void ExchangeLevelValues(platform::DataExchange& exchange, OwnLevelValues& values);

class CSetYourOwn : public CTalkingDialog {
  public:
    explicit CSetYourOwn(QWidget* parent = nullptr);

    // After OK: the values as edited, kept to their ranges.
    const OwnLevelValues& Values() const { return m_values; }

    // The criteria and the practice amount as the controls show them now.
    std::string SpokenText() const override;

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;

  private:
    OwnLevelValues m_values;
};

// The managers' "Set Your Own" (dialog 24556): shows the values its caller gives and, after
// OK, the edited values kept to their ranges. No speech and no font of the caller's.
class CSetYourOwnMgmt : public platform::TemplateDialog {
  public:
    explicit CSetYourOwnMgmt(QWidget* parent = nullptr);

    void SetValues(const OwnLevelValues& values) { m_values = values; }
    const OwnLevelValues& Values() const { return m_values; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override;

  private:
    OwnLevelValues m_values;
};

}  // namespace management
