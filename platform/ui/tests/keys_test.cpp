/*
 * Checks the path of a key press from Qt to the program. ProgramKeyFrom turns key, text and
 * modifiers into one code or none, a Window offers that code to OnKey and then to its parent, and
 * a separate key state table remembers whether Escape is down. The translation is tested as a
 * plain function; the other tests send real Qt events.
 */
#include "platform/ui/keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <optional>
#include <vector>

#include "platform/ui/window.h"

namespace platform {
namespace {

struct KeyCase {
    const char* name;
    int qtKey;
    const char* utf8Text;
    int modifiers;
    // Empty when the key has no program code and must not be passed on.
    std::optional<int> expected;
};

// Arrow keys and End are recognised by their Qt key, since their text is empty. Characters are
// taken from the text and become one byte, so the euro sign gives 0x80. Ctrl or Alt alone
// suppresses a character, but both together let it through, because AltGr can arrive as Ctrl+Alt.
const KeyCase kKeyCases[] = {
    {"Left", Qt::Key_Left, "", 0, 28},
    {"Right", Qt::Key_Right, "", 0, 29},
    {"Up", Qt::Key_Up, "", 0, 30},
    {"Down", Qt::Key_Down, "", 0, 31},
    {"End", Qt::Key_End, "", 0, 25},
    {"Home is not passed", Qt::Key_Home, "", 0, std::nullopt},
    {"Backspace", Qt::Key_Backspace, "\b", 0, 8},
    {"Return", Qt::Key_Return, "\r", 0, 13},
    {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier, 13},
    {"Shift+Return", Qt::Key_Return, "\r", Qt::ShiftModifier, 13},
    {"Escape", Qt::Key_Escape, "\x1b", 0, 27},
    {"space", Qt::Key_Space, " ", 0, 32},
    {"a", Qt::Key_A, "a", 0, 'a'},
    {"Shift+z", Qt::Key_Z, "Z", Qt::ShiftModifier, 'Z'},
    {"digit", Qt::Key_5, "5", 0, '5'},
    {"pound sign", Qt::Key_sterling, "\xC2\xA3", 0, 0xA3},
    {"euro sign", Qt::Key_unknown, "\xE2\x82\xAC", 0, 0x80},
    {"e acute", Qt::Key_Eacute, "\xC3\xA9", 0, 0xE9},
    {"pilcrow", Qt::Key_paragraph, "\xC2\xB6", 0, 0xB6},
    {"Greek omega has no 8-bit form", Qt::Key_unknown, "\xCE\xA9", 0, std::nullopt},
    {"emoji has no 8-bit form", Qt::Key_unknown, "\xF0\x9F\x98\x80", 0, std::nullopt},
    {"C1 control", Qt::Key_unknown, "\xC2\x81", 0, std::nullopt},
    {"Ctrl+A", Qt::Key_A, "\x01", Qt::ControlModifier, std::nullopt},
    {"Ctrl+T with a printable text", Qt::Key_T, "t", Qt::ControlModifier, std::nullopt},
    {"Alt+letter", Qt::Key_F, "f", Qt::AltModifier, std::nullopt},
    {"Ctrl+Alt third-level character", Qt::Key_At, "@", Qt::ControlModifier | Qt::AltModifier, '@'},
    {"Ctrl+Left", Qt::Key_Left, "", Qt::ControlModifier, 28},
    {"Alt+Left", Qt::Key_Left, "", Qt::AltModifier, std::nullopt},
    {"Ctrl+Backspace", Qt::Key_Backspace, "\x7f", Qt::ControlModifier, std::nullopt},
    {"Tab", Qt::Key_Tab, "\t", 0, std::nullopt},
    {"F1", Qt::Key_F1, "", 0, std::nullopt},
    {"Delete", Qt::Key_Delete, "\x7f", 0, std::nullopt},
};

TEST(KeysTest, TranslatesQtKeysToTheProgramsCodes) {
    for (const KeyCase& c : kKeyCases) {
        EXPECT_EQ(ProgramKeyFrom(c.qtKey, QString::fromUtf8(c.utf8Text), c.modifiers), c.expected)
            << c.name;
    }
}

class KeyWindow : public Window {
  public:
    using Window::Window;
    std::vector<int> keys;
    // When false, OnKey refuses the code without logging it, which sends it on to the parent.
    bool takes = true;
    bool OnKey(int code) override {
        if (!takes) return false;
        keys.push_back(code);
        return true;
    }
};

TEST(KeysTest, TypedPoundSignReachesTheWindowAsByteA3) {
    KeyWindow window;
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_sterling, QStringLiteral("£"),
                        Qt::NoModifier);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(window.keys, (std::vector<int>{0xA3, 28}));
}

TEST(KeysTest, KeyTheWindowDoesNotTakeGoesToItsParent) {
    KeyWindow parent;
    // Declared after the parent so that it is destroyed first; a parent destroyed earlier would
    // try to delete this stack object.
    KeyWindow child(&parent);
    child.takes = false;
    QTest::keyClick(&child, Qt::Key_End);
    QTest::keyClick(&child, Qt::Key_Home);  // no program code: nobody gets it
    EXPECT_TRUE(child.keys.empty());
    EXPECT_EQ(parent.keys, (std::vector<int>{25}));
}

TEST(KeysTest, KeyStateTableKnowsWhetherEscapeIsHeld) {
    InstallKeyStateTable();
    // A plain QWidget has no OnKey, so the table must learn of the key from the Qt events
    // themselves.
    QWidget widget;
    EXPECT_FALSE(IsEscapeHeld());
    QTest::keyPress(&widget, Qt::Key_Escape);
    EXPECT_TRUE(IsEscapeHeld());

    // The last argument marks the event as auto-repeat. Some platforms send such releases
    // repeatedly while a key is held, and counting them would make a held Escape look released.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&widget, &repeatRelease);
    EXPECT_TRUE(IsEscapeHeld()) << "an auto-repeat release leaves the key down";

    QTest::keyRelease(&widget, Qt::Key_Escape);
    EXPECT_FALSE(IsEscapeHeld());
}

TEST(KeysTest, KeyStateTableForgetsKeysWhenTheProgramLosesTheKeyboard) {
    InstallKeyStateTable();
    QWidget widget;
    QTest::keyPress(&widget, Qt::Key_Escape);
    ASSERT_TRUE(IsEscapeHeld());
    // Once another program has the keyboard, the release of a held key may never arrive here, so
    // going inactive has to clear the table.
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(IsEscapeHeld());
}

}  // namespace
}  // namespace platform
