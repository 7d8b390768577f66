/*
 * Checks that menus and accelerators built from constant tables send command IDs to a target
 * window and reflect the state its handlers report. LoadMenuBar turns the flat entry list into
 * nested QMenus. Opening a popup refreshes its items through the update handlers, with the
 * target's parents also counting as handlers, and choosing an item or pressing its key runs the
 * bound command. ViewWindow records the commands it receives, in order.
 */
#include "platform/ui/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <vector>

#include "platform/ui/window.h"

namespace platform {
namespace {

constexpr int kOpen = 32876;
constexpr int kGrayed = 32878;
constexpr int kChecked = 32890;
constexpr int kDeep = 32891;
constexpr int kSpeak = 32809;
constexpr int kUnhandled = 32803;

// The list is flat: MenuPopup opens a level and MenuEnd closes the innermost open one. The two
// ends in a row close "More" and then "&File". The text after a tab is the shortcut shown beside
// the item.
constexpr MenuEntry kEntries[] = {
    MenuPopup("&File"),
    MenuItem("Open Class...\tCtrl+O", kOpen),
    MenuSeparator(),
    MenuItem("Close Class", kGrayed, kMenuGrayed),
    MenuItem("Log File Errors...", kChecked, kMenuChecked),
    MenuPopup("More"),
    MenuItem("Deep", kDeep),
    MenuEnd(),
    MenuEnd(),
    MenuPopup("&Edit"),
    MenuItem("Speak\tCtrl+T", kSpeak),
    MenuItem("Connect to WWW", kUnhandled),
    MenuEnd(),
};
constexpr MenuResource kMenu{28635, kEntries};

class ViewWindow : public Window {
  public:
    std::vector<int> received;
    ViewWindow() {
        // kUnhandled is left unbound on purpose, so that automatic enabling has a command no
        // window handles.
        for (int id : {kOpen, kGrayed, kChecked, kDeep, kSpeak}) {
            BindCommand(id, [this](const Command& c) { received.push_back(c.id); });
        }
    }
};

QMenu* PopupAt(QMenuBar& bar, int index) { return bar.actions().at(index)->menu(); }

// Finds an item by the command ID in its action data. Separators and submenus are skipped,
// submenus are not searched, and the result is null when nothing matches.
QAction* ItemOf(QMenu* menu, int commandId) {
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && !action->menu() && action->data().toInt() == commandId)
            return action;
    }
    return nullptr;
}

// popup() returns at once, unlike exec(), but still emits aboutToShow, the moment for refreshing
// items. Hiding it straight away keeps the test from leaving an open menu behind.
void Open(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    menu->hide();
}

TEST(MenuTest, BarFollowsTheResource) {
    ViewWindow view;
    QMenuBar bar;
    LoadMenuBar(&bar, kMenu, &view, MenuEnabling::kManual);
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar.actions()[1]->text(), QStringLiteral("&Edit"));
    QMenu* file = PopupAt(bar, 0);
    // Three items, the separator and the "More" submenu, whose own item is not counted.
    ASSERT_EQ(file->actions().size(), 5);
    EXPECT_EQ(file->actions()[0]->text(), QStringLiteral("Open Class...\tCtrl+O"));
    EXPECT_TRUE(file->actions()[1]->isSeparator());
    EXPECT_FALSE(ItemOf(file, kGrayed)->isEnabled()) << "an item grayed in the resource";
    EXPECT_TRUE(ItemOf(file, kChecked)->isChecked());
    EXPECT_FALSE(ItemOf(file, kOpen)->isChecked());
    QMenu* more = file->actions()[4]->menu();
    ASSERT_NE(more, nullptr);
    EXPECT_NE(ItemOf(more, kDeep), nullptr);
}

TEST(MenuTest, ChoosingAnItemSendsItsCommandToTheTarget) {
    ViewWindow view;
    QMenuBar bar;
    LoadMenuBar(&bar, kMenu, &view);
    ItemOf(PopupAt(bar, 0), kOpen)->trigger();
    ItemOf(PopupAt(bar, 0)->actions()[4]->menu(), kDeep)->trigger();
    ItemOf(PopupAt(bar, 1), kSpeak)->trigger();
    EXPECT_EQ(view.received, (std::vector<int>{kOpen, kDeep, kSpeak}));
}

TEST(MenuTest, UpdateHandlersRunBeforeThePopupShows) {
    ViewWindow view;
    bool speechAvailable = false;
    bool logging = false;
    // The handlers capture the flags by reference, so the changes made further down are seen the
    // next time a popup opens.
    view.BindUpdate(kSpeak, [&](CommandState& s) { s.Enable(speechAvailable); });
    view.BindUpdate(kChecked, [&](CommandState& s) { s.SetCheck(logging); });
    QMenuBar bar;
    LoadMenuBar(&bar, kMenu, &view);

    QMenu* edit = PopupAt(bar, 1);
    QMenu* file = PopupAt(bar, 0);
    EXPECT_TRUE(ItemOf(edit, kSpeak)->isEnabled()) << "nothing is asked before the popup opens";
    Open(edit);
    Open(file);
    EXPECT_FALSE(ItemOf(edit, kSpeak)->isEnabled());
    EXPECT_FALSE(ItemOf(file, kChecked)->isChecked());

    speechAvailable = true;
    logging = true;
    Open(edit);
    Open(file);
    EXPECT_TRUE(ItemOf(edit, kSpeak)->isEnabled());
    EXPECT_TRUE(ItemOf(file, kChecked)->isChecked());
}

TEST(MenuTest, AutomaticEnablingGreysItemsNoWindowHandles) {
    Window frame;
    // Allocated with new because the frame becomes its parent and deletes it.
    ViewWindow* view = new ViewWindow;
    view->setParent(&frame);
    // A handler for some other command must not enable the unhandled item: having a handler counts
    // per command, not per window.
    frame.BindCommand(kUnhandled + 1000, [](const Command&) {});
    QMenuBar bar;
    LoadMenuBar(&bar, kMenu, view);
    QMenu* file = PopupAt(bar, 0);
    QMenu* edit = PopupAt(bar, 1);
    Open(file);
    Open(edit);
    EXPECT_FALSE(ItemOf(edit, kUnhandled)->isEnabled());
    // ViewWindow binds this command, so automatic enabling overrides the gray flag from the
    // resource. The manual bar below keeps the flag although the handler is the same.
    EXPECT_TRUE(ItemOf(file, kGrayed)->isEnabled()) << "a handled command is enabled";

    frame.BindCommand(kUnhandled, [](const Command&) {});
    // Binding alone changes no item; the popup has to open again to refresh them.
    Open(edit);
    EXPECT_TRUE(ItemOf(edit, kUnhandled)->isEnabled()) << "a parent's handler counts";

    QMenuBar manual;
    LoadMenuBar(&manual, kMenu, view, MenuEnabling::kManual);
    Open(PopupAt(manual, 0));
    EXPECT_FALSE(ItemOf(PopupAt(manual, 0), kGrayed)->isEnabled());
}

TEST(MenuTest, LoadingAnotherMenuReplacesTheBar) {
    constexpr static MenuEntry kOther[] = {MenuPopup("&Help"), MenuItem("About Dravimox...", 57664),
                                           MenuEnd()};
    constexpr static MenuResource kOtherMenu{28630, kOther};
    ViewWindow view;
    QMenuBar bar;
    LoadMenuBar(&bar, kMenu, &view);
    LoadMenuBar(&bar, kOtherMenu, &view);
    ASSERT_EQ(bar.actions().size(), 1);
    EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("&Help"));
}

TEST(MenuTest, ResourcesAreFoundById) {
    EXPECT_TRUE(RegisterMenu(kMenu));
    EXPECT_FALSE(RegisterMenu(kMenu));
    EXPECT_EQ(FindMenu(28635), &kMenu);
    EXPECT_EQ(FindMenu(1), nullptr);

    constexpr static Accelerator kKeys[] = {{Qt::Key_T, kAccelCtrl, kSpeak}};
    // Static, because the registry hands back the address of this table and may be asked for it
    // after the test has returned.
    constexpr static AcceleratorTable kTable{28630, kKeys};
    EXPECT_TRUE(RegisterAccelerators(kTable));
    EXPECT_EQ(FindAccelerators(28630), &kTable);
}

TEST(AcceleratorTest, KeySendsItsCommandUnlessTheCommandIsDisabled) {
    constexpr static Accelerator kKeys[] = {
        {Qt::Key_T, kAccelCtrl, kSpeak},
        {Qt::Key_T, kAccelCtrl | kAccelShift, kOpen},
        {Qt::Key_F1, 0, kDeep},
    };
    constexpr static AcceleratorTable kTable{28631, kKeys};
    ViewWindow view;
    bool speechAvailable = true;
    view.BindUpdate(kSpeak, [&](CommandState& s) { s.Enable(speechAvailable); });
    view.show();
    QApplication::setActiveWindow(&view);
    // Key handling can depend on which window is active, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    QObject* keys = InstallAccelerators(kTable, &view, &view);

    QTest::keyClick(&view, Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_F1);
    EXPECT_EQ(view.received, (std::vector<int>{kSpeak, kOpen, kDeep}));

    speechAvailable = false;
    view.received.clear();
    // No popup was opened since the flag changed, so the update handler is asked when the key is
    // pressed.
    QTest::keyClick(&view, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(view.received.empty());

    delete keys;
    // Carries out any deletions still queued in the event loop, so that nothing belonging to the
    // removed keys is left to react.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&view, Qt::Key_F1);
    EXPECT_TRUE(view.received.empty()) << "removed keys send nothing";
}

}  // namespace
}  // namespace platform
