// Helpers of the typing controls' tests: a screen that records what its controls post, keys
// and clicks sent as the user makes them, and grabs saved to DRAVIMOX_GRAB_DIR for a look.
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

namespace shell::testing {

// A screen that keeps every command that reaches it, in order.
class RecordingScreen : public platform::Window {
  public:
    RecordingScreen() {
        resize(640, 480);
        BindCommandRange(1, 65535, [this](const platform::Command& command) {
            m_commands.emplace_back(command.id, command.high);
        });
    }
    // Delivers what was posted and gives the commands received since the last call.
    std::vector<std::pair<int, int>> Take() {
        QCoreApplication::sendPostedEvents();
        return std::exchange(m_commands, {});
    }
    int CountOf(int id) {
        int n = 0;
        for (const auto& [command, high] : Take()) n += command == id ? 1 : 0;
        return n;
    }

  private:
    std::vector<std::pair<int, int>> m_commands;
};

inline void PressKey(QWidget* target, int qtKey, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Types 8-bit text key by key: "\r" is Enter, "\b" Backspace, "\x1b" Escape.
inline void TypeKeys(QWidget* target, const std::string& keys) {
    for (char c : keys) {
        switch (c) {
            case '\r':
                PressKey(target, Qt::Key_Return, QStringLiteral("\r"));
                break;
            case '\b':
                PressKey(target, Qt::Key_Backspace, QStringLiteral("\b"));
                break;
            case '\x1b':
                PressKey(target, Qt::Key_Escape, QStringLiteral("\x1b"));
                break;
            default: {
                const QString text = platform::QStringFromCp1252(std::string(1, c));
                PressKey(
                    target,
                    text.at(0).isLetter() ? text.at(0).toUpper().unicode() : text.at(0).unicode(),
                    text);
            }
        }
    }
}

inline void Click(QWidget* target, Qt::MouseButton button, QPoint at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

inline QImage Grab(QWidget& widget, const char* name) {
    const QImage image = widget.grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
    return image;
}

}  // namespace shell::testing
