/*
 * Carries the challenge level settings from the options working copy to the forms and back.
 * OnInitialUpdate copies them into members, DoDataExchange ties the members to the controls, and
 * DestroyWindow corrects the members' values and stores them. DestroyWindow does not read the
 * controls, so a saving exchange has to come before it for the user's last entries to count. The
 * first page stores only the offered flags and names, the level pages only the criteria and
 * practice, so they can share a level record without overwriting each other.
 */
#include "management/options/challenge_level_pages.h"

#include <algorithm>

#include "management/options/level_choice.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {
namespace {

// The position in this table is the level's index in the settings, with the own level last, so the
// order must match m_offered.
constexpr int kOfferBoxes[] = {kIdcOfferLevel1, kIdcOfferLevel2, kIdcOfferLevel3,
                               kIdcOfferOwnLevel};
// Matched by position with the default names below. The fourth level has no name field.
constexpr int kNameFields[] = {kIdcLevelName1, kIdcLevelName2, kIdcLevelName3};
constexpr int kDefaultNames[] = {kIdsLevelName1, kIdsLevelName2, kIdsLevelName3};

}  // namespace

COptionChalWhichLevels::COptionChalWhichLevels() : COptionPage(kIddOptionChalWhichLevels) {}

// The members must be filled before the base call, which is what puts them into the controls.
void COptionChalWhichLevels::OnInitialUpdate() {
    const records::SettingsValues& values = WorkingCopy().m_values;
    for (size_t i = 0; i < m_offered.size(); ++i) {
        m_offered[i] = values.levels[i].offered;
        m_names[i] = values.levels[i].name;
    }
    COptionPage::OnInitialUpdate();
}

// The name loop stops after three, so m_names[3] keeps the text read at the start and
// DestroyWindow stores it back as it was.
void COptionChalWhichLevels::DoDataExchange(platform::DataExchange& exchange) {
    for (size_t i = 0; i < m_offered.size(); ++i) exchange.Check(kOfferBoxes[i], m_offered[i]);
    for (size_t i = 0; i < std::size(kNameFields); ++i) exchange.Text(kNameFields[i], m_names[i]);
}

bool COptionChalWhichLevels::OnCommand(int id, int notification) {
    const auto box = std::find(std::begin(kOfferBoxes), std::end(kOfferBoxes), id);
    if (box == std::end(kOfferBoxes) || notification != platform::kNotifyClicked)
        return COptionPage::OnCommand(id, notification);
    // One level is always offered: clearing the last box ticks it again.
    const bool anyOffered =
        std::any_of(std::begin(kOfferBoxes), std::end(kOfferBoxes),
                    [this](int other) { return platform::IsControlChecked(Item(other)); });
    // If only the second box is ticked and the user clears it, no ticked box is found and the
    // second is ticked again. Only the control changes here; m_offered follows at the next saving
    // exchange.
    if (!anyOffered) platform::SetControlChecked(Item(id), true);
    return true;
}

// Defaults go in before the names are stored, so the settings never receive an empty name for the
// first three levels from this page. Only a fully empty text counts; a blank is kept as a name.
void COptionChalWhichLevels::DestroyWindow() {
    for (size_t i = 0; i < std::size(kNameFields); ++i) {
        if (m_names[i].empty()) m_names[i] = shell::LoadPlainString(kDefaultNames[i]);
    }
    std::array<records::ChallengeLevel, 4>& levels = WorkingCopy().m_values.levels;
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].offered = m_offered[i];
        levels[i].name = m_names[i];
    }
}

// The level pages -----------------------------------------------------------------------------

COptionChalLevel::COptionChalLevel(int formId, int levelIndex)
    : COptionPage(formId), m_levelIndex(levelIndex) {}

void COptionChalLevel::OnInitialUpdate() {
    const records::ChallengeLevel& level =
        WorkingCopy().m_values.levels[static_cast<size_t>(m_levelIndex)];
    // Filled by position, so this order must match the members of OwnLevelValues.
    m_values = {level.accuracyRequired, level.speedRequired, level.accuracy, level.speed,
                level.practice};
    // Kept apart because the exchange can leave a negative practice in m_values when no button is
    // chosen, and DestroyWindow then needs the stored amount.
    m_practiceRead = level.practice;
    COptionPage::OnInitialUpdate();
}

void COptionChalLevel::DoDataExchange(platform::DataExchange& exchange) {
    ExchangeLevelValues(exchange, m_values);
}

bool COptionChalLevel::OnCommand(int id, int notification) {
    // The criterion rule applies to clicks only and ends the handling when it returns true; other
    // commands go on to the base page.
    if (notification == platform::kNotifyClicked && KeepOneCriterion(*this, id)) return true;
    return COptionPage::OnCommand(id, notification);
}

void COptionChalLevel::DestroyWindow() {
    const OwnLevelValues kept = ClampedOwnLevel(m_values);
    records::ChallengeLevel& level =
        WorkingCopy().m_values.levels[static_cast<size_t>(m_levelIndex)];
    level.accuracyRequired = kept.accuracyRequired;
    level.speedRequired = kept.speedRequired;
    level.accuracy = kept.accuracy;
    level.speed = kept.speed;
    // No practice button chosen: the stored amount matched none, and it stays.
    level.practice = kept.practice >= 0 ? kept.practice : m_practiceRead;
}

// The three given levels share one form and differ only in the index, which is the level number
// less one.
COptionChalLevel1::COptionChalLevel1() : COptionChalLevel(kIddOptionChalLevel, 0) {}
COptionChalLevel2::COptionChalLevel2() : COptionChalLevel(kIddOptionChalLevel, 1) {}
COptionChalLevel3::COptionChalLevel3() : COptionChalLevel(kIddOptionChalLevel, 2) {}
COptionChalUser::COptionChalUser() : COptionChalLevel(kIddOptionChalUser, kOwnLevelIndex) {}

}  // namespace management
