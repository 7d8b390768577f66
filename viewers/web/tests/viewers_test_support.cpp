/*
 * Sets up the private environment of a test run, plays the part of a running copy, drives child
 * programs and writes test files. Programs started through ProgramRun inherit the environment set
 * in RunViewerTests, so they look for sockets in the same temporary folder as the test.
 */
#include "viewers/web/tests/viewers_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "viewers/web/companion_channel.h"

namespace viewers {

int RunViewerTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // RUN_ALL_TESTS returns 0 or 1, so 2 marks a run that never began.
    if (!home.isValid()) return 2;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "DRAVIMOX_HOME"}) {
        qputenv(name, home.path().toLocal8Bit());
    }
    // Created after the variables are set, because Qt picks its platform here.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

bool AsksRunningCopyForward(const QString& windowClass, const std::function<void()>& start) {
    CompanionServer running(windowClass);
    // If the place is already taken, start is not called at all.
    if (running.Claim() != CompanionServer::Start::kFirst) return false;
    QSignalSpy raised(&running, &CompanionServer::raiseRequested);
    start();
    // The request may already have arrived during start(), and wait() alone would only notice a
    // later one.
    return !raised.isEmpty() || raised.wait(kEventWaitMs);
}

ProgramRun::ProgramRun(const QString& program, const QStringList& arguments) {
    // Error output is merged in, so Output() shows it too.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
}

ProgramRun::~ProgramRun() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.kill();
    m_process.waitForFinished(kEventWaitMs);
}

bool ProgramRun::WaitForChannel(const QString& windowClass) {
    return m_process.waitForStarted(kEventWaitMs) &&
           QTest::qWaitFor([&] { return IsCompanionAnswering(windowClass, 100); }, kEventWaitMs);
}

int ProgramRun::WaitForEnd() {
    if (!m_process.waitForFinished(kEventWaitMs) ||
        m_process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return m_process.exitCode();
}

// Reading empties the buffer, so a second call returns only what was written since.
std::string ProgramRun::Output() { return m_process.readAll().toStdString(); }

QString WriteTestFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return {};
    return path;
}

}  // namespace viewers
