// The class roster screen, CManageClassScr: the students of one class (5113 from the class
// manager's class choice, 5116 from General Management's) or of General Records (5114), the
// roster operations on the selected students, the class-wide commands and the class's
// enrolment switch.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "management/roster/roster_operations.h"
#include "records/roster_index.h"
#include "shell/screens/tvc_screen.h"

class QListWidget;

namespace management {

inline constexpr int kRosterModeClass = 0;           // 5113
inline constexpr int kRosterModeClassGeneral = 1;    // 5116
inline constexpr int kRosterModeGeneralRecords = 2;  // 5114

class CManageClassScr final : public shell::CTVCScreen, public RosterHost {
  public:
    explicit CManageClassScr(int mode);
    ~CManageClassScr() override;

    void StartScreen() override;
    int OnScreenKey(int keyCode, int repeat, int flags) override;

    // The roster operations (the buttons and menu items of the screen).
    void EnrolStudents() { management::EnrolStudents(*this); }
    void ImportOldRecords() { management::ImportOldRecords(*this); }
    void DeleteRecords() { management::DeleteRecords(*this); }
    void TransferToGeneral() { management::TransferToGeneral(*this); }
    void AdoptFromGeneral() { management::AdoptFromGeneral(*this); }
    void ShowStudentInformation() { management::ShowStudentInformation(*this); }
    void SetLevels() { management::SetLevels(*this); }
    void LockUnlock() { management::LockUnlock(*this); }
    void MakeClassReports() { management::MakeClassReports(*this); }
    void OnToggleNewRecordsOff();
    void OnToggleNewRecordsOn();
    void OnUpOneLevel();
    void OnRosterSelChange();
    bool RosterHasStudent(const std::string& studentName) const {
        return management::RosterHasStudent(*this, studentName);
    }
    QListWidget* RosterList() const;
    int RosterCount() const { return m_rosterCount; }

    // RosterHost.
    const records::CRosterIndex& Roster() const override { return m_roster; }
    std::vector<int> SelectedLines() const override;
    void FillRoster() override;
    void MarkRosterStale() override { m_rosterCount = -1; }
    bool RosterIsStale() const override { return m_rosterCount == -1; }
    int Mode() const override { return m_mode; }
    records::CDravimoxDoc& Document() override;
    QWidget* DialogParent() override { return nullptr; }
    void SendToMainWindow(int command) override;
    void PostToMainWindow(int command) override;

  protected:
    void OnCreate() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void BindCommands();
    void SetEnrolment(int value, int shownPicture, int hiddenPicture, const char* tag);

    records::CRosterIndex m_roster;
    int m_rosterCount = -1;
    int m_mode;
    // Stands in while the program has no main view (the screen made on its own).
    records::CDravimoxDoc m_ownDocument;
};

// Registers the screen for 5113, 5114 and 5116, its dialogs and its pictures.
void RegisterRosterScreens();

}  // namespace management
