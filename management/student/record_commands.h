// What the student's commands do with the open record through the dialogs of this folder:
// Edit > Password, Edit > Name, Edit > Challenge Level, Student Information, File > Check
// Out Record, and the check-in of a main record whose copy is out.
#pragma once

#include "management/student/new_record_wizard.h"
#include "records/dravimox_doc.h"

namespace management {

// Edit > Password: the owner's password first when the record has one, then a new one (or
// none). True when the record changed (and was marked modified).
bool ChangeRecordPassword(records::CDravimoxDoc& doc);

// Edit > Name: true when the names changed (the record is marked modified; the caller shows
// the new display name). The names the record was created with stay.
bool EditStudentName(records::CDravimoxDoc& doc);

// Edit > Challenge Level, then "Set Your Own" when that level was chosen. True when the level
// changed; the record is marked modified.
bool EditChallengeLevel(records::CDravimoxDoc& doc);

// File > Import 3.0 Record: a record of the previous generation, chosen by the student, read
// into the emptied document without its password steps, then saved as a new record by the
// wizard. When the wizard ends without a record, the document is emptied again (it is never
// written over the old file).
WizardOutcome ImportOldRecord(records::CDravimoxDoc& doc, const StudentNameCheck& nameUsed);

// Student Information.
void ShowStudentSummary(const records::CDravimoxDoc& doc);

enum class CheckOutOutcome {
    kNotDone,     // the user stopped, or a write failed (reported; nothing changed)
    kCheckedOut,  // the copy and the main record are written; the caller closes the record
};
// File > Check Out Record: writes a copy of the record (status 2) where the user chooses,
// then the main record with status 1. Success is reported only when both writes succeed;
// otherwise the record gets its previous status and stamp back and the copy is removed.
CheckOutOutcome CheckOutRecord(records::CDravimoxDoc& doc);

enum class CheckInOutcome {
    kGoOn,  // checked in, or the student chose to check in later or never
    kStay,  // cancelled: the document still holds the main record
};
// The record in the document is a main record whose copy is out: asks what to do and, to
// check in now, takes the copy the student names when it is the one that was checked out.
CheckInOutcome CheckInRecord(records::CDravimoxDoc& doc);

}  // namespace management
