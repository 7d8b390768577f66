/*
 * Keeps keyboard input out of a read-only text box and turns a right-button release into speech.
 * The release must pass the permission checks and find selected text; then a speaker, made on
 * first use and kept, drops what it was saying and speaks the selection.
 */
#include "shell/typing/display_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/typing/text_box_support.h"

namespace shell {

CDisplayEdit::CDisplayEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptDrops(false);
    SetTextBoxColours(*this, false);
}

CDisplayEdit::~CDisplayEdit() = default;

void CDisplayEdit::keyPressEvent(QKeyEvent* event) {
    // The key goes on to the windows above, and the keyboard to the main window.
    GiveFocusToMainWindow(this);
    event->ignore();
}

void CDisplayEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton || m_speechAllowed <= 0 || !MaySpeakSelection()) {
        return;
    }
    const std::string selected = SelectedTextWithoutPilcrows(*this);
    if (selected.empty()) return;
    if (!m_speaker) m_speaker = std::make_unique<CSpeaker>();
    m_speaker->Stop();
    m_speaker->Speak(selected);
}

// Accepted without showing a menu, so the right button is left to speech and the event does not go
// on to the parent.
void CDisplayEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace shell
