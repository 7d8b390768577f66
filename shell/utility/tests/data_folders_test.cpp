/*
 * Checks which folder path comes back for a directory kind, with the management folder local or
 * remote. The fixture builds a real folder tree in a temporary directory, points the environment
 * at it and sets the shared management base, user role and class lookup. The tests then change one
 * of these and compare paths, mostly row by row from tables. Because that state is global to the
 * process, it is set before each test and reset after it.
 */
#include "shell/utility/data_folders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "platform/core/filesystem.h"

namespace shell {
namespace {

// A program folder with a help page, movies in both movie folders and a remote management
// folder beside it.
class DataFoldersTest : public ::testing::Test {
  protected:
    // Both base paths end in a slash, which the expected paths below rely on when they append
    // folder names directly.
    void SetUp() override {
        m_program = m_root.filePath("program").toStdString() + "/";
        m_remote = m_root.filePath("remote").toStdString() + "/";
        MakeFile(m_program + "DMOXHTM/IGeneral.htm");
        MakeFile(m_program + "DMOXMOV1/Logo.mov");
        MakeFile(m_program + "DMOXMOV1/Shared.mov");
        // Shared.mov lies in both movie folders, so a lookup has to show which folder it tries
        // first.
        MakeFile(m_program + "DMOXMOV2/Shared.mov");
        MakeFile(m_program + "DMOXMOV2/Lesson1.mov");
        // Only the remote folder holds this page: it is never looked for there.
        MakeFile(m_remote + "DMOXHTM/Remote.htm");
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment.
        m_previousHome = std::getenv("DRAVIMOX_HOME") ? std::getenv("DRAVIMOX_HOME") : "";
        setenv("DRAVIMOX_HOME", m_program.c_str(), 1);
        setenv("TMPDIR", m_root.filePath("tmp").toStdString().c_str(), 1);
        ManagementBasePath().clear();
        UserRole() = kRoleStudent;
        // The lookup reads m_class at each call, so a test changes the current class by assigning
        // to that member.
        SetCurrentClassLookup([this] { return m_class; });
    }
    void TearDown() override {
        setenv("DRAVIMOX_HOME", m_previousHome.c_str(), 1);
        unsetenv("TMPDIR");
        ManagementBasePath().clear();
        UserRole() = kRoleStartUp;
        // The lookup holds a pointer to this fixture, so it has to be dropped before the fixture
        // is destroyed.
        SetCurrentClassLookup(nullptr);
    }

    // The parent folders are created first, since an ofstream does not create them. A failed
    // assertion leaves only this function, not the test that called it.
    static void MakeFile(const std::string& path) {
        ASSERT_TRUE(platform::CreateDirectories(platform::FolderOf(path)));
        std::ofstream(path) << "x";
    }

    // Owns the whole tree on disk and deletes it when the fixture is destroyed.
    QTemporaryDir m_root;
    std::string m_program;
    std::string m_remote;
    std::string m_previousHome;
    CurrentClassNames m_class{"Room One", "ROOM1.dxm"};
};

// The paths are patterns: the first letter names a base folder, the rest is appended to it, and an
// empty pattern stands for an empty path.
struct KindCase {
    int kind;
    const char* local;   // under the program folder, management folder local
    const char* remote;  // with the remote management folder in use; "=" as local
};

// Three behaviours are told apart here: program kinds stay in the program folder, management kinds
// and resources move with the remote base, and local management stays local even then. The last
// six rows are kinds that give no path.
const KindCase kKindCases[] = {
    {kDirProgram, "P", "P"},
    {kDirProgramAlso, "P", "P"},
    {kDirManagement, "M", "R"},
    {kDirManagementData, "M", "R"},
    {kDirManagementFiles, "M", "R"},
    {kDirTests, "MTESTS/", "RTESTS/"},
    {kDirChecks, "MCHECKS/", "RCHECKS/"},
    {kDirGeneral, "MGENERAL/", "RGENERAL/"},
    {kDirCurrentClass, "MROOM1/", "RROOM1/"},
    {kDirResources, "PDMOXRES/", "rDMOXRES/"},
    {kDirLocalManagement, "M", "M"},
    {kDirTemporary, "T", "T"},
    {9, "", ""},
    {11, "", ""},
    {15, "", ""},
    {kDirSystem, "", ""},
    {0, "", ""},
    {99, "", ""},
};

TEST_F(DataFoldersTest, EveryKindResolvesUnderItsBase) {
    const std::string tmp = m_root.filePath("tmp").toStdString() + "/";
    // Turns a pattern into a full path. With the remote base in use, "RTESTS/" becomes the remote
    // folder followed by "DMOXMGMT/TESTS/", while "rDMOXRES/" goes directly under the remote
    // folder.
    auto expand = [&](const char* pattern, bool remote) -> std::string {
        const std::string p = pattern;
        if (p.empty()) return "";
        const std::string rest = p.substr(1);
        switch (p[0]) {
            case 'P':
                return m_program + rest;
            case 'M':
                return m_program + "DMOXMGMT/" + rest;
            case 'R':
                return (remote ? m_remote : m_program) + "DMOXMGMT/" + rest;
            case 'r':
                return (remote ? m_remote : m_program) + rest;
            case 'T':
                return tmp + rest;
        }
        // Matches no real path, so a row with an unknown letter fails its comparison.
        return "?";
    };
    for (bool remote : {false, true}) {
        ManagementBasePath() = remote ? m_remote : "";
        for (const KindCase& c : kKindCases) {
            // The path starts non-empty so that the rows expecting an empty result prove the call
            // clears it.
            std::string path = "left over";
            GetDirectoryPath(path, c.kind);
            EXPECT_EQ(path, expand(remote ? c.remote : c.local, remote))
                << "kind " << c.kind << (remote ? " remote" : " local");
        }
    }
}

TEST_F(DataFoldersTest, TheManagementBaseWorksWithoutATrailingSlash) {
    // Drops the final slash; the expected path still has exactly one between base and folder.
    ManagementBasePath() = m_remote.substr(0, m_remote.size() - 1);
    EXPECT_EQ(GetDirectoryPath(kDirManagementData), m_remote + "DMOXMGMT/");
}

TEST_F(DataFoldersTest, AManagementFolderSpeltInAnotherCaseIsUsedAsFound) {
    // Only the management folder is created. CHECKS and ROOM1 do not exist below it, yet their
    // paths are still given.
    ASSERT_TRUE(platform::CreateDirectories(m_remote + "DmoxMgmt"));
    ManagementBasePath() = m_remote;
    EXPECT_EQ(GetDirectoryPath(kDirManagementData), m_remote + "DmoxMgmt/");
    EXPECT_EQ(GetDirectoryPath(kDirChecks), m_remote + "DmoxMgmt/CHECKS/");
    EXPECT_EQ(GetDirectoryPath(kDirCurrentClass), m_remote + "DmoxMgmt/ROOM1/");
    // The exact spelling wins when both are there.
    ASSERT_TRUE(platform::CreateDirectories(m_remote + "DMOXMGMT"));
    // The answer changes as soon as the second folder exists, so an earlier result must not be
    // remembered. This step needs a file system that tells letter case apart.
    EXPECT_EQ(GetDirectoryPath(kDirManagementData), m_remote + "DMOXMGMT/");
}

struct ClassCase {
    int role;
    CurrentClassNames names;
    const char* folder;  // below the management folder
};

// A student or class manager gets a folder named after the class file without its .dxm ending, in
// either letter case; a general manager gets the management folder itself. An empty folder here
// means that same management folder. In "...dxm" the part before the ending is "..", which would
// climb out of it.
const ClassCase kClassCases[] = {
    {kRoleStudent, {"Room One", "class100.dxm"}, "class100/"},
    {kRoleClassManager, {"Room One", "ROOM1.DXM"}, "ROOM1/"},
    {kRoleGeneralManager, {"Room One", "class100.dxm"}, ""},
    // The General records, however they are named, and a class that is named "General".
    {kRoleStudent, {"GENERAL", "", true}, "GENERAL/"},
    {kRoleStudent, {"Anything", "class100.dxm", true}, "GENERAL/"},
    {kRoleStudent, {"general", "class105.dxm"}, "class105/"},
    {kRoleStudent, {"GENERAL", "    "}, "GENERAL/"},
    {kRoleStudent, {"Generals", "GENS.dxm"}, "GENS/"},
    // A file name that cannot name a class folder never leads outside the management folder.
    {kRoleStudent, {"GENERAL", "GENERAL.dxm"}, ""},
    {kRoleStudent, {"Room", "...dxm"}, ""},
    {kRoleStudent, {"Room", "a\\b.dxm"}, ""},
    {kRoleStudent, {"Room", "ROOM1.DXR"}, ""},
    {kRoleStudent, {"", ""}, ""},
};

TEST_F(DataFoldersTest, TheClassFolderFollowsTheRoleAndTheClassFile) {
    for (const ClassCase& c : kClassCases) {
        UserRole() = c.role;
        m_class = c.names;
        EXPECT_EQ(GetDirectoryPath(kDirCurrentClass), m_program + "DMOXMGMT/" + c.folder)
            << c.names.name << " " << c.names.fileName << " role " << c.role;
    }
    // With no lookup installed there is no class to name a folder, so the path stops at the
    // management folder.
    SetCurrentClassLookup(nullptr);
    UserRole() = kRoleStudent;
    EXPECT_EQ(GetDirectoryPath(kDirCurrentClass), m_program + "DMOXMGMT/") << "no class";
}

struct HoldingCase {
    int kind;
    const char* file;
    const char* folder;  // below the program folder; "" for an empty path
};

// Help movies are looked for in DMOXMOV2 and then in DMOXMOV1, so Shared.mov gives the former and
// Logo.mov the latter. A movie missing from both gives an empty path, whereas a missing help page
// or essential movie still gives its usual folder.
const HoldingCase kHoldingCases[] = {
    {kDirHelp, "IGeneral.htm", "DMOXHTM/"},
    {kDirHelp, "Missing.htm", "DMOXHTM/"},
    {kDirHelp, "Remote.htm", "DMOXHTM/"},
    {kDirEssentialMovies, "Logo.mov", "DMOXMOV1/"},
    {kDirEssentialMovies, "Missing.mov", "DMOXMOV1/"},
    {kDirHelpMovies, "Lesson1.mov", "DMOXMOV2/"},
    {kDirHelpMovies, "Shared.mov", "DMOXMOV2/"},
    {kDirHelpMovies, "Logo.mov", "DMOXMOV1/"},
    {kDirHelpMovies, "Missing.mov", ""},
};

TEST_F(DataFoldersTest, HelpAndMovieFoldersAreNeverTakenFromTheManagementBase) {
    ManagementBasePath() = m_remote;
    for (const HoldingCase& c : kHoldingCases) {
        // An empty folder stands for an empty path, not for the program folder alone.
        const std::string expected = *c.folder ? m_program + c.folder : "";
        EXPECT_EQ(GetDirectoryPath(c.kind, c.file), expected) << c.kind << " " << c.file;
    }
}

TEST_F(DataFoldersTest, FoldersAndFilesCopiedInOtherLetterCaseAreFound) {
    ASSERT_TRUE(platform::RenameFile(m_program + "DMOXHTM", m_program + "dmoxhtm"));
    EXPECT_EQ(GetDirectoryPath(kDirHelp, "IGENERAL.HTM"), m_program + "dmoxhtm/");
    // A help movie that is not found gives an empty path, so this result shows that the file
    // itself was matched despite its different case.
    EXPECT_EQ(GetDirectoryPath(kDirHelpMovies, "lesson1.MOV"), m_program + "DMOXMOV2/");
}

}  // namespace
}  // namespace shell
