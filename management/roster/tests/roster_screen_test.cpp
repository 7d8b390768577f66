// The class roster screen in the running program: its tables at both sizes and in both modes,
// the selection buttons, the enrolment pictures and their saves, the refusal of a multiple
// selection, the keys, and a grab of a full roster for a look.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QListWidget>
#include <QTest>
#include <cstdlib>

#include "management/manage/manage_commands.h"
#include "management/roster/manage_class_screen.h"
#include "management/roster/tests/roster_test_support.h"
#include "management/startup/tests/running_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/retry_file.h"
#include "records/room_doc.h"
#include "reports/print/report_setup.h"
#include "resources/ids/dialogs.h"
#include "shell/app/app_globals.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/talking_buttons.h"

namespace management {
namespace {

using platform::kIdOk;
using platform::testing::ModalScript;

constexpr int kIdcList = 26027;
// Disabled while no roster line is selected. Of these, 26051, 26103 and 26104 work on one line
// only and answer a multiple selection with a message.
constexpr int kSelectionButtons[] = {26048, 26049, 26053, 26064, 26065, 26051, 26103, 26104};
constexpr int kAlwaysEnabled[] = {26046, 26047, 26050, 32889};
// Exactly one of these four pictures is expected to show: one of the enrol pair when class
// managers decide for themselves, one of the policy pair when they do not.
constexpr int kEnrolUnchecked = 26238;
constexpr int kEnrolChecked = 26239;
constexpr int kPolicyClosed = 26246;
constexpr int kPolicyOpen = 26247;
// Present on the class roster 5113 and absent, not merely hidden, on 5114.
constexpr int kClassOnly[] = {26049, 26050, 26238, 26239, 26246, 26247, 26206, 32886, 32887, 32888};

class RosterScreenTest : public testing::RunningProgramTest {
  protected:
    // The program as it starts: class management with its management screens, and the reports.
    void StartProgram() {
        m_app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &m_media);
        // The screens and reports are registered before InitInstance starts the program, so that
        // they are known from its first screen on.
        RegisterManagement();
        RegisterManageScreens();
        reports::RegisterReports();
        ASSERT_EQ(m_app->InitInstance(), 1);
    }
    std::string Management() const { return m_folder.ManagementFolder(); }
    std::string ClassFolder() const { return Management() + "class100/"; }

    // The settings files (so that start-up is no first run) with the enrolment options.
    void WriteManagementFolder(int policy = 0, int managersDecide = 1) {
        // The 5114 title is checked against this manager name.
        testing::WriteManagementFiles(Management(), policy, managersDecide, "Ms Ray");
    }
    void WriteClass(int enrollment = 1) {
        records::CRoomDoc room;
        room.m_name = "Room 4";
        room.m_enrollment = enrollment;
        std::string file = "class100.dxm";
        ASSERT_EQ(room.Save(Management(), file), 0);
        // WriteStudents saves its records into this folder, so WriteClass runs first.
        platform::CreateDirectories(ClassFolder());
    }
    // Gives each student a different name: the first name changes with every record, the last name
    // after every five, and from index 25 on the index is appended. Index 7 becomes "Cid Rays" in
    // FILE1007.DX4, index 27 "Cid Lee27".
    void WriteStudents(int count) {
        static const char* kFirst[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
        static const char* kLast[] = {"Lee", "Rays", "Moe", "Ash", "Kim"};
        for (int i = 0; i < count; ++i) {
            records::CDravimoxDoc doc;
            doc.m_firstName = kFirst[i % 5];
            doc.m_lastName = std::string(kLast[i / 5 % 5]) + (i >= 25 ? std::to_string(i) : "");
            doc.m_noPassword = 1;
            ASSERT_EQ(doc.SaveRecord(ClassFolder() + "FILE" + std::to_string(1000 + i) + ".DX4"),
                      0);
        }
    }
    // The class as the class choice opens it, then the roster screen of the mode.
    void OpenRoster(int screenId) {
        // Screen 5114 shows no class, so it opens without one. For the others the current class is
        // shared state: it is reset before the load so that nothing from an earlier opening
        // remains, and its file name and folder are set last.
        if (screenId != 5114) {
            records::CRoomDoc& room = records::CurrentClass();
            room.Reset();
            ASSERT_EQ(room.Load(Management() + "class100.dxm"), 0);
            room.m_fileName = "class100.dxm";
            room.m_folder = Management();
        }
        ASSERT_TRUE(View().CreateScreen(screenId));
        ASSERT_EQ(View().CurrentScreenId(), screenId);
    }
    CManageClassScr& Screen() { return *dynamic_cast<CManageClassScr*>(View().CurrentScreen()); }
    QListWidget* List() { return qobject_cast<QListWidget*>(Item(kIdcList)); }
    bool Shown(int id) {
        QWidget* item = Item(id);
        // Visibility is asked relative to the screen, so the answer does not depend on whether the
        // main window itself is showing. A missing element counts as not shown.
        return item && item->isVisibleTo(View().CurrentScreen());
    }
    bool Enabled(int id) {
        QWidget* item = Item(id);
        return item && item->isEnabled();
    }
    void Grab(const std::string& name) {
        // Without DRAVIMOX_GRAB_DIR in the environment no picture is written.
        if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
            m_app->MainFrame()->grab().save(
                QString::fromStdString(std::string(folder) + "/" + name + ".png"));
        }
    }
};

TEST_F(RosterScreenTest, BothLayoutsOfBothTablesHoldTheirElements) {
    WriteManagementFolder();
    WriteClass();
    WriteStudents(25);
    for (const char* size : {"640x480", "800x600"}) {
        // The size has to be in the environment before the program starts, so each size gets a
        // program of its own, ended by Stop before the next pass.
        shell::testing::ScopedEnv screen("DRAVIMOX_SCREEN", size);
        StartProgram();
        for (const int id : {5113, 5114}) {
            SCOPED_TRACE(std::string(size) + " " + std::to_string(id));
            OpenRoster(id);
            Grab(std::string("roster-") + std::to_string(id) + "-" + size);
            QWidget* window = View().CurrentScreen();
            const QRect inside = window->rect();
            // The search goes through nested children too. Their positions are relative to their
            // own parents, so mapTo brings each into the screen's coordinates before the
            // comparison.
            for (QWidget* element : window->findChildren<QWidget*>()) {
                if (!element->isVisibleTo(window)) continue;
                const QRect placed(element->mapTo(window, QPoint(0, 0)), element->size());
                EXPECT_TRUE(inside.contains(placed)) << platform::ControlIdOf(element);
            }
            for (const int classOnly : kClassOnly) {
                EXPECT_EQ(Item(classOnly) != nullptr, id == 5113) << classOnly;
            }
            // This element belongs to the larger layout only, on both rosters.
            EXPECT_EQ(Item(26207) != nullptr, std::string(size) == "800x600");
            auto* title = dynamic_cast<shell::CBitmapTextButton*>(Item(32783));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->Caption(), id == 5113 ? "Class: Room 4" : "Manager: Ms Ray");
            // The 25 records lie in the class folder, so the manager roster must list none of
            // them.
            ASSERT_EQ(List()->count(), id == 5113 ? 25 : 0);
        }
        Stop();
    }
}

TEST_F(RosterScreenTest, SelectionButtonsNeedASelectionAndReportsOneStudent) {
    WriteManagementFolder();
    WriteClass();
    WriteStudents(3);
    StartProgram();
    OpenRoster(5113);
    // Enabled also gives false for a missing element; the check after the selection below proves
    // that the buttons exist.
    for (const int id : kSelectionButtons) EXPECT_FALSE(Enabled(id)) << id;
    for (const int id : kAlwaysEnabled) EXPECT_TRUE(Enabled(id)) << id;
    List()->item(1)->setSelected(true);
    for (const int id : kSelectionButtons) EXPECT_TRUE(Enabled(id)) << id;
    // The first line stays selected, which makes two.
    List()->item(2)->setSelected(true);
    for (const int id : {26051, 26103, 26104}) {
        // A new script for each button keeps the message of the previous one from satisfying the
        // wait. It is set up before the click so that its answer is ready when the message opens.
        ModalScript script;
        const char* kOneOnly = "Highlight one item only before choosing this function.";
        script.OnText(kOneOnly).Press(kIdOk);
        Click(id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return script.WasShownText(kOneOnly); }, kWaitMs));
    }
    List()->clearSelection();
    for (const int id : kSelectionButtons) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(RosterScreenTest, EnrolmentPictureFollowsPolicyOrClassValue) {
    struct Case {
        int managersDecide;
        int policy;
        int classValue;
        int shown;
    };
    // With managersDecide 0 the policy alone counts: policy 2 shows closed although the class
    // value is 1, and policy 0 shows open although it is 0. With managersDecide 1 the class value
    // alone counts: 1 shows checked even under policy 2.
    const Case kCases[] = {
        {0, 2, 1, kPolicyClosed}, {0, 0, 0, kPolicyOpen},     {0, 1, 1, kPolicyOpen},
        {1, 2, 1, kEnrolChecked}, {1, 0, 0, kEnrolUnchecked},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.managersDecide) + std::to_string(c.policy) +
                     std::to_string(c.classValue));
        WriteManagementFolder(c.policy, c.managersDecide);
        WriteClass(c.classValue);
        StartProgram();
        OpenRoster(5113);
        for (const int id : {kEnrolUnchecked, kEnrolChecked, kPolicyClosed, kPolicyOpen}) {
            EXPECT_EQ(Shown(id), id == c.shown) << id;
        }
        // Opening with class value 0 under the managers' control stores 0 again.
        records::CRoomDoc stored;
        ASSERT_EQ(stored.Load(Management() + "class100.dxm"), 0);
        // Opening the roster must leave the stored class value alone, also where the policy
        // overrides it.
        EXPECT_EQ(stored.m_enrollment, c.classValue);
        if (c.managersDecide == 0) {
            Click(c.shown);  // shows the policy only
            EXPECT_TRUE(Shown(c.shown));
        }
        Stop();
    }
}

TEST_F(RosterScreenTest, TheEnrolmentSwitchSavesTheClassFile) {
    WriteManagementFolder(0, 1);
    WriteClass(1);
    StartProgram();
    OpenRoster(5113);
    records::CRoomDoc stored;
    // Reads the file afresh on each poll. A failed load gives -1, which matches neither awaited
    // value, so the wait simply goes on.
    const auto storedValue = [&] {
        return stored.Load(Management() + "class100.dxm") == 0 ? stored.m_enrollment : -1;
    };
    Click(kEnrolChecked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedValue() == 0; }, kWaitMs));
    EXPECT_TRUE(Shown(kEnrolUnchecked));
    EXPECT_FALSE(Shown(kEnrolChecked));
    Click(kEnrolUnchecked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedValue() == 1; }, kWaitMs));
    EXPECT_TRUE(Shown(kEnrolChecked));

    // A full disk keeps the new picture and value and says which switch it was.
    records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(10); });
    {
        ModalScript script;
        script.OnText("[Process: cls toggle off").Press(kIdOk);
        Click(kEnrolChecked);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return script.WasShownText("cls toggle off"); }, kWaitMs));
    }
    // The probe would outlast this test, so it is taken out as soon as the refused save has been
    // reported.
    records::SetFreeSpaceProbe(nullptr);
    EXPECT_TRUE(Shown(kEnrolUnchecked));
    EXPECT_EQ(records::CurrentClass().m_enrollment, 0);
}

TEST_F(RosterScreenTest, UpAndDownMoveTheCaretAndALetterFindsAName) {
    WriteManagementFolder();
    WriteClass();
    WriteStudents(5);  // Ann Lee, Bob Lee, ... all "Lee": display order by first name
    StartProgram();
    OpenRoster(5113);
    // The caret starts on the first line.
    Key(31);
    Key(31);
    // Two steps down lead from row 0 to row 2. The caret moves without selecting anything.
    EXPECT_EQ(List()->currentRow(), 2);
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    // One press more than needed: 2, 1, 0, and the third leaves the caret at the top.
    for (int i = 0; i < 3; ++i) Key(30);
    EXPECT_EQ(List()->currentRow(), 0);
    // Every last name is Lee, so only a search by first name, with letter case ignored, can reach
    // Eve.
    Key('e');
    EXPECT_EQ(List()->item(List()->currentRow())->text().toStdString(), "Eve Lee");
}

TEST_F(RosterScreenTest, UpOneLevelGoesByModeAndEscapeLeavesManagement) {
    WriteManagementFolder();
    WriteClass();
    StartProgram();
    struct Case {
        int roster;
        int up;
    };
    // The same button leads to a different screen from each roster. The rosters are opened one
    // after another in one running program.
    for (const Case& c : {Case{5113, 5112}, Case{5116, 5115}, Case{5114, 5111}}) {
        OpenRoster(c.roster);
        Click(32857);
        EXPECT_TRUE(WaitForScreen(c.up)) << c.roster;
    }
    OpenRoster(5113);
    Key(27);
    EXPECT_TRUE(WaitForScreen(5105));
}

TEST_F(RosterScreenTest, ClassOptionsOpenOverTheRosterAndUpOneLevelFirstClosesThem) {
    WriteManagementFolder();
    WriteClass();
    StartProgram();
    OpenRoster(5113);
    Click(32886);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().IsOptionsWindowOpen(); }, kWaitMs));
    Grab("class-options-over-roster");
    // A save exchanges the class file with its side file: the name then holds another file.
    const auto fileId = [&] {
        // The keyword struct is needed because stat also names the function. The zeroed status
        // gives a defined id of 0 if the call fails.
        struct stat status {};
        ::stat((Management() + "class100.dxm").c_str(), &status);
        return status.st_ino;
    };
    // Taken before the click, since the save happens while the options window closes.
    const ino_t before = fileId();
    Click(32857);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsOptionsWindowOpen(); }, kWaitMs));
    EXPECT_EQ(View().CurrentScreenId(), 5113);
    EXPECT_NE(fileId(), before) << "Done writes the class file";
    // With the options closed, the same button now leaves the roster.
    Click(32857);
    EXPECT_TRUE(WaitForScreen(5112));
}

}  // namespace
}  // namespace management
