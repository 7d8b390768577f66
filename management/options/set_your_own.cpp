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
#include "shell/utility/texts.h"

namespace management {

OwnLevelValues ClampedOwnLevel(OwnLevelValues values) {
    values.accuracy = std::clamp(values.accuracy, kMinPassAccuracy, kMaxPassAccuracy);
    values.speed = std::clamp(values.speed, kMinPassSpeed, kMaxPassSpeed);
    return values;
}

CSetYourOwn::CSetYourOwn(QWidget* parent) : CTalkingDialog(kIddSetYourOwn, parent) {}

void CSetYourOwn::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Check(kIdcAccuracyRequired, m_values.accuracyRequired);
    exchange.Check(kIdcSpeedRequired, m_values.speedRequired);
    exchange.Number(kIdcAccuracy, m_values.accuracy);
    exchange.Number(kIdcSpeed, m_values.speed);
    exchange.Radio(kIdcPracticeLight, m_values.practice);
}

void CSetYourOwn::OnInitDialog() {
    const records::ChallengeLevel& own =
        records::CurrentSettings().m_values.levels[static_cast<size_t>(kOwnLevelIndex)];
    m_values = {own.accuracyRequired, own.speedRequired, own.accuracy, own.speed, own.practice};
    UpdateData(false);
    Centre();
    CTalkingDialog::OnInitDialog();
}

bool CSetYourOwn::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked &&
        (id == kIdcAccuracyRequired || id == kIdcSpeedRequired)) {
        // One criterion always stays required: clearing the last one ticks the other.
        if (!platform::IsControlChecked(Item(kIdcAccuracyRequired)) &&
            !platform::IsControlChecked(Item(kIdcSpeedRequired))) {
            const int other = id == kIdcAccuracyRequired ? kIdcSpeedRequired : kIdcAccuracyRequired;
            platform::SetControlChecked(Item(other), true);
        }
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

void CSetYourOwn::OnOK() {
    StopSpeech();
    if (!UpdateData(true)) return;
    m_values = ClampedOwnLevel(m_values);
    EndDialog(platform::kIdOk);
}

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
    int practice = 0;
    for (int id : {kIdcPracticeLight, kIdcPracticeMedium, kIdcPracticeHeavy}) {
        if (platform::IsControlChecked(Item(id))) break;
        ++practice;
    }
    shell::SetPlaceholders(criteria, PracticeName(practice, kIdsPracticeLight) + ", ");
    std::string text = shell::LoadPlainString(kIdsOwnLevelCriteriaSpoken) +
                       shell::LoadPlainString(kIdsOwnLevelPracticeSpoken);
    shell::FillPlaceholders(text);
    return text;
}

}  // namespace management
