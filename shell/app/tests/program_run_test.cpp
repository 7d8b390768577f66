// The real program, started as a user starts it: twice on one program folder (the second
// start ends at once without a window while the first keeps running), on an empty program
// folder, and with a record that cannot be opened.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "shell/app/tests/app_test_support.h"

namespace shell {
namespace {

using testing::ProgramFolder;

// The bound of every wait for the program: it only ends a test that has already failed.
constexpr int kEndWaitMs = 120'000;

// The environment the folder set up (program, log and runtime folders) goes to the program.
void Start(QProcess& process, const QStringList& arguments = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DRAVIMOX_SPEECH_ENGINE"), QStringLiteral("4"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(DRAVIMOX_PROGRAM), arguments);
}

bool WaitForLogLine(const ProgramFolder& folder, const std::string& line, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (folder.LogText().find("\tlog\t" + line + "\t") != std::string::npos) return true;
        QThread::msleep(50);
    }
    return false;
}

// Not a first run: a start goes straight to its main window.
void WriteSettingsFiles(const ProgramFolder& folder) {
    std::filesystem::create_directories(folder.ManagementFolder());
    for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"}) {
        std::ofstream(folder.ManagementFolder() + name);
    }
}

void Stop(QProcess& process) {
    process.terminate();
    if (!process.waitForFinished(kEndWaitMs)) process.kill();
}

TEST(ProgramRunTest, ASecondStartEndsAtOnceWhileTheFirstRuns) {
    ProgramFolder folder;
    WriteSettingsFiles(folder);
    QProcess first;
    Start(first);
    ASSERT_TRUE(first.waitForStarted(kEndWaitMs));
    ASSERT_TRUE(WaitForLogLine(folder, "Initialization Completed", kEndWaitMs)) << folder.LogText();

    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForStarted(kEndWaitMs));
    EXPECT_TRUE(second.waitForFinished(kEndWaitMs)) << "the second start ends by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitForLogLine(folder, "Exiting due to initialization failure", kEndWaitMs));
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy keeps running";

    Stop(first);
}

TEST(ProgramRunTest, AnEmptyProgramFolderTakesTheShippedMoviesAndKeepsTheDataThere) {
    ProgramFolder folder;
    std::filesystem::remove_all(folder.Path() + "DMOXMOV1");
    ASSERT_TRUE(std::filesystem::is_empty(folder.Path()));
    QProcess program;
    Start(program);
    ASSERT_TRUE(program.waitForStarted(kEndWaitMs));
    // A first run: the program stops at its first-run notice, after the essential files.
    ASSERT_TRUE(WaitForLogLine(folder, "First Time Check: is first time", kEndWaitMs))
        << folder.LogText();
    const std::vector<std::string> messages = folder.LogMessages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Essential Files: present"),
              messages.end());
    EXPECT_TRUE(std::filesystem::is_directory(folder.ManagementFolder()))
        << "the management folder is made in the program folder";
    Stop(program);
}

TEST(ProgramRunTest, AStartThatFailsEndsWithStatusOne) {
    ProgramFolder folder;
    WriteSettingsFiles(folder);
    QProcess program;
    Start(program, {QString::fromStdString(folder.ManagementFolder() + "FILE9999.DX4")});
    ASSERT_TRUE(program.waitForStarted(kEndWaitMs));
    ASSERT_TRUE(program.waitForFinished(kEndWaitMs)) << "start-up ends by itself";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(WaitForLogLine(folder, "Exiting due to initialization failure", kEndWaitMs));
}

}  // namespace
}  // namespace shell
