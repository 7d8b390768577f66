/*
 * Connects the typing controls with the screen above them and turns their Qt text into 8-bit text
 * with CR LF breaks. Commands go to the nearest platform window found by walking up the parents.
 * BoxLength counts as BoxText writes, so a limit can be tested without building the string.
 */
#include "shell/typing/text_box_support.h"

#include <QPalette>
#include <QTextDocument>

#include "platform/ui/qt_text.h"
#include "shell/speech/speaker.h"

namespace shell {

platform::Window* ScreenWindowOf(const QWidget* widget) {
    // The search starts at the parent, so a control that is itself a platform window does not post
    // to itself.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* window = dynamic_cast<platform::Window*>(w)) return window;
    }
    return nullptr;
}

void PostToScreen(QWidget* from, int command, int high) {
    platform::PostCommand(ScreenWindowOf(from), command, high, from);
}

void GiveFocusToMainWindow(QWidget* widget) {
    if (widget) widget->window()->setFocus(Qt::OtherFocusReason);
}

std::string BoxText(const QPlainTextEdit& box) {
    return platform::Cp1252FromQString(platform::CrLfFromLf(box.toPlainText()));
}

int BoxLength(const QPlainTextEdit& box) {
    // Characters, each paragraph separator counted once, plus one for the LF of every CR LF.
    const QTextDocument* document = box.document();
    // For "ab" and "c" in two paragraphs Qt counts 5 characters, the final separator included: 5 -
    // 1 + 2 - 1 = 5, the length of "ab\r\nc".
    return document->characterCount() - 1 + document->blockCount() - 1;
}

std::string SelectedTextWithoutPilcrows(const QPlainTextEdit& box) {
    QString selected = box.textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    std::string text = platform::Cp1252FromQString(selected);
    std::erase(text, kPilcrow);
    return text;
}

bool MaySpeakSelection() { return IsSpeechAvailable() && GetSpeechMode() != kSpeechModeOff; }

void SetTextBoxColours(QPlainTextEdit& box, bool hidden) {
    QPalette palette = box.palette();
    const QColor background = hidden ? Qt::black : Qt::white;
    // All three groups are set, so the colours stay when the box loses the focus or is disabled.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    box.setPalette(palette);
    box.viewport()->update();
}

}  // namespace shell
