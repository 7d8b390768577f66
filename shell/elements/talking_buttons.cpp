/*
 * Turns mouse input into button clicks, sounds and speech for plain, menu, bitmap and picture
 * buttons. The base class runs the press: a left press asks OnLeftDown, which may refuse it, and a
 * release inside an accepted button sends the command to the parent window, followed by OnLeftUp.
 * Derived classes supply these hooks and the painting, while a right release goes to OnRightUp.
 * The command is sent, not posted, so its receiver may delete the button before the call returns.
 */
#include "shell/elements/talking_buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "platform/ui/qt_text.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"
#include "shell/elements/element_support.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

constexpr int kNotifyClicked = 0;

// Id 0 stands for no text and is not looked up.
std::string StringOrEmpty(int id) { return id != 0 ? resources::LoadString(id) : std::string(); }

// The caption of a bitmap or picture button, drawn over its picture. Bitmap buttons draw a
// caption that does not fit smaller, and cut it with an ellipsis when it still does not fit;
// picture buttons let it run.
void DrawCaption(QPainter& painter, const QRect& area, const std::string& caption, int placement,
                 bool pressed, QColor pressedColour, bool elide) {
    if (caption.empty()) return;
    painter.setFont(ButtonCaptionFont());
    QColor colour = Qt::black;
    QRect box = area;
    int flags = Qt::TextSingleLine;
    // Coloured and inert captions stay in place when pressed; a coloured one changes its colour
    // instead.
    const bool moves = pressed && placement != kCaptionColoured && placement != kCaptionInert;
    switch (placement) {
        case kCaptionBottom:
            box.setBottom(area.bottom() - 10);
            flags |= Qt::AlignHCenter | Qt::AlignBottom;
            break;
        case kCaptionCentred:
            flags |= Qt::AlignCenter;
            break;
        case kCaptionColoured:
            box.setLeft(area.left() + 33);
            // On a button 100 wide the coloured caption gets x 33 to 91, 59 pixels, and the
            // default one below gets 10 to 89, 80 pixels. Without elide the right edge stays at
            // the button's own.
            if (elide) box.setRight(area.right() - 8);
            colour = pressed ? pressedColour : QColor(0, 0, 255);
            flags |= Qt::AlignLeft | Qt::AlignVCenter;
            break;
        default:  // inert and left
            box.setLeft(area.left() + 10);
            if (elide) box.setRight(area.right() - 10);
            flags |= Qt::AlignLeft | Qt::AlignVCenter;
            break;
    }
    if (moves) box.translate(1, 1);
    QString text = platform::QStringFromCp1252(caption);
    if (elide) {
        // The font is fitted first, because elidedText measures with the painter's current font.
        // Text that fits after shrinking is returned whole.
        painter.setFont(FontFittingWidth(painter.font(), text, box.width()));
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, box.width());
    }
    painter.setPen(colour);
    painter.drawText(box, flags, text);
}

}  // namespace

// ButtonBase ---------------------------------------------------------------------------------

ButtonBase::ButtonBase(QWidget* parent) : platform::Window(parent) { setFocusPolicy(Qt::NoFocus); }

void ButtonBase::CreateWindow(bool visible, const QRect& rect, QWidget* parent, int controlId) {
    // Reparenting hides the widget and resets its position, so geometry and visibility are set
    // after it.
    if (parent && parentWidget() != parent) setParent(parent);
    SetControlId(controlId);
    setGeometry(rect);
    setVisible(visible);
}

void ButtonBase::SendClick() {
    // A button without a parent window takes the press and release as usual but sends nothing.
    if (platform::Window* parent = ParentWindow())
        platform::SendCommand(parent, ControlId(), kNotifyClicked, this);
}

void ButtonBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A refused press leaves m_armed false, so the release that follows cannot become a click.
    if (!OnLeftDown()) return;
    m_armed = true;
    m_over = true;
    update();
}

void ButtonBase::mouseMoveEvent(QMouseEvent* event) {
    if (!m_armed) return;
    // Qt keeps sending moves to the pressed button even when the pointer is outside it. Dragging
    // off and back changes m_over each time, and a repaint is asked for only at these crossings.
    const bool over = rect().contains(event->position().toPoint());
    if (over != m_over) {
        m_over = over;
        update();
    }
}

void ButtonBase::mouseReleaseEvent(QMouseEvent* event) {
    // The click may lead its receiver to delete this button; nothing of it is touched then.
    QPointer<ButtonBase> alive(this);
    if (event->button() == Qt::LeftButton) {
        const bool click = m_armed && rect().contains(event->position().toPoint());
        // The press state is cleared before the click is sent, since the members may be gone
        // afterwards. The decision was taken into a local variable first for the same reason.
        m_armed = false;
        m_over = false;
        update();
        if (click) SendClick();
        // Runs after a left release with or without a click, so a refused or abandoned press still
        // reaches the hook.
        if (alive) OnLeftUp();
    } else if (event->button() == Qt::RightButton) {
        OnRightUp();
    }
}

void ButtonBase::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Qt reports the second press of a quick pair as a double click in place of a press. Buttons
    // that want fast repeated clicks treat it as a press; for the others the second release finds
    // nothing armed and sends no click.
    if (DoubleClickPresses()) {
        mousePressEvent(event);
        return;
    }
    OnLeftDoubleClick(event->position().toPoint());
}

void ButtonBase::enterEvent(QEnterEvent* event) {
    platform::Window::enterEvent(event);
    const std::string text = HoverText();
    // This text is shared between elements. A button without a hover text leaves the one stored
    // before.
    if (!text.empty()) ObjectSpeakText() = text;
}

// CSimpleButton ------------------------------------------------------------------------------

CSimpleButton::CSimpleButton(QWidget* parent) : ButtonBase(parent) {}

bool CSimpleButton::Create(const std::string& caption, bool visible, const QRect& rect,
                           QWidget* parent, int controlId, const std::string& spokenText,
                           int clickValue) {
    m_clickValue = clickValue;
    m_spokenText = spokenText;
    m_caption = caption;
    CreateWindow(visible, rect, parent, controlId);
    return true;
}

bool CSimpleButton::OnLeftDown() {
    // The click value decides just the sound; a button with 0 is still pressed and sends its
    // command.
    if (m_clickValue > 0) PlayFeedbackSound(kSoundRequestButton);
    return true;
}

void CSimpleButton::OnLeftUp() { ReturnFocusToMainWindow(this); }

void CSimpleButton::SpeakIfOn(const std::string& text) {
    if (GetSpeechMode() == kSpeechModeOff) return;
    SpeakStoppingFirst(m_speaker, text);
}

void CSimpleButton::OnRightUp() {
    SpeakIfOn(m_spokenText);
    ReturnFocusToMainWindow(this);
}

void CSimpleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool down = IsPressed();
    // Half a pixel inwards puts the one-pixel outline on pixel centres, which keeps its straight
    // sides sharp under antialiasing.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(0x8A, 0x9B, 0xB0), 1));
    painter.setBrush(down ? QColor(0xD6, 0xE0, 0xEC) : QColor(0xF7, 0xF9, 0xFC));
    painter.drawRoundedRect(face, 5, 5);
    // The caption is drawn in Arial 19 unless the screen gave the button a font of its own,
    // and a little smaller rather than cut when it is longer than the button.
    constexpr int kCaptionPadding = 6;
    const QString caption = platform::QStringFromCp1252(m_caption);
    const QFont font = testAttribute(Qt::WA_SetFont) ? this->font() : Arial19Font();
    // 6 pixels stay free on both sides, so a button 100 wide fits its caption into 88.
    painter.setFont(FontFittingWidth(font, caption, width() - 2 * kCaptionPadding));
    painter.setPen(isEnabled() ? QColor(0x1F, 0x2A, 0x37) : QColor(0x9A, 0xA4, 0xB0));
    painter.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
}

CTalkButton::CTalkButton(QWidget* parent) : CSimpleButton(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

// CMenuItem ----------------------------------------------------------------------------------

CMenuItem::CMenuItem(QWidget* parent) : CSimpleButton(parent) {}

bool CMenuItem::Create(const std::string& caption, bool visible, const QRect& rect, QWidget* parent,
                       int controlId, QColor normalFrame, QColor selectedFrame,
                       const std::string& spokenText) {
    m_caption = caption;
    m_normalFrame = normalFrame;
    m_selectedFrame = selectedFrame;
    setObjectName(QStringLiteral("Talk"));
    // The last argument is the click value; 1 gives menu items the press sound.
    return CSimpleButton::Create(caption, visible, rect, parent, controlId, spokenText, 1);
}

void CMenuItem::SetTexts(const std::string& caption, const std::string& spokenText) {
    m_caption = caption;
    m_spokenText = spokenText;
    repaint();
}

void CMenuItem::SetEnabled(int flag) {
    m_enabled = flag;
    repaint();
}

void CMenuItem::SetChecked(int flag) {
    m_checked = flag;
    repaint();
}

void CMenuItem::SetSelected(int flag) {
    m_selected = flag;
    repaint();
}

void CMenuItem::SetTextCentered(int flag) {
    m_centred = flag;
    repaint();
}

// Makes free-standing marks audible: "Save ." becomes "Save period ". A mark counts only after a
// space, so "3.5" stays as it is. The marks are handled one after the other over the whole text,
// so " -," first becomes " hyphen ," and then " hyphen comma ".
std::string CMenuItem::NamePunctuation(std::string text) {
    static constexpr struct {
        std::string_view mark;
        std::string_view name;
    } kNames[] = {{" .", " period "}, {" -", " hyphen "}, {" ,", " comma "}};
    for (const auto& [mark, name] : kNames) {
        // The search goes on behind the inserted name, so text just put in is not scanned again
        // for the same mark.
        for (size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + name.size()))
            text.replace(at, mark.size(), name);
    }
    return text;
}

bool CMenuItem::OnLeftDown() {
    // This flag is the item's own and not the widget's enabled state. Qt gives a disabled widget
    // no mouse events, whereas an item switched off here can still be spoken with a right click.
    if (!m_enabled) return false;
    m_clickValue = 1;
    PlayFeedbackSound(kSoundRequestButton);
    return true;
}

void CMenuItem::OnLeftUp() { ReturnFocusToMainWindow(this); }

void CMenuItem::OnRightUp() {
    SpeakIfOn(NamePunctuation(m_spokenText));
    ReturnFocusToMainWindow(this);
}

void CMenuItem::OnLeftDoubleClick(const QPoint&) {
    platform::Window* panel = ParentWindow();
    platform::Window* screen = panel ? panel->ParentWindow() : nullptr;
    // Goes past the panel straight to the window above it, because a CTalkPanel forwards commands
    // with the notification set to 0 and the double click would arrive as a plain click.
    platform::PostCommand(screen, ControlId(), kNotifyMenuItemDoubleClick, this);
}

void CMenuItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor frame = Qt::white;
    QColor fill = Qt::white;
    // A selected item has its own frame colour and a filled inside, an unselected one a frame on
    // white. A switched-off item is white throughout, even when selected, and so shows no frame.
    if (m_enabled && m_selected) {
        frame = m_selectedFrame;
        fill = kNormalFrame;
    } else if (m_enabled) {
        frame = m_normalFrame;
    }
    painter.fillRect(rect(), frame);
    // The whole item was filled with the frame colour; covering all but 3 pixels at the edges
    // leaves the frame.
    painter.fillRect(rect().adjusted(3, 3, -3, -3), fill);
    const bool large = IsLargeScreen();
    if (m_checked) {
        // Gives 491 for a small and 492 for a large screen, and 493 and 494 when the item is
        // selected.
        const int id = (large ? 492 : 491) + (m_selected ? 2 : 0);
        const int at = large ? 7 : 8;
        painter.drawImage(at, at, resources::LoadPicture(id));
    }
    painter.setFont(Arial19Font());
    painter.setPen(Qt::black);
    QRect box = rect();
    int flags = Qt::TextSingleLine | Qt::AlignVCenter;
    if (m_centred) {
        flags |= Qt::AlignHCenter;
    } else {
        // The room for the check mark is kept on unchecked items too, so left-aligned captions
        // line up.
        box.setLeft(large ? 35 : 31);
        flags |= Qt::AlignLeft;
    }
    painter.drawText(box, flags, platform::QStringFromCp1252(m_caption));
}

// CBitmapTextButton --------------------------------------------------------------------------

CBitmapTextButton::CBitmapTextButton(QWidget* parent) : ButtonBase(parent) {
    setObjectName(QStringLiteral("BitmapButton"));
}

bool CBitmapTextButton::Finish(bool visible, const QRect& rect, QWidget* parent, int controlId,
                               QImage up, QImage down) {
    CreateWindow(visible, rect, parent, controlId);
    m_up = std::move(up);
    m_down = std::move(down);
    // False tells that a face could not be loaded; the window exists and has its place all the
    // same.
    return !m_up.isNull() && !m_down.isNull();
}

bool CBitmapTextButton::CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId,
                                   int bitmapId, int captionId, int spokenId, int placement) {
    m_caption = StringOrEmpty(captionId);
    // Without a spoken text of its own the button speaks its caption.
    m_spokenText = spokenId != 0 ? resources::LoadString(spokenId) : m_caption;
    m_placement = placement;
    resources::ButtonFaces faces = resources::LoadButtonFaces(bitmapId);
    return Finish(visible, rect, parent, controlId, std::move(faces.up), std::move(faces.down));
}

bool CBitmapTextButton::CreateByName(bool visible, const QRect& rect, QWidget* parent,
                                     int controlId, const std::string& bitmapName, int captionId,
                                     int spokenId, int placement) {
    m_caption = StringOrEmpty(captionId);
    m_spokenText = spokenId != 0 ? resources::LoadString(spokenId) : m_caption;
    m_placement = placement;
    resources::ButtonFaces faces = resources::LoadButtonFacesByName(bitmapName);
    return Finish(visible, rect, parent, controlId, std::move(faces.up), std::move(faces.down));
}

bool CBitmapTextButton::CreateWithTexts(bool visible, const QRect& rect, QWidget* parent,
                                        int controlId, const std::string& bitmapName,
                                        const std::string& caption, int spokenId, int placement) {
    m_caption = caption;
    // Unlike the two creators above, id 0 leaves the spoken text empty here and does not fall back
    // to the caption.
    m_spokenText = StringOrEmpty(spokenId);
    m_placement = placement;
    resources::ButtonFaces faces = resources::LoadButtonFacesByName(bitmapName);
    return Finish(visible, rect, parent, controlId, std::move(faces.up), std::move(faces.down));
}

void CBitmapTextButton::SetTexts(const std::string& caption, const std::string& spokenText) {
    m_caption = caption;
    m_spokenText = spokenText;
    update();
}

void CBitmapTextButton::SetCaption(const std::string& caption) { SetCaption(caption, caption); }

void CBitmapTextButton::SetCaption(const std::string& caption, const std::string& spokenText) {
    m_caption = caption;
    m_spokenText = spokenText;
    // Repaints at once, where SetTexts leaves the painting to the next pass of the event loop.
    repaint();
}

void CBitmapTextButton::SetPlacement(int placement) {
    m_placement = placement;
    repaint();
}

bool CBitmapTextButton::OnCommand(const platform::Command& command) {
    // A bitmap button can have elements inside it. Their commands go on to the parent with the
    // source kept and the notification set to 0.
    if (platform::Window* parent = ParentWindow())
        platform::SendCommand(parent, command.id, 0, command.source);
    return true;
}

bool CBitmapTextButton::OnLeftDown() {
    // Placements up to kCaptionInert make the button a mere picture with text: no sound, no
    // pressed look and no command.
    if (m_placement <= kCaptionInert) return false;
    PlayFeedbackSound(kSoundRequestButton);
    return true;
}

void CBitmapTextButton::OnLeftUp() { ReturnFocusToMainWindow(this); }

void CBitmapTextButton::OnRightUp() {
    if (GetSpeechMode() != kSpeechModeOff) SpeakStoppingFirst(m_speaker, m_spokenText);
    ReturnFocusToMainWindow(this);
}

void CBitmapTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = IsPressed();
    painter.drawImage(0, 0, down ? m_down : m_up);
    // The last argument lets a long caption shrink and then end in an ellipsis.
    DrawCaption(painter, rect(), m_caption, m_placement, down, QColor(207, 0, 144), true);
}

// CPictButton --------------------------------------------------------------------------------

CPictButton::CPictButton(QWidget* parent) : ButtonBase(parent) {
    setObjectName(QStringLiteral("BitmapButton"));
}

bool CPictButton::CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId,
                             int pictureId) {
    CreateWindow(visible, rect, parent, controlId);
    return SetPicture(pictureId);
}

bool CPictButton::SetPicture(int pictureId) {
    // A picture that fails to load replaces the old one by an empty image, so the button then
    // draws nothing and the result is false.
    m_picture = resources::LoadPicture(pictureId);
    repaint();
    return !m_picture.isNull();
}

void CPictButton::SetPictureImage(const QImage& picture) {
    m_picture = picture;
    repaint();
}

bool CPictButton::OnCommand(const platform::Command& command) {
    if (platform::Window* parent = ParentWindow())
        platform::SendCommand(parent, command.id, 0, nullptr);
    return true;
}

bool CPictButton::OnLeftDown() {
    if (m_clickValue > 0) PlayFeedbackSound(kSoundRequestButton);
    return true;
}

void CPictButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

bool CPictTextButton::CreateById(bool visible, const QRect& rect, QWidget* parent, int controlId,
                                 int pictureId, int captionId, int placement) {
    // The placement doubles as the click value, so one number settles both where the caption
    // stands and whether a press makes a sound.
    m_clickValue = placement;
    m_placement = placement;
    const bool made = CPictButton::CreateById(visible, rect, parent, controlId, pictureId);
    m_caption = StringOrEmpty(captionId);
    return made;
}

bool CPictTextButton::OnLeftDown() {
    // Inert placements are refused before the base class can play the sound.
    if (m_placement <= kCaptionInert) return false;
    return CPictButton::OnLeftDown();
}

void CPictTextButton::paintEvent(QPaintEvent* event) {
    // The base class's painter ends with this call; Qt allows one active painter on a widget, so
    // the caption's painter is opened after it.
    CPictButton::paintEvent(event);
    QPainter painter(this);
    DrawCaption(painter, rect(), m_caption, m_placement, IsPressed(), QColor(200, 0, 255), false);
}

}  // namespace shell
