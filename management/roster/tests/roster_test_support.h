// What the roster tests share: a class "Room 4" (class100.dxm) with its record folder and
// General in a management folder of the test's own, the class manager's role, a roster host
// over that folder with a document of the test's choice, and record files written and read
// back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "management/roster/roster_operations.h"
#include "management/student/tests/student_test_support.h"
#include "platform/core/filesystem.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/report_dialogs.h"
#include "resources/dialogs/roster_dialogs.h"
#include "shell/utility/data_folders.h"

namespace management::testing {

// The three settings files of a management folder (so that start-up is no first run), with
// the enrolment policy, whether class managers decide it, and the manager's name.
inline void WriteManagementFiles(const std::string& management, int policy = 0,
                                 int managersDecide = 1, const std::string& manager = {}) {
    platform::CreateDirectories(management + "GENERAL");
    records::CMConfigDoc data;
    data.m_workstation.enrollment = policy;
    data.m_workstation.enrollFlag = managersDecide;
    data.m_workstation.manager = manager;
    data.m_values.passwords[0] = 0;
    data.SetManagerModified();
    data.SetWorkstationModified();
    data.SetModified();
    ASSERT_EQ(data.SaveManagerFile(management + records::kManagerFileName), 0);
    ASSERT_EQ(data.SaveWorkstationFile(management + records::kWorkstationFileName), 0);
    ASSERT_EQ(data.SaveSettingsFile(management), 0);
}

// The roster host the screen is, over the current class folder.
class FakeRosterHost : public RosterHost {
  public:
    explicit FakeRosterHost(records::CDravimoxDoc& doc) : m_doc(&doc) { FillRoster(); }

    const records::CRosterIndex& Roster() const override { return m_roster; }
    std::vector<int> SelectedLines() const override { return m_selected; }
    void FillRoster() override {
        m_roster.BuildForDisplay(RosterFolder());
        m_selected.clear();
        m_stale = false;
        ++m_fills;
    }
    void MarkRosterStale() override { m_stale = true; }
    bool RosterIsStale() const override { return m_stale; }
    int Mode() const override { return m_mode; }
    records::CDravimoxDoc& Document() override { return *m_doc; }
    QWidget* DialogParent() override { return nullptr; }
    void SendToMainWindow(int command) override {
        m_sent.push_back(command);
        m_roleWhenSent = shell::UserRole();
    }
    void PostToMainWindow(int command) override { m_posted.push_back(command); }

    // Selects the lines whose display names are given.
    void Select(const std::vector<std::string>& names) {
        m_selected.clear();
        for (int i = 0; i < m_roster.GetCount(); ++i) {
            std::string name;
            m_roster.GetDisplayName(i, name);
            for (const std::string& wanted : names) {
                if (name == wanted) m_selected.push_back(i);
            }
        }
        ASSERT_EQ(m_selected.size(), names.size());
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_roster.GetCount(); ++i) {
            std::string name;
            m_roster.GetDisplayName(i, name);
            names.push_back(name);
        }
        return names;
    }

    records::CDravimoxDoc* m_doc;
    records::CRosterIndex m_roster;
    std::vector<int> m_selected;
    bool m_stale = false;
    int m_fills = 0;
    int m_mode = 0;
    std::vector<int> m_sent;
    std::vector<int> m_posted;
    int m_roleWhenSent = -1;
};

class RosterTest : public StudentTest {
  protected:
    void SetUp() override {
        StudentTest::SetUp();
        resources::RegisterRosterDialogs();
        resources::RegisterReportDialogs();
        records::CRoomDoc& room = records::CurrentClass();
        room.m_name = "Room 4";
        room.m_fileName = "class100.dxm";
        const char* kNames[] = {"Level 1", "Level 2", "Level 3", "Set Your Own"};
        for (size_t i = 0; i < 4; ++i) room.Settings().m_values.levels[i].name = kNames[i];
        shell::UserRole() = shell::kRoleClassManager;
        platform::CreateDirectories(ClassFolder());
    }

    std::string ClassFolder() const { return ManagementFolder() + "class100/"; }
    std::string InClass(const std::string& name) const { return ClassFolder() + name; }
    std::string InGeneral(const std::string& name) const { return GeneralFolder() + name; }

    std::vector<std::string> Files(const std::string& folder) const {
        std::vector<std::string> names;
        for (const platform::FoundFile& found : platform::FindFiles(folder, "*")) {
            names.push_back(found.name);
        }
        return names;
    }
    // The record files of the class folder (saves leave side files beside them).
    std::vector<std::string> Records() const {
        std::vector<std::string> names;
        for (const platform::FoundFile& found : platform::FindFiles(ClassFolder(), "*.DX4")) {
            names.push_back(found.name);
        }
        return names;
    }
    // The names a record file holds, "First Last".
    std::string NamesIn(const std::string& path) const {
        return RecordValue(path, "FIRSTNAME") + " " + RecordValue(path, "LASTNAME");
    }
};

}  // namespace management::testing
