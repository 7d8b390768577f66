/*
 * Takes typed keys into a text box that reports to its screen through posted commands. Key events
 * become program codes for OnCharacter, which inserts, corrects, ends a paragraph or posts. An
 * armed box waits for the first key other than Enter, then clears itself and reports the start.
 * Typed and pasted text obey one limit in which a line break counts as two, and ScrollStep then
 * reports new lines. In review mode the mouse can select, and a right click speaks the selection.
 */
#include "shell/typing/typing_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/ui/keys.h"
#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "shell/typing/text_box_support.h"
#include "shell/utility/texts.h"

namespace shell {

namespace {

// Shared by all boxes, so creating a box or starting an armed one resets it. OnCharacter uses it
// to ignore a second Enter in a row.
int g_lastCharacter = 0;

// Whether students may correct errors during skill checks and typing tests.
bool CorrectionAllowed() { return records::CurrentSettings().m_values.editing[0] != 0; }

bool EndsWithLineBreak(const QPlainTextEdit& box) {
    const QTextDocument* document = box.document();
    // A block's length includes its separator, so 1 means an empty last paragraph. The block count
    // keeps an empty box from passing as one that ends in a break.
    return document->blockCount() > 1 && document->lastBlock().length() == 1;
}

}  // namespace

int TypingBoxVisibleLines() { return IsLargeScreen() ? 7 : 5; }

int LastTypedCharacter() { return g_lastCharacter; }

CTypingEdit::CTypingEdit(QWidget* parent) : QPlainTextEdit(parent) {
    g_lastCharacter = 0;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptDrops(false);
    SetTextBoxColours(*this, false);
}

CTypingEdit::~CTypingEdit() = default;

void CTypingEdit::Arm() {
    CaretToEnd();
    setFocus(Qt::OtherFocusReason);
    m_linesSeen = LineCount();
    m_armed = 1;
}

void CTypingEdit::SetTextHidden(int hidden) {
    m_textHidden = hidden;
    SetTextBoxColours(*this, hidden != 0);
}

std::string CTypingEdit::Text() const { return BoxText(*this); }

int CTypingEdit::LineCount() const {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);  // lays the block out when it is not yet
        const QTextLayout* blockLayout = block.layout();
        lines += blockLayout && blockLayout->lineCount() > 0 ? blockLayout->lineCount() : 1;
    }
    return lines;
}

void CTypingEdit::CaretToEnd() {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

bool CTypingEdit::InsertIfRoom(const QString& text) {
    // A newline is counted twice to agree with BoxLength, which measures CR LF.
    const int added = static_cast<int>(text.size() + text.count(u'\n'));
    // Text that does not fit is refused whole; a limit of 0 means no limit.
    if (m_limit > 0 && BoxLength(*this) + added > m_limit) return false;
    insertPlainText(text);
    return true;
}

void CTypingEdit::OnCharacter(int key) {
    if (m_armed) {
        // Enter leaves the box armed and its text untouched.
        if (key == platform::kKeyEnter) return;
        // The key that starts the run is not lost: after the clearing it goes on below and is
        // handled as the first one.
        clear();
        PostToScreen(this, kCmdTypingStarted);
        m_armed = 0;
        m_enterCount = 0;
        g_lastCharacter = 0;
    }
    if (isReadOnly()) {
        if (key == platform::kKeyEscape) PostToScreen(this, kCmdTypingEscape);
    } else if (key == platform::kKeyBackspace) {
        if (CorrectionAllowed()) Backspace();
    } else if (key == platform::kKeyEnter) {
        if (g_lastCharacter != platform::kKeyEnter) EndParagraph();
    } else if (key == platform::kKeyEscape) {
        PostToScreen(this, kCmdTypingEscape);
    } else if (key >= platform::kKeySpace) {
        const QString typed = platform::QStringFromCp1252(std::string(1, static_cast<char>(key)));
        InsertIfRoom(m_upperCase ? typed.toUpper() : typed);
    }
    ScrollStep();
    g_lastCharacter = key;
}

void CTypingEdit::Backspace() {
    if (EndsWithLineBreak(*this)) {
        // The two line breaks of the last Enter go; the pilcrow before them goes below.
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        // One Backspace undoes a whole Enter: from "ab", a pilcrow and two breaks, the loop
        // removes the breaks and the deletion below the pilcrow, leaving "ab". The check is
        // repeated because the limit may have let in just one break.
        for (int i = 0; i < 2 && EndsWithLineBreak(*this); ++i) cursor.deletePreviousChar();
        // Taking the Enter back from the count lets a paragraph limit be reached, and posted,
        // again. The floor of 0 covers breaks that came from pasting.
        m_enterCount = std::max(m_enterCount - 1, 0);
        CaretToEnd();
    }
    textCursor().deletePreviousChar();
    ensureCursorVisible();
}

void CTypingEdit::EndParagraph() {
    // The three parts are tested for room one by one: with room for 3, the pilcrow takes 1 and the
    // first break 2, and the second break is left out.
    InsertIfRoom(QString(QChar(u'\u00B6')));
    InsertIfRoom(QStringLiteral("\n"));
    InsertIfRoom(QStringLiteral("\n"));
    ensureCursorVisible();
    ++m_enterCount;
    // Equality posts the command as the count reaches the limit and not again at later Enters; a
    // limit of 0 is off.
    if (m_firstParagraphLimit > 0 && m_enterCount == m_firstParagraphLimit) {
        PostToScreen(this, kCmdParagraphLimit);
    }
    if (m_secondParagraphLimit > 0 && m_enterCount == m_secondParagraphLimit) {
        PostToScreen(this, kCmdSecondParagraphLimit);
    }
}

void CTypingEdit::ScrollStep() {
    const int lines = LineCount();
    if (lines <= TypingBoxVisibleLines()) {
        m_linesSeen = lines;
        return;
    }
    // One command goes out per new line: with 5 lines seen and 7 now, two are posted. While the
    // text is still longer than the box, m_linesSeen does not fall when lines are deleted, so
    // retyping them posts nothing.
    while (m_linesSeen < lines) {
        ++m_linesSeen;
        PostToScreen(this, kCmdVerticalScroll, kScrollLineDown);
    }
}

void CTypingEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int qtKey = event->key();
    if (qtKey == Qt::Key_Home || qtKey == Qt::Key_End) {
        // Home and End finish a run, so they do nothing until one has begun.
        if (!m_armed) PostToScreen(this, kCmdTypingFinishKey);
    } else if (const std::optional<int> code = platform::ProgramKeyFromEvent(*event)) {
        // The arrows are swallowed so the caret cannot move; characters, Backspace, Enter
        // and Escape go to the character handler, which makes its own scroll step.
        const bool arrow = *code >= platform::kKeyLeft && *code <= platform::kKeyDown;
        if (!arrow) {
            OnCharacter(*code);
            return;
        }
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    ScrollStep();
}

void CTypingEdit::mousePressEvent(QMouseEvent* event) {
    // Outside review the base class never sees a press, so no selection can be started by
    // dragging.
    if (m_reviewMode > 0) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    // The caret cannot be placed with the mouse.
    if (event->button() == Qt::LeftButton) {
        CaretToEnd();
        setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void CTypingEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_reviewMode > 0) QPlainTextEdit::mouseMoveEvent(event);
}

void CTypingEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_reviewMode > 0) QPlainTextEdit::mouseDoubleClickEvent(event);
}

void CTypingEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        if (m_reviewMode > 0) QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    if (m_reviewMode <= 0 || !MaySpeakSelection()) return;
    const std::string selected = SelectedTextWithoutPilcrows(*this);
    if (selected.empty()) return;
    // Speech in progress is not stopped first: the selection is queued after it.
    if (!m_speaker) m_speaker = std::make_unique<CSpeaker>();
    m_speaker->Speak(selected);
}

void CTypingEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void CTypingEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText() || isReadOnly()) return;
    QString text = source->text();
    // Dropping the CR leaves one newline per break, which is then counted as two.
    text.remove(u'\r');
    if (m_limit > 0) {
        int room = m_limit - BoxLength(*this);
        qsizetype fits = 0;
        // With room for 3, "ab\nc" is cut to "ab": the letters leave 1 and the break needs 2.
        // Cutting stops at the first character that does not fit, so nothing after it is taken.
        while (fits < text.size() && room >= (text[fits] == u'\n' ? 2 : 1)) {
            room -= text[fits] == u'\n' ? 2 : 1;
            ++fits;
        }
        text.truncate(fits);
    }
    insertPlainText(text);
    ScrollStep();
}

}  // namespace shell
