/*
 * Runs the four directory commands (create, choose, show, update local) from start to end against
 * real folders under the fixture's root. A test fills the local directory, queues the answers to
 * the dialogs it expects and then calls the command, which takes those answers while it runs, so
 * the script has to be complete before the call. What is checked afterwards is the state the
 * commands share: the files in both directories, the local MANAGER.DXC, the base path and the
 * settings in memory. Most failure and cancel tests take a snapshot of a directory just before the
 * call and expect the same contents after it.
 */
#include "management/directory/directory_commands.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "platform/ui/modal.h"
#include "records/retry_file.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdNo;
using platform::kIdOk;
using platform::kIdYes;
using records::PassageKind;
using records::testing::ReadFile;
using records::testing::WriteFile;
using testing::Names;

// Fragments of the messages, long enough to tell one from another. The line breaks inside them
// belong to the message text and have to match it.
constexpr const char* kDismiss = "Choosing or creating a new management directory";
constexpr const char* kNote = "Note: If you are creating or choosing";
constexpr const char* kIsCurrent = "The selected directory is the \r\ncurrent";
constexpr const char* kHolds = "already contains \r\na valid Management directory.";
constexpr const char* kInside = "cannot be inside \r\nan existing management directory";
constexpr const char* kNotChosen = "An existing DmoxMgmt folder was not selected. Try again.";
constexpr const char* kNotValid = "is not \r\na valid Management directory.";

// Adds the starting data and the opening questions that the create and choose tests share.
class Commands : public testing::CommandFixture {
  protected:
    // The local directory in use, with a library, records without a class and a class.
    void FillLocal() {
        // This also leaves Pat's values in the settings in memory (enrollment 2, logErrors 0,
        // browser 1), so later checks can tell a kept value from a reset one.
        m_local = InstallLocal();
        AddPassage(m_local + "CHECKS", PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(m_local + "TESTS", PassageKind::kTypingTest, "test100.dtt", {"Speed"});
        // The last number of a row is the mark that IndexOf prints after the title. Alpha has 0
        // here and 1 in class100, so a mix-up of the two indexes shows.
        AddIndex(m_local, PassageKind::kSkillCheck, {{"skill100.dsc", "Alpha", "", 1, 0}});
        AddIndex(m_local, PassageKind::kTypingTest, {{"test100.dtt", "Speed", "", 1, 1}});
        AddRecord(m_local + "GENERAL", "FILE1000.DX4", "Ann", "Lee");
        AddClass(m_local, "class100.dxm", "Room 1");
        // Record names are unique per folder only: GENERAL has a FILE1000.DX4 too, for another
        // student.
        AddRecord(m_local + "class100", "FILE1000.DX4", "Bob", "Ray");
        AddIndex(m_local + "class100", PassageKind::kSkillCheck,
                 {{"skill100.dsc", "Alpha", "", 1, 1}});
        AddIndex(m_local + "class100", PassageKind::kTypingTest,
                 {{"test100.dtt", "Speed", "", 1, 1}});
    }
    // The questions before the browser, answered to go on.
    void GoOnToTheBrowser() {
        // Create and Choose both ask these two before the browser opens, and No to the first ends
        // the command.
        m_script.OnText(kDismiss).Press(kIdYes);
        m_script.OnText(kNote).Press(kIdOk);
    }
    // Makes the folder and returns its path with the closing slash. Tests append names to it
    // directly and compare it with the stored base path, which ends in a slash as well.
    std::string Base(const std::string& name) {
        const std::string base = m_root / (name + "/");
        platform::CreateDirectories(base);
        return base;
    }

    // Empty until FillLocal has run, so a test calls that first.
    std::string m_local;
};

// Create ------------------------------------------------------------------------------------

struct CreateCase {
    const char* name;
    // The state the copy box is given before OK. It decides which confirmation appears and whether
    // GENERAL and the classes arrive.
    bool copy;
    const char* confirmation;
    // The complete tree expected below the new directory, so a file too many fails the test as
    // well as a missing one.
    Names files;
};

// Both cases bring the setup files, the passages and the two main indexes: 11 files with classes
// and records, 6 without. MANAGER.DXC is in neither list, because it stays with the local
// directory and points from there to the remote one.
const CreateCase kCreateCases[] = {
    {"WithClassesAndRecords",
     true,
     "Classes \t\nand records will also be copied.",
     {"CHECKS/skill100.dsc", "DRAVIMOX.DXC", "DRAVIMOX.DXP", "GENERAL/FILE1000.DX4", "SKILLIDX.DXI",
      "TESTIDX.DXI", "TESTS/test100.dtt", "class100.dxm", "class100/FILE1000.DX4",
      "class100/SKILLIDX.DXI", "class100/TESTIDX.DXI"}},
    {"LibrariesOnly",
     false,
     "Classes and records will NOT be copied",
     {"CHECKS/skill100.dsc", "DRAVIMOX.DXC", "DRAVIMOX.DXP", "SKILLIDX.DXI", "TESTIDX.DXI",
      "TESTS/test100.dtt"}},
};

class Create : public Commands, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(Create, MakesTheNewDirectoryTheOneInUse) {
    FillLocal();
    const std::string base = Base("remote");
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(base);
    // The box is set in both cases, so the test does not depend on how the dialog starts.
    m_script.OnDialog(kIddCreateMgmtDirectory)
        .Check(kIdcDirectoryCopy, GetParam().copy)
        .Press(kIdOk);
    m_script.OnText(GetParam().confirmation).Press(kIdOk);
    m_script.OnText("A new management directory has \r\nbeen successfully created.").Press(kIdOk);
    const auto before = Contents(m_local);
    CreateManagementDirectory();

    // For Create the user picks the parent folder and the command adds DMOXMGMT below it. Choose
    // works the other way and wants the management folder itself.
    const std::string created = base + "DMOXMGMT/";
    EXPECT_EQ(m_shown.chooserStarts, (Names{m_local}));
    EXPECT_EQ(m_shown.dialogPaths, (Names{created}));
    EXPECT_EQ(Tree(created), GetParam().files);
    // The manager and the access key come along; the other workstation values start afresh.
    const records::WorkstationValues values = WorkstationIn(created);
    // A reference to the settings in memory, read after the command, so the pText check compares
    // the new file with the values now in use.
    const records::WorkstationValues& current = records::ManagementSettings().m_workstation;
    EXPECT_EQ(values.manager, "Pat");
    EXPECT_EQ(values.pText, current.pText);
    EXPECT_EQ(values.pInit, 1);
    EXPECT_EQ(values.accChar, 'Q');
    EXPECT_EQ(values.accAlt, 1);
    // The local values were 2, 0 and 1 for these three fields. The expected 0, 1 and 0 differ from
    // them all, so a plain copy of the workstation file would fail here.
    EXPECT_EQ(values.enrollment, 0);
    EXPECT_EQ(values.logErrors, 1);
    EXPECT_EQ(values.browser, 0);
    records::CConfigDoc settings;
    EXPECT_EQ(settings.LoadSettingsFile(created), 0);
    // InstallLocal stored this 0. The settings file is carried over with its values, unlike the
    // workstation fields above.
    EXPECT_EQ(settings.m_values.printouts[0], 0);

    // The stored home is the parent folder, without DMOXMGMT. The 1 is newMom, which StartAgain
    // tests before it follows home to the remote directory.
    EXPECT_EQ(LocalManagerFile(), (records::ManagerValues{1, base}));
    EXPECT_EQ(shell::ManagementBasePath(), base);
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirChecks), created + "CHECKS/");
    EXPECT_EQ(shownNames, (Names{"Pat"}));
    // The old directory is left as it was, MANAGER.DXC aside.
    auto after = Contents(m_local);
    // Both names are erased from the later snapshot but only MANAGER.DXC from the earlier one. A
    // MANAGER.ZXC that existed before the command would therefore make the comparison fail.
    after.erase("MANAGER.DXC");
    after.erase("MANAGER.ZXC");
    auto unchanged = before;
    unchanged.erase("MANAGER.DXC");
    EXPECT_EQ(after, unchanged);
}

// The name field becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Copies, Create, ::testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Four unsuitable folders in one run of the command: a refusal returns to the browser instead of
// ending it.
TEST_F(Commands, CreateRefusesFoldersThatCannotTakeANewDirectory) {
    FillLocal();
    const std::string holding = Base("holding");
    // The mixed-case spelling checks that an existing management folder is recognised whatever its
    // case.
    platform::CreateDirectories(holding + "DmoxMgmt");
    const std::string inside = Base("old/dmoxmgmt/sub");
    // A longer name that merely begins with DMOXMGMT is refused like a folder inside a management
    // directory.
    const std::string numbered = Base("DMOXMGMT2");
    GoOnToTheBrowser();
    // Runs parallel to refusals: choice i must bring message i. The program folder holds the
    // directory in use, so it gets the more specific message, not the one for any folder with a
    // management directory.
    const std::string choices[] = {m_program, holding, inside, numbered};
    const char* refusals[] = {kIsCurrent, kHolds, kInside, kInside};
    for (size_t i = 0; i < std::size(choices); ++i) {
        m_script.OnFileChooser().Choose(choices[i]);
        m_script.OnText(refusals[i]).Press(kIdOk);
    }
    // An empty choice stands for Cancel in the browser and is what ends the command here.
    m_script.OnFileChooser().Choose("");
    CreateManagementDirectory();
    // Each pass opens the browser on the folder chosen last.
    EXPECT_EQ(m_shown.chooserStarts, (Names{m_local, m_program + "/", holding, inside, numbered}));
    EXPECT_FALSE(platform::DirectoryExists(numbered + "DMOXMGMT"));
    EXPECT_EQ(shell::ManagementBasePath(), "");
}

// How Create and Choose can end early, each leaving everything as it was.
struct EarlyEnd {
    const char* name;
    // Queues the answers for one way out. The folder is the base made by the test, used by the
    // case that gets as far as choosing one.
    void (*script)(platform::testing::ModalScript& script, const std::string& folder);
};

const EarlyEnd kCreateEnds[] = {
    {"No", [](auto& script, const std::string&) { script.OnText(kDismiss).Press(kIdNo); }},
    {"BrowserCancelled",
     [](auto& script, const std::string&) {
         script.OnText(kDismiss).Press(kIdYes);
         script.OnText(kNote).Press(kIdOk);
         script.OnFileChooser().Choose("");
     }},
    {"DialogCancelledAfterTheConfirmationWasCancelled",
     [](auto& script, const std::string& folder) {
         script.OnText(kDismiss).Press(kIdYes);
         script.OnText(kNote).Press(kIdOk);
         script.OnFileChooser().Choose(folder);
         script.OnDialog(kIddCreateMgmtDirectory).Press(kIdOk);
         // Cancel here leads back to the create dialog, not to the browser, so that dialog is
         // scripted a second time and cancelled there.
         script.OnText("About to create new management directory.").Press(kIdCancel);
         script.OnDialog(kIddCreateMgmtDirectory).Press(kIdCancel);
     }},
};

class CreateEndsEarly : public Commands, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(CreateEndsEarly, ChangingNothing) {
    FillLocal();
    const std::string base = Base("remote");
    // This only queues answers, so the snapshot on the next line still shows the state before the
    // command.
    GetParam().script(m_script, base);
    const auto before = Contents(m_local);
    CreateManagementDirectory();
    EXPECT_EQ(Tree(base), Names{});
    EXPECT_EQ(Contents(m_local), before);
    EXPECT_EQ(shell::ManagementBasePath(), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, CreateEndsEarly, ::testing::ValuesIn(kCreateEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// The change button drops the pending choice and nothing is created for it, but the browser
// reopens on that folder.
TEST_F(Commands, ChangeDirectoryReturnsToTheBrowserOnTheFolderLastChosen) {
    FillLocal();
    const std::string first = Base("first");
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(first);
    m_script.OnDialog(kIddCreateMgmtDirectory).Press(kIdcChangeDirectory);
    m_script.OnFileChooser().Choose("");
    CreateManagementDirectory();
    EXPECT_EQ(m_shown.chooserStarts, (Names{m_local, first}));
    EXPECT_FALSE(platform::DirectoryExists(first + "DMOXMGMT"));
}

TEST_F(Commands, AFailedCopyKeepsTheOldDirectoryInUse) {
    FillLocal();
    const std::string base = Base("remote");
    // The object is kept in a variable so that the passage stays held while the command runs. One
    // passage that cannot be copied is enough to fail the whole create.
    const auto held = Hold(m_local + "CHECKS/skill100.dsc");
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(base);
    // The copy box is left alone, and the confirmation that includes records still follows: in
    // this dialog the box starts ticked.
    m_script.OnDialog(kIddCreateMgmtDirectory).Press(kIdOk);
    m_script.OnText("Classes \t\nand records will also be copied.").Press(kIdOk);
    m_script.OnText("Copying to new directory failed.").Press(kIdOk);
    CreateManagementDirectory();
    EXPECT_EQ(shell::ManagementBasePath(), "");
    // Default values mean that MANAGER.DXC still names no remote directory, so the next start
    // stays with the local one.
    EXPECT_EQ(LocalManagerFile(), records::ManagerValues{});
    EXPECT_TRUE(shownNames.empty());
}

TEST_F(Commands, ASetupFileThatCannotBeWrittenStopsCreateBeforeAnythingIsCopied) {
    FillLocal();
    const std::string base = Base("remote");
    // Reports a full disk for paths below the new base and plenty of room elsewhere, so writes to
    // the local directory are not affected.
    records::SetFreeSpaceProbe([base](const std::string& path) -> std::optional<uint64_t> {
        return path.starts_with(base) ? 0 : 1'000'000'000;
    });
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(base);
    m_script.OnDialog(kIddCreateMgmtDirectory).Press(kIdOk);
    m_script.OnText("Classes \t\nand records will also be copied.").Press(kIdOk);
    m_script.OnDialog(kIddMessageOk).Press(kIdOk);  // the disk-full report
    CreateManagementDirectory();
    EXPECT_TRUE(m_script.WasShownText("DRAVIMOX.DXP -- Error: 112"));
    // An empty tree shows that the workstation file is written before the libraries are copied:
    // had the order been reversed, passages would be lying here.
    EXPECT_EQ(Tree(base), Names{});
    EXPECT_EQ(shell::ManagementBasePath(), "");
}

// Choose ------------------------------------------------------------------------------------

TEST_F(Commands, ChooseRefusesFoldersThatAreNoOtherManagementDirectory) {
    FillLocal();
    const std::string other = Base("other");
    GoOnToTheBrowser();
    // In turn: a folder that is not called DmoxMgmt, the directory already in use, and a path with
    // the right name that does not exist. The refusals below follow the same order.
    const std::string choices[] = {other, m_local, m_root / "gone/DMOXMGMT"};
    const char* refusals[] = {kNotChosen, kIsCurrent, kNotValid};
    for (size_t i = 0; i < std::size(choices); ++i) {
        m_script.OnFileChooser().Choose(choices[i]);
        m_script.OnText(refusals[i]).Press(kIdOk);
    }
    m_script.OnFileChooser().Choose("");
    ChooseManagementDirectory();
    // The last path was chosen without a closing slash and comes back with one, so the command
    // completes a choice before it reuses it.
    EXPECT_EQ(m_shown.chooserStarts, (Names{m_local, other, m_local, m_root / "gone/DMOXMGMT/"}));
    EXPECT_EQ(shell::ManagementBasePath(), "");
}

// The chosen directory's password rule.
struct PasswordCase {
    const char* name;
    // With 1 the directory is opened without a password; with 0 its manager's password is asked
    // for.
    int pFlag;
    // Used up from the front, one entry for each time the password dialog opens.
    std::vector<std::string> typed;
    Names asked;  // the managers the password dialog named
};

// The stored password is "other", so accepting "OTHER" shows that case is ignored. The wrong entry
// opens the dialog once more, hence Lee twice in the last list.
const PasswordCase kPasswordCases[] = {
    {"NoneWithTheNoPasswordFlag", 1, {}, {}},
    {"AskedAgainAfterAWrongOne", 0, {"wrong", "OTHER"}, {"Lee", "Lee"}},
};

class ChoosePassword : public Commands, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(ChoosePassword, TakesTheChosenDirectorysValuesIntoUse) {
    FillLocal();
    // Writes files only and leaves the settings in memory at Pat's values. Finding Lee there later
    // proves that the command loaded them.
    const std::string chosen = MakeOtherDirectory("school", "Lee", GetParam().pFlag, "other");
    const std::string base = m_root / "school/";
    passwords.assign(GetParam().typed.begin(), GetParam().typed.end());
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(chosen);
    // Two typed entries mean the first was wrong, so the message about it is expected in that case
    // only.
    if (GetParam().typed.size() > 1) {
        m_script.OnText("That password is incorrect. Try again.").Press(kIdOk);
    }
    // The copy box is not touched and the command speaks of NOT merging: unlike in the create
    // dialog, it starts clear.
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdOk);
    m_script.OnText("You have chosen NOT to merge records").Press(kIdYes);
    m_script.OnText("Change management directory without \r\nmerging records.").Press(kIdOk);
    m_script.OnText("As you specified, contents from the \r\nprevious").Press(kIdOk);
    ChooseManagementDirectory();
    EXPECT_EQ(askedManagers, GetParam().asked);
    EXPECT_EQ(m_shown.dialogPaths, (Names{chosen}));
    const records::CMConfigDoc& data = records::ManagementSettings();
    EXPECT_EQ(data.m_workstation.manager, "Lee");
    EXPECT_EQ(data.m_workstation.enrollment, 1);
    EXPECT_EQ(data.m_values.sound2[0], 0);
    EXPECT_EQ(shell::ManagementBasePath(), base);
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirManagementData), chosen);
    EXPECT_EQ(LocalManagerFile(), (records::ManagerValues{1, base}));
    // Taking the directory into use must not write the old manager over the one it had.
    EXPECT_EQ(WorkstationIn(chosen).manager, "Lee");
    EXPECT_EQ(shownNames, (Names{"Lee"}));
    // Nothing was merged: the local records stay, none arrived.
    EXPECT_TRUE(platform::FileExists(m_local + "GENERAL/FILE1000.DX4"));
    // A merge makes GENERAL in the destination even when it has no record to put there, so its
    // absence shows that no merge ran.
    EXPECT_FALSE(platform::DirectoryExists(chosen + "GENERAL"));
}

INSTANTIATE_TEST_SUITE_P(Rules, ChoosePassword, ::testing::ValuesIn(kPasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No password is queued, so the fixture's hook answers the dialog with nothing, which counts as
// Cancel.
TEST_F(Commands, CancelOfThePasswordReturnsToTheBrowser) {
    FillLocal();
    const std::string chosen = MakeOtherDirectory("school", "Lee", 0, "other");
    const auto before = Contents(chosen);
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(chosen);
    m_script.OnFileChooser().Choose("");
    ChooseManagementDirectory();
    EXPECT_EQ(askedManagers, (Names{"Lee"}));
    EXPECT_EQ(m_shown.chooserStarts, (Names{m_local, chosen}));
    EXPECT_EQ(Contents(chosen), before);
    EXPECT_EQ(records::ManagementSettings().m_workstation.manager, "Pat");
}

TEST_F(Commands, ADirectoryWithoutSetupFilesGetsTheValuesInUseOnlyOnceConfirmed) {
    FillLocal();
    // Just the folder, with no DRAVIMOX.DXC or DRAVIMOX.DXP in it.
    const std::string chosen = Folder("DmoxParent/empty");
    // First the dialog is cancelled: nothing is written there.
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(chosen);
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdCancel);
    ChooseManagementDirectory();
    EXPECT_EQ(Tree(chosen), Names{});
    // Without a workstation file there is no manager whose password could be asked for.
    EXPECT_TRUE(askedManagers.empty());

    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(chosen);
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdOk);
    m_script.OnText("You have chosen NOT to merge records").Press(kIdYes);
    m_script.OnText("Change management directory without").Press(kIdOk);
    m_script.OnText("were NOT merged.").Press(kIdOk);
    ChooseManagementDirectory();
    EXPECT_EQ(Tree(chosen), (Names{"DRAVIMOX.DXC", "DRAVIMOX.DXP"}));
    EXPECT_EQ(WorkstationIn(chosen).manager, "Pat");
    // The values in use are written as they are, enrollment 2 included, whereas Create resets that
    // field to 0.
    EXPECT_EQ(WorkstationIn(chosen).enrollment, 2);
    EXPECT_TRUE(askedManagers.empty());
}

TEST_F(Commands, AFolderSpeltInAnotherCaseIsUsedAsFound) {
    FillLocal();
    const std::string base = Base("school");
    platform::CreateDirectories(base + "DmoxMgmt");
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(base + "DmoxMgmt");
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdOk);
    m_script.OnText("You have chosen NOT to merge records").Press(kIdYes);
    m_script.OnText("Change management directory without").Press(kIdOk);
    m_script.OnText("were NOT merged.").Press(kIdOk);
    ChooseManagementDirectory();
    EXPECT_EQ(shell::ManagementBasePath(), base);
    // The spelling on disk is kept. On a case-sensitive file system DMOXMGMT would be a different
    // folder, and the tree below shows that none was added beside this one.
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirManagementData), base + "DmoxMgmt/");
    EXPECT_EQ(Tree(base), (Names{"DmoxMgmt/DRAVIMOX.DXC", "DmoxMgmt/DRAVIMOX.DXP"}));
}

TEST_F(Commands, ChoosingTheLocalDirectoryWhileARemoteOneIsInUseForgetsTheRemoteOne) {
    FillLocal();
    const std::string remote = MakeOtherDirectory("remote", "Pat", 1, "");
    // Sets up by hand what choosing a remote directory leaves behind: the manager values and, on
    // the next line, the base path. Both have to name the same folder.
    records::ManagementSettings().m_manager = {1, m_root / "remote/"};
    shell::ManagementBasePath() = m_root / "remote/";
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(m_local);
    m_script.OnDialog(kIddChangeMgmtDirectory).Press(kIdOk);
    m_script.OnText("You have chosen NOT to merge records").Press(kIdYes);
    m_script.OnText("Change management directory without").Press(kIdOk);
    m_script.OnText("were NOT merged.").Press(kIdOk);
    // The local directory has a password, so going back to it asks for one.
    passwords = {"secret"};
    ChooseManagementDirectory();
    EXPECT_EQ(m_shown.chooserStarts, (Names{remote}));
    // Clearing the manager values matters for the next start: with newMom still 1 it would go to
    // the remote directory again.
    EXPECT_EQ(LocalManagerFile(), records::ManagerValues{});
    EXPECT_EQ(shell::ManagementBasePath(), "");
    EXPECT_EQ(shell::GetDirectoryPath(shell::kDirManagementData), m_local);
}

// The merge into the chosen directory: its records arrive once, the old ones leave only when
// the new directory is in use.
class ChooseMerge : public Commands {
  protected:
    // Builds name clashes on purpose. Cy Doe is in both GENERAL folders and is the duplicate. Ann
    // Lee, Alpha and Room 1 are new to the destination, but their file names are taken there by Cy
    // Doe, Omega and Room 9, so they should arrive as FILE1001.DX4, skill101.dsc and class101.
    // Speed meets no clash and keeps test100.dtt.
    void SetUp() override {
        FillLocal();
        AddRecord(m_local + "GENERAL", "FILE1001.DX4", "Cy", "Doe");
        m_chosen = MakeOtherDirectory("school", "Lee", 1, "");
        AddRecord(m_chosen + "GENERAL", "FILE1000.DX4", "Cy", "Doe");
        AddPassage(m_chosen + "CHECKS", PassageKind::kSkillCheck, "skill100.dsc", {"Omega"});
        AddClass(m_chosen, "class100.dxm", "Room 9");
        AddIndex(m_chosen, PassageKind::kSkillCheck, {{"skill100.dsc", "Omega", "", 1, 0}});
        AddIndex(m_chosen + "class100", PassageKind::kSkillCheck,
                 {{"skill100.dsc", "Omega", "", 1, 1}});
        AddIndex(m_chosen, PassageKind::kTypingTest, {});
        AddIndex(m_chosen + "class100", PassageKind::kTypingTest, {});
    }
    // Queues the answers up to the start of the merge. What follows depends on how it ends, so the
    // tests add that themselves.
    void ScriptTheMerge() {
        GoOnToTheBrowser();
        m_script.OnFileChooser().Choose(m_chosen);
        m_script.OnDialog(kIddChangeMgmtDirectory).Check(kIdcDirectoryCopy).Press(kIdOk);
        m_script.OnText("You have chosen to merge records").Press(kIdYes);
        m_script.OnText("Records will be moved to the new directory").Press(kIdOk);
    }

    std::string m_chosen;
};

TEST_F(ChooseMerge, MovesEveryRecordOnceAndUpdatesTheIndexes) {
    ScriptTheMerge();
    // The first choice is not to make the added passages available. The fixture starts with the
    // opposite value, so the check of MakeAvailableChoice below shows that the dialog changed it.
    m_script.OnDialog(kIddUpdateIndexes).Check(kIdcChoiceFirst).Press(kIdOk);
    m_script.OnText("some duplicate names were").Press(kIdOk);
    m_script.OnText("were merged with the new directory as").Press(kIdOk);
    ChooseManagementDirectory();
    // The merge counted Cy Doe and the message reported it, so 0 here means that the command
    // clears the count afterwards.
    EXPECT_EQ(MergeDuplicateCount(), 0);
    EXPECT_EQ(MakeAvailableChoice(), kDontMakeAvailable);
    EXPECT_EQ(Tree(m_chosen + "GENERAL"), (Names{"FILE1000.DX4", "FILE1001.DX4"}));
    EXPECT_EQ(StudentOf(m_chosen + "GENERAL/FILE1001.DX4"), "Ann Lee");
    EXPECT_EQ(StudentOf(m_chosen + "class101/FILE1000.DX4"), "Bob Ray");
    // Moved records left the old directory; the duplicate and the copied class stayed.
    EXPECT_EQ(Tree(m_local + "GENERAL"), (Names{"FILE1001.DX4"}));
    // Room 1 is new to the destination, so its records are copied by CopyRecords, which does not
    // list them for removal. MoveRecords is what lists records to remove.
    EXPECT_TRUE(platform::FileExists(m_local + "class100/FILE1000.DX4"));
    // The added passages are offered nowhere (the choice), Omega keeps each group's mark.
    EXPECT_EQ(IndexOf(m_chosen, PassageKind::kSkillCheck),
              (Names{"skill101.dsc Alpha 0", "skill100.dsc Omega 0"}));
    EXPECT_EQ(IndexOf(m_chosen + "class100", PassageKind::kSkillCheck),
              (Names{"skill101.dsc Alpha 0", "skill100.dsc Omega 1"}));
    // Alpha had mark 1 as skill100.dsc in the old class index. The mark does not follow it to its
    // new name, nor does it pass to Omega, which owns skill100.dsc here. Speed kept its file name
    // and, as checked below, its mark 1.
    EXPECT_EQ(IndexOf(m_chosen + "class101", PassageKind::kSkillCheck),
              (Names{"skill101.dsc Alpha 0", "skill100.dsc Omega 0"}));
    EXPECT_EQ(IndexOf(m_chosen, PassageKind::kTypingTest), (Names{"test100.dtt Speed 0"}));
    EXPECT_EQ(IndexOf(m_chosen + "class101", PassageKind::kTypingTest),
              (Names{"test100.dtt Speed 1"}));
    EXPECT_EQ(shell::ManagementBasePath(), m_root / "school/");
}

TEST_F(ChooseMerge, AFailedSaveKeepsTheOldDirectoryInUseAndEveryRecordInIt) {
    // Fails the workstation file alone. The merge has room to finish, so the failure falls between
    // copying the records and removing them from the old directory.
    records::SetFreeSpaceProbe([](const std::string& path) -> std::optional<uint64_t> {
        return path.ends_with("DRAVIMOX.DXP") ? 0 : 1'000'000'000;
    });
    ScriptTheMerge();
    // Cancel in this dialog does not stop the command: the duplicates message and the save still
    // follow.
    m_script.OnDialog(kIddUpdateIndexes).Press(kIdCancel);
    m_script.OnText("some duplicate names were").Press(kIdOk);
    m_script.OnDialog(kIddMessageOk).Press(kIdOk);  // the disk-full report
    const auto local = Contents(m_local);
    ChooseManagementDirectory();
    EXPECT_TRUE(m_script.WasShownText("DRAVIMOX.DXP -- Error: 112"));
    // Ann Lee has been copied by now but must still be here too: moved records are removed only
    // after the save has succeeded.
    EXPECT_EQ(Contents(m_local), local);
    EXPECT_EQ(shell::ManagementBasePath(), "");
    EXPECT_EQ(records::ManagementSettings().m_workstation.manager, "Pat");
    // The remote path must not stay in memory after the failure, or a later save could write it to
    // MANAGER.DXC.
    EXPECT_EQ(records::ManagementSettings().m_manager, records::ManagerValues{});
    EXPECT_TRUE(shownNames.empty());
}

TEST_F(ChooseMerge, AFailedMergeChangesNothing) {
    // MoveRecords counts the unreadable header as a failure and goes on with the next record.
    // MergeClasses then stops before its first class and the result is 1, so the moved records are
    // never removed.
    WriteFile(m_local + "GENERAL/FILE1002.DX4", "");  // a record that cannot be read
    ScriptTheMerge();
    m_script.OnText("Merging files in new directory failed.").Press(kIdOk);
    const auto local = Contents(m_local);
    ChooseManagementDirectory();
    EXPECT_EQ(Contents(m_local), local);
    EXPECT_EQ(shell::ManagementBasePath(), "");
}

// The start-up's reading of the management data: the local MANAGER.DXC, then the remote
// directory it names when that is there.
void StartAgain() {
    records::CMConfigDoc& data = records::ManagementSettings();
    data.m_manager = {};
    data.m_workstation = {};
    shell::ManagementBasePath().clear();
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_EQ(data.LoadManagerFile(LocalManagementDirectory() + records::kManagerFileName), 0);
    // Both conditions are needed: when the remote workstation file cannot be loaded, the base path
    // stays empty and the local directory is used.
    if (data.m_manager.newMom == 1 && data.LoadRemoteWorkstationFile(data.m_manager.home) == 0) {
        shell::ManagementBasePath() = data.m_manager.home;
    }
    // Has to come last, since the folder it reads from depends on the base path set just above.
    ASSERT_EQ(data.LoadWorkstationFile(ManagementDirectoryInUse() + records::kWorkstationFileName),
              0);
}

TEST_F(Commands, ARemoteDirectoryCreatedWithCopiesMergesBackIntoTheLocalOneAfterARestart) {
    FillLocal();
    const std::string base = Base("server");
    const std::string remote = base + "DMOXMGMT/";
    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(base);
    m_script.OnDialog(kIddCreateMgmtDirectory).Press(kIdOk);
    m_script.OnText("Classes \t\nand records will also be copied.").Press(kIdOk);
    m_script.OnText("successfully created.").Press(kIdOk);
    CreateManagementDirectory();

    // The next start uses the remote directory, where a student and a class are added.
    StartAgain();
    EXPECT_EQ(ManagementDirectoryInUse(), remote);
    // FILE1000.DX4 is taken by the copy of Ann Lee that Create made.
    AddRecord(remote + "GENERAL", "FILE1001.DX4", "Dee", "New");
    AddClass(remote, "class101.dxm", "Room 2");
    AddRecord(remote + "class101", "FILE1000.DX4", "Eve", "Late");
    AddIndex(remote + "class101", PassageKind::kSkillCheck, {});
    AddIndex(remote + "class101", PassageKind::kTypingTest, {});

    GoOnToTheBrowser();
    m_script.OnFileChooser().Choose(m_local);
    passwords = {"secret"};
    m_script.OnDialog(kIddChangeMgmtDirectory).Check(kIdcDirectoryCopy).Press(kIdOk);
    m_script.OnText("You have chosen to merge records").Press(kIdYes);
    m_script.OnText("Records will be moved to the new directory").Press(kIdOk);
    // No question about indexes comes first in this script: the remote passages equal the local
    // ones in title, note, content and level, so the merge adds none. Ann Lee and Bob Ray are the
    // duplicates.
    m_script.OnText("some duplicate names were").Press(kIdOk);
    m_script.OnText("were merged with the new directory as").Press(kIdOk);
    ChooseManagementDirectory();

    EXPECT_EQ(ManagementDirectoryInUse(), m_local);
    EXPECT_EQ(LocalManagerFile(), records::ManagerValues{});
    // Every student is in the local directory once.
    EXPECT_EQ(Tree(m_local + "GENERAL"), (Names{"FILE1000.DX4", "FILE1001.DX4"}));
    EXPECT_EQ(StudentOf(m_local + "GENERAL/FILE1001.DX4"), "Dee New");
    // Room 1 exists on both sides, so its records go through the roster check and Bob Ray does not
    // arrive a second time. Room 2 is unknown here and comes in as class101.
    EXPECT_EQ(Tree(m_local + "class100"), (Names{"FILE1000.DX4", "SKILLIDX.DXI", "TESTIDX.DXI"}));
    EXPECT_EQ(StudentOf(m_local + "class101/FILE1000.DX4"), "Eve Late");
    // The old directory stays readable: what did not move is there and loads.
    EXPECT_EQ(Tree(remote + "GENERAL"), (Names{"FILE1000.DX4"}));
    EXPECT_EQ(StudentOf(remote + "GENERAL/FILE1000.DX4"), "Ann Lee");
    EXPECT_EQ(StudentOf(remote + "class100/FILE1000.DX4"), "Bob Ray");
    EXPECT_EQ(WorkstationIn(remote).manager, "Pat");
}

// Show and Update Local -------------------------------------------------------------------

TEST_F(Commands, ShowNamesTheFolderHoldingTheRemoteDirectoryOrTheLocalDirectory) {
    FillLocal();
    // The command is called twice below, so the same answer has to serve both dialogs.
    m_script.OnDialog(kIddMgmtDirectory).Press(kIdOk).Repeatedly();
    ShowManagementDirectory();
    // Sets the manager values but not the base path, and the folder need not exist: the text shown
    // comes from the stored home.
    records::ManagementSettings().m_manager = {1, "/srv/school/"};
    ShowManagementDirectory();
    EXPECT_EQ(m_shown.dialogPaths, (Names{m_local, "/srv/school/"}));
}

TEST_F(Commands, UpdateLocalDoesNotApplyWhileTheLocalDirectoryIsInUse) {
    FillLocal();
    m_script.OnText("A remote management \r\ndirectory has not been defined").Press(kIdOk);
    const auto before = Contents(m_local);
    UpdateLocalManagementDirectory();
    EXPECT_EQ(Contents(m_local), before);
}

struct UpdateLocalCase {
    const char* name;
    int answer;
    // Removes DRAVIMOX.DXP from the remote directory beforehand, so that the copy has to fail.
    bool removeRemoteWorkstation;
    // Null when no further message is expected; the test then queues no answer for one.
    const char* outcome;  // the message after the copy; none after Cancel
    bool copied;
};

const UpdateLocalCase kUpdateLocalCases[] = {
    {"Copied", kIdOk, false, "Local setups have been updated successfully.", true},
    {"Cancelled", kIdCancel, false, nullptr, false},
    {"FailedWithoutTheRemoteFile", kIdOk, true, "Unable to copy management files", false},
};

class UpdateLocal : public Commands, public ::testing::WithParamInterface<UpdateLocalCase> {};

TEST_P(UpdateLocal, CopiesTheRemoteSetupFiles) {
    FillLocal();
    const std::string remote = MakeOtherDirectory("remote", "Lee", 1, "");
    if (GetParam().removeRemoteWorkstation) platform::RemoveFile(remote + "DRAVIMOX.DXP");
    // The base path alone marks a remote directory as in use for this command; the manager values
    // are left as they were.
    shell::ManagementBasePath() = m_root / "remote/";
    m_script.OnText("This function copies setup options from the remote").Press(GetParam().answer);
    if (GetParam().outcome) m_script.OnText(GetParam().outcome).Press(kIdOk);
    const std::string before = ReadFile(m_local + "DRAVIMOX.DXP");
    UpdateLocalManagementDirectory();
    // Compares the outcome with the expected flag, so it also fails when the files match although
    // nothing should have been copied.
    EXPECT_EQ(ReadFile(m_local + "DRAVIMOX.DXP") == ReadFile(remote + "DRAVIMOX.DXP"),
              GetParam().copied);
    if (!GetParam().copied) {
        // Differing from the remote file is not enough after a cancel or a failure: the local file
        // must still have its old bytes, not be emptied or half written.
        EXPECT_EQ(ReadFile(m_local + "DRAVIMOX.DXP"), before);
    }
    // Updating the local setups is not a switch: the remote directory stays in use whatever the
    // outcome.
    EXPECT_EQ(shell::ManagementBasePath(), m_root / "remote/");
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateLocal, ::testing::ValuesIn(kUpdateLocalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace management
