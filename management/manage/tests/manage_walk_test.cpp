// A new installation's first manager, through the real program: the first screen's Management
// button, General Management claimed, a class made with a password, the program ended and
// started again, and the class opened with a wrong password and then the right one.
#include <QListWidget>

#include "management/manage/manage_screens.h"
#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/controls.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/utility/data_folders.h"

namespace management::testing {
namespace {

using platform::kIdOk;

class ManageWalkTest : public ManageAppTest {
  protected:
    std::string Value(const fs::path& file, const char* key) {
        return KeyValue(ReadFile(file), key);
    }
};

TEST_F(ManageWalkTest, AManagerMakesAClassAndOpensItAgainAfterARestart) {
    Start();
    ASSERT_EQ(ScreenId(), kScreenStartup);
    Click(kIdcManagementButton);
    ASSERT_TRUE(WaitForScreen(kScreenManagement));

    // General Management, claimed by the first manager, who wants no password.
    m_script.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee").Press(kIdOk);
    m_script.OnDialog(kIddManagerNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    Click(kCmdGeneralManagement);
    ASSERT_TRUE(WaitForScreen(kScreenGeneralManagement));
    EXPECT_EQ(Value(Management() / "DRAVIMOX.DXP", "MANAGER"), "Ann Lee");
    EXPECT_EQ(Value(Management() / "DRAVIMOX.DXP", "PINIT"), "1");
    EXPECT_EQ(Value(Management() / "DRAVIMOX.DXP", "PFLAG"), "1");

    // Class Management, and a new class with a password; its roster is asked for.
    Click(kCmdClassManagementGeneral);
    ASSERT_TRUE(WaitForScreen(kScreenClassLogonGeneral));
    m_script.OnDialog(kIddTeacherEntry).Type(kIdcFirstName, "Room 5").Press(kIdOk);
    m_script.OnDialog(kIddClassNewPassword).Type(kIdcPassword, "tulip1").Press(kIdOk);
    m_script.OnDialog(kIddClassPasswordVerify).Type(kIdcPassword, "TULIP1").Press(kIdOk);
    Click(kIdcNewClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClassGeneral));
    const fs::path classFile = Management() / "class100.dxm";
    EXPECT_EQ(Value(classFile, "NAME"), "Room 5");
    EXPECT_EQ(Value(classFile, "PASSWORDFLAG"), "0");
    EXPECT_EQ(Value(classFile, "PASSWORD"), "TULIP1");
    EXPECT_EQ(FilesBelow(Management() / "class100"),
              (std::vector<std::string>{"SKILLIDX.DXI", "TESTIDX.DXI"}));
    EXPECT_EQ(ReadFile(Management() / "class100" / "SKILLIDX.DXI"),
              ReadFile(Management() / "SKILLIDX.DXI"));
    Stop();

    // The next run: the class manager's choice asks the class password until it is right.
    Start();
    Click(kIdcManagementButton);
    ASSERT_TRUE(WaitForScreen(kScreenManagement));
    Click(kCmdClassManagement);
    ASSERT_TRUE(WaitForScreen(kScreenClassLogon));
    auto* list = qobject_cast<QListWidget*>(dynamic_cast<CManageClassLogonScr&>(*Screen()).List());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(platform::ListText(list, 0), "Room 5");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    m_script.OnDialog(kIddClassPassword).Type(kIdcPassword, "tulip2").Press(kIdOk);
    m_script.OnText("That password is incorrect. Try again.").Press(kIdOk);
    m_script.OnDialog(kIddClassPassword).Type(kIdcPassword, "Tulip1").Press(kIdOk);
    Click(kIdcOpenClass);
    ASSERT_TRUE(WaitForScreen(kScreenManageClass));
    EXPECT_EQ(records::CurrentClass().m_name, "Room 5");
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirCurrentClass), ManagementFolder() + "class100/");
    EXPECT_EQ(Value(classFile, "NAME"), "Room 5") << "written back as it was";
    EXPECT_TRUE(fs::exists(Management() / "class100.Zxm")) << "the version before stays beside it";
}

}  // namespace
}  // namespace management::testing
