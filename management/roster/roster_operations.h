// The class roster's operations, each run inside its command: enrolment, import of records of
// the previous generation, delete, transfer to General and adoption from it, Student
// Information, Set Level, Lock/Unlock, the student report commands and the class reports.
// They work on the roster their host shows, one record at a time through the host's document
// (the main view's, as a scratch record), and refill the roster when they changed the folder.
#pragma once

#include <string>
#include <vector>

#include "records/dravimox_doc.h"
#include "records/roster_index.h"

class QWidget;

namespace management {

// What the operations need of the roster screen.
class RosterHost {
  public:
    virtual ~RosterHost() = default;

    // The roster as last filled; line i of the list is entry i.
    virtual const records::CRosterIndex& Roster() const = 0;
    // The selected lines, in list order.
    virtual std::vector<int> SelectedLines() const = 0;
    // Refills the list from the class folder (clearing the selection).
    virtual void FillRoster() = 0;
    // The roster count as -1: the folder changed and the list is to be refilled.
    virtual void MarkRosterStale() = 0;
    virtual bool RosterIsStale() const = 0;
    // 0 and 1: a class (5113, 5116); 2: General Records (5114).
    virtual int Mode() const = 0;
    // The main view's document, and the window dialogs are shown over.
    virtual records::CDravimoxDoc& Document() = 0;
    virtual QWidget* DialogParent() = 0;
    // Sends a command to the main window at once, or posts it.
    virtual void SendToMainWindow(int command) = 0;
    virtual void PostToMainWindow(int command) = 0;
};

// The folder of the roster in use (directory kind 8), ending in "/".
std::string RosterFolder();

// True when the roster holds exactly this student name (last, ", ", first; letter case counts).
bool RosterHasStudent(const RosterHost& host, const std::string& studentName);

void EnrolStudents(RosterHost& host);
void ImportOldRecords(RosterHost& host);
void DeleteRecords(RosterHost& host);
void TransferToGeneral(RosterHost& host);
void AdoptFromGeneral(RosterHost& host);
void ShowStudentInformation(RosterHost& host);
void SetLevels(RosterHost& host);
void LockUnlock(RosterHost& host);
// View (32808), Print (32902) and Save (32901) of the selected student's reports.
void OpenStudentReport(RosterHost& host, int command);
void MakeClassReports(RosterHost& host);

}  // namespace management
