/*
 * Lists the offered challenge levels, describes the selected one on screen and in speech, and
 * keeps the choice for the caller. Opening the dialog and changing the selection both go through
 * Describe, which sets the shown text, the spoken description and the chosen index together. The
 * spoken texts are put together from that stored description, so Describe has to run before them.
 * Each list line carries its level's index in the settings, because levels not offered are skipped
 * and line numbers differ from indexes.
 */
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

// The ids are given in the member order of LevelTextIds. Only the first practice name is listed;
// the other two must have the next consecutive ids.
const LevelTextIds kNewRecordLevelTexts{kIdsCriteriaSpeed, kIdsCriteriaAccuracy, kIdsPracticeLight,
                                        kIdsLevelDescription, kIdsOwnLevelDescription};
const LevelTextIds kChooseLevelTexts{kIdsChooseLevelWpmSuffix, kIdsChooseLevelAccuracySuffix,
                                     kIdsChooseLevelPracticeLight, kIdsChooseLevelDescription,
                                     kIdsChooseOwnLevelDescription};

namespace {

constexpr int kPracticeAmounts = 3;  // Light, Medium, Heavy

// The two values are handed over separately from the string that uses them, so SetPlaceholders
// must come before FillPlaceholders, with no other text filled in between.
std::string Filled(int stringId, const std::string& first, const std::string& second) {
    shell::SetPlaceholders(first, second);
    std::string text = shell::LoadPlainString(stringId);
    shell::FillPlaceholders(text);
    return text;
}

// The search resumes behind the inserted text. Spoken needs this, as its replacement contains the
// searched text and would otherwise be found again without end. For the same reason from must not
// be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string PracticeName(int practice, int firstId) {
    if (practice < 0 || practice >= kPracticeAmounts) return {};
    return shell::LoadPlainString(firstId + practice);
}

// With speed 40 and accuracy 90 both required, and S and A standing for the suffix texts, the
// shown pass text is "40S90A" and the spoken one "40S, 90A, ". Nothing is put between the shown
// parts, so any spacing must come from the suffixes. A criterion not required adds nothing to
// either.
LevelDescription DescribeLevel(const records::ChallengeLevel& level, int index,
                               const LevelTextIds& texts) {
    std::string pass;
    std::string passSpoken;
    auto addPart = [&](bool required, int value, int suffixId) {
        if (!required) return;
        const std::string part = shell::NumberToText(value) + shell::LoadPlainString(suffixId);
        pass += part;
        passSpoken += part + ", ";
    };
    addPart(level.speedRequired != 0, level.speed, texts.wpmSuffix);
    addPart(level.accuracyRequired != 0, level.accuracy, texts.accuracySuffix);
    const std::string practice = PracticeName(level.practice, texts.practiceFirst);
    const bool own = index == kOwnLevelIndex;
    const int descriptionId = own ? texts.ownDescription : texts.description;
    LevelDescription description;
    description.shown = Filled(descriptionId, pass, practice);
    description.spoken = Filled(descriptionId, passSpoken, practice + ", ");
    if (!own) description.spoken += ", ";
    return description;
}

// ---------------------------------------------------------------------------------------------

CLevelChoiceDialog::CLevelChoiceDialog(int templateId, const LevelTextIds& texts,
                                       std::string spokenBreak, QWidget* parent)
    : CTalkingDialog(templateId, parent), m_texts(texts), m_spokenBreak(std::move(spokenBreak)) {}

void CLevelChoiceDialog::DoDataExchange(platform::DataExchange& exchange) {
    // The loading direction is left to OnInitDialog, which fills the list itself.
    if (!exchange.Saving()) return;
    const QWidget* list = Item(kIdcLevelList);
    const int selected = platform::ListCurrent(list);
    // Without a selection the earlier name and index stay.
    if (selected < 0) return;
    // Selecting a line does not change the name, which is taken over only in this exchange; the
    // index already follows the selection through Describe.
    m_chosenName = platform::ListText(list, selected);
    m_chosenIndex = static_cast<int>(platform::ListData(list, selected));
}

void CLevelChoiceDialog::OnInitDialog() {
    // The list is filled once; a dialog run again keeps its lines and selection.
    if (platform::ListCurrent(Item(kIdcLevelList)) < 0) FillList();
    // OK needs a selected line, so it stays disabled when no level is offered.
    EnableItem(platform::kIdOk, platform::ListCurrent(Item(kIdcLevelList)) >= 0);
    Describe();
    // The base comes last, when the selection and the spoken description are ready.
    CTalkingDialog::OnInitDialog();
}

void CLevelChoiceDialog::FillList() {
    QWidget* list = Item(kIdcLevelList);
    platform::ListClear(list);
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    int match = -1;
    for (int index = 0; index < static_cast<int>(values.levels.size()); ++index) {
        const records::ChallengeLevel& level = values.levels[index];
        if (level.offered == 0) continue;
        const int line = platform::ListAdd(list, level.name);
        platform::ListSetData(list, line, index);
        // Holds a list line, not a level index. If two offered levels share the name, the first
        // one is selected; if none has it, the first line is.
        if (match < 0 && level.name == m_chosenName) match = line;
    }
    if (platform::ListCount(list) > 0) platform::ListSetCurrent(list, match >= 0 ? match : 0);
}

void CLevelChoiceDialog::Describe() {
    const QWidget* list = Item(kIdcLevelList);
    const int selected = platform::ListCurrent(list);
    // Clears both descriptions so that neither speaks of a level no longer selected; the chosen
    // index is left alone.
    if (selected < 0) {
        SetItemText(kIdcText6, "");
        m_spokenDescription.clear();
        return;
    }
    m_chosenIndex = static_cast<int>(platform::ListData(list, selected));
    const records::ChallengeLevel& level =
        records::CurrentSettings().m_values.levels[static_cast<size_t>(m_chosenIndex)];
    const LevelDescription description = DescribeLevel(level, m_chosenIndex, m_texts);
    SetItemText(kIdcText6, description.shown);
    m_spokenDescription = description.spoken;
}

bool CLevelChoiceDialog::OnCommand(int id, int notification) {
    if (id == kIdcLevelList && notification == platform::kNotifySelectionChange) {
        EnableItem(platform::kIdOk, platform::ListCurrent(Item(kIdcLevelList)) >= 0);
        // Must come before speaking, which uses the description stored here.
        Describe();
        if (SpeaksAutomatically()) SpeakText(SelectionSpokenText());
        return true;
    }
    return CTalkingDialog::OnCommand(id, notification);
}

// Puts a full stop at the end of the line before the break word, so that speech ends a sentence
// there: with "Practice", a line break followed by "Practice" becomes a full stop, the line break
// and "Practice". A text without that line start comes back unchanged.
std::string CLevelChoiceDialog::Spoken(std::string text) const {
    ReplaceAll(text, "\r\n" + m_spokenBreak, ".\r\n" + m_spokenBreak);
    return text;
}

std::string CLevelChoiceDialog::SpokenText() const {
    const QWidget* list = Item(kIdcLevelList);
    return Spoken(ItemText(kIdcText1) + ". " +
                  platform::ListText(list, platform::ListCurrent(list)) +
                  shell::LoadPlainString(kIdsLevelSelectedSpoken) + m_spokenDescription);
}

// Leaves out the prompt and the "selected" phrase of SpokenText, so moving through the list
// repeats only the level's name and description.
std::string CLevelChoiceDialog::SelectionSpokenText() const {
    const QWidget* list = Item(kIdcLevelList);
    return Spoken(platform::ListText(list, platform::ListCurrent(list)) + ". " +
                  m_spokenDescription);
}

// The break word must match how the practice line of the description text begins, case included,
// or no full stop is added before it.
CChooseLevel::CChooseLevel(QWidget* parent)
    : CLevelChoiceDialog(kIddChooseLevel, kChooseLevelTexts, "Practice", parent) {}

}  // namespace management
