/*
 * Runs the dialogs in which a user picks report sections, skill levels or an output for class
 * reports. Section and level boxes are filled from flags, then disabled and unticked where there
 * is nothing to report, and OK is kept enabled only while a box is ticked. The level dialog opens
 * from the section dialog and its result goes into the program-wide level choice. Speech text is
 * built from the live controls, so it follows clicks that have not been saved yet. StartTalking
 * must therefore run after the boxes have reached their final state.
 */
#include "reports/dialogs/report_choice_dialogs.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace reports {
namespace {

// The order the section boxes are read out in: as they stand in the dialog.
constexpr int kSpokenOrder[] = {0, 1, 6, 2, 3, 4, 5};

bool SpeechUsable() {
    return shell::IsSpeechAvailable() && shell::GetSpeechMode() != shell::kSpeechModeOff;
}

// Removes every colon, not just a trailing one, so that box captions can be strung together as
// sentences.
std::string WithoutColons(std::string text) {
    std::erase(text, ':');
    return text;
}

std::string JoinedLabels(const std::vector<int>& levels) {
    std::string joined;
    for (const int level : levels) {
        if (!joined.empty()) joined += ", ";
        joined += shell::LevelLabel(level);
    }
    return joined;
}

// Asks the controls rather than the stored flags, which may lag behind the clicks. An empty list
// of boxes gives false.
bool AnyTicked(const platform::TemplateDialog& dialog, std::span<const int> boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](int id) { return platform::IsControlChecked(dialog.Item(id)); });
}

// Relies on the level boxes having consecutive IDs, so level i is box kIdcFirstLevelBox + i.
std::array<int, kLevelBoxCount> LevelBoxes() {
    std::array<int, kLevelBoxCount> boxes{};
    for (int i = 0; i < kLevelBoxCount; ++i) boxes[static_cast<size_t>(i)] = kIdcFirstLevelBox + i;
    return boxes;
}

// Enables the box by its flag and unticks it when disabled.
void EnableBox(platform::TemplateDialog& dialog, int id, bool enabled) {
    dialog.EnableItem(id, enabled);
    // A tick left on a disabled box would still count in AnyTicked and could keep OK enabled with
    // nothing the user can choose.
    if (!enabled) platform::SetControlChecked(dialog.Item(id), false);
}

}  // namespace

std::string LevelSummaryText(const shell::LevelChartChoices& choices) {
    std::vector<int> chosen;
    for (int level = 0; level < kLevelBoxCount; ++level) {
        if (choices[static_cast<size_t>(level)] == shell::kLevelChartChosen)
            chosen.push_back(level);
    }
    return chosen.empty() ? shell::LoadPlainString(kIdsNoLevelsSelected) : JoinedLabels(chosen);
}

// The talking part ------------------------------------------------------------------------

CTalkingReportDialog::CTalkingReportDialog(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, parent ? parent : shell::DialogOwnerWindow()) {}

// Run this last among the steps that change boxes, since an automatic Speak reads them
// immediately.
void CTalkingReportDialog::StartTalking() {
    if (m_font) SetControlsFont(*m_font);
    StopSpeech();
    const bool student = shell::UserRole() == shell::kRoleStudent;
    const bool available = shell::IsSpeechAvailable();
    const int mode = shell::GetSpeechMode();
    // Managers hear a dialog only when they ask; a student under automatic speech at once.
    if (student && available && mode == shell::kSpeechModeAutomatic) Speak();
    // A manager keeps the button even with speech off, but pressing it then does nothing because
    // Speak checks SpeechUsable first. A student with speech off gets a disabled button.
    EnableItem(kIdcSpeak, available && !(student && mode == shell::kSpeechModeOff));
}

void CTalkingReportDialog::Speak() {
    if (!SpeechUsable()) return;
    StopSpeech();
    // Stored only once speech is known to be usable, so LastSpokenText stays empty after a request
    // that was refused.
    m_lastSpoken = SpokenText();
    m_speaker.Speak(m_lastSpoken);
}

void CTalkingReportDialog::StopSpeech() {
    if (shell::IsSpeaking()) m_speaker.Stop();
}

bool CTalkingReportDialog::OnCommand(int id, int notification) {
    if (id == kIdcSpeak && notification == platform::kNotifyClicked) {
        Speak();
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

void CTalkingReportDialog::OnOK() {
    StopSpeech();
    platform::TemplateDialog::OnOK();
}

// Ends the dialog directly with the cancel result instead of going through the base handler, after
// silencing any speech.
void CTalkingReportDialog::OnCancel() {
    StopSpeech();
    EndDialog(platform::kIdCancel);
}

// Print Reports and View Reports ----------------------------------------------------------

CReportChoiceDialog::CReportChoiceDialog(int templateId, int introId, QWidget* parent)
    : CTalkingReportDialog(templateId, parent), m_introId(introId) {}

CPrintReports::CPrintReports(QWidget* parent)
    : CReportChoiceDialog(kIddPrintReports, kIdsReportsToPrintSpoken, parent) {}

CViewReports::CViewReports(QWidget* parent)
    : CReportChoiceDialog(kIddViewReports, kIdsReportsToViewSpoken, parent) {}

// The same loop serves both directions: it puts the flags into the boxes when the dialog loads and
// takes them back when it saves. Index i must mean the same section in both arrays.
void CReportChoiceDialog::DoDataExchange(platform::DataExchange& exchange) {
    for (size_t i = 0; i < m_sections.size(); ++i) exchange.Check(kSectionBoxes[i], m_sections[i]);
}

// Disabling comes first because it also unticks. The OK state and the spoken text are both taken
// from the boxes afterwards.
void CReportChoiceDialog::OnInitDialog() {
    for (size_t i = 0; i < m_enabled.size(); ++i)
        EnableBox(*this, kSectionBoxes[i], m_enabled[i] != 0);
    // Without skill charts there are no levels to choose, so the button is disabled and the
    // summary text hidden.
    if (!m_enabled[kSkillChartsSection]) {
        EnableItem(kIdcChooseLevels, false);
        ShowItem(kIdcText1, false);
    }
    UpdateOkButton();
    UpdateLevelSummary();
    StartTalking();
}

bool CReportChoiceDialog::OnCommand(int id, int notification) {
    if (id == kIdcChooseLevels && notification == platform::kNotifyClicked) {
        ChooseLevels();
        return true;
    }
    // Any notification from a section box leads to a new OK state; the flags themselves are left
    // to the data exchange.
    if (std::find(std::begin(kSectionBoxes), std::end(kSectionBoxes), id) !=
        std::end(kSectionBoxes)) {
        UpdateOkButton();
        return true;
    }
    return CTalkingReportDialog::OnCommand(id, notification);
}

void CReportChoiceDialog::UpdateOkButton() {
    EnableItem(platform::kIdOk, AnyTicked(*this, kSectionBoxes));
}

void CReportChoiceDialog::UpdateLevelSummary() {
    SetItemText(kIdcText1, LevelSummaryText(shell::LevelChartChoice()));
}

// The level choice is the program's at once, whether this dialog ends with OK or Cancel.
void CReportChoiceDialog::ChooseLevels() {
    // This is a reference to the shared choices, so the assignments below take effect without a
    // further save.
    shell::LevelChartChoices& choices = shell::LevelChartChoice();
    LevelFlags enabled{};
    LevelFlags ticks{};
    for (size_t i = 0; i < choices.size(); ++i) {
        // The three states are ordered: 0 for no results, 1 for not chosen, 2 for chosen. A value
        // of 2 gives an enabled and ticked box, 1 an enabled empty one, and 0 a disabled one.
        enabled[i] = choices[i] > shell::kLevelChartNoResults ? 1 : 0;
        ticks[i] = choices[i] > shell::kLevelChartNotChosen ? 1 : 0;
    }
    CPrintLevels levels(this);
    if (DialogFont()) levels.SetDialogFont(*DialogFont());
    levels.SetEnabled(enabled);
    levels.SetTicks(ticks);
    if (levels.DoModal() == platform::kIdOk) {
        for (size_t i = 0; i < choices.size(); ++i) {
            // A level without results keeps its state; writing "not chosen" here would make its
            // box enabled the next time.
            if (choices[i] == shell::kLevelChartNoResults) continue;
            choices[i] = levels.Ticks()[i] ? shell::kLevelChartChosen : shell::kLevelChartNotChosen;
        }
        UpdateLevelSummary();
    }
    UpdateOkButton();
}

std::string CReportChoiceDialog::SpokenText() const {
    std::string text = shell::LoadPlainString(m_introId);
    const std::string selected = shell::LoadPlainString(kIdsBoxSelectedSpoken);
    const std::string notSelected = shell::LoadPlainString(kIdsBoxNotSelectedSpoken);
    for (const int section : kSpokenOrder) {
        // Boxes are visited in kSpokenOrder, so section 6 is read third, before section 2. Missing
        // and disabled boxes are passed over without a word.
        const QWidget* box = Item(kSectionBoxes[section]);
        if (!box || !box->isEnabled()) continue;
        text += WithoutColons(platform::ControlText(box));
        text += platform::IsControlChecked(box) ? selected : notSelected;
    }
    return text;
}

// Skill Checks Performance Charts ----------------------------------------------------------

CPrintLevels::CPrintLevels(QWidget* parent) : CTalkingReportDialog(kIddPrintLevels, parent) {}

void CPrintLevels::DoDataExchange(platform::DataExchange& exchange) {
    // Loading starts from m_ticks, but saving writes to m_exchanged alone. The ticks the caller
    // reads therefore come from SetTicks and the click handler, not from the exchange.
    if (!exchange.Saving()) m_exchanged = m_ticks;
    for (int i = 0; i < kLevelBoxCount; ++i)
        exchange.Check(kIdcFirstLevelBox + i, m_exchanged[static_cast<size_t>(i)]);
}

void CPrintLevels::OnInitDialog() {
    for (int i = 0; i < kLevelBoxCount; ++i)
        EnableBox(*this, kIdcFirstLevelBox + i, m_enabled[static_cast<size_t>(i)] != 0);
    StartTalking();
    UpdateOkButton();
}

bool CPrintLevels::OnCommand(int id, int notification) {
    if (id >= kIdcFirstLevelBox && id < kIdcFirstLevelBox + kLevelBoxCount) {
        // All levels are read again on any box click, so m_ticks matches the whole dialog and not
        // just the box that changed.
        for (int i = 0; i < kLevelBoxCount; ++i) {
            m_ticks[static_cast<size_t>(i)] =
                platform::IsControlChecked(Item(kIdcFirstLevelBox + i)) ? 1 : 0;
        }
        UpdateOkButton();
        return true;
    }
    return CTalkingReportDialog::OnCommand(id, notification);
}

// The temporary array from LevelBoxes lives until the call ends, which keeps the span over it
// valid.
void CPrintLevels::UpdateOkButton() { EnableItem(platform::kIdOk, AnyTicked(*this, LevelBoxes())); }

std::string CPrintLevels::SpokenText() const {
    std::vector<int> chosen;
    for (int i = 0; i < kLevelBoxCount; ++i) {
        const QWidget* box = Item(kIdcFirstLevelBox + i);
        if (box && box->isEnabled() && platform::IsControlChecked(box)) chosen.push_back(i);
    }
    // With nothing ticked a complete sentence is spoken instead of an introduction followed by an
    // empty list.
    if (chosen.empty()) return shell::LoadPlainString(kIdsNoLevelsChosenSpoken);
    return shell::LoadPlainString(kIdsLevelsChosenSpoken) + JoinedLabels(chosen);
}

// Class Reports ------------------------------------------------------------------------------

CClassReportOutput::CClassReportOutput(QWidget* parent)
    : platform::TemplateDialog(kIddClassReportOutput,
                               parent ? parent : shell::DialogOwnerWindow()) {}

bool CClassReportOutput::OnCommand(int id, int notification) {
    if ((id == kIdcOutputPrint || id == kIdcOutputView || id == kIdcOutputSave) &&
        notification == platform::kNotifyClicked) {
        // The button's own ID becomes the dialog result, so the caller can tell print, view and
        // save apart. Other commands go to the base dialog.
        EndDialog(id);
        return true;
    }
    return platform::TemplateDialog::OnCommand(id, notification);
}

}  // namespace reports
