/*
 * Translates Qt key presses into the program's codes and tracks which keys are down. Translation
 * depends only on its arguments: table keys first, then characters. Tracking needs
 * InstallKeyStateTable to have put a filter on the application object; the same filter drops user
 * input while IsWaiting() holds.
 */
#include "platform/ui/keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <set>

#include "platform/core/text_codec.h"
#include "platform/ui/wait.h"

namespace platform {
namespace {

struct KeyCode {
    int qtKey;
    int code;
    bool navigation;  // navigation keys come with Ctrl or Shift too; the others without Ctrl
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, kKeyBackspace, false},
    {Qt::Key_Return, kKeyEnter, false},
    {Qt::Key_Enter, kKeyEnter, false},
    {Qt::Key_Escape, kKeyEscape, false},
    {Qt::Key_End, kKeyEnd, true},
    {Qt::Key_Left, kKeyLeft, true},
    {Qt::Key_Right, kKeyRight, true},
    {Qt::Key_Up, kKeyUp, true},
    {Qt::Key_Down, kKeyDown, true},
};

// Counts code points, so a surrogate pair is one character. The control ranges are tested in
// Unicode, before conversion: "€" is U+20AC, passes the test and becomes 128.
std::optional<int> CharacterCode(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    if (codePoints.size() != 1) return std::nullopt;
    const char32_t codePoint = codePoints.front();
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return std::nullopt;
    const std::optional<unsigned char> byte = Cp1252FromUnicode(codePoint);
    if (!byte) return std::nullopt;
    return *byte;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
    }
}

// Keeps the keys held down from the key events the application sees, and swallows user
// input while a wait runs. A key event reaches an application filter once per widget it
// propagates to, which a set of keys absorbs.
class KeyStateTable final : public QObject {
  public:
    bool IsHeld(int qtKey) const { return m_held.count(qtKey) != 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                m_held.insert(static_cast<QKeyEvent*>(event)->key());
                break;
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                // Auto-repeat sends releases while the key is still down; they must not clear it.
                if (!key->isAutoRepeat()) m_held.erase(key->key());
                break;
            }
            case QEvent::ApplicationStateChange:
            case QEvent::ApplicationDeactivate:
                // Releases are not seen while another program has the keyboard.
                if (watched == QCoreApplication::instance()) m_held.clear();
                break;
            default:
                break;
        }
        // The table is updated before the event is dropped, so IsEscapeHeld still notices Escape
        // pressed during a wait.
        return IsWaiting() && IsUserInput(event->type());
    }

  private:
    std::set<int> m_held;
};

// Becomes null by itself when the application object deletes the table.
QPointer<KeyStateTable> g_table;

}  // namespace

// Ctrl+Left gives 28, while Ctrl+Backspace gives nothing because Backspace is no navigation key.
// Alt or Meta rules out every table key. For characters, Ctrl and Alt must be both up or both
// down.
std::optional<int> ProgramKeyFrom(int qtKey, const QString& text, int qtModifiers) {
    const Qt::KeyboardModifiers modifiers(qtModifiers);
    const bool alt = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    const bool ctrl = modifiers & Qt::ControlModifier;
    for (const KeyCode& key : kKeyCodes) {
        if (key.qtKey != qtKey) continue;
        if (alt || (ctrl && !key.navigation)) return std::nullopt;
        return key.code;
    }
    // Ctrl with Alt is how some keyboards reach their third-level characters.
    if (ctrl != alt) return std::nullopt;
    return CharacterCode(text);
}

std::optional<int> ProgramKeyFromEvent(const QKeyEvent& event) {
    return ProgramKeyFrom(event.key(), event.text(), static_cast<int>(event.modifiers()));
}

// Does nothing before the application object exists, so it has to be called after that. The
// application owns the table as its parent.
void InstallKeyStateTable() {
    QCoreApplication* app = QCoreApplication::instance();
    if (g_table || !app) return;
    g_table = new KeyStateTable;
    g_table->setParent(app);
    app->installEventFilter(g_table);
}

// False as long as no table is installed.
bool IsKeyHeld(int qtKey) { return g_table && g_table->IsHeld(qtKey); }

bool IsEscapeHeld() { return IsKeyHeld(Qt::Key_Escape); }

}  // namespace platform
