/*
 * Checks where the program looks for its own, temporary and runtime folders, and what it reports
 * about the system. Most tests steer the functions through ScopedEnv, then compare the path
 * returned or the mode found on disk. The per-user temporary folder gets the closest look: it must
 * be a real folder, owned by the user and closed to others, and it is also the fallback for the
 * runtime folder.
 */
#include "platform/core/system_info.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::ScopedEnv;
using testing::ScratchFolder;

// lstat does not follow links, so a link shows up as a link and fails S_ISDIR. A missing path
// gives 0, which fails it as well.
mode_t ModeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

TEST(SystemInfoTest, ProgramFolderIsDravimoxHomeElseTheExecutablesFolder) {
    {
        ScopedEnv home("DRAVIMOX_HOME", "/srv/dravimox/");
        // The trailing slash is removed, so JoinPath and plain comparisons see one spelling.
        EXPECT_EQ(ProgramFolder(), "/srv/dravimox");
    }
    ScopedEnv home("DRAVIMOX_HOME", nullptr);
    EXPECT_TRUE(FileExists(JoinPath(ProgramFolder(), program_invocation_short_name)));
}

TEST(SystemInfoTest, TempFolderIsTmpdirElseTmp) {
    {
        ScopedEnv tmp("TMPDIR", "/var/tmp/");
        EXPECT_EQ(TempFolder(), "/var/tmp");
    }
    ScopedEnv tmp("TMPDIR", nullptr);
    EXPECT_EQ(TempFolder(), "/tmp");
}

TEST(SystemInfoTest, UserTempFolderIsPrivate) {
    ScratchFolder tmp;
    ScopedEnv env("TMPDIR", tmp.Path().c_str());
    std::string folder = UserTempFolder();
    EXPECT_EQ(folder, tmp / ("dravimox-" + std::to_string(UserId())));
    EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);

    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);  // opened up by someone: closed again
    EXPECT_EQ(UserTempFolder(), folder);
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);
}

TEST(SystemInfoTest, UserTempFolderRefusesALinkInItsPlace) {
    ScratchFolder tmp;
    ScopedEnv env("TMPDIR", tmp.Path().c_str());
    std::string planted = tmp / ("dravimox-" + std::to_string(UserId()));
    ASSERT_TRUE(CreateDirectory(tmp / "elsewhere"));
    // The link leads to a real folder, so a check that follows links would accept it.
    ASSERT_EQ(::symlink((tmp / "elsewhere").c_str(), planted.c_str()), 0);

    std::string folder = UserTempFolder();
    EXPECT_NE(folder, planted);
    // The replacement takes the usual name plus a dash and some ending. rfind with start 0 can
    // match only at the beginning, so it serves as a prefix test.
    EXPECT_EQ(folder.rfind(planted + "-", 0), 0u) << folder;
    EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
    EXPECT_EQ(ModeOf(folder) & 0777, 0700u);
    EXPECT_EQ(UserTempFolder(), folder);  // the same replacement every time
}

TEST(SystemInfoTest, UserTempFolderRefusesSomeoneElsesFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a folder of another user needs root";
    ScratchFolder tmp;
    ScopedEnv env("TMPDIR", tmp.Path().c_str());
    std::string taken = tmp / ("dravimox-" + std::to_string(UserId()));
    ASSERT_TRUE(CreateDirectory(taken));
    // Gives the folder to a user other than root, who runs this test, so its ownership is the only
    // thing wrong with it.
    ASSERT_EQ(::chown(taken.c_str(), 65534, 65534), 0);
    std::string folder = UserTempFolder();
    EXPECT_NE(folder, taken);
    EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
}

TEST(SystemInfoTest, RuntimeFolderIsXdgRuntimeDirWhenUsable) {
    ScratchFolder tmp;
    ScopedEnv tmpdir("TMPDIR", tmp.Path().c_str());
    ASSERT_TRUE(CreateDirectory(tmp / "run"));
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", (tmp / "run").c_str());
        EXPECT_EQ(UserRuntimeFolder(), tmp / "run");
    }
    ASSERT_EQ(::symlink((tmp / "run").c_str(), (tmp / "link").c_str()), 0);
    // A link is refused even though it leads to the usable "run" folder. A relative path would
    // depend on the current folder, and an empty value counts as unset.
    const std::string kUnusable[] = {tmp / "link", tmp / "missing", "relative", ""};
    for (const std::string& value : kUnusable) {
        // TMPDIR still points at the scratch folder, so both calls settle on the same private
        // folder there.
        ScopedEnv runtime("XDG_RUNTIME_DIR", value.c_str());
        EXPECT_EQ(UserRuntimeFolder(), UserTempFolder()) << value;
    }
}

TEST(SystemInfoTest, SystemVersionLineNamesKernelAndMachine) {
    struct utsname names;
    ASSERT_EQ(::uname(&names), 0);
    std::string expectedStart = std::string(names.sysname) + " " + names.release + " (";
    std::string line = SystemVersionLine();
    // The line reads system name, release, something in parentheses, then the machine. Only the
    // start and the end are compared, so the text in parentheses is left open.
    EXPECT_EQ(line.rfind(expectedStart, 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(std::string(") ") + names.machine)) << line;
    EXPECT_FALSE(ComputerName().empty());
    EXPECT_FALSE(UserName().empty());
}

TEST(SystemInfoTest, EnvValueIsEmptyWhenUnset) {
    ScopedEnv set("DRAVIMOX_TEST_VALUE", "x=1");
    EXPECT_EQ(EnvValue("DRAVIMOX_TEST_VALUE"), "x=1");
    ScopedEnv unset("DRAVIMOX_TEST_VALUE", nullptr);
    EXPECT_EQ(EnvValue("DRAVIMOX_TEST_VALUE"), "");
}

}  // namespace
}  // namespace platform
