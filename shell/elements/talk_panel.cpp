/*
 * Holds a screen's elements, passes their commands up, and animates the screen by changing the
 * height of its own parent, not its own. During a slide the child widgets are pushed out of sight,
 * so the repeated repaints show the bare panel, and are brought back at the end. The background is
 * either a white framed area or the piece of the desktop picture that belongs at the panel's
 * place.
 */
#include "shell/elements/talk_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/wait.h"
#include "resources/pictures/pictures.h"
#include "shell/elements/element_support.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

constexpr int kOffSight = 1000;
constexpr int kSlideFrames = 15;
constexpr int kDirectionIn = 1;
constexpr int kDirectionOut = -1;

}  // namespace

CTalkPanel::CTalkPanel(QWidget* parent) : platform::Window(parent) {
    setObjectName(QStringLiteral("A"));
}

bool CTalkPanel::Create(bool visible, const QRect& rect, QWidget* parent, int controlId,
                        int backgroundKind, const std::string& spokenText) {
    if (parent && parentWidget() != parent) setParent(parent);
    SetControlId(controlId);
    setGeometry(rect);
    setVisible(visible);
    m_backgroundKind = backgroundKind;
    m_spokenText = spokenText;
    return true;
}

bool CTalkPanel::OnCommand(const platform::Command& command) {
    // The source is dropped along with the notification, so the screen learns just the command id.
    platform::PostCommand(OwnerOrParent(), command.id, 0, nullptr);
    return true;
}

void CTalkPanel::SlideOut(bool atOnce) { Slide(kDirectionOut, atOnce); }

void CTalkPanel::SlideIn(bool atOnce) { Slide(kDirectionIn, atOnce); }

void CTalkPanel::MoveChildren(int dx) {
    for (QObject* object : children()) {
        if (auto* child = qobject_cast<QWidget*>(object)) child->move(child->pos() + QPoint(dx, 0));
    }
}

void CTalkPanel::Slide(int direction, bool atOnce) {
    QWidget* screen = parentWidget();
    if (!screen) return;
    // The panel's bottom edge in the screen's coordinates, which is the height the screen needs to
    // show the whole panel.
    const int full = y() + height();
    const int from = direction == kDirectionIn ? y() : screen->height();
    const int to = direction == kDirectionIn ? full : 1;
    m_slideDirection = direction;
    // Has to be matched by the opposite move below, because the shift is relative: a return in
    // between would leave the children 1000 pixels off.
    MoveChildren(kOffSight);
    if (!atOnce) {
        // A visible slide: the screen's height changes frame by frame, painted at once, while
        // the clock of the waits passes (tests pass it instantly).
        for (int frame = 1; frame < kSlideFrames; ++frame) {
            // Multiplying before dividing keeps the steps even. Sliding out from 301 to 1 gives
            // 281, 261 and so on to 21 in frame 14; the final height is set after the loop. The 14
            // waits of 16 ms take 224 ms.
            m_slidePosition = from + (to - from) * frame / kSlideFrames;
            screen->resize(screen->width(), std::max(1, m_slidePosition));
            screen->repaint();
            platform::WaitMilliseconds(kSlideMilliseconds / kSlideFrames);
        }
    }
    m_slidePosition = to;
    screen->resize(screen->width(), to);
    screen->repaint();
    MoveChildren(-kOffSight);
    repaint();
}

void CTalkPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_backgroundKind != kPanelFramed) {
        // The part of the desktop that lies under the panel in the main view.
        const QWidget* grand = parentWidget() ? parentWidget()->parentWidget() : nullptr;
        // The panel's place relative to its grandparent, less 2 pixels each way: a panel at (110,
        // 62) with the grandparent at (8, 10) shows the picture from (100, 50).
        QPoint source = mapTo(window(), QPoint(0, 0));
        if (grand) source -= grand->mapTo(window(), QPoint(0, 0));
        source -= QPoint(2, 2);
        painter.fillRect(rect(), Qt::white);
        painter.drawImage(QPoint(0, 0), resources::LoadPictureByName("IDB_DESKTOP1B"),
                          QRect(source, size()));
        return;
    }
    const bool large = IsLargeScreen();
    painter.fillRect(rect(), Qt::white);
    const int edge = large ? 2 : 1;
    const QColor grey(214, 214, 214);
    painter.fillRect(QRect(width() - edge, 0, edge, height()), grey);
    painter.fillRect(QRect(0, height() - edge, width(), edge), grey);
    const QImage top = resources::LoadPicture(large ? 412 : 411);
    const QImage left = resources::LoadPicture(large ? 415 : 414);
    const int topHeight = large ? 6 : 4;
    painter.drawImage(QRect(0, 0, width(), topHeight), top);
    // Drawn last, so the left border covers the corner it shares with the top one.
    painter.drawImage(QRect(0, 0, 4, height()), left);
}

void CTalkPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return;
    if (GetSpeechMode() != kSpeechModeOff) SpeakStoppingFirst(m_speaker, m_spokenText);
    ReturnFocusToMainWindow(this);
}

}  // namespace shell
