/*
 * Implements two text elements that can be heard as well as read: a word-wrapped label and a
 * coloured bar with one centred line. Create stores the contents and then places the window, and
 * later setters replace the texts and ask for a new paint. When the pointer enters, the element
 * leaves its spoken text in ObjectSpeakText. Releasing the right button speaks that text, on the
 * bar only if speech is not off, and then returns the focus to the main window; other buttons do
 * nothing. Texts are kept in code page 1252 and converted only for drawing.
 */
#include "shell/elements/talk_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/qt_text.h"
#include "resources/strings.h"
#include "shell/elements/element_support.h"

namespace shell {
namespace {

void PlaceWindow(platform::Window& window, bool visible, const QRect& rect, QWidget* parent,
                 int controlId) {
    // Qt hides a widget when its parent changes, so setVisible has to come last. A null parent
    // leaves the present one in place.
    if (parent && window.parentWidget() != parent) window.setParent(parent);
    window.SetControlId(controlId);
    window.setGeometry(rect);
    window.setVisible(visible);
}

}  // namespace

// CSpeakText ---------------------------------------------------------------------------------

CSpeakText::CSpeakText(QWidget* parent) : platform::Window(parent) {
    setObjectName(QStringLiteral("Talk"));
    // With this policy neither Tab nor a click moves the keyboard focus to the label.
    setFocusPolicy(Qt::NoFocus);
}

bool CSpeakText::Create(bool visible, const QRect& rect, QWidget* parent, int controlId,
                        int background, const std::string& displayText,
                        const std::string& spokenText, int fontKind) {
    m_background = background;
    m_displayText = displayText;
    m_spokenText = spokenText;
    m_fontKind = fontKind;
    PlaceWindow(*this, visible, rect, parent, controlId);
    return true;
}

void CSpeakText::SetTexts(const std::string& displayText, const std::string& spokenText) {
    // Replacing a non-empty text asks the next paint for a white fill even if m_background is not
    // 0; the first text of an empty label does not.
    if (!m_displayText.empty()) m_clearFirst = 1;
    m_displayText = displayText;
    m_spokenText = spokenText;
    update();
}

void CSpeakText::SetTextIds(int displayId, int spokenId) {
    SetTexts(resources::LoadString(displayId), resources::LoadString(spokenId));
}

void CSpeakText::Speak(const std::string& text) { SpeakStoppingFirst(m_speaker, text); }

void CSpeakText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background == 0 || m_clearFirst) painter.fillRect(rect(), Qt::white);
    switch (m_fontKind) {
        case kLabelCurrentTextFont:
            painter.setFont(CurrentTextFont());
            break;
        case kLabelArial12:
            painter.setFont(Arial12Font());
            break;
        case kLabelArial19:
            painter.setFont(Arial19Font());
            break;
        // An unknown kind keeps the font the painter took from the widget.
        default:
            break;
    }
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     platform::LfFromCrLf(platform::QStringFromCp1252(m_displayText)));
    // The request holds for one paint only; SetTexts makes it anew.
    m_clearFirst = 0;
}

void CSpeakText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    Speak(m_spokenText);
    ReturnFocusToMainWindow(this);
}

void CSpeakText::enterEvent(QEnterEvent* event) {
    platform::Window::enterEvent(event);
    // A label with nothing to say leaves the text of the element visited before.
    if (!m_spokenText.empty()) ObjectSpeakText() = m_spokenText;
}

// CSlideBar ----------------------------------------------------------------------------------

CSlideBar::CSlideBar(QWidget* parent) : platform::Window(parent) {
    setObjectName(QStringLiteral("MySlide"));
    setFocusPolicy(Qt::NoFocus);
}

bool CSlideBar::Create(const std::string& first, const std::string& second, bool visible,
                       const QRect& rect, QWidget* parent, int controlId, int barStyle,
                       QColor colour) {
    m_style = barStyle;
    m_colour = colour;
    m_first = first;
    m_second = second;
    // A text left from earlier use would otherwise be spoken in place of the new second one.
    m_third.clear();
    PlaceWindow(*this, visible, rect, parent, controlId);
    return true;
}

void CSlideBar::SetStyle(int barStyle) {
    m_style = barStyle;
    // repaint() paints at once, where the label's update() only schedules a paint.
    repaint();
}

void CSlideBar::SetTexts(const std::string& first, const std::string& second) {
    SetAllTexts(first, second, {});
}

void CSlideBar::SetAllTexts(const std::string& first, const std::string& second,
                            const std::string& third) {
    m_first = first;
    m_second = second;
    m_third = third;
    repaint();
}

// Must pick the first text for the same styles as paintEvent does. The third text is never drawn:
// in a style that shows the second, a bar with second "A" and third "B" shows A and says B. In the
// two first-text styles the third is ignored.
std::string CSlideBar::SpokenText() const {
    if (m_style == kSlideFilledFirst || m_style == kSlideWhiteFirst) return m_first;
    return m_third.empty() ? m_second : m_third;
}

void CSlideBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Framed styles fill the whole bar and then this smaller area, which leaves a border 3 pixels
    // wide: a bar of 100 by 20 keeps 94 by 14 inside.
    const QRect inside = rect().adjusted(3, 3, -3, -3);
    // The default for three of the styles; the two that show the first text redirect the pointer.
    const std::string* text = &m_second;
    switch (m_style) {
        case kSlideFilledFirst:
            painter.fillRect(rect(), m_colour);
            text = &m_first;
            break;
        case kSlideFramedSecond:
            painter.fillRect(rect(), m_colour);
            painter.fillRect(inside, Qt::white);
            break;
        case kSlideFilledSecond:
            painter.fillRect(rect(), m_colour);
            break;
        case kSlideWhiteFirst:
            painter.fillRect(rect(), Qt::white);
            text = &m_first;
            break;
        case kSlideBlackFrame:
            painter.fillRect(rect(), Qt::black);
            painter.fillRect(inside, m_colour);
            break;
        default:
            // An unknown style draws neither background nor text.
            return;
    }
    painter.setFont(Arial19Font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine,
                     platform::QStringFromCp1252(*text));
}

void CSlideBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    // The two constants are used as the ends of the style range, so a new style must have a value
    // between them to be spoken. The focus goes back whether or not anything is said.
    if (GetSpeechMode() != kSpeechModeOff && m_style >= kSlideFilledFirst &&
        m_style <= kSlideBlackFrame)
        SpeakStoppingFirst(m_speaker, SpokenText());
    ReturnFocusToMainWindow(this);
}

void CSlideBar::enterEvent(QEnterEvent* event) {
    platform::Window::enterEvent(event);
    // Taken at the moment of entry: texts changed while the pointer rests on the bar reach
    // ObjectSpeakText only at the next entry.
    const std::string text = SpokenText();
    if (!text.empty()) ObjectSpeakText() = text;
}

}  // namespace shell
