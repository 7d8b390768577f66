// The main() of every Qt test binary: a display-free platform by default, a fresh program
// folder, the application object, and a user who answers nothing and never makes a test wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "platform/ui/keys.h"
#include "platform/ui/testing/fake_wait_clock.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/wait.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QTemporaryDir> home;
    if (qEnvironmentVariableIsEmpty("DRAVIMOX_HOME")) {
        home.emplace(QDir::tempPath() + QStringLiteral("/dravimox-home-XXXXXX"));
        if (!home->isValid()) {
            std::fprintf(stderr, "cannot make a temporary program folder\n");
            return 1;
        }
        qputenv("DRAVIMOX_HOME", QFile::encodeName(home->path()));
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::InstallKeyStateTable();
    // A modal that a test does not answer itself fails that test instead of blocking it.
    platform::testing::ModalScript unanswered;
    platform::SetWaitClock(&platform::testing::TestWaitClock());
    const int result = RUN_ALL_TESTS();
    platform::SetWaitClock(nullptr);
    return result;
}
