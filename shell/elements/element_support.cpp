#include "shell/elements/element_support.h"

#include <QPointer>
#include <QWidget>

#include "platform/ui/font.h"
#include "records/config_doc.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

QPointer<QWidget>& FocusWindow() {
    static QPointer<QWidget> window;
    return window;
}

const records::CConfigDoc*& FontSettings() {
    static const records::CConfigDoc* settings = nullptr;
    return settings;
}

const records::CConfigDoc& Settings() {
    static const records::CConfigDoc defaults;
    return FontSettings() ? *FontSettings() : defaults;
}

QFont FontOf(const records::FontSpec& spec) {
    return platform::MakeFont(
        platform::LogicalFont{std::string(spec.face), spec.height, spec.weight});
}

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

QFont ButtonCaptionFont() {
    return platform::MakeFont(platform::LogicalFont{"Arial", IsLargeScreen() ? -17 : -15, 700});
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
