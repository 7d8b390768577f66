// Each management command acts only on the screens whose menu or buttons offer it: elsewhere
// it is greyed and, should it arrive anyway, does nothing. Ctrl+O opens a class on the class
// choices only.
#include <map>
#include <set>

#include "management/manage/manage_screens.h"
#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/controls.h"

namespace management::testing {
namespace {

// The screens of each command, as the menus and buttons give them.
const std::map<int, std::set<int>> kCommandScreens = {
    {kCmdGeneralManagement, {5110}},
    {kCmdClassManagement, {5110}},
    {kCmdExitManagement, {5110, 5111, 5113, 5114, 5116}},
    {kCmdExitGeneralManagement, {5111}},
    {kCmdExitClassManagement, {5112, 5115}},
    {kCmdCloseClass, {5113, 5114, 5116}},
    {kCmdGeneralRecords, {5111}},
    {kCmdClassManagementGeneral, {5111}},
    {kCmdManagerName, {5111, 5114}},
    {kCmdManagerPassword, {5111}},
    {kCmdSetAccessKey, {5111}},
    {kCmdHideManagementAccess, {5105, 5106, 5107}},
    {kCmdNewClass, {5112, 5115}},
    {kCmdOpenClass, {5112, 5115}},
    {kCmdClassName, {5113, 5116}},
    {kCmdClassPassword, {5113, 5116}},
    {kCmdGetClassPassword, {5111}},
    {kCmdDeleteClass, {5111}},
    {kCmdGetStudentPassword, {5111}},
    {kCmdViewStudentReport, {5111}},
    {kCmdDeleteStudentRecord, {5111}},
};

const int kScreens[] = {5105, 5107, 5119, 5110, 5111, 5112, 5115, 5113, 5114, 5116};

class CommandScreensTest : public ManageAppTest {
  protected:
};

TEST_F(CommandScreensTest, ACommandIsOfferedOnlyOnItsScreensAndDoesNothingElsewhere) {
    Start();
    for (const int screen : kScreens) {
        for (const auto& [command, screens] : kCommandScreens) {
            Show(screen);
            const bool offered = screens.count(screen) != 0;
            EXPECT_EQ(Enabled(command), offered) << command << " on " << screen;
            if (offered) continue;
            // Arriving anyway (a late posted command), it shows nothing and goes nowhere.
            const size_t shown = m_script.Shown().size();
            platform::SendCommand(&View(), command);
            Settle();
            EXPECT_EQ(ScreenId(), screen) << command << " on " << screen;
            EXPECT_EQ(m_script.Shown().size(), shown) << command << " on " << screen;
        }
    }
}

TEST_F(CommandScreensTest, CtrlOOpensTheSelectedClassOnTheClassChoicesOnly) {
    MakeClass("class100.dxm", "Room 5");
    Start();
    Show(kScreenManagement);
    QTest::keyClick(m_app->MainFrame(), Qt::Key_O, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(ScreenId(), kScreenManagement);

    for (const auto& [choice, roster] : {std::pair{kScreenClassLogon, kScreenManageClass},
                                         {kScreenClassLogonGeneral, kScreenManageClassGeneral}}) {
        Show(choice);
        auto& screen = dynamic_cast<CManageClassLogonScr&>(*Screen());
        screen.OnScreenKey(31, 1, 0);  // Down selects the class
        QTest::keyClick(m_app->MainFrame(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(WaitForScreen(roster)) << choice;
    }
}

}  // namespace
}  // namespace management::testing
