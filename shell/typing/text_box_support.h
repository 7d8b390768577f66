// What the typing box and the passage display share: where they post their events, how they
// hand the keyboard back, their text as the program's 8-bit text with CR LF line breaks, and
// the speaking of a selection.
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "platform/ui/window.h"

namespace shell {

// The pilcrow that marks the end of a typed paragraph.
inline constexpr char kPilcrow = '\xB6';

// The nearest window above widget: the container panel, which passes commands on to its
// screen, or the screen itself.
platform::Window* ScreenWindowOf(const QWidget* widget);
void PostToScreen(QWidget* from, int command, int high = 0);

// Gives the keyboard focus to the main window, whose keys reach the current screen.
void GiveFocusToMainWindow(QWidget* widget);

// The box's text in 8-bit form with CR LF line breaks, and its length as such.
std::string BoxText(const QPlainTextEdit& box);
int BoxLength(const QPlainTextEdit& box);

// The selected text without its pilcrows (empty when nothing is selected).
std::string SelectedTextWithoutPilcrows(const QPlainTextEdit& box);

// Whether a selection may be spoken now: speech is available and its mode is not off.
bool MaySpeakSelection();

// Colours of a text box: black on white, or black on black while the text is hidden.
void SetTextBoxColours(QPlainTextEdit& box, bool hidden);

}  // namespace shell
