#include "shell/app/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ui/window.h"
#include "resources/ids/commands.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/screens/tvc_screen.h"

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
#include "viewers/web/companion_channel.h"
#include "viewers/web/pagora_client.h"
#endif

namespace shell {
namespace {

using testing::ScopedEnv;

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

TEST(MainFrameTest, TheFrameTakesItsFixedSizeFromTheScreen) {
    const struct {
        const char* screen;
        QSize size;
    } kCases[] = {{"1024x768", {808, 620}}, {"800x600", {796, 620}}, {"640x480", {636, 620}}};
    for (const auto& c : kCases) {
        ScopedEnv screen("DRAVIMOX_SCREEN", c.screen);
        CMainFrameSDI frame;
        frame.Create();
        EXPECT_EQ(frame.size(), c.size) << c.screen;
        EXPECT_EQ(frame.minimumSize(), c.size) << c.screen;
        EXPECT_EQ(frame.maximumSize(), c.size) << c.screen;
        EXPECT_EQ(FrameFixedSize(), c.size);
    }
}

TEST(MainFrameTest, ThePrintPreviewFlagLetsTheFrameBeResized) {
    ScopedEnv screen("DRAVIMOX_SCREEN", "1024x768");
    CMainFrameSDI frame;
    frame.Create();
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
    emit file->aboutToShow();
    emit help->aboutToShow();
    auto item = [](QMenu* menu, int command) -> QAction* {
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() == command) return action;
        }
        return nullptr;
    };
    ASSERT_NE(item(file, kCmdAppExit), nullptr);
    EXPECT_TRUE(item(file, kCmdAppExit)->isEnabled());
    EXPECT_FALSE(item(file, kCmdFileNew)->isEnabled()) << "no window handles New yet";
    EXPECT_FALSE(item(help, kCmdAppAbout)->isEnabled()) << "the application binds About";
}

TEST(MainFrameTest, TheStartupNewButtonCommandEndsQuietlyAtTheFrame) {
    CMainFrameSDI frame;
    frame.Create();
    EXPECT_TRUE(platform::SendCommand(frame.View(), kCmdStartupNewButton));
    EXPECT_FALSE(platform::SendCommand(frame.View(), kCmdFileNew));
}

TEST(MainFrameTest, TheViewShowsTheBlankFirstScreenCentred) {
    ScopedEnv screen("DRAVIMOX_SCREEN", "1024x768");
    resources::RegisterShellMenus();
    CMainFrameSDI frame;
    frame.Create();
    frame.show();
    frame.View()->OnInitialUpdate();
    platform::Window* first = frame.View()->CurrentScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(frame.View()->CurrentScreenId(), 5105);
    EXPECT_EQ(first->ControlId(), 5105);
    EXPECT_EQ(first->objectName(), "Startup");
    EXPECT_EQ(first->size(), QSize(518, 396));
    EXPECT_EQ(first->geometry().center(), frame.View()->rect().center());
    EXPECT_EQ(frame.View()->FrameMenuId(), kMenuStartup);
    EXPECT_FALSE(frame.View()->CreateScreen(5119)) << "the view has no other screen yet";
    EXPECT_EQ(frame.View()->CurrentScreenId(), 5105);
}

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
TEST(MainFrameTest, BecomingTheActiveProgramAsksTheHelpViewerToClose) {
    QTemporaryDir runtime;
    ScopedEnv runtimeFolder("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).toStdString());
    viewers::CompanionServer helpViewer(QString::fromLatin1(viewers::kPagoraWindowClass));
    ASSERT_EQ(helpViewer.Claim(), viewers::CompanionServer::Start::kFirst);
    int closeRequests = 0;
    QObject::connect(&helpViewer, &viewers::CompanionServer::closeRequested,
                     [&] { ++closeRequests; });
    CMainFrameSDI frame;
    frame.Create();
    frame.show();
    QTest::qWait(50);  // showing the frame may itself make the program active
    const int before = closeRequests;

    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    QTest::qWait(50);
    EXPECT_EQ(closeRequests, before) << "switching to another program leaves the viewer open";
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closeRequests == before + 1; }, 5'000));
}
#endif

}  // namespace
}  // namespace shell
