/*
 * Runs the lessons' one-line typing exercises, keeping the model, the text typed so far and a
 * caret flag in a shared base window. SetTexts starts a line through StartLine; the screen then
 * passes each key to TypeChar, which changes those fields and asks for a repaint, and paintEvent
 * draws from them alone. One line type collects free typing and scores it on Enter by aligning it
 * with the model, while the other accepts a key only when it matches the next model character.
 * Letter case rules depend on the current lesson and are looked up again on each call.
 * RegisterTypingLines has to run before a screen with these lines is built.
 */
#include "shell/typing/typing_lines.h"

#include <QMouseEvent>
#include <QPainter>
#include <span>

#include "instruction/state/activity_state.h"
#include "platform/core/text_codec.h"
#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "shell/elements/element_support.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/vocabulary.h"

namespace shell {
namespace {

// One byte in Windows-1252, so it counts as a single character in lengths and comparisons.
constexpr char kPilcrow = '\xB6';
constexpr int kKeyEnter = 13;
// How the lesson line aligns a typed line with its model.
constexpr int kMaxLineErrors = 10;
constexpr int kMaxLineErrorsInRow = 10;
// A wrong key stays this many sixtieths of a second before it is taken away.
constexpr int kWrongKeyTicks = 10;
// The caret and underline end this far before the line's right edge.
constexpr int kRightMargin = 10;

// Accented letters do not count, so their case is never adjusted here.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The score of a checked line by its errors: 0 gives 4, 1 gives 3, 2 gives 2, 3 or 4 give 1.
int ScoreOfErrors(int errors) {
    constexpr int kScores[] = {4, 3, 2, 1, 1};
    // Five errors or more fall outside the table and reject the line, even though the aligner is
    // allowed up to 10.
    return errors >= 0 && errors < static_cast<int>(std::size(kScores)) ? kScores[errors]
                                                                        : kLineRejected;
}

int KeystrokesPerWord() { return records::CurrentSettings().m_values.speedCalc[1]; }

}  // namespace

// The Shift lesson itself already compares letter case.
bool IsBelowShiftLesson() { return instruction::g_currentLesson < ShiftLessonIndex(); }

bool PresentsCapitals() {
    return IsBelowShiftLesson() && records::CurrentSettings().m_values.caseOption[0] == 1;
}

// TypingLineWindow ------------------------------------------------------------------------------

TypingLineWindow::TypingLineWindow(QWidget* parent) : platform::Window(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt then skips erasing the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TypingLineWindow::Create(bool visible, const QRect& rect, QWidget* parent, int controlId,
                              int textLeft, int textTop) {
    // Changing the parent hides a widget and moves it to the parent's origin, so this comes before
    // the geometry and visibility are set.
    if (parent && parentWidget() != parent) setParent(parent);
    SetControlId(controlId);
    m_textLeft = textLeft;
    m_textTop = textTop;
    setGeometry(rect);
    setVisible(visible);
    return true;
}

void TypingLineWindow::StartLine(std::string model, const std::string& spokenText) {
    if (PresentsCapitals()) model = platform::ToUpperAscii(model);
    // Read before the model is moved from. An empty model shows no caret, and TypeChar then
    // ignores its keys.
    m_caretShown = model.empty() ? 0 : 1;
    m_model = std::move(model);
    m_spokenText = spokenText;
    m_typed.clear();
    m_wrongKey = 0;
    update();
}

void TypingLineWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kTypingLineBackground));
    painter.setFont(CourierFont());
    painter.setPen(Qt::black);
    const int x = m_textLeft;
    const int modelBaseline = m_textTop;
    const int typedBaseline = m_textTop + kTypedBaselineOffset;
    TextOutBaseline(painter, x, modelBaseline, m_model);
    TextOutBaseline(painter, x, typedBaseline, m_typed);
    const int typedWidth = TextWidth(painter, m_typed);
    // A wrong key stands in red where the caret would be, so caret and underline are left out
    // while it shows.
    if (m_wrongKey != 0) {
        painter.setPen(QColor(200, 0, 0));
        TextOutBaseline(painter, x + typedWidth, typedBaseline, std::string(1, m_wrongKey));
        return;
    }
    if (m_caretShown == 0) return;
    const int underlineEnd = UnderlineEnd(typedWidth);
    // Both corners of the rectangle are inclusive: with x 10, typed width 50 and an end of 100,
    // pixels 61 to 99 are filled.
    if (underlineEnd > x + typedWidth + 1)
        painter.fillRect(QRect(QPoint(x + typedWidth + 1, typedBaseline),
                               QPoint(underlineEnd - 1, typedBaseline)),
                         Qt::black);
    // The caret is one pixel wide and 26 high, from 21 above the typed baseline to 4 below it.
    if (typedWidth < width() - 2 * kRightMargin)
        painter.fillRect(QRect(QPoint(x + typedWidth + 1, modelBaseline + 9),
                               QPoint(x + typedWidth + 1, modelBaseline + 34)),
                         Qt::black);
}

void TypingLineWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    if (GetSpeechMode() != kSpeechModeOff) SpeakStoppingFirst(m_speaker, m_spokenText);
    ReturnFocusToMainWindow(this);
}

// CCustomObjectA ---------------------------------------------------------------------------------

CCustomObjectA::CCustomObjectA(QWidget* parent) : TypingLineWindow(parent) {
    setObjectName(QStringLiteral("LessonText"));
}

void CCustomObjectA::SetTexts(const std::string& modelText, const std::string& spokenText) {
    // The pilcrow gives the closing Enter a model character to align with, since TypeChar stores
    // Enter as the same byte.
    StartLine(modelText.empty() ? modelText : modelText + kPilcrow, spokenText);
}

int CCustomObjectA::TypeChar(const QRect&, int keyCode) {
    if (m_model.empty()) return kLineKeyTaken;
    // Key 0 empties the typed text but keeps the model.
    if (keyCode == 0) {
        m_typed.clear();
        update();
        return kLineKeyTaken;
    }
    char key = static_cast<char>(keyCode);
    const bool enter = keyCode == kKeyEnter;
    // Enter before half the line, or a key past the line's room, is refused audibly.
    const bool refused = enter ? m_typed.size() < m_model.size() / 2
                               : static_cast<int>(m_typed.size()) >= kLessonLineLimit;
    // A 20-letter line has a model of 21 with its pilcrow, so Enter is refused after 9 characters
    // and accepted after 10. Enter is exempt from the length limit, so a full line can still be
    // ended.
    if (refused) {
        PlayFeedbackSound(kSoundRequestById, kSoundMusicalFirst);
        return kLineKeyTaken;
    }
    if (enter) key = kPilcrow;
    if (PresentsCapitals() && IsAsciiLetter(key)) key = platform::ToUpperAscii(key);
    m_typed += key;
    update();
    if (!enter) return kLineKeyTaken;

    // CheckLine must run first, as it fills the error count read next. A rejected line keeps its
    // text, pilcrow included, until key 0 or SetTexts clears it.
    const int check = CheckLine();
    const int score = check <= 0 ? kLineRejected : ScoreOfErrors(m_record.counts.errors);
    // A scored line is finished: its caret goes; a rejected one stays open.
    if (score != kLineRejected) m_caretShown = 0;
    update();
    return score;
}

int CCustomObjectA::CheckLine() {
    m_record = analysis::LineRecord{};
    m_record.target = m_model;
    m_record.typed = m_typed;
    // Only the record's copies are capitalised; the text on screen keeps its case.
    if (IsBelowShiftLesson()) {
        m_record.target = platform::ToUpperAscii(m_record.target);
        m_record.typed = platform::ToUpperAscii(m_record.typed);
    }
    const int aligned = analysis::AlignTypedLine(m_record.target, m_record.typed, m_record.edit,
                                                 kMaxLineErrors, kMaxLineErrorsInRow);
    if (aligned <= 0) return aligned;
    analysis::CountLineErrors(0, std::span<analysis::LineRecord>(&m_record, 1),
                              KeystrokesPerWord());
    return m_record.counts.accuracy;
}

// Runs to the window's edge whatever the model's length.
int CCustomObjectA::UnderlineEnd(int) const { return width() - kRightMargin; }

// CCustomObjectB ---------------------------------------------------------------------------------

CCustomObjectB::CCustomObjectB(QWidget* parent) : TypingLineWindow(parent) {
    setObjectName(QStringLiteral("WordText"));
}

void CCustomObjectB::SetTexts(const std::string& modelText, const std::string& spokenText) {
    StartLine(modelText, spokenText);
}

int CCustomObjectB::TypeChar(const QRect&, int keyCode) {
    if (m_model.empty()) return kWordKeyTaken;
    if (keyCode == 0) return kWordWrongKey;
    char key = keyCode == kKeyEnter ? kPilcrow : static_cast<char>(keyCode);
    const size_t at = m_typed.size();
    // Past the end the expected character is zero, which no key matches, so keys after completion
    // count as wrong.
    const char expected = at < m_model.size() ? m_model[at] : '\0';
    if (IsBelowShiftLesson() && IsAsciiLetter(key)) {
        // Below the Shift lesson a letter's case does not matter.
        if (PresentsCapitals()) {
            key = platform::ToUpperAscii(key);
        } else if (platform::ToUpperAscii(key) == platform::ToUpperAscii(expected)) {
            // Takes the model's case: for "The", a typed t is stored as T, so the typed text stays
            // an exact prefix of the model.
            key = expected;
        }
    }
    if (expected != '\0' && key == expected) {
        m_typed += key;
        PlayFeedbackSound(kSoundRequestKeyClick);
        if (m_typed.size() == m_model.size()) {
            m_caretShown = 0;
            update();
            return kWordComplete;
        }
        update();
        return kWordKeyTaken;
    }
    PlayFeedbackSound(kSoundRequestBell);
    // The wrong key shows for a moment after the typed text, then the caret comes back.
    m_wrongKey = key;
    // Paints at once; a queued update might not show the key before the wait begins.
    repaint();
    WaitTicks(kWrongKeyTicks, 1);
    m_wrongKey = 0;
    update();
    return kWordWrongKey;
}

// Ends just past the model word, so the underline shrinks as letters are typed.
int CCustomObjectB::UnderlineEnd(int) const {
    const QFontMetrics metrics(CourierFont());
    return m_textLeft + metrics.horizontalAdvance(platform::QStringFromCp1252(m_model)) + 2;
}

// Registration ------------------------------------------------------------------------------------

namespace {

template <typename Line>
QWidget* MakeLine(const ElementRequest& request) {
    // The parent widget owns the line and deletes it.
    auto* line = new Line(request.parent);
    line->Create(request.visible, request.rect, request.parent, request.row.controlId,
                 request.row.param1, request.row.param2);
    return line;
}

}  // namespace

void RegisterTypingLines() {
    RegisterElementMaker(kKindLessonText, MakeLine<CCustomObjectA>);
    RegisterElementMaker(kKindWordText, MakeLine<CCustomObjectB>);
}

}  // namespace shell
