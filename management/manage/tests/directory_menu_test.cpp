// General Management's directory and file-option commands in the real program: offered on its
// menu only there, with their check marks; Choose asks the chosen directory's manager for the
// password and retitles the name button; the file options redraw the screen's check pictures
// and report a save that failed.
#include <QDialog>

#include "management/manage/tests/manage_test_support.h"
#include "platform/ui/template_dialog.h"
#include "records/mconfig_doc.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/data_folders.h"

namespace management::testing {
namespace {

using platform::kIdOk;
using platform::kIdYes;

constexpr int kDirectoryCommands[] = {
    kCmdShowManagementDirectory,
    kCmdCreateManagementDirectory,
    kCmdChooseManagementDirectory,
    kCmdUpdateLocalDirectory,
    kCmdEnrolmentControl,
    32867,  // Filenames Control
    kCmdLogFileErrors,
    kCmdShowFilenames,
    kCmdSetHelpViewer,
    kCmdWinNtSound,
    kCmdGeneralOptions,
};

class DirectoryMenuTest : public ManageAppTest {
  protected:
    records::WorkstationValues& Values() { return records::ManagementSettings().m_workstation; }
    platform::CommandState State(int command) {
        platform::CommandState state;
        state.id = command;
        View().OnUpdateCommand(state);
        return state;
    }
    bool Visible(int id) {
        QWidget* item = Item(id);
        return item && item->isVisible();
    }
    std::string NameButton() {
        auto* button = dynamic_cast<shell::CBitmapTextButton*>(Item(kCmdStudentInfo));
        return button ? button->Caption() + " / " + button->SpokenText() : "(none)";
    }
};

TEST_F(DirectoryMenuTest, TheCommandsAreOfferedOnGeneralManagementOnly) {
    Start();
    for (const int screen : {kScreenManagement, kScreenClassLogonGeneral, kScreenGeneralRecords}) {
        Show(screen);
        for (const int command : kDirectoryCommands) {
            const platform::CommandState state = State(command);
            EXPECT_TRUE(state.enableSet && !state.enabled) << command << " on " << screen;
        }
    }
    Show(kScreenGeneralManagement);
    for (const int command : kDirectoryCommands) {
        const platform::CommandState state = State(command);
        EXPECT_TRUE(!state.enableSet || state.enabled) << command;
    }
}

// Each check mark as the values make it, on the menu of General Management.
TEST_F(DirectoryMenuTest, TheCheckMarksFollowTheValues) {
    Start();
    Show(kScreenGeneralManagement);
    struct Marks {
        int logErrors, showFileNames, ntPlaySounds;
        bool logChecked, namesChecked, soundChecked;
    };
    for (const Marks& m : {Marks{1, 0, 1, true, false, false}, Marks{0, 1, 0, false, true, true}}) {
        Values().logErrors = m.logErrors;
        Values().showFileNames = m.showFileNames;
        Values().ntPlaySounds = m.ntPlaySounds;
        EXPECT_EQ(State(kCmdLogFileErrors).checked, m.logChecked);
        EXPECT_EQ(State(kCmdShowFilenames).checked, m.namesChecked);
        EXPECT_EQ(State(kCmdWinNtSound).checked, m.soundChecked);
        for (const int command : {kCmdShowManagementDirectory, kCmdEnrolmentControl}) {
            EXPECT_FALSE(State(command).checkSet) << command;
        }
    }
}

// The menu's Log File Errors and Show Filenames redraw the screen's check pictures at once.
TEST_F(DirectoryMenuTest, TheFileOptionsRedrawTheCheckPictures) {
    Start();
    Values().logErrors = 1;
    Values().showFileNames = 0;
    Show(kScreenGeneralManagement);
    ASSERT_TRUE(Visible(kIdcLogErrorsOn));
    ASSERT_TRUE(Visible(kIdcShowNamesOff));

    m_script.OnDialog(kIddLogFileErrors).Check(kIdcChoiceFirst).Press(kIdOk);
    Choose(kCmdLogFileErrors);
    EXPECT_FALSE(Visible(kIdcLogErrorsOn));
    EXPECT_TRUE(Visible(kIdcLogErrorsOff));

    m_script.OnDialog(kIddShowFilenames).Check(kIdcChoiceSecond).Press(kIdOk);
    Choose(kCmdShowFilenames);
    EXPECT_TRUE(Visible(kIdcShowNamesOn));
    EXPECT_FALSE(Visible(kIdcShowNamesOff));
    EXPECT_EQ(KeyValue(ReadFile(Management() / "DRAVIMOX.DXP"), "LOGERRORS"), "0");
    EXPECT_EQ(KeyValue(ReadFile(Management() / "DRAVIMOX.DXP"), "SHOWFILENAMES"), "1");
}

// A save of DRAVIMOX.DXP that fails other than for lack of space has the management report.
TEST_F(DirectoryMenuTest, AFailedSaveOfTheFileOptionsIsReported) {
    Start();
    Show(kScreenGeneralManagement);
    // The previous version cannot be kept where a folder takes its name.
    fs::create_directory(Management() / "DRAVIMOX.ZXP");
    m_script.OnDialog(kIddShowFilenames).Check(kIdcChoiceSecond).Press(kIdOk);
    m_script.OnText("Unable to save updated management files.").Press(kIdOk);
    Choose(kCmdShowFilenames);
    EXPECT_EQ(Values().showFileNames, 1) << "the new value stays in effect";
    EXPECT_TRUE(Visible(kIdcShowNamesOn));
}

// Choose: the password dialog names the chosen directory's manager and is asked again after a
// wrong password; the name button then names that manager.
TEST_F(DirectoryMenuTest, ChooseAsksTheChosenManagerAndRetitlesTheNameButton) {
    Start();
    Values().manager = "Pat";
    Show(kScreenGeneralManagement);
    ASSERT_EQ(NameButton(), "Manager: Pat / Manager. Pat");

    const fs::path chosen =
        fs::path(m_folder.ManagementFolder()).parent_path().parent_path() / "school" / "DMOXMGMT";
    fs::create_directories(chosen);
    records::CMConfigDoc other;
    other.m_workstation.manager = "Lee";
    other.m_workstation.pFlag = 0;
    other.m_workstation.pInit = 1;
    other.SetManagerPassword("other");
    other.SetWorkstationModified();
    ASSERT_EQ(other.SaveWorkstationFile((chosen / "DRAVIMOX.DXP").string()), 0);
    other.SetModified();
    ASSERT_EQ(other.SaveSettingsFile(chosen.string() + "/"), 0);

    // The user types a wrong password first, then the right one in another letter case.
    std::vector<std::string> prompts;
    DialogUser password(kIddManagerPassword, [&prompts](QDialog& dialog) {
        prompts.push_back(dynamic_cast<platform::TemplateDialog&>(dialog).ItemText(kIdcText1));
        QTest::keyClicks(platform::FindItemById(&dialog, kIdcPassword),
                         prompts.size() == 1 ? "wrong" : "OTHER");
        ClickIn(dialog, kIdOk);
    });
    m_script.OnText("Choosing or creating a new management directory").Press(kIdYes);
    m_script.OnText("Note: If you are creating or choosing").Press(kIdOk);
    m_script.OnFileChooser().Choose(chosen.string());
    m_script.OnText("That password is incorrect. Try again.").Press(kIdOk);
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdOk);
    m_script.OnText("You have chosen NOT to merge records").Press(kIdYes);
    m_script.OnText("Change management directory without \r\nmerging records.").Press(kIdOk);
    m_script.OnText("As you specified, contents from the \r\nprevious").Press(kIdOk);
    Choose(kCmdChooseManagementDirectory);

    const std::string prompt =
        "Lee is the General Manager of this copy of Dravimox or Management Directory.  Enter "
        "password now.";
    EXPECT_EQ(prompts, (std::vector<std::string>{prompt, prompt}));
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirManagementData), chosen.string() + "/");
    EXPECT_EQ(NameButton(), "Manager: Lee / Manager. Lee");
    EXPECT_EQ(ScreenId(), kScreenGeneralManagement);
}

}  // namespace
}  // namespace management::testing
