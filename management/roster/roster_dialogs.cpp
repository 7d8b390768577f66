/*
 * Runs the modal dialogs behind the roster's operations: it fills their controls, keeps dependent
 * boxes and buttons in step while they are open, and hands the answers back. Where a class has
 * DoDataExchange, values travel between public members and controls, so a caller sets the members
 * before DoModal and reads them afterwards. CStudentInfo and CSetLevel build on CLevelListDialog,
 * which ties m_levelIndex to the selected line and reports a new choice through OnLevelChosen.
 * Every OnCommand handles its own controls first and passes the rest to its base class. No record
 * or settings file is saved by this code itself.
 */
#include "management/roster/roster_dialogs.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "management/dialogs/talking_dialog.h"
#include "management/options/level_choice.h"
#include "management/options/set_your_own.h"
#include "platform/core/file.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/standard_dialogs.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr const char* kNoPassword = "none";
// Index of the Set Your Own entry in the settings' levels. It is compared with m_levelIndex, not
// with a line number of the list.
constexpr int kOwnLevel = 3;

// The roster's level summary is that of Edit > Challenge Level, for every level.
const LevelTextIds kRosterLevelTexts{kIdsChooseLevelWpmSuffix, kIdsChooseLevelAccuracySuffix,
                                     kIdsChooseLevelPracticeLight, kIdsChooseLevelDescription,
                                     kIdsChooseLevelDescription};

// The placeholder values are handed to the shell before the text is filled, so nothing else may
// set placeholders between the first and the third call.
std::string Filled(int stringId, const std::string& first, const std::string& second = {}) {
    shell::SetPlaceholders(first, second);
    std::string text = shell::LoadPlainString(stringId);
    shell::FillPlaceholders(text);
    return text;
}

bool Checked(const platform::TemplateDialog& dialog, int id) {
    return platform::IsControlChecked(dialog.Item(id));
}

void SetChecked(platform::TemplateDialog& dialog, int id, bool checked) {
    platform::SetControlChecked(dialog.Item(id), checked);
}

// Checking one of a pair of boxes clears the other.
void ExcludeOther(platform::TemplateDialog& dialog, int clicked, int other) {
    // Clearing a box leaves its partner alone, so both may be empty; Choices() reports that as
    // kKeep.
    if (Checked(dialog, clicked)) SetChecked(dialog, other, false);
}

}  // namespace

std::string ImportableText(const std::string& bytes, bool* cut) {
    *cut = bytes.size() > static_cast<size_t>(kMaxImportBytes);
    if (!*cut) return bytes;
    std::string text = bytes.substr(0, kMaxImportBytes);
    // Either character counts as a line end. If the last one within the limit is at offset 9950,
    // the text is resized to 9951 bytes: the line end stays and the partial line after it goes.
    // Without any line end the full 10000 bytes remain.
    const size_t lastEnd = text.find_last_of("\r\n");
    if (lastEnd != std::string::npos) text.resize(lastEnd + 1);
    return text;
}

// ---------------------------------------------------------------------------------------------

CEnrolStudents::CEnrolStudents(QWidget* parent) : TemplateDialog(kIddEnrolStudents, parent) {}

void CEnrolStudents::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcEnrolNames, m_text);
    exchange.Radio(kIdcEnrolLayoutFirst, m_layout);
}

void CEnrolStudents::OnInitDialog() { CentreOverOwner(this); }

bool CEnrolStudents::OnCommand(int id, int notification) {
    if (id == kIdcEnrolImport && notification == platform::kNotifyClicked) {
        ImportTextFile();
        return true;
    }
    return TemplateDialog::OnCommand(id, notification);
}

// Chooses a file, reads it whole, limits it with ImportableText and inserts the result into the
// names box. A cancelled choice returns silently, while a file that cannot be opened or read is
// reported and leaves the box as it was.
void CEnrolStudents::ImportTextFile() {
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsImportClassListsTitle);
    choice.filters = {{shell::LoadPlainString(kIdsTextFilesFilter),
                       shell::LoadPlainString(kIdsTextFilesPattern)}};
    const std::optional<std::string> path = platform::ChooseOpenFile(choice, this);
    if (!path) return;
    platform::File file;
    std::string bytes;
    if (!file.Open(*path, platform::kModeRead | platform::kShareDenyNone) ||
        !file.ReadAll(&bytes)) {
        platform::ShowMessageBox(Filled(kIdsRosterImportUnreadable, *path),
                                 platform::MessageButtons::kOk, platform::MessageIcon::kWarning, 1,
                                 {}, this);
        return;
    }
    bool cut = false;
    const std::string text = ImportableText(bytes, &cut);
    // insertPlainText replaces a selection, so an empty file is skipped here; inserting nothing
    // would still delete the selected names.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Item(kIdcEnrolNames)); edit && !text.empty()) {
        // The bytes are read as Windows-1252, and CR LF pairs become the single LF that the edit
        // control uses between lines.
        edit->insertPlainText(platform::LfFromCrLf(platform::QStringFromCp1252(text)));
    }
    // Told after the insertion, so the names that did fit are already in the box behind the
    // message.
    if (cut) {
        platform::ShowMessageBox(Filled(kIdsRosterImportTooLong, *path),
                                 platform::MessageButtons::kOk, platform::MessageIcon::kNone, 1, {},
                                 this);
    }
}

// ---------------------------------------------------------------------------------------------

CEnrolConfirm::CEnrolConfirm(QWidget* parent) : TemplateDialog(kIddEnrolConfirm, parent) {}

void CEnrolConfirm::DoDataExchange(platform::DataExchange& exchange) {
    // The three texts are for display only, so nothing is read back from them.
    if (exchange.Saving()) return;
    std::string password = m_password.empty() ? kNoPassword : m_password;
    exchange.Text(kIdcText1, m_firstName);
    exchange.Text(kIdcText2, m_lastName);
    exchange.Text(kIdcText3, password);
}

void CEnrolConfirm::OnInitDialog() { CentreOverOwner(this); }

bool CEnrolConfirm::OnCommand(int id, int notification) {
    if (id == kIdcOkToAll && notification == platform::kNotifyClicked) {
        // The button's own ID becomes the result of DoModal, which lets the enrolling loop tell it
        // from a plain OK and stop asking for each name.
        EndDialog(kIdcOkToAll);
        return true;
    }
    return TemplateDialog::OnCommand(id, notification);
}

// ---------------------------------------------------------------------------------------------

CAdoptStudents::CAdoptStudents(QWidget* parent, std::vector<std::string>* studentNames,
                               std::vector<std::string>* fileNames)
    : TemplateDialog(kIddAdoptStudents, parent),
      m_studentNames(studentNames),
      m_fileNames(fileNames) {}

void CAdoptStudents::OnInitDialog() {
    CentreOverOwner(this);
    QWidget* list = Item(kIdcAdoptList);
    platform::ListClear(list);
    // The index stays a member because the numbers stored with the lines refer to its entries; it
    // must not be rebuilt before OnOK has looked them up.
    m_index.BuildForDisplay(shell::GetDirectoryPath(shell::kDirGeneral));
    std::string name;
    for (int i = 0; i < m_index.GetCount(); ++i) {
        m_index.GetDisplayName(i, name);
        // The list keeps its lines sorted; each remembers its index entry.
        platform::ListSetData(list, platform::ListAdd(list, name), i);
    }
}

// Translates each selected line back to its index entry and fills the caller's two vectors in
// parallel: position n in both belongs to the same student. Both pointers must be valid until the
// dialog closes. With no line selected, both vectors end up empty and the result is still kIdOk.
void CAdoptStudents::OnOK() {
    m_studentNames->clear();
    m_fileNames->clear();
    const QWidget* list = Item(kIdcAdoptList);
    std::string text;
    for (const int line : platform::ListSelected(list)) {
        const int entry = static_cast<int>(platform::ListData(list, line));
        m_studentNames->push_back(m_index.GetStudentName(entry, text));
        m_fileNames->push_back(m_index.GetFileName(entry, text));
    }
    EndDialog(platform::kIdOk);
}

// ---------------------------------------------------------------------------------------------

CLevelListDialog::CLevelListDialog(int templateId, QWidget* parent)
    : TemplateDialog(templateId, parent) {}

void CLevelListDialog::OnInitDialog() {
    CentreOverOwner(this);
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    // A working copy: changes made through Change stay in this dialog, and the caller takes them
    // from m_ownLevel after Apply.
    m_ownLevel = values.levels[kOwnLevel];
    QWidget* list = Item(kIdcLevelList);
    // The list is filled only while it has no current line; a selection already there is kept.
    if (platform::ListCurrent(list) < 0) {
        platform::ListClear(list);
        int match = -1;
        for (int index = 0; index < static_cast<int>(values.levels.size()); ++index) {
            const records::ChallengeLevel& level = values.levels[static_cast<size_t>(index)];
            // Skipped levels make line and level numbers differ. If level 1 is not offered, level
            // 2 is added as the second line, so each line carries its level index as data.
            if (level.offered == 0) continue;
            const int line = platform::ListAdd(list, level.name);
            platform::ListSetData(list, line, index);
            // The first exact match wins when two offered levels share a name.
            if (match < 0 && level.name == m_initialLevelName) match = line;
        }
        if (platform::ListCount(list) > 0) {
            // An unknown or empty initial name falls back to the top line. With no level offered
            // nothing is selected, and Describe() then sets m_levelIndex to -1.
            platform::ListSetCurrent(list, match >= 0 ? match : 0);
        }
    }
    // Called directly, without OnLevelChosen, so opening Set Level does not tick its Reset box.
    Describe();
}

// Brings m_levelIndex, the Change button and the description in line with the list's current line.
// It must run after every change of the selection or of m_ownLevel, since the derived dialogs rely
// on m_levelIndex.
void CLevelListDialog::Describe() {
    const QWidget* list = Item(kIdcLevelList);
    const int selected = platform::ListCurrent(list);
    m_levelIndex = selected < 0 ? -1 : static_cast<int>(platform::ListData(list, selected));
    ShowItem(kIdcRosterChange, m_levelIndex == kOwnLevel);
    if (m_levelIndex < 0) {
        SetItemText(kIdcText1, "");
        return;
    }
    // Set Your Own is described from the working copy, so that values just edited show up; the
    // other levels come from the current settings.
    const records::ChallengeLevel& level =
        m_levelIndex == kOwnLevel
            ? m_ownLevel
            : records::CurrentSettings().m_values.levels[static_cast<size_t>(m_levelIndex)];
    SetItemText(kIdcText1, DescribeLevel(level, m_levelIndex, kRosterLevelTexts).shown);
}

void CLevelListDialog::ChangeOwnLevel() {
    CSetYourOwnMgmt dialog(this);
    // The braces fill the values by position: the two required figures come first, then accuracy,
    // speed and practice.
    dialog.SetValues({m_ownLevel.accuracyRequired, m_ownLevel.speedRequired, m_ownLevel.accuracy,
                      m_ownLevel.speed, m_ownLevel.practice});
    if (dialog.DoModal() == platform::kIdOk) {
        // Only these five numbers are taken over; the level's name and its other fields stay as
        // copied from the settings. After a cancel m_ownLevel is unchanged.
        const OwnLevelValues& values = dialog.Values();
        m_ownLevel.accuracyRequired = values.accuracyRequired;
        m_ownLevel.speedRequired = values.speedRequired;
        m_ownLevel.accuracy = values.accuracy;
        m_ownLevel.speed = values.speed;
        m_ownLevel.practice = values.practice;
    }
    Describe();
}

bool CLevelListDialog::OnCommand(int id, int notification) {
    if (id == kIdcLevelList && notification == platform::kNotifySelectionChange) {
        // Describe() comes first so that OnLevelChosen already finds the new m_levelIndex.
        Describe();
        OnLevelChosen();
        return true;
    }
    const bool change = (id == kIdcRosterChange && notification == platform::kNotifyClicked) ||
                        (id == kIdcLevelList && notification == platform::kNotifyDoubleClick);
    if (change) {
        // A double click on a level other than Set Your Own does nothing, but still counts as
        // handled.
        if (m_levelIndex == kOwnLevel) {
            ChangeOwnLevel();
            OnLevelChosen();
        }
        return true;
    }
    return TemplateDialog::OnCommand(id, notification);
}

// ---------------------------------------------------------------------------------------------

CStudentInfo::CStudentInfo(QWidget* parent) : CLevelListDialog(kIddStudentInformation, parent) {}

void CStudentInfo::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcInfoFirstName, m_firstName);
    exchange.Text(kIdcInfoLastName, m_lastName);
    exchange.Text(kIdcInfoPassword, m_password);
    exchange.Check(kIdcInfoNotRequired, m_notRequired);
    exchange.Check(kIdcInfoNameLocked, m_nameLocked);
    exchange.Check(kIdcInfoPasswordLocked, m_passwordLocked);
    exchange.Check(kIdcInfoLevelLocked, m_levelLocked);
    // The check-out text is only shown, never read back.
    if (!exchange.Saving()) exchange.Text(kIdcText2, m_checkOutText);
}

void CStudentInfo::OnInitDialog() {
    // The base must run first: it selects a level and sets m_levelIndex, which EnableApply tests.
    CLevelListDialog::OnInitDialog();
    EnableApply();
}

void CStudentInfo::EnableApply() {
    const std::string first = ItemText(kIdcInfoFirstName);
    const std::string last = ItemText(kIdcInfoLastName);
    // Both names are needed and neither may begin with a space: " Ann" keeps OK disabled, while
    // "Ann " is accepted.
    const bool usable = !first.empty() && !last.empty() && first[0] != ' ' && last[0] != ' ';
    EnableItem(platform::kIdOk, usable && m_levelIndex >= 0);
}

bool CStudentInfo::OnCommand(int id, int notification) {
    if ((id == kIdcInfoFirstName || id == kIdcInfoLastName) &&
        notification == platform::kNotifyEditChange) {
        EnableApply();
        return true;
    }
    if (id == kIdcInfoPassword && notification == platform::kNotifyEditChange) {
        const std::string password = ItemText(kIdcInfoPassword);
        // One space anywhere empties the whole field, not just the typed character. Otherwise a
        // typed password clears Not Required, and ticking Not Required below empties the password,
        // so the two do not contradict each other.
        if (password.find(' ') != std::string::npos) {
            SetItemText(kIdcInfoPassword, "");
            QApplication::beep();
        } else if (!password.empty()) {
            SetChecked(*this, kIdcInfoNotRequired, false);
        }
        return true;
    }
    if (id == kIdcInfoNotRequired && notification == platform::kNotifyClicked) {
        if (Checked(*this, kIdcInfoNotRequired)) SetItemText(kIdcInfoPassword, "");
        return true;
    }
    return CLevelListDialog::OnCommand(id, notification);
}

// ---------------------------------------------------------------------------------------------

CSetLevel::CSetLevel(QWidget* parent) : CLevelListDialog(kIddSetLevel, parent) {}

void CSetLevel::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Check(kIdcSetLevelReset, m_resetLevel);
    exchange.Check(kIdcSetLevelLock, m_lock);
    exchange.Check(kIdcSetLevelUnlock, m_unlock);
    exchange.Check(kIdcSetLevelLessons, m_resetLessons);
    exchange.Check(kIdcSetLevelSkillChecks, m_resetSkillChecks);
    exchange.Check(kIdcSetLevelForum, m_resetForum);
}

void CSetLevel::OnInitDialog() {
    CLevelListDialog::OnInitDialog();
    EnableApply();
}

void CSetLevel::EnableApply() {
    // Lock and Unlock are not counted here because a click on either ticks Reset as well.
    const bool any = Checked(*this, kIdcSetLevelReset) || Checked(*this, kIdcSetLevelLessons) ||
                     Checked(*this, kIdcSetLevelSkillChecks) || Checked(*this, kIdcSetLevelForum);
    EnableItem(platform::kIdOk, any);
}

void CSetLevel::OnLevelChosen() {
    // Picking a level implies that it is to be set, so the user need not tick Reset too.
    SetChecked(*this, kIdcSetLevelReset, true);
    EnableApply();
}

bool CSetLevel::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked) {
        if (id == kIdcSetLevelLock || id == kIdcSetLevelUnlock) {
            ExcludeOther(*this, id, id == kIdcSetLevelLock ? kIdcSetLevelUnlock : kIdcSetLevelLock);
            SetChecked(*this, kIdcSetLevelReset, true);
            EnableApply();
            return true;
        }
        if (id == kIdcSetLevelReset || id == kIdcSetLevelLessons || id == kIdcSetLevelSkillChecks ||
            id == kIdcSetLevelForum) {
            EnableApply();
            return true;
        }
    }
    return CLevelListDialog::OnCommand(id, notification);
}

SetLevelChoices CSetLevel::Choices() const {
    SetLevelChoices choices;
    // A reset of the level is reported only when a level is really selected; level and ownLevel
    // are filled in regardless, so callers should test resetLevel first.
    choices.resetLevel = m_resetLevel != 0 && m_levelIndex >= 0;
    choices.levelLock = m_lock     ? LockChange::kLock
                        : m_unlock ? LockChange::kUnlock
                                   : LockChange::kKeep;
    choices.resetLessons = m_resetLessons != 0;
    choices.resetSkillChecks = m_resetSkillChecks != 0;
    choices.resetForum = m_resetForum != 0;
    choices.level = m_levelIndex;
    choices.ownLevel = m_ownLevel;
    return choices;
}

// ---------------------------------------------------------------------------------------------

CLockUnlock::CLockUnlock(QWidget* parent) : TemplateDialog(kIddLockUnlock, parent) {}

void CLockUnlock::DoDataExchange(platform::DataExchange& exchange) {
    // Relies on the six controls having consecutive IDs from kIdcLockName, in the order of
    // m_boxes.
    for (int i = 0; i < 6; ++i) exchange.Check(kIdcLockName + i, m_boxes[i]);
}

void CLockUnlock::OnInitDialog() {
    CentreOverOwner(this);
    EnableApply();
}

void CLockUnlock::EnableApply() {
    bool any = false;
    for (int i = 0; i < 6; ++i) any = any || Checked(*this, kIdcLockName + i);
    EnableItem(platform::kIdOk, any);
}

bool CLockUnlock::OnCommand(int id, int notification) {
    if (notification == platform::kNotifyClicked && id >= kIdcLockName && id < kIdcLockName + 6) {
        // Each row's Lock and Unlock (an even and the next odd ID) exclude each other.
        const int offset = id - kIdcLockName;
        // The box at offset 3 is an Unlock, so its partner is offset 2; the box at offset 4 is a
        // Lock, with its partner at offset 5.
        ExcludeOther(*this, id, offset % 2 == 0 ? id + 1 : id - 1);
        EnableApply();
        return true;
    }
    return TemplateDialog::OnCommand(id, notification);
}

LockChoices CLockUnlock::Choices() const {
    // Takes the index of a row's Lock box and looks at Unlock only when Lock is clear. With only
    // box 3 ticked, row(2) gives kUnlock and the other two rows give kKeep.
    auto row = [this](int first) {
        return m_boxes[first]       ? LockChange::kLock
               : m_boxes[first + 1] ? LockChange::kUnlock
                                    : LockChange::kKeep;
    };
    return {row(0), row(2), row(4)};
}

}  // namespace management
