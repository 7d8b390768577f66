// The roster operations on the selected lines: delete, transfer and adopt, Student
// Information, Set Level, Lock/Unlock and the student report commands.
#include <set>

#include "management/dialogs/yes_to_all.h"
#include "management/roster/enrol_lines.h"
#include "management/roster/level_lock.h"
#include "management/roster/roster_dialogs.h"
#include "management/roster/roster_files.h"
#include "management/roster/roster_support.h"
#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using Answer = CYesToAllBatch::Answer;

constexpr const char* kInfoTag = "mgr show info";
constexpr const char* kSetLevelTag = "set levels";
constexpr const char* kLockTag = "cls set locking";
constexpr const char* kNotCheckedOut = " --";

std::string GeneralFolder() { return shell::GetDirectoryPath(shell::kDirGeneral); }

// Holds for files of the roster's own folder only; a file in General needs its path joined with
// GeneralFolder().
std::string PathOf(const std::string& fileName) {
    return platform::JoinPath(RosterFolder(), fileName);
}

// The characters a one-line field may not hold are dropped.
std::string WithoutControlCharacters(const std::string& text) {
    std::string clean;
    for (const char c : text) {
        // The test takes a string view, so each character is wrapped as a view of length one. A
        // dropped character leaves no space behind, so the text on both sides of it runs together.
        if (!HasControlCharacter(std::string_view(&c, 1))) clean += c;
    }
    return clean;
}

// The failure of a record of a batch: the disk-full report, or the message naming the line's
// student. Returns the answer of the message (OK or Cancel when buttons offer both).
int ReportRecordFailure(RosterHost& host, int result, const RosterLine& line, const char* tag,
                        int writeErrorType, platform::MessageButtons buttons) {
    // The tag and writeErrorType reach only the disk-full report, and buttons only the other
    // message. A caller must therefore pass a matching pair, such as kMessageOkCancel with
    // kOkCancel, or the choice offered would depend on the kind of failure.
    if (result == platform::kErrorDiskFull) {
        return shell::ReportWriteError(0, tag, writeErrorType, writeErrorType);
    }
    return ShowRosterMessage(
        host, RosterText(kIdsRosterCannotUpdate, line.firstName, line.lastName), buttons);
}

}  // namespace

// The selected indexes are taken once, before the loop, and refer to the roster as it stands. The
// refill therefore waits until the loop is over; refilling after each deletion could make the
// remaining indexes point at other students. Ending the batch keeps the deletions already made,
// and a file that cannot be deleted is reported without stopping the rest.
void DeleteRecords(RosterHost& host) {
    CYesToAllBatch batch(kIddYesToAllNoDefault);
    bool changed = false;
    for (const int index : host.SelectedLines()) {
        const RosterLine line = LineOf(host, index);
        const Answer answer = batch.Confirm(kIdsAboutToDelete, line.display);
        if (answer == Answer::kEndBatch) break;
        if (answer == Answer::kSkip) continue;
        if (DeleteRecordFiles(PathOf(line.fileName), SideFiles::kWithTheRecord)) {
            changed = true;
        } else {
            ShowRosterMessage(host, RosterText(kIdsRosterCannotDelete, line.fileName));
        }
    }
    if (changed) host.FillRoster();
}

void TransferToGeneral(RosterHost& host) {
    const std::string general = GeneralFolder();
    records::CRosterIndex generalRoster;
    // This index is a snapshot taken before the first move and is not rebuilt in the loop. If two
    // selected lines carry the same student name, the second is not found here but in the moved
    // set.
    generalRoster.Build(general);
    // Names moved in this batch are in General too.
    std::set<std::string> moved;
    CYesToAllBatch batch(kIddYesToAll);
    for (const int index : host.SelectedLines()) {
        const RosterLine line = LineOf(host, index);
        // The duplicate test comes before the question, so a student who cannot be transferred is
        // never asked about. A duplicate stops the whole batch, and the roster is refilled at once
        // because earlier students may have left it.
        if (generalRoster.FindStudentName(line.studentName) >= 0 ||
            moved.count(line.studentName) > 0) {
            ShowRosterMessage(host, RosterText(kIdsRosterAlreadyInGeneral, line.studentName));
            host.FillRoster();
            return;
        }
        const Answer answer = batch.Confirm(kIdsAboutToTransfer, line.studentName);
        if (answer == Answer::kEndBatch) break;
        if (answer == Answer::kSkip) continue;
        // The folder is created only after a yes, so a batch that is declined throughout leaves no
        // empty General folder.
        if (!platform::DirectoryExists(general)) platform::CreateDirectory(general);
        std::string newName;
        if (MoveRecordFile(PathOf(line.fileName), general, &newName)) {
            // A name is entered only after its file has moved, so the set also tells at the end
            // whether the roster needs refilling.
            moved.insert(line.studentName);
        } else {
            ShowRosterMessage(host, RosterText(kIdsRosterCannotMove, line.display));
        }
    }
    if (!moved.empty()) host.FillRoster();
}

void AdoptFromGeneral(RosterHost& host) {
    // The two lists run in parallel: files[i] is the General file of students[i], and both are
    // read with the same index below.
    std::vector<std::string> students;
    std::vector<std::string> files;
    CAdoptStudents dialog(host.DialogParent(), &students, &files);
    if (dialog.DoModal() != platform::kIdOk || students.empty()) return;
    std::set<std::string> adopted;
    CYesToAllBatch batch(kIddYesToAll);
    for (size_t i = 0; i < students.size(); ++i) {
        const std::string& student = students[i];
        // The host's roster is not refilled during the loop, so it does not show students adopted
        // a moment ago; the adopted set covers those.
        if (RosterHasStudent(host, student) || adopted.count(student) > 0) {
            ShowRosterMessage(host, RosterText(kIdsRosterAdoptDuplicate, student));
            host.FillRoster();
            return;
        }
        const Answer answer = batch.Confirm(kIdsAboutToAdopt, student);
        if (answer == Answer::kEndBatch) break;
        if (answer == Answer::kSkip) continue;
        std::string newName;
        if (!MoveRecordFile(platform::JoinPath(GeneralFolder(), files[i]), RosterFolder(),
                            &newName)) {
            ShowRosterMessage(host, RosterText(kIdsRosterCannotMoveStop, student));
            // Unlike a transfer, a failed move ends the adoption. Leaving the loop instead of
            // returning lets the students adopted so far still appear through the refill below.
            break;
        }
        adopted.insert(student);
    }
    if (!adopted.empty()) host.FillRoster();
}

// Works through the host's document: the record is loaded into it, its fields are copied to the
// dialog, and after OK they are copied back and saved. Cancel returns before the document is
// touched. A multiple selection is refused first, because only the front line is used.
void ShowStudentInformation(RosterHost& host) {
    if (RefuseMultipleSelection(host)) return;
    const std::vector<int> selected = host.SelectedLines();
    if (selected.empty()) return;
    const RosterLine line = LineOf(host, selected.front());
    records::CDravimoxDoc& doc = host.Document();
    const std::string path = PathOf(line.fileName);
    if (const int result = LoadRosterRecord(host, line.fileName); result != 0) {
        shell::ReportFileError(path, result);
        return;
    }
    const records::CConfigDoc& inForce = records::CurrentSettings();
    CStudentInfo dialog(host.DialogParent());
    dialog.m_firstName = doc.m_firstName;
    dialog.m_lastName = doc.m_lastName;
    dialog.m_password = doc.m_password;
    dialog.m_notRequired = doc.m_noPassword;
    const int level = doc.GetChallengeLevel();
    // A level outside the list leaves the dialog's initial level name as constructed instead of
    // reading past the end.
    if (level >= 0 && level < static_cast<int>(inForce.m_values.levels.size())) {
        dialog.m_initialLevelName = inForce.m_values.levels[static_cast<size_t>(level)].name;
    }
    dialog.m_nameLocked = doc.m_nameLock ? 1 : 0;
    dialog.m_passwordLocked = doc.m_passwordLock ? 1 : 0;
    dialog.m_levelLocked = doc.m_levelLock ? 1 : 0;
    if (doc.m_checkedOut > 0) {
        shell::FormatDate(doc.m_checkOutStamp, 0, dialog.m_checkOutText);
    } else {
        dialog.m_checkOutText = kNotCheckedOut;
    }
    if (dialog.DoModal() != platform::kIdOk) return;

    const std::string first = WithoutControlCharacters(dialog.m_firstName);
    const std::string last = WithoutControlCharacters(dialog.m_lastName);
    // Must be worked out before the assignments below, after which the names would always match.
    // It compares the cleaned names, so typing nothing but a dropped character does not count as a
    // rename.
    const bool renamed = first != doc.m_firstName || last != doc.m_lastName;
    doc.m_firstName = first;
    doc.m_lastName = last;
    doc.m_password = WithoutControlCharacters(dialog.m_password);
    doc.m_noPassword = dialog.m_notRequired;
    // A negative index means no level was chosen, and the record keeps the one it has.
    if (dialog.m_levelIndex >= 0) {
        doc.SetChallengeLevel(dialog.m_levelIndex);
        if (dialog.m_levelIndex == 3) {
            records::ChallengeLevel& own = doc.Settings().m_values.levels[3];
            // The assignment replaces the whole level entry, name included, so the record's own
            // name is set aside and put back; only the other values come from the dialog.
            const std::string name = own.name;
            own = dialog.m_ownLevel;
            own.name = name;
        }
    }
    doc.m_nameLock = dialog.m_nameLocked != 0;
    doc.m_passwordLock = dialog.m_passwordLocked != 0;
    doc.m_levelLock = dialog.m_levelLocked != 0;
    if (const int result = doc.SaveRecord(path); result != 0) {
        // The line is rebuilt with the new first and last names, so the message shows what was
        // just entered.
        ReportRecordFailure(host, result,
                            {line.display, line.studentName, line.fileName, first, last}, kInfoTag,
                            shell::kMessageOk, platform::MessageButtons::kOk);
    }
    if (renamed) host.FillRoster();
}

void SetLevels(RosterHost& host) {
    // The class's settings become the current ones before the dialog is constructed.
    records::CurrentClass().Settings().CopyTo(records::CurrentSettings());
    CSetLevel dialog(host.DialogParent());
    if (dialog.DoModal() != platform::kIdOk) return;
    const SetLevelChoices choices = dialog.Choices();
    const std::string items = SetLevelItemsText(choices);
    CYesToAllBatch batch(kIddYesToAll);
    for (const int index : host.SelectedLines()) {
        const RosterLine line = LineOf(host, index);
        // Every record is read against the class's options, whatever the one before left.
        int result = LoadRosterRecord(host, line.fileName);
        // The record is loaded before the question, so one that cannot be read goes straight to
        // the failure report. Load and save share one result, and either failure ends the batch,
        // while records saved earlier keep their new levels.
        if (result == 0) {
            const Answer answer = batch.Confirm(kIdsReadyToModifyRecord, line.display, items);
            if (answer == Answer::kEndBatch) break;
            if (answer == Answer::kSkip) continue;
            records::CDravimoxDoc& doc = host.Document();
            // When ApplySetLevel returns false nothing is written, and the result stays 0, which
            // counts as success.
            if (ApplySetLevel(doc, choices, records::CurrentClass().Settings())) {
                result = doc.SaveRecord(PathOf(line.fileName));
            }
        }
        if (result != 0) {
            ReportRecordFailure(host, result, line, kSetLevelTag, shell::kMessageOk,
                                platform::MessageButtons::kOk);
            break;
        }
    }
}

// Each round of the outer loop is one pass over the selection with the choices of one OK in the
// dialog. The dialog and the batch are built once and live through all passes. If the third of
// five lines fails and the user answers Cancel, the dialog opens again and the new pass starts at
// the first line, although the first two may already be saved.
void LockUnlock(RosterHost& host) {
    CLockUnlock dialog(host.DialogParent());
    CYesToAllBatch batch(kIddYesToAll);
    for (;;) {
        if (dialog.DoModal() != platform::kIdOk) return;
        const LockChoices choices = dialog.Choices();
        bool again = false;
        for (const int index : host.SelectedLines()) {
            const RosterLine line = LineOf(host, index);
            const Answer answer = batch.Confirm(kIdsReadyToApplyLocks, line.display);
            if (answer == Answer::kEndBatch) return;
            if (answer == Answer::kSkip) continue;
            int result = LoadRosterRecord(host, line.fileName);
            if (result == 0 && ApplyLockChoices(host.Document(), choices)) {
                result = host.Document().SaveRecord(PathOf(line.fileName));
            }
            // A record that was saved, or that needed no change, moves the pass on; what follows
            // handles failures only.
            if (result == 0) continue;
            // OK ends; Cancel offers the dialog again for a new pass.
            const int reply =
                ReportRecordFailure(host, result, line, kLockTag, shell::kMessageOkCancel,
                                    platform::MessageButtons::kOkCancel);
            if (reply != platform::kIdCancel) return;
            again = true;
            break;
        }
        // The flag is still false when the pass reached the last line without a failure, and that
        // ends the command.
        if (!again) return;
    }
}

void OpenStudentReport(RosterHost& host, int command) {
    if (RefuseMultipleSelection(host)) return;
    const std::vector<int> selected = host.SelectedLines();
    if (selected.empty()) return;
    const RosterLine line = LineOf(host, selected.front());
    if (line.fileName.empty()) return;
    if (const int result = LoadRosterRecord(host, line.fileName); result != 0) {
        shell::ReportFileError(PathOf(line.fileName), result);
        return;
    }
    // The command goes out only once the student's record is in the host's document; when loading
    // fails, the error is reported and nothing is posted.
    host.PostToMainWindow(command);
}

}  // namespace management
