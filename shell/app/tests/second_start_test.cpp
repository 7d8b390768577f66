// The real program, started twice on one program folder: the second start ends at once
// without a window while the first keeps running.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "shell/app/tests/app_test_support.h"

namespace shell {
namespace {

using testing::ProgramFolder;

// The environment the folder set up (program, log and runtime folders) goes to the program.
void Start(QProcess& process) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DRAVIMOX_SPEECH_ENGINE"), QStringLiteral("4"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(DRAVIMOX_PROGRAM), {});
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

TEST(SecondStartTest, ASecondStartEndsAtOnceWhileTheFirstRuns) {
    ProgramFolder folder;
    // Not a first run: the first start goes straight to its main window.
    std::filesystem::create_directories(folder.ManagementFolder());
    for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"}) {
        std::ofstream(folder.ManagementFolder() + name);
    }
    QProcess first;
    Start(first);
    ASSERT_TRUE(first.waitForStarted(10'000));
    ASSERT_TRUE(WaitForLogLine(folder, "Initialization Completed", 60'000)) << folder.LogText();

    QProcess second;
    Start(second);
    ASSERT_TRUE(second.waitForStarted(10'000));
    EXPECT_TRUE(second.waitForFinished(30'000)) << "the second start ends by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitForLogLine(folder, "Exiting due to initialization failure", 1'000));
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy keeps running";

    first.terminate();
    if (!first.waitForFinished(10'000)) first.kill();
}

}  // namespace
}  // namespace shell
