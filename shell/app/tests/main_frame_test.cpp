/*
 * Checks a main frame built inside the test process: the size it takes from the screen, its
 * startup menu, the first screen its view shows and its reaction to the program becoming active.
 * Most tests make a frame and call Create before they look at anything. DRAVIMOX_SCREEN stands in
 * for the real screen size and is set before the frame is made. Menus are registered before the
 * view is given one or makes its first screen.
 */
#include "shell/app/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/window.h"
#include "resources/ids/commands.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/tvc_screen.h"

namespace shell {
namespace {

using testing::ScopedEnv;

// The rows sit on both sides of the border at 800: 801 gives a frame 808 wide at x 0, 800 gives
// 796 at x 2, and 799 drops to 636. The height stays 620 here because only the width is passed in.
TEST(MainFrameTest, FrameSizeFollowsTheScreenWidth) {
    const struct {
        int screenWidth;
        FrameGeometry geometry;
    } kCases[] = {
        {1280, {0, 0, 808, 620}}, {1024, {0, 0, 808, 620}}, {801, {0, 0, 808, 620}},
        {800, {2, 0, 796, 620}},  {799, {2, 0, 636, 620}},  {640, {2, 0, 636, 620}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FrameGeometryFor(c.screenWidth), c.geometry) << c.screenWidth;
}

// The height is cut to the screen's: 1024x768 leaves room for 620, while 1024x600 gives 808x600.
TEST(MainFrameTest, TheFrameTakesItsFixedSizeFromTheScreenAndFitsItsArea) {
    const struct {
        const char* screen;
        QSize size;
    } kCases[] = {{"1024x768", {808, 620}},
                  {"1024x600", {808, 600}},
                  {"800x600", {796, 600}},
                  {"640x480", {636, 480}}};
    for (const auto& c : kCases) {
        ScopedEnv screen("DRAVIMOX_SCREEN", c.screen);
        CMainFrameSDI frame;
        frame.Create();
        EXPECT_EQ(frame.size(), c.size) << c.screen;
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(frame.minimumSize(), c.size) << c.screen;
        EXPECT_EQ(frame.maximumSize(), c.size) << c.screen;
        EXPECT_EQ(FrameFixedSize(), c.size);
    }
}

TEST(MainFrameTest, ThePrintPreviewFlagLetsTheFrameBeResized) {
    ScopedEnv screen("DRAVIMOX_SCREEN", "1024x768");
    CMainFrameSDI frame;
    frame.Create();
    // The flag lives outside the frame and is reached by reference, so it must be false again
    // before the test ends. ApplyResizeRule follows each change to bring the frame in line with
    // it.
    AllowFrameResize() = true;
    frame.ApplyResizeRule();
    frame.resize(900, 700);
    EXPECT_EQ(frame.size(), QSize(900, 700));
    AllowFrameResize() = false;
    frame.ApplyResizeRule();
    EXPECT_EQ(frame.size(), QSize(808, 620));
}

TEST(MainFrameTest, TheStartupMenuShowsItsItemsAndGreysThoseNothingHandles) {
    resources::RegisterShellMenus();
    CMainFrameSDI frame;
    frame.Create();
    frame.View()->SetFrameMenu(kMenuStartup);
    frame.show();
    ASSERT_TRUE(frame.MenuBar()->isVisible());
    QStringList popups;
    for (QAction* action : frame.MenuBar()->actions()) popups << action->text();
    EXPECT_EQ(popups, (QStringList{"&File", "&Edit", "&Help"}));

    QMenu* file = frame.MenuBar()->actions()[0]->menu();
    QMenu* help = frame.MenuBar()->actions()[2]->menu();
    // The signal stands in for the user opening the popup; the items' enabled states are read
    // after it.
    emit file->aboutToShow();
    emit help->aboutToShow();
    // Finds an item by the command id in its action's data, so the wording of the menu does not
    // matter; a missing item gives nullptr.
    auto item = [](QMenu* menu, int command) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() == command) return action;
        }
        return nullptr;
    };
    ASSERT_NE(item(file, kCmdAppExit), nullptr);
    EXPECT_TRUE(item(file, kCmdAppExit)->isEnabled());
    EXPECT_FALSE(item(file, kCmdFileNew)->isEnabled()) << "New is for the student choice";
    EXPECT_FALSE(item(help, kCmdAppAbout)->isEnabled()) << "the application binds About";
}

TEST(MainFrameTest, TheStartupNewButtonCommandEndsQuietlyAtTheFrame) {
    CMainFrameSDI frame;
    frame.Create();
    EXPECT_TRUE(platform::SendCommand(frame.View(), kCmdStartupNewButton));
    // File > New is the view's; without a record or the record dialogs it does nothing.
    EXPECT_TRUE(platform::SendCommand(frame.View(), kCmdFileNew));
}

TEST(MainFrameTest, TheViewShowsTheBlankFirstScreenCentred) {
    ScopedEnv screen("DRAVIMOX_SCREEN", "1024x768");
    resources::RegisterShellMenus();
    CMainFrameSDI frame;
    frame.Create();
    frame.show();
    // Called by hand here; the current screen is read only afterwards.
    frame.View()->OnInitialUpdate();
    platform::Window* first = frame.View()->CurrentScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frame.View()->CurrentScreenId(), 5105);
    EXPECT_EQ(first->ControlId(), 5105);
    EXPECT_EQ(first->objectName(), "Startup");
    EXPECT_EQ(first->size(), QSize(518, 396));
    EXPECT_EQ(first->geometry().center(), frame.View()->rect().center());
    EXPECT_EQ(frame.View()->FrameMenuId(), kMenuStartup);
    // A refused screen id gives false and leaves the current screen in place.
    EXPECT_FALSE(frame.View()->CreateScreen(5119)) << "the view has no other screen yet";
    EXPECT_EQ(frame.View()->CurrentScreenId(), 5105);
}

TEST(MainFrameTest, BecomingTheActiveProgramAsksTheHelpViewerToClose) {
    CMainFrameSDI frame;
    int closeRequests = 0;
    // The closer is replaced by a counter before Create, so the test needs no running viewer.
    frame.SetHelpViewerCloser([&] { ++closeRequests; });
    frame.Create();
    frame.show();
    // Showing the frame may make the program active on its own; that change is counted only
    // once the event loop runs, which it does not below.
    closeRequests = 0;
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(closeRequests, 0) << "switching to another program leaves the viewer open";
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(closeRequests, 1);
    emit qApp->applicationStateChanged(Qt::ApplicationHidden);
    EXPECT_EQ(closeRequests, 1);
}

}  // namespace
}  // namespace shell
