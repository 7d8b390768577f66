/*
 * Keeps the state that the screen elements share: the window that gets the focus back, the
 * settings that supply the fonts, and the two speak-object texts. Each lives in a function-local
 * static handed out by reference, so it is made at first use and changed by assigning through the
 * accessor. The font getters share one cache; apart from the button captions, they take their font
 * from the current settings.
 */
#include "shell/elements/element_support.h"

#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <map>
#include <tuple>

#include "platform/ui/font.h"
#include "records/config_doc.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

// QPointer turns null when the window is destroyed, and ReturnFocusToMainWindow then falls back to
// the element's own top-level window.
QPointer<QWidget>& FocusWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The settings are not owned: they must outlive their use here, or be replaced through
// SetDisplayFontSettings first.
const records::CConfigDoc*& FontSettings() {
    static const records::CConfigDoc* settings = nullptr;
    return settings;
}

const records::CConfigDoc& Settings() {
    static const records::CConfigDoc defaults;
    return FontSettings() ? *FontSettings() : defaults;
}

// Fonts are made once per face, height and weight: every element of every screen asks.
QFont FontOf(std::string_view face, int height, int weight) {
    // The key holds the font's values, not its role, so changed settings simply lead to another
    // entry and nothing needs clearing.
    static std::map<std::tuple<std::string, int, int>, QFont> made;
    auto key = std::make_tuple(std::string(face), height, weight);
    auto found = made.find(key);
    if (found == made.end()) {
        const platform::LogicalFont font{std::string(face), height, weight};
        found = made.emplace(key, platform::MakeFont(font)).first;
    }
    return found->second;
}

QFont FontOf(const records::FontSpec& spec) { return FontOf(spec.face, spec.height, spec.weight); }

}  // namespace

void SetMainFocusWindow(QWidget* window) { FocusWindow() = window; }

QWidget* MainFocusWindow() { return FocusWindow(); }

void ReturnFocusToMainWindow(QWidget* from) {
    QWidget* target = FocusWindow();
    if (!target && from) target = from->window();
    if (target) target->setFocus(Qt::OtherFocusReason);
}

void SetDisplayFontSettings(const records::CConfigDoc* settings) { FontSettings() = settings; }

QFont CurrentTextFont() { return FontOf(Settings().Font(Settings().ScreenFontRole())); }

QFont Arial12Font() { return FontOf(Settings().Font(records::FontRole::kList)); }

QFont Arial19Font() { return FontOf(Settings().Font(records::FontRole::kStandardScreen)); }

QFont CourierFont() { return FontOf(Settings().Font(records::FontRole::kPassage)); }

QFont ButtonCaptionFont() { return FontOf("Arial", IsLargeScreen() ? -17 : -15, 700); }

QFont FontFittingWidth(QFont font, const QString& text, int width) {
    constexpr int kSmallestPixels = 11;
    // A font sized in points reports a pixel size of -1 and comes back unchanged. At 11 pixels the
    // loop ends even if the text is still too wide.
    while (font.pixelSize() > kSmallestPixels &&
           QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void SpeakStoppingFirst(CSpeaker& speaker, const std::string& text) {
    if (IsSpeaking()) speaker.Stop();
    speaker.Speak(text);
}

std::string& ObjectSpeakText() {
    static std::string text;
    return text;
}

std::string& ObjectSpellText() {
    static std::string text;
    return text;
}

}  // namespace shell
