// The main frame on a real X display (started by on_display.sh), with a window manager or
// without one: after start-up it lies inside the screen's available area, maximised on a
// screen of at most 800 x 600, and it still fits once restored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/app/dravimox_app.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"

namespace shell {
namespace {

using testing::FakeMediaBackend;
using testing::ProgramFolder;

// The bound of every wait for the window manager: it only ends a test that has failed.
constexpr int kSettleWaitMs = 120'000;

std::string Describe(const QWidget& frame, const QRect& area) {
    std::ostringstream text;
    const QRect f = frame.frameGeometry();
    const QRect g = frame.geometry();
    text << "area " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height()
         << "; frame " << f.x() << "," << f.y() << " " << f.width() << "x" << f.height()
         << "; client " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height()
         << (frame.isMaximized() ? " maximised" : "");
    return text.str();
}

// A grab of the whole display for a person to look at, when DRAVIMOX_GRAB_DIR names a folder.
void SaveGrab(QWidget& frame, const char* name) {
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (folder.isEmpty()) return;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.repaint();
    const QString screen = QString::number(QGuiApplication::primaryScreen()->size().width()) + "x" +
                           QString::number(QGuiApplication::primaryScreen()->size().height());
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(
        QString("frame-%1-%2-%3.png").arg(screen, qEnvironmentVariable("DRAVIMOX_TEST_WM"), name)));
}

TEST(FrameOnDisplayTest, TheFrameFitsTheAvailableAreaMaximisedAndRestored) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through on_display.sh";
    const bool managed = qEnvironmentVariable("DRAVIMOX_TEST_WM") == "openbox";
    testing::ResetProgramState();
    ProgramFolder folder;
    // Not a first run: start-up goes straight to the frame.
    std::filesystem::create_directories(folder.ManagementFolder());
    for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"}) {
        std::ofstream(folder.ManagementFolder() + name);
    }
    FakeMediaBackend media;
    CDravimoxApp app({}, &media);
    ASSERT_EQ(app.InitInstance(), 1);
    CMainFrameSDI& frame = *app.MainFrame();
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect area = screen.availableGeometry();
    const bool small = screen.size().width() <= 800 && screen.size().height() <= 600;
    // The window manager has drawn its title bar once the frame is taller than its client,
    // and the borders of a window that is not maximised once it is wider too.
    const auto decorated = [&](bool borders) {
        const QSize decorations = frame.frameGeometry().size() - frame.size();
        return !managed || (decorations.height() > 0 && (!borders || decorations.width() > 0));
    };
    const auto fits = [&](bool borders) {
        return decorated(borders) && area.contains(frame.frameGeometry());
    };

    if (small) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return fits(false) && frame.isMaximized() && frame.frameGeometry() == area; },
            kSettleWaitMs))
            << Describe(frame, area);
        SaveGrab(frame, "maximised");
        frame.showNormal();
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return fits(true) && !frame.isMaximized() && frame.size() == FrameFixedSize(); },
        kSettleWaitMs))
        << Describe(frame, area);
    EXPECT_EQ(frame.minimumSize(), FrameFixedSize());
    EXPECT_EQ(frame.maximumSize(), FrameFixedSize());
    SaveGrab(frame, "normal");
    app.ExitInstance();
}

}  // namespace
}  // namespace shell
