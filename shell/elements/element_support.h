// What every screen element shares: the keyboard focus going back to the main window after a
// click, the display fonts of the options copy of the settings, speaking with running speech
// stopped first, and the two speak-object texts that the pointer leaves behind.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "shell/speech/speaker.h"

class QWidget;

namespace records {
class CConfigDoc;
}

namespace shell {

// The window that gets the keyboard focus back after every click on an element (the main
// view, so keys always reach the screen). Null: the element's top-level window.
void SetMainFocusWindow(QWidget* window);
QWidget* MainFocusWindow();
void ReturnFocusToMainWindow(QWidget* from);

// The settings whose fonts the elements draw with (the options window's copy, set by the
// application). Null: the settings' defaults.
void SetDisplayFontSettings(const records::CConfigDoc* settings);
// The current text font (the standard or large screen font the settings name as current).
QFont CurrentTextFont();
// The settings' Arial fonts of 12 and 19 pixels.
QFont Arial12Font();
QFont Arial19Font();
// The settings' fixed-pitch Courier New font of 21 pixels (the lessons' typing lines).
QFont CourierFont();
// The font of the captions on bitmap and picture buttons.
QFont ButtonCaptionFont();
// font, made smaller a pixel at a time (down to 11 pixels) until text fits width on one line.
QFont FontFittingWidth(QFont font, const QString& text, int width);

// Stops running speech, then speaks the text through the facade.
void SpeakStoppingFirst(CSpeaker& speaker, const std::string& text);

// The text of the talking object under the pointer and its word for spelling; the elements
// fill the first as the pointer enters them, every screen switch empties both.
std::string& ObjectSpeakText();
std::string& ObjectSpellText();

}  // namespace shell
