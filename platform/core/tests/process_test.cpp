/*
 * Covers splitting a command line, starting detached programs and handing a document to the
 * desktop's opener. Detached programs cannot be waited for, so the tests watch for a file that the
 * program leaves behind and then read it. The opener tests put a script named xdg-open first on
 * PATH, which records its arguments instead of opening anything.
 */
#include "platform/core/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::ReadTextFile;
using testing::ScopedEnv;
using testing::ScratchFolder;
using testing::WriteTextFile;

// getenv returns null for an unset variable, and building a string from null is undefined, hence
// the fallback.
std::string EnvValueOr(const char* name, const char* fallback) {
    const char* value = ::getenv(name);
    return value ? value : fallback;
}

// Waits (briefly) for a detached program to leave its mark.
bool AppearsSoon(const std::string& path) {
    // 1000 rounds of 10 ms give up after about ten seconds; a quick program costs only a round or
    // two.
    for (int i = 0; i < 1000; ++i) {
        if (FileExists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ProcessTest, ParseCommandLineTellsSwitchesFromParameters) {
    struct Case {
        std::vector<std::string> arguments;
        std::string switches;
        std::vector<std::string> parameters;
    };
    // A dash may carry several letters, a slash only one, because a longer word after a slash may
    // be a path: "/ww" and "/home/x" stay parameters. A lone "-" vanishes, while "/", "/1" and an
    // empty argument are kept as parameters.
    const Case kCases[] = {
        {{"/w", "/home/a.htm"}, "w", {"/home/a.htm"}},
        {{"-ah"}, "ah", {}},
        {{"/ww"}, "", {"/ww"}},
        {{"/W", "-x", "movie.mov"}, "Wx", {"movie.mov"}},
        {{"-"}, "", {}},
        {{"/"}, "", {"/"}},
        {{"/1"}, "", {"/1"}},
        {{"/home/x"}, "", {"/home/x"}},
        {{""}, "", {""}},
    };
    for (const Case& c : kCases) {
        CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.switches, c.switches) << c.arguments[0];
        EXPECT_EQ(line.parameters, c.parameters) << c.arguments[0];
    }
    CommandLine line = ParseCommandLine({"/W"});
    // The stored switches keep their case, but the lookup ignores it.
    EXPECT_TRUE(line.HasSwitch('w'));
    EXPECT_TRUE(line.HasSwitch('W'));
    EXPECT_FALSE(line.HasSwitch('h'));
}

TEST(ProcessTest, StartDetachedPassesArgumentsUntouchedAndLeavesNoChild) {
    ScratchFolder folder;
    // Characters a shell would act on stay part of the one argument.
    std::string name = folder / "a b;$(touch x)|'q'.txt";
    ASSERT_TRUE(StartDetached("touch", {name}));
    EXPECT_TRUE(AppearsSoon(name));
    EXPECT_FALSE(FileExists(folder / "x"));
    // The starter was reaped and the program is not our child.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(ProcessTest, StartDetachedReportsAProgramThatCannotStartWithItsSystemCode) {
    ScratchFolder folder;
    // Written without an execute bit, so the file is found but may not be run, which must give a
    // different code from a missing one.
    std::string notRunnable = folder / "not-runnable";
    WriteTextFile(notRunnable, "#!/bin/sh\n");
    int code = -1;
    EXPECT_FALSE(StartDetached(folder / "no-such-program", {}, &code));
    EXPECT_EQ(code, kErrorFileNotFound);
    EXPECT_FALSE(StartDetached(notRunnable, {}, &code));
    EXPECT_EQ(code, kErrorAccessDenied);
    EXPECT_FALSE(StartDetached("", {}, &code));
    EXPECT_EQ(code, kErrorFileNotFound);
    EXPECT_TRUE(StartDetached("true", {}, &code));
    // The code still held the file-not-found value, so the 0 shows that success writes it as well.
    EXPECT_EQ(code, 0);
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

class OpenInDefaultProgramTest : public ::testing::Test {
  protected:
    // A stand-in opener on PATH that writes down the arguments it got, one per line.
    void SetUp() override {
        std::string opener = m_folder / "xdg-open";
        // The script writes to a temporary name and renames it at the end, so AppearsSoon cannot
        // see a half-written list.
        WriteTextFile(
            opener,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
        ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
        m_args = opener + ".args";
    }
    ScratchFolder m_folder;
    // Needs m_folder to be declared earlier, as members are initialised in that order. The old
    // PATH stays behind the folder because the script itself needs mv.
    ScopedEnv m_path{"PATH", (m_folder.Path() + ":" + EnvValueOr("PATH", "/usr/bin:/bin")).c_str()};
    std::string m_args;
};

TEST_F(OpenInDefaultProgramTest, OpensWithTheArgumentAsGiven) {
    ASSERT_TRUE(OpenInDefaultProgram("/home/x/help page;rm -rf.htm"));
    ASSERT_TRUE(AppearsSoon(m_args));
    EXPECT_EQ(ReadTextFile(m_args), "/home/x/help page;rm -rf.htm\n");
}

TEST_F(OpenInDefaultProgramTest, RefusesWhatWouldBeAnOption) {
    // A leading dash would be read by the opener as an option, not as something to open.
    EXPECT_FALSE(OpenInDefaultProgram("--manual"));
    EXPECT_FALSE(OpenInDefaultProgram(""));
    ASSERT_TRUE(OpenInDefaultProgram("https://example.org/"));  // the opener still works
    ASSERT_TRUE(AppearsSoon(m_args));
    EXPECT_EQ(ReadTextFile(m_args), "https://example.org/\n");
}

TEST(ProcessTest, ExecutableFolderHoldsThisProgram) {
    // program_invocation_short_name is glibc's name of the running program without its folder.
    EXPECT_TRUE(FileExists(JoinPath(ExecutableFolder(), program_invocation_short_name)));
}

}  // namespace
}  // namespace platform
