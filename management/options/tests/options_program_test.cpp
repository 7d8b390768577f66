// The options window in the real program (its General Management screen a stand-in until the
// management screens are in place): a manager's General Options survive a restart in
// DRAVIMOX.DXC and are in force again; the program's end closes an open window as Done does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "management/options/tests/options_test_support.h"
#include "management/startup/tests/running_program.h"
#include "platform/ui/controls.h"
#include "platform/ui/testing/scripted_modals.h"
#include "resources/ids/controls.h"
#include "resources/ids/option_controls.h"

namespace management {
namespace {

using platform::testing::ModalScript;

// Takes General Options through the running program: open the window by its command, change
// controls, end the program, then read the settings file and, after another start, the settings in
// force. StartOnGeneralManagement comes first, then the command, then ChoosePage, because Control
// looks up ids on the page being shown. The script is a member so that it still answers messages
// after StartOnGeneralManagement has returned.
class OptionsProgramTest : public testing::RunningProgramTest {
  protected:
    void StartOnGeneralManagement() {
        m_script.OnText("is being run for the first").Press(platform::kIdOk).Repeatedly();
        Start();
        management::testing::RegisterStandInScreens();
        ASSERT_TRUE(View().CreateScreen(kScreenGeneralManagement));
    }
    CSplitterView* Window() { return dynamic_cast<CSplitterView*>(View().OptionsWindow()); }
    QWidget* Control(int id) { return Window()->Splitter()->Page()->Item(id); }
    void ChoosePage(int page) { Window()->Splitter()->List()->setCurrentRow(page); }
    void Type(int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(Control(id));
        ASSERT_NE(edit, nullptr);
        // Selecting the old text makes the typed keys replace it; otherwise 98 would be added to
        // the number already there.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void Click(int id) {
        QWidget* control = Control(id);
        // Qt's check and radio buttons react over their indicator and label, so a point 4 pixels
        // from the left edge hits where the centre of a wide control may miss.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    }
    std::string SettingsFile() const {
        return m_folder.ManagementFolder() + records::kSettingsFileName;
    }

    ModalScript m_script;
};

TEST_F(OptionsProgramTest, GeneralOptionsSurviveARestartAndAreInForce) {
    StartOnGeneralManagement();
    Choose(kCmdGeneralOptions);
    ASSERT_NE(Window(), nullptr);
    ChoosePage(25);  // Passwords
    Click(kIdcPasswordsRequired);
    ChoosePage(17);  // Shift Key Usage
    qobject_cast<QComboBox*>(Control(kIdcShiftLesson))->setCurrentIndex(1);
    ChoosePage(13);  // Level 2
    Type(kIdcAccuracy, "98");
    QWidget* done = View().OptionsDoneButton();
    QTest::mouseClick(done, Qt::LeftButton, {}, done->rect().center());
    // The window has to be gone before Stop, since ending the program also saves an open window
    // and would hide a Done that failed.
    ASSERT_EQ(View().OptionsWindow(), nullptr);
    Stop();

    records::CConfigDoc saved;
    ASSERT_EQ(saved.Load(SettingsFile()), 0);
    EXPECT_EQ(saved.m_values.passwords[0], 2);
    EXPECT_EQ(saved.m_values.caseOption[1], 3);
    EXPECT_EQ(saved.m_values.levels[1].accuracy, 98);

    // Clears the settings held in memory, so that the values seen after the next Start come from
    // the file.
    shell::testing::ResetProgramState();
    Start();
    const records::SettingsValues& inForce = records::CurrentSettings().m_values;
    EXPECT_EQ(inForce.passwords[0], 2);
    EXPECT_EQ(inForce.caseOption[1], 3);
    EXPECT_EQ(inForce.levels[1].accuracy, 98);
}

TEST_F(OptionsProgramTest, TheProgramsEndClosesAnOpenWindowAsDoneDoes) {
    StartOnGeneralManagement();
    Choose(kCmdGeneralOptions);
    ChoosePage(26);  // World Wide Web Access
    Click(kIdcWebAccessNo);
    Stop();
    EXPECT_EQ(OptionsWindowOpen(), 0);
    records::CConfigDoc saved;
    ASSERT_EQ(saved.Load(SettingsFile()), 0);
    EXPECT_EQ(saved.m_values.webAccess[0], 0);
}

}  // namespace
}  // namespace management
