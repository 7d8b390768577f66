// A class manager's session on the class roster in the running program, as a manager clicks
// through it: three names enrolled, one transferred to General and adopted back, Set Level
// with Reset Lesson Record over the class, and the class reports previewed; the records are
// checked on disk after each step.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "management/manage/manage_commands.h"
#include "management/roster/manage_class_screen.h"
#include "management/roster/tests/roster_test_support.h"
#include "management/startup/tests/running_program.h"
#include "platform/print/print_preview_pane.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "reports/print/report_setup.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/app/main_frame.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::kIdYes;
using platform::testing::ModalScript;
using testing::RecordValue;

constexpr int kIdcList = 26027;

class RosterWalkTest : public testing::RunningProgramTest {
  protected:
    // The program as it starts: class management with its management screens, and the reports.
    void StartProgram() {
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        RegisterManagement();
        RegisterManageScreens();
        reports::RegisterReports();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    std::string Management() const { return m_folder.ManagementFolder(); }
    std::string InClass(const std::string& name) const { return Management() + "class100/" + name; }
    std::string InGeneral(const std::string& name) const {
        return Management() + "GENERAL/" + name;
    }

    void SetUpFolder() {
        testing::WriteManagementFiles(Management());
        platform::CreateDirectories(Management() + "class100");
        records::CRoomDoc room;
        room.m_name = "Room 4";
        std::string file = "class100.dxm";
        ASSERT_EQ(room.Save(Management(), file), 0);
    }
    QListWidget* List() { return qobject_cast<QListWidget*>(Item(kIdcList)); }
    void Select(int line) {
        List()->clearSelection();
        List()->item(line)->setSelected(true);
    }
    // Clicks the button and waits until the script has shown its last answer's modal.
    void ClickThrough(int id, ModalScript& script, const std::string& lastText) {
        Click(id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.WasShownText(lastText); }, kWaitMs))
            << lastText;
    }
};

TEST_F(RosterWalkTest, EnrolTransferAdoptSetLevelAndPreviewTheClassReports) {
    SetUpFolder();
    StartProgram();
    records::CRoomDoc& room = records::CurrentClass();
    room.Reset();
    ASSERT_EQ(room.Load(Management() + "class100.dxm"), 0);
    room.m_fileName = "class100.dxm";
    room.m_folder = Management();
    ASSERT_TRUE(View().CreateScreen(5113));

    {
        ModalScript script;
        script.OnDialog(kIddEnrolStudents)
            .Type(kIdcEnrolNames, "Ann Lee\nBob Rays,abcd\nCid Moe")
            .Check(kIdcEnrolLayoutFirst)
            .Press(kIdOk);
        script.OnDialog(kIddEnrolConfirm).Press(kIdOk).Repeatedly();
        script.OnText("3 records were added to the roster.").Press(kIdOk);
        ClickThrough(26046, script, "3 records were added to the roster.");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return List()->count() == 3; }, kWaitMs));
    EXPECT_EQ(RecordValue(InClass("FILE1001.DX4"), "PASSWORD"), "abcd");

    // Transfer Cid Moe (second line: Lee, Moe, Rays) and adopt him back.
    Select(1);
    {
        ModalScript script;
        script.OnText("About to transfer the record of 'Moe, Cid' to General").Press(kIdYes);
        ClickThrough(26049, script, "About to transfer the record of 'Moe, Cid'");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return List()->count() == 2; }, kWaitMs));
    EXPECT_EQ(RecordValue(InGeneral("FILE1000.DX4"), "FIRSTNAME"), "Cid");
    {
        ModalScript script;
        script.OnDialog(kIddAdoptStudents).Select(kIdcAdoptList, 0).Press(kIdOk);
        script.OnText("About to adopt the record of 'Moe, Cid' from General").Press(kIdYes);
        ClickThrough(26050, script, "About to adopt the record of 'Moe, Cid'");
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return List()->count() == 3; }, kWaitMs));
    EXPECT_EQ(RecordValue(InClass("FILE1002.DX4"), "FIRSTNAME"), "Cid");
    EXPECT_FALSE(platform::FileExists(InGeneral("FILE1000.DX4")));

    // Set Level with Reset Lesson Record over the whole class.
    {
        records::CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(InClass("FILE1000.DX4")), 0);
        doc.CompleteLesson(0);
        ASSERT_EQ(doc.SaveRecord(InClass("FILE1000.DX4")), 0);
    }
    List()->selectAll();
    {
        ModalScript script;
        script.OnDialog(kIddSetLevel).Check(kIdcSetLevelLessons).Press(kIdOk);
        script.OnText("   - Reset Lesson Record").Press(kIdcYesToAll);
        ClickThrough(26064, script, "   - Reset Lesson Record");
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            records::CDravimoxDoc doc;
            return doc.LoadRecord(InClass("FILE1000.DX4")) == 0 && !doc.IsLessonComplete(0);
        },
        kWaitMs));

    // Class Reports, View: the preview takes the view's place.
    {
        ModalScript script;
        script.OnDialog(kIddClassReportOutput).Press(kIdcOutputView);
        Click(32889);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!script.WasShown(kIddClassReportOutput)) return false;
                for (auto* pane : m_app->MainFrame()->findChildren<platform::PrintPreviewPane*>()) {
                    if (pane->isVisible()) return true;
                }
                return false;
            },
            kWaitMs));
    }
    EXPECT_EQ(records::CurrentClass().m_reportCount, 3);
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        m_app->MainFrame()->grab().save(QString::fromLocal8Bit(folder) +
                                        "/class-report-preview.png");
    }
}

}  // namespace
}  // namespace management
