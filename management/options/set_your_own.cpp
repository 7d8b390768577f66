/*
 * Runs two modal forms that edit the same five level values: one fills itself from the settings in
 * force, the other from what its caller stored before opening it. The free functions carry the
 * behaviour they share, so a change there reaches both. A click passes through the interlock
 * before the base class sees it; OK reads the controls into m_values, clamps them and then closes.
 * Neither form writes the settings, so the caller collects the result after OK.
 */
#include "management/options/set_your_own.h"

#include <algorithm>

#include "management/options/level_choice.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/texts.h"

namespace management {

// Takes a copy and returns it, so the result must be assigned back: 75 % and 200 wpm come back as
// 80 and 150, while the two flags and the practice amount pass through.
OwnLevelValues ClampedOwnLevel(OwnLevelValues values) {
    values.accuracy = std::clamp(values.accuracy, kMinPassAccuracy, kMaxPassAccuracy);
    values.speed = std::clamp(values.speed, kMinPassSpeed, kMaxPassSpeed);
    return values;
}

bool KeepOneCriterion(platform::TemplateDialog& form, int clickedId) {
    if (clickedId != kIdcAccuracyRequired && clickedId != kIdcSpeedRequired) return false;
    // The boxes are read after the click has toggled them, so unticking Accuracy while Speed is
    // clear finds both clear and ticks Speed; the clicked box stays unticked.
    if (!platform::IsControlChecked(form.Item(kIdcAccuracyRequired)) &&
        !platform::IsControlChecked(form.Item(kIdcSpeedRequired))) {
        const int other =
            clickedId == kIdcAccuracyRequired ? kIdcSpeedRequired : kIdcAccuracyRequired;
        platform::SetControlChecked(form.Item(other), true);
    }
    return true;
}

void ExchangeLevelValues(platform::DataExchange& exchange, OwnLevelValues& values) {
    exchange.Check(kIdcAccuracyRequired, values.accuracyRequired);
    exchange.Check(kIdcSpeedRequired, values.speedRequired);
    exchange.Number(kIdcAccuracy, values.accuracy);
    exchange.Number(kIdcSpeed, values.speed);
    exchange.Radio(kIdcPracticeLight, values.practice);
}

CSetYourOwn::CSetYourOwn(QWidget* parent) : CTalkingDialog(kIddSetYourOwn, parent) {}

void CSetYourOwn::DoDataExchange(platform::DataExchange& exchange) {
    ExchangeLevelValues(exchange, m_values);
}

void CSetYourOwn::OnInitDialog() {
    const records::ChallengeLevel& own =
        records::CurrentSettings().m_values.levels[static_cast<size_t>(kOwnLevelIndex)];
    // The initialiser follows the member order of OwnLevelValues, and m_values must be filled
    // before UpdateData(false) copies it to the controls.
    m_values = {own.accuracyRequired, own.speedRequired, own.accuracy, own.speed, own.practice};
    UpdateData(false);
    Centre();
    CTalkingDialog::OnInitDialog();
}

bool CSetYourOwn::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && KeepOneCriterion(*this, id)) return true;
    return CTalkingDialog::OnCommand(id, notification);
}

void CSetYourOwn::OnOK() {
    StopSpeech();
    // A field that doesn't hold a number makes this fail and the dialog stays open; numbers out of
    // range pass and are then clamped without a message.
    if (!UpdateData(true)) return;
    m_values = ClampedOwnLevel(m_values);
    EndDialog(platform::kIdOk);
}

// Reads the controls and not m_values, so edits not yet confirmed with OK are spoken too.
std::string CSetYourOwn::SpokenText() const {
    auto part = [&](int checkId, int valueId, int requiredId, int suffixId, int notRequiredId) {
        if (!platform::IsControlChecked(Item(checkId)))
            return shell::LoadPlainString(notRequiredId);
        return shell::LoadPlainString(requiredId) +
               shell::NumberToText(shell::TextToLong(ItemText(valueId))) +
               shell::LoadPlainString(suffixId) + ", ";
    };
    const std::string criteria =
        part(kIdcSpeedRequired, kIdcSpeed, kIdsSpeedRequiredSpoken, kIdsCriteriaSpeed,
             kIdsSpeedNotRequiredSpoken) +
        part(kIdcAccuracyRequired, kIdcAccuracy, kIdsAccuracyRequiredSpoken, kIdsCriteriaAccuracy,
             kIdsAccuracyNotRequiredSpoken);
    // Counts the buttons before the ticked one: Light gives 0, Heavy 2.
    int practice = 0;
    for (int id : {kIdcPracticeLight, kIdcPracticeMedium, kIdcPracticeHeavy}) {
        if (platform::IsControlChecked(Item(id))) break;
        ++practice;
    }
    // Stores the two texts that FillPlaceholders puts into the joined sentences, so it must run
    // first.
    shell::SetPlaceholders(criteria, PracticeName(practice, kIdsPracticeLight) + ", ");
    std::string text = shell::LoadPlainString(kIdsOwnLevelCriteriaSpoken) +
                       shell::LoadPlainString(kIdsOwnLevelPracticeSpoken);
    shell::FillPlaceholders(text);
    return text;
}

// ---------------------------------------------------------------------------------------------

CSetYourOwnMgmt::CSetYourOwnMgmt(QWidget* parent)
    : platform::TemplateDialog(kIddSetYourOwnMgmt, parent ? parent : shell::DialogOwnerWindow()) {}

void CSetYourOwnMgmt::DoDataExchange(platform::DataExchange& exchange) {
    ExchangeLevelValues(exchange, m_values);
}

void CSetYourOwnMgmt::OnInitDialog() { CentreOverOwner(this); }

bool CSetYourOwnMgmt::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && KeepOneCriterion(*this, id)) return true;
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CSetYourOwnMgmt::OnOK() {
    if (!UpdateData(true)) return;
    m_values = ClampedOwnLevel(m_values);
    EndDialog(platform::kIdOk);
}

}  // namespace management
