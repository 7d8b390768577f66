// The typing box of typing tests, Free Typing and skill checks: a multi-line text box that
// turns keystrokes into events for its screen. The first key of an armed box clears it and
// starts the run; Enter ends a paragraph with a pilcrow and an empty line, two Enters in a
// row making one paragraph end; Escape leaves; Home and End ask to finish; the caret stays
// at the end of the text. As the text grows past the lines the box shows, each new line asks
// the screen to scroll its passage one line along. The report pages reuse it read-only.
#pragma once

#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "shell/speech/speaker.h"

namespace shell {

// The most characters the screens let a typing box hold (line breaks count two).
inline constexpr int kTypingBoxLimit = 4990;

// Lines a box shows before its screen scrolls the passage along: 5 on a 640 x 480 display, 7
// on a larger one.
int TypingBoxVisibleLines();

class CTypingEdit : public QPlainTextEdit {
  public:
    explicit CTypingEdit(QWidget* parent = nullptr);
    ~CTypingEdit() override;

    // Caret to the end, shown; takes the focus; the next key other than Enter clears the box
    // and starts the run.
    void Arm();
    bool IsArmed() const { return m_armed != 0; }

    // The most characters the box takes (0: no limit); a key or paste beyond it is refused.
    void SetLimitText(int limit) { m_limit = limit; }
    // Black text on black, so the typed text cannot be read; or black on white.
    void SetTextHidden(int hidden);
    int IsTextHidden() const { return m_textHidden; }

    // The box's text in 8-bit form with CR LF line breaks.
    std::string Text() const;
    // The box's lines as it shows them, wrapped lines counted one by one.
    int LineCount() const;

    // What the character handler does with a key in the program's codes (keys.h).
    void OnCharacter(int key);

    // Set by the screens.
    int m_firstParagraphLimit = 0;   // > 0: command 32786 when the Enter count reaches it
    int m_secondParagraphLimit = 0;  // > 0: command 32793 when the Enter count reaches it
    int m_reviewMode = 0;            // > 0: a finished text; mouse selection and speech allowed
    int m_upperCase = 0;             // > 0: typed letters go in as capitals

    int m_linesSeen = 0;  // the line count at the last scroll step
    int m_enterCount = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void Backspace();
    void EndParagraph();
    // Inserts text at the caret when it fits the limit; true when it did.
    bool InsertIfRoom(const QString& text);
    // Posts a scroll message for every line beyond those seen once the box holds more lines
    // than it shows.
    void ScrollStep();
    void CaretToEnd();

    int m_textHidden = 0;
    int m_armed = 0;
    int m_limit = 0;
    std::unique_ptr<CSpeaker> m_speaker;
};

// The character last taken by any typing box (0 after a box is made or an armed box starts);
// one value serves them all since one box takes keys at a time.
int LastTypedCharacter();

}  // namespace shell
