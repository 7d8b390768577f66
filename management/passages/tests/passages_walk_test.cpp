// A manager through the real program: General Management's Skill Checks, a new skill check
// written, analysed and saved; class A's library hides it and Update All brings every index
// up to date, so class A's students are not offered it on their skill-check choice and class
// B's are.
#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "dialog_driver.h"
#include "instruction/instruction_setup.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/typing_ids.h"
#include "management/manage/tests/manage_test_support.h"
#include "management/passages/passage_editor.h"
#include "management/passages/passages_setup.h"
#include "platform/ui/testing/dialog_look.h"
#include "records/passage_index.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/utility/data_folders.h"

namespace management::testing {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using platform::kIdYes;

class PassagesWalkTest : public ManageAppTest {
  protected:
    // Whether a student of the class is offered the new passage at its level: an entry of that
    // level with a mark above 0.
    std::vector<std::string> OfferedAtLevel(const std::string& classFolder, int level) {
        records::CSkillIndex index;
        EXPECT_EQ(index.Load(ManagementFolder() + classFolder + "SKILLIDX.DXI"), 0) << classFolder;
        std::vector<std::string> titles;
        for (const records::PassageIndexEntry& entry : index.m_entries)
            if (entry.level == level && entry.state > 0 && entry.title == "Home keys")
                titles.push_back(entry.title);
        return titles;
    }
    void AddClass(const std::string& fileName, const std::string& name) {
        records::CRoomDoc room;
        room.m_name = name;
        std::string file = fileName;
        room.m_fileName = fileName;
        ASSERT_EQ(room.Save(ManagementFolder(), file), 0);
        fs::create_directories(Management() / file.substr(0, file.size() - 4));
    }

    // The passages a student of the class is offered on the skill-check choice of the first
    // level (screen 5160), with a grab of the screen.
    std::vector<std::string> StudentChoice(const std::string& classFile, const std::string& grab) {
        records::CRoomDoc& room = records::CurrentClass();
        EXPECT_EQ(room.Load(ManagementFolder() + classFile), 0) << classFile;
        room.m_fileName = classFile;
        room.m_isGeneral = false;
        shell::UserRole() = shell::kRoleStudent;
        instruction::g_skillLevel = 0;
        Show(kScreenSkillSelection);
        std::vector<std::string> titles;
        auto* list = dynamic_cast<QListWidget*>(Item(instruction::kIdcList));
        EXPECT_NE(list, nullptr);
        for (int row = 0; list && row < list->count(); ++row)
            titles.push_back(list->item(row)->text().toStdString());
        platform::testing::SaveGrab(*m_app->MainFrame(), grab);
        return titles;
    }

    // The row of the line shown as given, -1 when there is none.
    static int Row(const CPassageLibrary& library, const std::string& line) {
        const std::vector<std::string> lines = Lines(library);
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    DialogDriver m_driver;
};

TEST_F(PassagesWalkTest, AManagerWritesASkillCheckThatOnlyClassBOffers) {
    RegisterPassageCommands();
    Start();
    instruction::RegisterInstruction();
    Click(kIdcManagementButton);
    ASSERT_TRUE(WaitForScreen(kScreenManagement));
    m_script.OnDialog(kIddManagerEntry).Type(kIdcFirstName, "Ann Lee").Press(kIdOk);
    m_script.OnDialog(kIddManagerNewPassword).Check(kIdcNoPassword).Press(kIdOk);
    Click(kCmdGeneralManagement);
    ASSERT_TRUE(WaitForScreen(kScreenGeneralManagement));
    AddClass("class100.dxm", "Class A");
    AddClass("class101.dxm", "Class B");

    // The editor: title and content typed, analysed at the first level, saved, done.
    std::string analysis;
    m_driver.On(kIddSkillCheckEditor, [&](QDialog& dialog) {
        auto& editor = dynamic_cast<CPassageEditor&>(dialog);
        editor.SetItemText(kIdcPassageTitle, "Home keys");
        editor.SetItemText(kIdcPassageContent, "asdf jkl;\r\n\r\nfall sad lads");
        management::testing::Click(dialog, kIdcPassageAnalyse);
        analysis = editor.m_analysisText;
        platform::testing::SaveGrab(dialog, "walk_editor");
        management::testing::Click(dialog, kIdcPassageSave);
        management::testing::Click(dialog, kIdOk);
    });
    m_driver.On(kIddSkillCheckLibrary, [&](QDialog& dialog) {
        auto& library = dynamic_cast<CPassageLibrary&>(dialog);
        management::testing::Click(dialog, kIdcPassageNew);
        EXPECT_GE(Row(library, "[x] [1] Home keys"), 0);
        platform::testing::SaveGrab(dialog, "walk_library");
        management::testing::Click(dialog, kIdCancel);
    });
    m_script.OnText("You have made changes to this index").Press(kIdYes);
    Choose(kCmdSkillChecks);
    EXPECT_NE(analysis.find("asdf jkl;[10]"), std::string::npos) << analysis;

    // Class A's library: the new passage unchecked, then Update All, then Done.
    records::CRoomDoc& room = records::CurrentClass();
    ASSERT_EQ(room.Load(ManagementFolder() + "class100.dxm"), 0);
    room.m_fileName = "class100.dxm";
    room.m_isGeneral = false;
    shell::UserRole() = shell::kRoleClassManager;
    Show(kScreenManageClass);
    m_script.OnText("A file could not be found").Press(kIdOk);  // class A has no index yet
    m_script.OnDialog(kIddUpdateSkillIndexes).Press(kIdOk);
    m_driver.On(kIddSkillCheckLibrary, [&](QDialog& dialog) {
        auto& library = dynamic_cast<CPassageLibrary&>(dialog);
        const int row = Row(library, "[x] [1] Home keys");
        EXPECT_GE(row, 0);
        if (row >= 0) library.List()->item(row)->setCheckState(Qt::Unchecked);
        management::testing::Click(dialog, kIdcPassageUpdateAll);
        EXPECT_EQ(library.IndexChanged(), 0);
        management::testing::Click(dialog, kIdCancel);
    });
    Choose(kCmdClassSkillChecks);

    EXPECT_EQ(OfferedAtLevel("class100/", 0), std::vector<std::string>{});
    EXPECT_EQ(OfferedAtLevel("class101/", 0), std::vector<std::string>{"Home keys"});
    EXPECT_EQ(OfferedAtLevel("", 0), std::vector<std::string>{"Home keys"});

    // The students: the skill-check choice of the first level in class A leaves it out, in
    // class B offers it.
    const std::vector<std::string> classA = StudentChoice("class100.dxm", "walk_5160_class_a");
    EXPECT_EQ(std::count(classA.begin(), classA.end(), "Home keys"), 0);
    const std::vector<std::string> classB = StudentChoice("class101.dxm", "walk_5160_class_b");
    EXPECT_EQ(std::count(classB.begin(), classB.end(), "Home keys"), 1);
}

}  // namespace
}  // namespace management::testing
