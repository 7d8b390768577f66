// The typing lines of the lessons: the lesson line shows a model line with the text typed so
// far under it and scores the whole line on Enter; the word line shows a model word and takes
// only the character expected next. Both are built from layout rows (kinds 16 and 17), take
// their keys from the screen and speak their spoken text on a right click.
#pragma once

#include <QRect>
#include <string>

#include "instruction/analysis/alignment.h"
#include "platform/ui/window.h"
#include "shell/elements/typing_line.h"
#include "shell/speech/speaker.h"

namespace shell {

// The background of both lines.
inline constexpr QRgb kTypingLineBackground = qRgb(248, 248, 208);
// A lesson line takes at most this many characters before its Enter.
inline constexpr int kLessonLineLimit = 33;
// The offset of the typed text's baseline below the model's.
inline constexpr int kTypedBaselineOffset = 30;

// Scores of a lesson line.
inline constexpr int kLineRejected = -1;
inline constexpr int kLineKeyTaken = 0;
// The word line's results.
inline constexpr int kWordWrongKey = -1;
inline constexpr int kWordKeyTaken = 0;
inline constexpr int kWordComplete = 1;

// True below the lesson that teaches Shift: typed text is then compared without regard to
// letter case.
bool IsBelowShiftLesson();
// True below the Shift lesson when text is to be presented in capitals until Shift is taught.
bool PresentsCapitals();

// What both lines share: the texts, the offsets of the text from the client edge, the caret
// flag, painting and the right click.
class TypingLineWindow : public platform::Window, public TypingLine {
  public:
    explicit TypingLineWindow(QWidget* parent = nullptr);

    // textLeft and textTop: where the model's baseline starts, from the client rectangle's
    // top left.
    bool Create(bool visible, const QRect& rect, QWidget* parent, int controlId, int textLeft,
                int textTop);

    void SetText(const std::string& text) override { SetTexts(text, text); }
    void GetTypedText(std::string& text) const override { text = m_typed; }

    const std::string& ModelText() const { return m_model; }
    const std::string& TypedText() const { return m_typed; }
    const std::string& SpokenText() const { return m_spokenText; }
    bool IsCaretShown() const { return m_caretShown != 0; }

  protected:
    // Stores the texts of a new line: the model upper-cased when capitals are presented.
    void StartLine(std::string model, const std::string& spokenText);
    // The right end of the underline, from the typed text's width.
    virtual int UnderlineEnd(int typedWidth) const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;

    std::string m_spokenText;
    int m_textLeft = 0;
    int m_textTop = 0;
    std::string m_model;
    std::string m_typed;
    int m_caretShown = 0;
    // A wrong key shown for a moment after the typed text; 0 none.
    char m_wrongKey = 0;
    CSpeaker m_speaker;
};

// The lesson line (element kind 16, window name "LessonText").
class CCustomObjectA : public TypingLineWindow {
  public:
    explicit CCustomObjectA(QWidget* parent = nullptr);

    // The model line is the text followed by a pilcrow (when not empty); typing starts over.
    void SetTexts(const std::string& modelText, const std::string& spokenText) override;
    // 0 while the line is typed (a refused key plays the musical sound); on Enter the score:
    // 4 no error, 3 one, 2 two, 1 three or four, -1 more (or a line too far off to align).
    int TypeChar(const QRect& clientRect, int keyCode) override;
    bool IsWordLine() const override { return false; }

    // The accuracy per cent of the typed line against the model, or the aligner's 0 when no
    // alignment within 10 errors exists.
    int CheckLine();
    const analysis::LineRecord& LineRecord() const { return m_record; }

  protected:
    int UnderlineEnd(int typedWidth) const override;

  private:
    analysis::LineRecord m_record;
};

// The word line (element kind 17, window name "WordText").
class CCustomObjectB : public TypingLineWindow {
  public:
    explicit CCustomObjectB(QWidget* parent = nullptr);

    void SetTexts(const std::string& modelText, const std::string& spokenText) override;
    // 0 the key matched, 1 the word is complete, -1 a wrong key (the bell; nothing kept).
    int TypeChar(const QRect& clientRect, int keyCode) override;
    bool IsWordLine() const override { return true; }

  protected:
    int UnderlineEnd(int typedWidth) const override;
};

// Makes both kinds from layout rows in every screen the builder builds.
void RegisterTypingLines();

}  // namespace shell
