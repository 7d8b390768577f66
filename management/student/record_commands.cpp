/*
 * Carries out the commands on an open student record. The edits change the document in memory and
 * set its modified flag, leaving the save to the caller; check-out writes its files itself, and an
 * import is written by the wizard. Check-out and check-in work as a pair through m_checkedOut and
 * m_checkOutStamp: the main record is marked 1 and the copy 2, both with the same stamp. Check-in
 * looks for that stamp and the same identity in the chosen file, loads the copy into the document
 * and puts the main record's path back.
 */
#include "management/student/record_commands.h"

#include <QDir>

#include "management/options/level_choice.h"
#include "management/options/set_your_own.h"
#include "management/student/check_dialogs.h"
#include "management/student/name_dialogs.h"
#include "management/student/record_dialog_prompts.h"
#include "management/student/record_files.h"
#include "management/student/student_summary.h"
#include "platform/core/filesystem.h"
#include "platform/core/local_time.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/standard_dialogs.h"
#include "records/manager_password.h"
#include "records/record_prompts.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

constexpr const char* kCheckOutTag = "check out";
constexpr const char* kRecordSuffix = "dx4";

// Both sides are folded, so "Abcd" and "aBCD" count as the same password.
bool SamePassword(const std::string& a, const std::string& b) {
    return records::FoldPasswordCase(a) == records::FoldPasswordCase(b);
}

// The owner's password, asked until it is right; false on Cancel.
bool OwnerPasswordGiven(const records::CDravimoxDoc& doc) {
    records::RecordPrompts& prompts = records::CurrentRecordPrompts();
    const std::string owner = doc.m_firstName + " " + doc.m_lastName;
    while (true) {
        std::string entry;
        if (prompts.AskOwnerPassword(records::kIdsOwnerPasswordPrompt, owner, &entry) !=
            records::kResultOk) {
            return false;
        }
        if (SamePassword(entry, doc.m_password)) return true;
        prompts.ShowMessage(records::kIdsWrongPassword, records::kMessageOk);
    }
}

// A talking message shown as to a student, so that automatic speech reads it.
int ShowStudentMessage(int stringId, int type) {
    // A reference to the shared role, not a copy: the change holds for the whole program while the
    // message is open, and the saved role is put back once it closes.
    int& role = shell::UserRole();
    const int saved = role;
    role = shell::kRoleStudent;
    const int result = shell::ShowMessage(stringId, type);
    role = saved;
    return result;
}

// Used for saving the copy at check-out and for finding it at check-in, so both dialogs have the
// same filter and suffix.
platform::FileChoice RecordFileChoice(int titleId) {
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(titleId);
    choice.filters = {{RecordFilterName(), RecordFilterPattern()}};
    choice.defaultSuffix = kRecordSuffix;
    return choice;
}

// Reads the cause from the document, so it has to run before the document is saved or opened
// again.
void ReportFailedWrite(const records::CDravimoxDoc& doc, const std::string& path) {
    const int cause = doc.GetLastFileError();
    if (cause == records::kCauseDiskFull) {
        shell::ReportWriteError(0, kCheckOutTag, shell::kMessageOk, shell::kMessageOk);
    } else {
        shell::ReportFileError(path, ReportedCodeOfCause(cause));
    }
}

// The copy the student chose is the one checked out from this main record: the same identity
// and the same check-out stamp.
struct CheckedOutIdentity {
    std::string firstName;
    std::string lastName;
    time_t identityStamp = 0;
    time_t checkOutStamp = 0;

    // Compares the identity names, which EditStudentName leaves alone, so a copy still matches
    // after the student was renamed. The stamp tells check-outs apart: if a record was checked out
    // at 1000 and again at 2000, the main record holds 2000 and the copy from 1000 is refused.
    bool Matches(const records::CDravimoxDoc& copy) const {
        return copy.m_identityFirstName == firstName && copy.m_identityLastName == lastName &&
               copy.m_identityStamp == identityStamp && copy.m_checkOutStamp == checkOutStamp;
    }
};

// Check in now: the copy the student names, until it is the right one; false on Cancel.
bool CheckInNow(records::CDravimoxDoc& doc, const CheckedOutIdentity& identity) {
    // Taken before the copy is opened into the same document, because the path is needed for the
    // comparison below and has to be restored afterwards.
    const std::string mainPath = doc.GetPathName();
    doc.SetModifiedFlag(false);
    while (true) {
        const std::optional<std::string> chosen = platform::ChooseOpenFile(
            RecordFileChoice(kIdsOpenRecordTitle), shell::DialogOwnerWindow());
        if (!chosen) return false;
        // The main record matches itself; taking it would lose the real copy.
        if (IsSameFile(*chosen, mainPath)) {
            ShowStudentMessage(kIdsNotTheCheckedOutRecord, shell::kMessageOk);
            continue;
        }
        // A separate document takes the first look, so a wrong or unreadable choice leaves the
        // main record's contents untouched.
        records::CDravimoxDoc copy;
        if (const int result = ReadRecordAside(*chosen, copy); result != 0) {
            shell::ReportFileError(*chosen, result);
            continue;
        }
        if (!identity.Matches(copy)) {
            ShowStudentMessage(kIdsNotTheCheckedOutRecord, shell::kMessageOk);
            continue;
        }
        bool opened = false;
        {
            // The inner block limits the skipped password question to this one opening.
            records::ScopedOwnerPasswordSkip checkIn;
            opened = doc.OnOpenDocument(*chosen);
        }
        if (!opened) {
            shell::ReportFileError(*chosen, ReportedCodeOfCause(doc.GetLastFileError()));
            continue;
        }
        // Without this step a later save could go to the chosen copy instead of the main record.
        doc.SetPathName(mainPath);
        // The contents just loaded carry the copy's status 2, so it is reset to mark the record as
        // back in.
        doc.m_checkedOut = 0;
        ShowStudentMessage(kIdsCheckedIn, shell::kMessageOk);
        // The copy's contents are so far only in memory; the flag marks them as still to be saved
        // in the main record.
        doc.SetModifiedFlag();
        return true;
    }
}

}  // namespace

bool ChangeRecordPassword(records::CDravimoxDoc& doc) {
    // A record without a password goes straight to the new one. Cancelling either question returns
    // false and leaves the modified flag as it was.
    if (doc.m_noPassword == 0 && !OwnerPasswordGiven(doc)) return false;
    if (doc.EnterNewPassword(records::kNewPasswordOkForm) != records::kResultOk) return false;
    doc.SetModifiedFlag();
    return true;
}

// Changes the displayed name only. The identity names stay as the wizard set them, because copies
// already checked out are recognised by them.
bool EditStudentName(records::CDravimoxDoc& doc) {
    CChangeName dialog;
    dialog.SetDialogFont(StudentDialogFont());
    dialog.SetNames(doc.m_firstName, doc.m_lastName);
    if (dialog.DoModal() != platform::kIdOk) return false;
    doc.m_firstName = dialog.FirstName();
    doc.m_lastName = dialog.LastName();
    doc.SetModifiedFlag();
    return true;
}

bool EditChallengeLevel(records::CDravimoxDoc& doc) {
    records::CConfigDoc& inForce = records::CurrentSettings();
    // A reference into the settings in force, so the writes below change those settings directly.
    auto& levels = inForce.m_values.levels;
    CChooseLevel choose;
    choose.SetDialogFont(StudentDialogFont());
    // With an index outside the list, the dialog opens without a name being passed to it.
    if (inForce.m_currentLevel >= 0 && inForce.m_currentLevel < static_cast<int>(levels.size())) {
        choose.SetChosenName(levels[static_cast<size_t>(inForce.m_currentLevel)].name);
    }
    if (choose.DoModal() != platform::kIdOk || choose.ChosenIndex() < 0) return false;

    const std::string name = choose.ChosenName();
    const int chosenIndex = choose.ChosenIndex();
    inForce.m_levelName = name;
    inForce.m_levelIndex = chosenIndex;
    levels[static_cast<size_t>(chosenIndex)].name = name;
    // The level in force is found again by its name; of two offered levels that share it the
    // later one is taken.
    int level = 0;
    // Example: if levels 1 and 3 are both offered under the chosen name and the user picked 1,
    // m_levelIndex is 1 but the level in force becomes 3. The new-record wizard would take 1,
    // since it stops at the first match. Without a match level 0 is used.
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (levels[static_cast<size_t>(i)].offered != 0 &&
            levels[static_cast<size_t>(i)].name == name) {
            level = i;
        }
    }
    inForce.m_currentLevel = level;
    doc.SetChallengeLevel(level);
    doc.SetModifiedFlag();

    if (chosenIndex != kOwnLevelIndex) return true;
    CSetYourOwn own;
    own.SetDialogFont(StudentDialogFont());
    // Cancel here still returns true: the choice of level has already been stored, and only the
    // level's own values stay as they were.
    if (own.DoModal() != platform::kIdOk) return true;
    const OwnLevelValues& values = own.Values();
    records::ChallengeLevel& target = levels[static_cast<size_t>(inForce.m_currentLevel)];
    target.accuracyRequired = values.accuracyRequired;
    target.speedRequired = values.speedRequired;
    target.accuracy = values.accuracy;
    target.speed = values.speed;
    target.practice = values.practice;
    doc.SetModifiedFlag();
    return true;
}

// The document is emptied before the file is even chosen, so its former contents are gone also
// when the user cancels. The caller must have dealt with unsaved changes beforehand.
WizardOutcome ImportOldRecord(records::CDravimoxDoc& doc, const StudentNameCheck& nameUsed) {
    doc.SetModifiedFlag(false);
    doc.DeleteContents();
    doc.SetPathName({});
    platform::FileChoice choice;
    choice.caption = shell::LoadPlainString(kIdsOpenOldRecordTitle);
    choice.filters = {{shell::LoadPlainString(kIdsOldRecordFilterName),
                       shell::LoadPlainString(kIdsOldRecordFilterPattern)}};
    const std::optional<std::string> chosen =
        platform::ChooseOpenFile(choice, shell::DialogOwnerWindow());
    if (!chosen) return WizardOutcome::kEnded;
    doc.m_noPassword = 1;
    bool opened = false;
    {
        // The wizard asks for the new record's password; the old record has none to check.
        records::ScopedOwnerPasswordSkip imported;
        opened = doc.OnOpenDocument(*chosen);
    }
    if (!opened) {
        shell::ReportFileError(*chosen, ReportedCodeOfCause(doc.GetLastFileError()));
        doc.DeleteContents();
        return WizardOutcome::kEnded;
    }
    // Undoes the value set for the opening, so that the wizard's password page decides about the
    // new record.
    doc.m_noPassword = 0;
    const WizardOutcome outcome = RunNewRecordWizard(doc, nameUsed);
    // An import that was not completed leaves an empty document without a path, not a half-filled
    // record.
    if (outcome != WizardOutcome::kCompleted) {
        doc.DeleteContents();
        doc.SetPathName({});
    }
    return outcome;
}

void ShowStudentSummary(const records::CDravimoxDoc& doc) {
    CStudentSummary dialog;
    dialog.SetDialogFont(StudentDialogFont());
    dialog.SetTexts(StudentSummaryTexts(doc, records::CurrentSettings()));
    dialog.DoModal();
}

CheckOutOutcome CheckOutRecord(records::CDravimoxDoc& doc) {
    const int previousStatus = doc.m_checkedOut;
    const time_t previousStamp = doc.m_checkOutStamp;
    // Stays Cancel for a status other than 0 or 1. A checked-out copy has status 2, so it gets no
    // dialog and cannot be checked out in turn.
    int answer = platform::kIdCancel;
    if (previousStatus == 0) {
        CCheckOut dialog;
        dialog.SetDialogFont(StudentDialogFont());
        answer = dialog.DoModal();
    } else if (previousStatus == 1) {
        CCheckOutCaution dialog;
        dialog.SetDialogFont(StudentDialogFont());
        answer = dialog.DoModal();
    }
    if (answer != platform::kIdOk) return CheckOutOutcome::kNotDone;

    platform::FileChoice choice = RecordFileChoice(kIdsSaveRecordTitle);
    choice.initialPath = platform::JoinPath(platform::Cp1252FromQString(QDir::homePath()),
                                            ProposedCopyName(doc.m_firstName, doc.m_lastName));
    const std::optional<std::string> copyPath =
        platform::ChooseSaveFile(choice, shell::DialogOwnerWindow());
    if (!copyPath) return CheckOutOutcome::kNotDone;

    // A failed write leaves no copy behind; a file the copy was to replace keeps its contents
    // (the write went to its side file).
    const bool replacing = platform::FileExists(*copyPath);
    // Reports the failure and restores status and stamp in memory only; files are left to the
    // caller.
    auto undo = [&](const std::string& failedPath) {
        ReportFailedWrite(doc, failedPath);
        doc.m_checkedOut = previousStatus;
        doc.m_checkOutStamp = previousStamp;
    };
    // Set once before both saves, so that the copy and the main record get the same stamp.
    doc.m_checkOutStamp = platform::Now();
    doc.m_checkedOut = 2;
    // The copy is written first: if that fails, the main record on disk has not been touched and
    // still shows its former status.
    if (!doc.OnSaveDocument(*copyPath)) {
        undo(*copyPath);
        if (!replacing) RemoveRecordFiles(*copyPath);
        return CheckOutOutcome::kNotDone;
    }
    doc.m_checkedOut = 1;
    if (!doc.OnSaveDocument(doc.GetPathName())) {
        undo(doc.GetPathName());
        // The copy is complete by now but carries the new stamp, while the main record has gone
        // back to the old one. The two would not match at check-in, so the copy is removed,
        // whether or not it replaced a file.
        RemoveRecordFiles(*copyPath);
        return CheckOutOutcome::kNotDone;
    }
    shell::ShowMessage(kIdsCheckedOut, shell::kMessageOk);
    return CheckOutOutcome::kCheckedOut;
}

CheckInOutcome CheckInRecord(records::CDravimoxDoc& doc) {
    // Taken by value up front, because a check-in loads another file into the same document.
    const CheckedOutIdentity identity{doc.m_identityFirstName, doc.m_identityLastName,
                                      doc.m_identityStamp, doc.m_checkOutStamp};
    while (true) {
        CCheckIn dialog;
        dialog.SetDialogFont(StudentDialogFont());
        // The breaks below leave only the switch, so answering No to a confirmation shows the
        // check-in dialog again.
        switch (dialog.DoModal()) {
            case kIdcCheckInNow:
                return CheckInNow(doc, identity) ? CheckInOutcome::kGoOn : CheckInOutcome::kStay;
            case kIdcCheckInLater:
                if (ShowStudentMessage(kIdsReallyCheckInLater, shell::kMessageYesNo) ==
                    platform::kIdYes) {
                    // Nothing in the record changes, so it remains checked out and the copy can
                    // still be brought back.
                    return CheckInOutcome::kGoOn;
                }
                break;
            case kIdcNeverCheckIn:
                if (ShowStudentMessage(kIdsReallyNeverCheckIn, shell::kMessageYesNo) ==
                    platform::kIdYes) {
                    // Status 0 gives up the copy: the next check-out shows the plain dialog
                    // instead of the caution.
                    doc.m_checkedOut = 0;
                    doc.SetModifiedFlag();
                    return CheckInOutcome::kGoOn;
                }
                break;
            default:
                return CheckInOutcome::kStay;
        }
    }
}

}  // namespace management
