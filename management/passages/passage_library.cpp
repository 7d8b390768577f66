/*
 * Runs the library dialog for both kinds of passage on two indexes. m_folderIndex is rebuilt from
 * the passage folder by FillList, and its entries stand row for row beside the list; m_storedIndex
 * holds what was last read from the index file and supplies the check marks. New, duplicate, edit
 * and delete therefore follow one order: StoreIndex writes the marks on screen and rereads them,
 * the passage file changes, and FillList rebuilds the list and puts the marks back. m_passage is
 * the one working passage these commands share, so each clears it before use. m_indexChanged
 * remembers changes that Update All has not yet carried over, and OnCancel asks about them.
 */
#include "management/passages/passage_library.h"

#include <QListWidgetItem>
#include <algorithm>
#include <optional>

#include "management/directory/index_updates.h"
#include "management/passages/passage_editor.h"
#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/standard_dialogs.h"
#include "platform/ui/window.h"
#include "records/index_support.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/elements/talk_lists.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace management {

using records::PassageKind;

namespace {

constexpr int kPortrait = 1;

// What differs between the two kinds, so that the methods need no branches for it. The
// initialisers below go by position: a new field must be added at the same place in both tables.
struct KindTexts {
    int dialogId;
    int buildingTitle;
    int editNotSaved;
    int storeFailed;
    const char* storeTag;
    const char* newTag;
    const char* duplicateTag;
    const char* editTag;
    int printJob;
    int lastLevelName;
    const char* updateAllTip;
};
// The tables are static, so the reference returned stays valid for the whole run.
const KindTexts& TextsOf(PassageKind kind) {
    static const KindTexts kSkills{kIddSkillCheckLibrary,
                                   kIdsBuildingSkillIndex,
                                   kIdsSkillCheckNotSaved,
                                   kIdsSkillIndexNotStored,
                                   "sc updt indx",
                                   "new skill check",
                                   "duplicate skill check",
                                   "save skill check",
                                   shell::kPrintJobSkillCheckPassage,
                                   kIdsLevelChallenger,
                                   "Updates all skill indexes"};
    static const KindTexts kTests{kIddTestLibrary,
                                  kIdsBuildingTestIndex,
                                  kIdsTypingTestNotSaved,
                                  kIdsTestIndexNotStored,
                                  "tst updt indx",
                                  "create test",
                                  "duplicate test",
                                  "save test",
                                  shell::kPrintJobTypingTestPassage,
                                  kIdsLevelOpen,
                                  "Updates all test indexes"};
    return kind == PassageKind::kSkillCheck ? kSkills : kTests;
}

// True for a Yes answer alone; whatever else ends the box counts as a no.
bool YesNo(int stringId, platform::MessageIcon icon, int defaultButton, QWidget* parent) {
    return platform::ShowMessageBox(shell::LoadPlainString(stringId),
                                    platform::MessageButtons::kYesNo, icon, defaultButton, {},
                                    parent) == platform::kIdYes;
}

}  // namespace

// With 20 levels, allKeys is 19. A skill check of level 19 or 25 becomes " [C] Title", while a
// typing test gets " [--] " at 19 and takes the label of its level for any other number. The text
// is in the program's own code page; FillList converts it for Qt.
std::string PassageListLine(PassageKind kind, const records::PassageIndexEntry& entry) {
    const int allKeys = shell::LevelCount() - 1;
    std::string line;
    if (kind == PassageKind::kSkillCheck && entry.level >= allKeys) {
        line = " [C] ";
    } else if (kind == PassageKind::kTypingTest && entry.level == allKeys) {
        line = " [--] ";
    } else {
        line = " [" + shell::LevelLabel(entry.level) + "] ";
    }
    line += entry.title;
    if (!entry.note.empty()) line += " (" + entry.note + ")";
    return line;
}

// The dialog ID is looked up with the parameter kind, because the base class is built before
// m_kind has its value.
CPassageLibrary::CPassageLibrary(PassageKind kind, QWidget* parent, platform::Window* mainWindow)
    : platform::TemplateDialog(TextsOf(kind).dialogId, parent),
      m_kind(kind),
      m_mainWindow(mainWindow),
      m_passage(records::MakePassageDoc(kind)) {
    if (kind == PassageKind::kSkillCheck) {
        m_folderIndex = std::make_unique<records::CSkillIndex>();
        m_storedIndex = std::make_unique<records::CSkillIndex>();
    } else {
        m_folderIndex = std::make_unique<records::CTestIndex>();
        m_storedIndex = std::make_unique<records::CTestIndex>();
    }
    // The index list takes the place of the template's plain check list.
    if (QWidget* place = Item(kIdcPassageList)) {
        // The placeholder's geometry is read before it is deleted, and the new list takes over the
        // control ID after that, so two items never carry the same ID. The dialog is the list's Qt
        // parent and deletes it.
        m_list = new shell::CIndexListBox(this);
        m_list->setGeometry(place->geometry());
        delete place;
        platform::SetControlId(m_list, kIdcPassageList);
    }
    const struct {
        int id;
        const char* tip;
    } kTips[] = {
        {kIdcPassageNew, "Creates a new item"},
        {kIdcPassageDuplicate, "Duplicates selected item"},
        {kIdcPassageDelete, "Deletes selected item"},
        {platform::kIdOk, "Opens item for editing"},
        {kIdcPassagePrint, "Prints selected item"},
        {platform::kIdCancel, "Closes this dialog"},
        {kIdcPassageUpdateAll, TextsOf(kind).updateAllTip},
    };
    for (const auto& tip : kTips) {
        // An ID without an item in the template is passed over.
        if (QWidget* item = Item(tip.id)) item->setToolTip(QString::fromLatin1(tip.tip));
    }
}

CPassageLibrary::~CPassageLibrary() = default;

std::string CPassageLibrary::PassageFolder() const {
    return shell::GetDirectoryPath(Skills() ? shell::kDirChecks : shell::kDirTests);
}

std::string CPassageLibrary::IndexPath() const {
    std::string path;
    return m_storedIndex->GetCurrentPath(path);
}

// Row -1, meaning no list or no selection, is handed to GetFileName as it is.
std::string CPassageLibrary::SelectedFileName() const {
    const int row = m_list ? m_list->currentRow() : -1;
    std::string name;
    return m_folderIndex->GetFileName(row, name);
}

// The stored index has to be loaded before FillList, which takes the check marks from it. A failed
// load is reported and leaves an empty index, so the dialog still opens, with the states the
// folder rebuild gives.
void CPassageLibrary::OnInitDialog() {
    const int result = m_storedIndex->LoadCurrent();
    if (result != 0) {
        shell::ReportFileError(IndexPath(), result);
        m_storedIndex->Reset();
    }
    FillList();
    m_passage->Clear();
}

// Rebuilds the folder index and the list together, in the same order, which lets the other methods
// use a list row as an entry number. Marks changed on screen since the last StoreIndex are lost
// here, so callers store them first. The selection goes back to the first row.
void CPassageLibrary::FillList() {
    shell::CProcessingDialog notice(this);
    notice.Create();
    notice.SetTexts(shell::LoadPlainString(TextsOf(m_kind).buildingTitle), {});
    m_list->clear();
    // A negative result marks the fill as incomplete. The entries that were read are still listed,
    // but StoreIndex will not write them.
    m_folderUnread = m_folderIndex->Rebuild(PassageFolder()) < 0;
    for (const records::PassageIndexEntry& entry : m_folderIndex->m_entries) {
        auto* line = new QListWidgetItem(
            platform::QStringFromCp1252(PassageListLine(m_kind, entry)), m_list);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(entry.state > 0 ? Qt::Checked : Qt::Unchecked);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    // Runs after every line exists, since it reaches the lines by entry number and overrides the
    // state set above.
    ApplyStoredStates();
    EnableEntryButtons();
}

// Copies the stored marks onto the list for entries whose file name and title both match. For
// example, a passage stored as "a.dat" with the title "One" and since renamed "Two" finds no match
// and keeps the state from the rebuild, as does a new file. Skill check file names are compared
// without regard to case, typing test names exactly; titles are exact for both.
void CPassageLibrary::ApplyStoredStates() {
    const bool ignoreCase = Skills();
    for (size_t i = 0; i < m_folderIndex->m_entries.size(); ++i) {
        const records::PassageIndexEntry& entry = m_folderIndex->m_entries[i];
        const auto stored = std::find_if(
            m_storedIndex->m_entries.begin(), m_storedIndex->m_entries.end(),
            [&](const records::PassageIndexEntry& candidate) {
                const bool sameFile = ignoreCase ? records::CompareIgnoringCase(candidate.fileName,
                                                                                entry.fileName) == 0
                                                 : candidate.fileName == entry.fileName;
                return sameFile && candidate.title == entry.title;
            });
        if (stored == m_storedIndex->m_entries.end()) continue;
        m_list->item(static_cast<int>(i))
            ->setCheckState(stored->state > 0 ? Qt::Checked : Qt::Unchecked);
    }
}

// These four commands work on the selected passage, so an empty list disables them.
void CPassageLibrary::EnableEntryButtons() {
    const bool any = m_list->count() > 0;
    const int ids[] = {kIdcPassageDuplicate, kIdcPassageDelete, platform::kIdOk, kIdcPassagePrint};
    for (const int id : ids) EnableItem(id, any);
}

// Writes the check marks to the index file and returns 0, or reports the failure and returns its
// code. Callers stop on a nonzero result, before they touch a passage file, so messages are shown
// here and not by them.
int CPassageLibrary::StoreIndex() {
    // A fill that could not read every passage built no index worth storing: the marks on
    // disk stay until a fill reads the whole folder.
    if (m_folderUnread) return 0;
    // Bounded by both counts, so that neither a missing row nor a missing entry is reached.
    for (int i = 0; i < m_list->count() && i < m_folderIndex->GetCount(); ++i) {
        m_folderIndex->m_entries[static_cast<size_t>(i)].state =
            m_list->item(i)->checkState() == Qt::Checked ? records::kPassageOffered
                                                         : records::kPassageHidden;
    }
    m_folderIndex->SetModifiedFlag(1);
    int result = m_folderIndex->SaveCurrent();
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, TextsOf(m_kind).storeTag, shell::kMessageOk, shell::kMessageOk);
        return result;
    }
    if (result != 0) {
        shell::ReportFileError(IndexPath(), result);
        return result;
    }
    // Read back at once, because ApplyStoredStates takes the marks from this index at the next
    // fill; without it the list would return to the marks from before the save.
    result = m_storedIndex->LoadCurrent();
    if (result != 0) {
        shell::ReportFileError(IndexPath(), result);
        return result;
    }
    return 0;
}

// Runs the editor on m_passage and copies its fields back however the editor ended. Returns 1 when
// the title, note or level differs from before, the three things a list line shows. A change to
// the content alone gives 0, so the caller need not rebuild the list for it.
int CPassageLibrary::EditPassage() {
    std::unique_ptr<CPassageEditor> editor;
    if (Skills()) {
        editor = std::make_unique<CSkillCheckEditor>(this);
    } else {
        editor = std::make_unique<CTestEditor>(this);
    }
    const int lastLevel = shell::LevelCount() - 1;
    std::string title;
    std::string note;
    m_passage->GetName(title);
    m_passage->GetNote(note);
    // A level above the last is held to the last, so it always names a row of the level list. With
    // 20 levels, 25 becomes 19; the comparison at the end uses 19 too, so this adjustment alone
    // does not count as a change.
    const int level = std::min(m_passage->GetLevel(), lastLevel);
    editor->m_passage = m_passage.get();
    m_passage->GetContentDoubleSpaced(editor->m_content);
    editor->m_title = title;
    editor->m_note = note;
    editor->m_level = level;
    // The last level is left out of the loop and gets its own name, which differs between the two
    // kinds.
    for (int i = 0; i < lastLevel; ++i) editor->m_levelList.push_back(shell::LevelName(i));
    editor->m_levelList.push_back(shell::LoadPlainString(TextsOf(m_kind).lastLevelName));
    editor->DoModal();
    m_passage->SetContent(editor->m_content);
    SetPassageTitle(*m_passage, editor->m_title);
    SetPassageNote(*m_passage, editor->m_note);
    m_passage->SetLevel(editor->m_level);
    std::string newTitle;
    std::string newNote;
    m_passage->GetName(newTitle);
    m_passage->GetNote(newNote);
    return newTitle != title || newNote != note || m_passage->GetLevel() != level ? 1 : 0;
}

// The title is looked at before anything is filled in, so the test for "both empty" sees the
// passage as the user left it. With a title but no content, just the content is filled in, and the
// result is true.
bool CPassageLibrary::ApplyNewDefaults(bool evenWhenEmpty) {
    std::string title;
    m_passage->GetName(title);
    const bool noContent = m_passage->m_content.empty();
    if (title.empty() && noContent && !evenWhenEmpty) return false;
    if (title.empty()) SetPassageTitle(*m_passage, shell::LoadPlainString(kIdsUntitledPassage));
    if (noContent) m_passage->SetContent(shell::LoadPlainString(kIdsNoPassageContent));
    return true;
}

void CPassageLibrary::ReportSaveFailure(int result, const std::string& diskFullTag,
                                        const std::string& path) {
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, diskFullTag, shell::kMessageOk, shell::kMessageOk);
    } else {
        shell::ReportFileError(path, result);
    }
}

// Takes clicks on the library's own buttons; other notifications and IDs go on to the base class.
bool CPassageLibrary::OnCommand(int id, int notification) {
    if (notification != platform::kNotifyClicked) {
        return platform::TemplateDialog::OnCommand(id, notification);
    }
    switch (id) {
        case kIdcPassageNew:
            OnNew();
            return true;
        case kIdcPassageDuplicate:
            OnDuplicate();
            return true;
        case kIdcPassageDelete:
            OnDelete();
            return true;
        case kIdcPassagePrint:
            OnPrint();
            return true;
        case kIdcPassageUpdateAll:
            OnUpdateAll();
            return true;
        default:
            return platform::TemplateDialog::OnCommand(id, notification);
    }
}

// The file name is cleared along with the passage, because a name found after the editor closes is
// the sign that a file was written. An untouched new passage ends here without a file.
void CPassageLibrary::OnNew() {
    if (StoreIndex() != 0) return;
    m_passage->Clear();
    m_passage->m_fileName.clear();
    m_passage->m_folder = PassageFolder();
    EditPassage();
    // A passage the editor's Save wrote exists whatever its fields are now: it is written
    // again, never with an empty title or content, and listed.
    const bool alreadySaved = !m_passage->m_fileName.empty();
    if (!ApplyNewDefaults(alreadySaved)) return;
    // Save works on a local copy of the name, which reaches the passage after a save that
    // succeeded.
    std::string fileName = m_passage->m_fileName;
    const int result = m_passage->Save(m_passage->m_folder, fileName);
    if (result != 0) {
        ReportSaveFailure(result, TextsOf(m_kind).newTag,
                          platform::JoinPath(m_passage->m_folder, fileName));
        // When the editor had already written the file, it belongs in the list even though this
        // last save failed.
        if (!alreadySaved) return;
    } else {
        m_passage->m_fileName = fileName;
    }
    m_indexChanged = 1;
    FillList();
}

// Loads the selected passage, puts the "copy of" text before its title and writes it to a new
// file. The source file is left as it is.
void CPassageLibrary::OnDuplicate() {
    if (StoreIndex() != 0) return;
    const std::string fileName = SelectedFileName();
    const std::string path = platform::JoinPath(PassageFolder(), fileName);
    m_passage->Clear();
    const int loaded = m_passage->Load(path);
    if (loaded != 0) {
        shell::ReportFileError(path, loaded);
        return;
    }
    std::string title;
    m_passage->GetName(title);
    SetPassageTitle(*m_passage, shell::LoadPlainString(kIdsCopyOfPassage) + title);
    std::string newName;
    const int result = m_passage->CreateNewFile(PassageFolder(), newName);
    if (result != 0) {
        ReportSaveFailure(result, TextsOf(m_kind).duplicateTag, path);
        return;
    }
    m_indexChanged = 1;
    FillList();
}

// An entry that cannot be read, as when nothing is selected, ends the command before the question
// is asked.
void CPassageLibrary::OnDelete() {
    const int row = m_list->currentRow();
    std::string title;
    std::string note;
    int level = 0;
    int state = 0;
    if (m_folderIndex->GetEntry(row, title, note, level, state) != 0) return;
    const std::string fileName = SelectedFileName();
    const std::string question = shell::LoadPlainString(kIdsDeletePassageBefore) + title +
                                 shell::LoadPlainString(kIdsDeletePassageAfter);
    if (platform::ShowMessageBox(question, platform::MessageButtons::kYesNo,
                                 platform::MessageIcon::kQuestion, 2, {},
                                 this) != platform::kIdYes) {
        return;
    }
    // The marks are stored first, so the refill keeps the checks as the user left them.
    if (StoreIndex() != 0) return;
    const std::string path = platform::JoinPath(PassageFolder(), fileName);
    platform::FileError error;
    if (!platform::RemoveFile(path, &error)) {
        // A failure without a system code is reported as -1, since 0 stands for success in these
        // results.
        shell::ReportFileError(path, error.sysCode != 0 ? error.sysCode : -1);
        return;
    }
    m_indexChanged = 1;
    FillList();
}

// The OK button edits the selected passage and leaves the library open; OnCancel is where this
// class ends the dialog.
void CPassageLibrary::OnOK() { OnEdit(); }

void CPassageLibrary::OnEdit() {
    if (m_list->count() == 0) return;
    if (StoreIndex() != 0) return;
    const std::string fileName = SelectedFileName();
    const std::string folder = PassageFolder();
    const std::string path = platform::JoinPath(folder, fileName);
    m_passage->Clear();
    const int loaded = m_passage->Load(path);
    if (loaded != 0) {
        shell::ReportFileError(path, loaded);
        return;
    }
    // Set again after Clear and Load, so that the passage names its own file while the editor
    // works on it.
    m_passage->m_folder = folder;
    m_passage->m_fileName = fileName;
    bool changed = false;
    // Each round edits and then saves. The loop ends with a successful save or when the user gives
    // up, and the working passage keeps its edits between rounds.
    while (true) {
        // EditPassage has to stand first: with changed on the left, the || would skip the editor
        // in every round after a change. A change made in an earlier round still counts when a
        // later one saves.
        changed = EditPassage() != 0 || changed;
        // An edited passage is never stored without a title or content.
        ApplyNewDefaults(true);
        std::string name = m_passage->m_fileName;
        const int result = m_passage->Save(folder, name);
        if (result == 0) {
            // Without a change to title, note or level the list lines are still right, so the
            // refill and the index reminder are left out.
            if (changed) {
                m_indexChanged = 1;
                FillList();
            }
            return;
        }
        if (result == platform::kErrorDiskFull) {
            if (shell::ReportWriteError(0, TextsOf(m_kind).editTag, shell::kMessageOkCancel,
                                        shell::kMessageOkCancel) != platform::kIdCancel) {
                return;
            }
            continue;
        }
        if (!YesNo(TextsOf(m_kind).editNotSaved, platform::MessageIcon::kQuestion, 1, this)) return;
    }
}

// The command sent carries nothing but its ID, so the file, orientation and job type are put in
// the shell's globals beforehand. Without a main window they are set but nothing is sent.
void CPassageLibrary::OnPrint() {
    if (StoreIndex() != 0) return;
    shell::PrintFilePath() = platform::JoinPath(PassageFolder(), SelectedFileName());
    shell::ReportOrientation() = kPortrait;
    shell::PrintJobType() = TextsOf(m_kind).printJob;
    if (m_mainWindow) platform::SendCommand(m_mainWindow, kCmdFilePrint);
}

// The reminder is cleared by a result of 0 alone. No result, or any other number, leaves
// m_indexChanged as it was, and OnCancel still asks.
void CPassageLibrary::OnUpdateAll() {
    const std::optional<int> result = UpdateAllIndexes(m_kind, this);
    if (result && *result == 0) m_indexChanged = 0;
}

// Two questions can hold the dialog open: whether to leave although the marks could not be stored,
// and whether to leave with indexes not updated. A no to either returns to the list.
void CPassageLibrary::OnCancel() {
    if (StoreIndex() != 0 &&
        !YesNo(TextsOf(m_kind).storeFailed, platform::MessageIcon::kQuestion, 2, this)) {
        return;
    }
    if (m_indexChanged && !YesNo(kIdsIndexesNotUpdated, platform::MessageIcon::kNone, 2, this))
        return;
    EndDialog(platform::kIdCancel);
}

}  // namespace management
