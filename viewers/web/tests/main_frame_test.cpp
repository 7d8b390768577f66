/*
 * Builds CMainFrame windows from hand-made switch values and a favourites folder, then compares
 * tool bar, menus, shortcuts and text sizes with exact expected lists and numbers. Each test makes
 * its own frames, so a toggled bar or a changed text size does not carry over to the next test.
 * Commands are driven either through their QAction, as a menu click would, or straight through
 * OnCommand. Tests that ask about visibility call show() first, because Qt reports the children of
 * a hidden window as not visible.
 */
#include "viewers/web/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include "viewers/web/mfcie_view.h"
#include "viewers/web/tests/viewers_test_support.h"

namespace pagora {
namespace {

// A separator has an empty iconText, so the lists expected by the callers also prove that no
// separator stands between the buttons.
QStringList ButtonTexts(QToolBar* toolBar) {
    QStringList texts;
    for (QAction* action : toolBar->actions()) texts << action->iconText();
    return texts;
}

// Separators come back as "-", which makes the grouping of a menu part of the comparison.
QStringList Titles(const QList<QAction*>& actions) {
    QStringList titles;
    for (QAction* action : actions) titles << (action->isSeparator() ? "-" : action->text());
    return titles;
}

// The other fields keep the defaults of CPagoraCommandLineInfo.
CPagoraCommandLineInfo Switches(int addressBox, int homeButton) {
    CPagoraCommandLineInfo info;
    info.addressBox = addressBox;
    info.homeButton = homeButton;
    return info;
}

TEST(MainFrameTest, ToolbarHasHomeOnlyWithItsSwitch) {
    CMainFrame plain(Switches(0, 0), QString());
    EXPECT_EQ(ButtonTexts(plain.ToolBar()),
              QStringList({"Back", "Forward", "Stop", "Refresh", "Print"}));
    CMainFrame withHome(Switches(0, 1), QString());
    EXPECT_EQ(ButtonTexts(withHome.ToolBar()),
              QStringList({"Back", "Forward", "Stop", "Refresh", "Home", "Print"}));
}

TEST(MainFrameTest, AddressBandKeepsItsLabelAndShowsTheBoxOnlyWithItsSwitch) {
    for (int addressBox : {0, 1}) {
        SCOPED_TRACE(addressBox);
        CMainFrame frame(Switches(addressBox, 0), QString());
        frame.show();
        EXPECT_TRUE(frame.AddressBand()->isVisible());
        // The count is two for both switch values: without the switch the box is hidden but keeps
        // its place in the band.
        EXPECT_EQ(Titles(frame.AddressBand()->actions()).size(), 2);
        EXPECT_EQ(frame.AddressBox()->isVisible(), addressBox == 1);
        EXPECT_EQ(frame.AddressBox()->property("controlId").toInt(), kAddressBoxId);
    }
}

TEST(MainFrameTest, MenusCarryTheCommands) {
    CMainFrame frame(Switches(0, 0), QString());
    QList<QAction*> top = frame.menuBar()->actions();
    // Stops the test here on a wrong count, because top[3] is indexed below.
    ASSERT_EQ(top.size(), 5);
    EXPECT_EQ(Titles(top[0]->menu()->actions()),
              QStringList({"&Open...\tCtrl+O", "-", "&Print...\tCtrl+P", "-", "&Close"}));
    EXPECT_EQ(Titles(top[2]->menu()->actions()),
              QStringList({"&Back\tAlt+Left Arrow", "&Forward\tAlt+Right Arrow", "-", "&Start Page",
                           "Search the &Web"}));
    EXPECT_EQ(top[3]->menu(), frame.FavoritesMenu());
    struct Shortcut {
        int command;
        const char* keys;
    };
    for (Shortcut s : {Shortcut{kCmdOpen, "Ctrl+O"}, Shortcut{kCmdPrint, "Ctrl+P"},
                       Shortcut{kCmdStop, "Esc"}, Shortcut{kCmdRefresh, "F5"},
                       Shortcut{kCmdBack, "Alt+Left"}, Shortcut{kCmdForward, "Alt+Right"}}) {
        // The text after the tab in a menu title is only a label ("Alt+Left Arrow"), so the real
        // key sequence, "Alt+Left", is checked separately.
        EXPECT_EQ(frame.CommandAction(s.command)->shortcut().toString().toStdString(), s.keys);
    }
}

TEST(MainFrameTest, FavoritesMenuIsBuiltFromTheFolder) {
    QTemporaryDir favorites;
    viewers::WriteTestFile(favorites.filePath("Help.url"), "[InternetShortcut]\nURL=file:///h\n");
    viewers::WriteTestFile(favorites.filePath("Tools/Web.url"),
                           "[InternetShortcut]\nURL=http://w/\n");
    CMainFrame frame(Switches(0, 0), favorites.path());
    // The subfolder comes before the file, although "Help" sorts before "Tools".
    EXPECT_EQ(Titles(frame.FavoritesMenu()->actions()), QStringList({"Tools", "Help"}));
    // The addresses do not follow the menu order: the folder's own shortcut comes first, then the
    // one inside Tools.
    EXPECT_EQ(frame.FavoriteAddresses(), QStringList({"file:///h", "http://w/"}));

    // A favourites path that does not exist gives an empty menu, not a failed start.
    CMainFrame none(Switches(0, 0), favorites.filePath("missing"));
    EXPECT_TRUE(none.FavoritesMenu()->isEmpty());
}

TEST(MainFrameTest, BarsToggleFromTheViewMenu) {
    CMainFrame frame(Switches(0, 0), QString());
    frame.show();
    frame.CommandAction(kCmdToolbar)->trigger();
    EXPECT_FALSE(frame.ToolBar()->isVisible());
    EXPECT_FALSE(frame.CommandAction(kCmdToolbar)->isChecked());
    frame.CommandAction(kCmdStatusBar)->trigger();
    EXPECT_FALSE(frame.statusBar()->isVisible());
    // The second trigger must bring back both the bar and its check mark, so the two stay in step
    // in each direction.
    frame.CommandAction(kCmdToolbar)->trigger();
    EXPECT_TRUE(frame.ToolBar()->isVisible());
    EXPECT_TRUE(frame.CommandAction(kCmdToolbar)->isChecked());
}

TEST(MainFrameTest, FontCommandsSetTheTextSize) {
    CMainFrame frame(Switches(0, 0), QString());
    struct Case {
        int command;
        int size;
    };
    // Sizes run from 0 (smallest) to 4 (largest). From the second case on, each size differs from
    // the one before, so a command that did nothing would be noticed.
    for (Case c : {Case{kCmdLargest, 4}, Case{kCmdLarge, 3}, Case{kCmdSmall, 1},
                   Case{kCmdSmallest, 0}, Case{kCmdMedium, 2}}) {
        frame.CommandAction(c.command)->trigger();
        EXPECT_EQ(frame.View()->TextSize(), c.size);
    }
    // The text size takes effect through the view's zoom factor: size 4 must enlarge the page and
    // size 0 must shrink it.
    frame.OnCommand(kCmdLargest);
    EXPECT_GT(frame.View()->zoomFactor(), 1.0);
    frame.OnCommand(kCmdSmallest);
    EXPECT_LT(frame.View()->zoomFactor(), 1.0);
}

TEST(MainFrameTest, AboutAndOpenGoThroughThePrompts) {
    // Declared before the frame, so the prompts outlive it. Its fileToOpen is left empty, which
    // the Open command takes as a cancelled dialog.
    viewers::ScriptedPrompts prompts;
    CMainFrame frame(Switches(0, 0), QString());
    frame.OnCommand(kCmdAbout);
    frame.OnCommand(kCmdOpen);  // cancelled: nothing happens
    EXPECT_EQ(prompts.messages, QStringList({"About Pagora"}));
    ASSERT_EQ(prompts.filters.size(), 1);
    EXPECT_TRUE(prompts.filters[0].startsWith("HTML Files (*.htm *.html);;"));
}

}  // namespace
}  // namespace pagora
