// The program's key codes and the one translation from Qt key events to them, plus the
// application-wide table of keys held down.
#pragma once

#include <optional>

class QKeyEvent;
class QString;

namespace platform {

// Codes of the keys that are not characters; characters arrive as their 8-bit codes.
enum ProgramKey : int {
    kKeyBackspace = 8,
    kKeyEnter = 13,
    kKeyEnd = 25,
    kKeyEscape = 27,
    kKeyLeft = 28,
    kKeyRight = 29,
    kKeyUp = 30,
    kKeyDown = 31,
    kKeySpace = 32,
};

// The program's code for a key press, or nullopt when the program takes no such key:
// characters as their Windows-1252 codes (none for characters without one, for control
// characters and for Ctrl or Alt combinations), Backspace, Enter and Escape as 8, 13, 27,
// End and the arrows as 25, 28 to 31 (also with Ctrl or Shift). Home and every other key:
// nothing.
std::optional<int> ProgramKeyFromEvent(const QKeyEvent& event);
std::optional<int> ProgramKeyFrom(int qtKey, const QString& text, int qtModifiers);

// Installs the application-wide event filter that keeps the table of keys held down (and
// discards input during waits). Safe to call more than once; needs the application object.
void InstallKeyStateTable();
// Whether the key (a Qt::Key) is held down now, as far as the application has seen.
bool IsKeyHeld(int qtKey);
bool IsEscapeHeld();

}  // namespace platform
