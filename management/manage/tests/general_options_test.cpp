// General Options on the real General Management screen: a manager's options survive a
// restart in DRAVIMOX.DXC, are in force again, and a class made afterwards carries them in its
// file; the program's end closes an open options window as Done does.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "management/manage/tests/manage_test_support.h"
#include "management/options/options_window.h"
#include "records/config_doc.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"

namespace management::testing {
namespace {

using platform::kIdOk;

class GeneralOptionsTest : public ManageAppTest {
  protected:
    void OpenOnGeneralManagement() {
        Show(kScreenGeneralManagement);
        Click(kCmdGeneralOptions);  // the screen's General Options button
        // The button's command reaches the view once the screen is done with the click.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Window() != nullptr; }, kWaitMs));
    }
    CSplitterView* Window() { return dynamic_cast<CSplitterView*>(View().OptionsWindow()); }
    QWidget* Control(int id) { return Window()->Splitter()->Page()->Item(id); }
    void ChoosePage(int page) { Window()->Splitter()->List()->setCurrentRow(page); }
    void Type(int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void ClickControl(int id) {
        QWidget* control = Control(id);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    }
    static void ExpectTheManagersOptions(const records::SettingsValues& values, const char* where) {
        EXPECT_EQ(values.passwords[0], 2) << where;
        EXPECT_EQ(values.caseOption[1], 3) << where;
        EXPECT_EQ(values.levels[1].accuracy, 98) << where;
    }
};

TEST_F(GeneralOptionsTest, GeneralOptionsSurviveARestartAndReachANewClass) {
    Start();
    OpenOnGeneralManagement();
    ChoosePage(25);  // Passwords
    ClickControl(kIdcPasswordsRequired);
    ChoosePage(17);  // Shift Key Usage
    qobject_cast<QComboBox*>(Control(kIdcShiftLesson))->setCurrentIndex(1);
    ChoosePage(13);  // Level 2
    Type(kIdcAccuracy, "98");
    QWidget* done = View().OptionsDoneButton();
    QTest::mouseClick(done, Qt::LeftButton, {}, done->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return View().OptionsWindow() == nullptr; }, kWaitMs));
    Stop();

    records::CConfigDoc saved;
    ASSERT_EQ(saved.Load(ManagementFolder() + records::kSettingsFileName), 0);
    ExpectTheManagersOptions(saved.m_values, "DRAVIMOX.DXC");

    shell::testing::ResetProgramState();
    Start();
    ExpectTheManagersOptions(records::CurrentSettings().m_values, "in force");

    // A class made now starts from the general options.
    Show(kScreenGeneralManagement);
    Click(kCmdClassManagementGeneral);
    ASSERT_TRUE(WaitForScreen(kScreenClassLogonGeneral));
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "Room 7").Press(kIdOk);
    m_script.OnDialog(kIddClassNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    Click(kIdcNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClassGeneral));
    records::CRoomDoc room;
    ASSERT_EQ(room.Load((Management() / "class100.dxm").string()), 0);
    EXPECT_EQ(room.m_name, "Room 7");
    ExpectTheManagersOptions(room.Settings().m_values, "the class file");
}

TEST_F(GeneralOptionsTest, TheProgramsEndClosesAnOpenWindowAsDoneDoes) {
    Start();
    OpenOnGeneralManagement();
    ChoosePage(26);  // World Wide Web Access
    ClickControl(kIdcWebAccessNo);
    Stop();
    EXPECT_EQ(OptionsWindowOpen(), 0);
    records::CConfigDoc saved;
    ASSERT_EQ(saved.Load(ManagementFolder() + records::kSettingsFileName), 0);
    EXPECT_EQ(saved.m_values.webAccess[0], 0);
}

}  // namespace
}  // namespace management::testing
