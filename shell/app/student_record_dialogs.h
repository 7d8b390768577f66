// What the main view's record commands ask of the student's record dialogs (the new-record
// wizard, the record chooser, check-out, password, name, challenge level and summary), which
// class management installs at start-up. Without them those commands do nothing.
#pragma once

namespace records {
class CDravimoxDoc;
}

namespace shell {

class StudentRecordDialogs {
  public:
    virtual ~StudentRecordDialogs() = default;

    // File > New over the emptied record, and File > Import 3.0 Record: true when a new
    // record was made; the view then shows the main menu.
    virtual bool RunNewRecordWizard(records::CDravimoxDoc& doc) = 0;
    virtual bool ImportOldRecord(records::CDravimoxDoc& doc) = 0;
    // File > Open: true when a record was opened (its settings are then in force).
    virtual bool OpenRecordFile(records::CDravimoxDoc& doc) = 0;
    // File > Check Out Record: true when the copy is out; the view then closes the record.
    virtual bool CheckOutRecord(records::CDravimoxDoc& doc) = 0;
    // Edit > Password, Edit > Name and Edit > Challenge Level: true when the record changed.
    virtual bool ChangePassword(records::CDravimoxDoc& doc) = 0;
    virtual bool EditName(records::CDravimoxDoc& doc) = 0;
    virtual bool EditChallengeLevel(records::CDravimoxDoc& doc) = 0;
    // Edit > Show Student Information.
    virtual void ShowStudentInformation(const records::CDravimoxDoc& doc) = 0;
};

// Installs the dialogs (null: none); the caller keeps them alive while installed.
void InstallStudentRecordDialogs(StudentRecordDialogs* dialogs);
StudentRecordDialogs* CurrentStudentRecordDialogs();

}  // namespace shell
