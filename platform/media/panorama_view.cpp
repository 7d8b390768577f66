/*
 * Shows the part of the current node's picture around the pan angle and reports a hot spot once
 * the pointer has rested on it. Keys, arrow buttons and drags all end in SetPanAngle, which
 * repaints and calls TrackPointer, so turning the picture under a still pointer counts like moving
 * the pointer. LeftColumn serves both painting and hit testing, which keeps them in step. The wait
 * lives in m_waitingSpot, m_enteredAt and m_chosen, and a clock alarm leads to the choice in
 * OnDwellAlarm.
 */
#include "platform/media/panorama_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace platform {

// The picture area. It only passes what happens to it on to the view.
class PanoramaScene : public QWidget {
  public:
    explicit PanoramaScene(PanoramaView* view) : QWidget(view), m_view(view) {
        // Without tracking, moves arrive only while a button is down, and no rest could be
        // noticed.
        setMouseTracking(true);
        // PaintScene covers the whole area, with black or with the picture, so Qt need not clear
        // it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_view->PaintScene(painter);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_view->OnLeftPressed(event->position().toPoint());
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) m_view->OnLeftReleased(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        m_view->OnPointerMoved(event->position().toPoint(),
                               (event->buttons() & Qt::LeftButton) != 0);
    }
    void leaveEvent(QEvent*) override { m_view->OnPointerLeft(); }

  private:
    PanoramaView* m_view;
};

namespace {

QToolButton* MakeTurnButton(QWidget* bar, Qt::ArrowType arrow, const QString& tip) {
    auto* button = new QToolButton(bar);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tip);
    button->setMinimumSize(28, 18);
    return button;
}

}  // namespace

PanoramaView::PanoramaView(QWidget* parent) : QWidget(parent) {
    m_dwellDelay = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    m_scene = new PanoramaScene(this);
    m_scene->setFixedSize(0, 0);

    m_bar = new QWidget(this);
    m_turnLeft = MakeTurnButton(m_bar, Qt::LeftArrow, tr("Turn left"));
    m_turnRight = MakeTurnButton(m_bar, Qt::RightArrow, tr("Turn right"));
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->addWidget(m_turnLeft);
    barLayout->addStretch(1);
    barLayout->addWidget(m_turnRight);
    connect(m_turnLeft, &QToolButton::clicked, this, [this] { PanBy(-kArrowStepDegrees); });
    connect(m_turnRight, &QToolButton::clicked, this, [this] { PanBy(kArrowStepDegrees); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scene, 1);
    layout->addWidget(m_bar);
    m_turnLeft->setEnabled(false);
    m_turnRight->setEnabled(false);
}

// The alarm's callback holds this view. A clock set from outside is used here too, so it must
// outlive the view or be replaced first.
PanoramaView::~PanoramaView() { Clock().CancelAlarm(); }

bool PanoramaView::Open(const QString& descriptionPath, QString* error) {
    // Closing first means a failed load leaves the view closed and not on the old panorama.
    Close();
    std::optional<Panorama> panorama = LoadPanorama(descriptionPath, error);
    if (!panorama) return false;
    m_panorama = std::move(panorama);
    m_node = m_panorama->nodes.front().id;
    m_pan = 0;
    m_scene->setFixedSize(m_panorama->box);
    m_turnLeft->setEnabled(true);
    m_turnRight->setEnabled(true);
    updateGeometry();
    Changed();
    return true;
}

void PanoramaView::Close() {
    if (!m_panorama) return;
    StopWaiting();
    m_panorama.reset();
    m_node = 0;
    m_pan = 0;
    m_scene->setFixedSize(0, 0);
    m_turnLeft->setEnabled(false);
    m_turnRight->setEnabled(false);
    updateGeometry();
    m_scene->update();
}

QSize PanoramaView::NaturalSize() const { return m_panorama ? m_panorama->box : QSize(); }

int PanoramaView::Node() const { return m_node; }

const PanoramaNode* PanoramaView::CurrentNode() const {
    return m_panorama ? m_panorama->FindNode(m_node) : nullptr;
}

bool PanoramaView::GoToNode(int id) {
    if (!m_panorama || !m_panorama->FindNode(id)) return false;
    if (id != m_node) {
        m_node = id;
        Changed();
    }
    return true;
}

void PanoramaView::SetPanAngle(double degrees) {
    if (!m_panorama) return;
    m_pan = WrapDegrees(degrees);
    Changed();
}

void PanoramaView::PanBy(double degrees) { SetPanAngle(m_pan + degrees); }

// What shows and what is under the pointer go together.
void PanoramaView::Changed() {
    m_scene->update();
    TrackPointer();
}

int PanoramaView::LeftColumn() const {
    const PanoramaNode* node = CurrentNode();
    if (!node) return 0;
    const int width = node->picture.width();
    // The pan angle is at the centre, so half the box is taken off. With a picture 1000 wide, a
    // box 200 wide and pan 0 this gives -100, which the next line turns into column 900.
    const long long column =
        std::llround(m_pan * width / 360.0 - m_panorama->box.width() / 2.0) % width;
    return static_cast<int>(column < 0 ? column + width : column);
}

void PanoramaView::PaintScene(QPainter& painter) const {
    const PanoramaNode* node = CurrentNode();
    if (!node) {
        painter.fillRect(m_scene->rect(), Qt::black);
        return;
    }
    // The picture is at least as wide as the box, so the turn shows at most two pieces: from
    // the left column to the picture's right edge, then on from its left edge.
    const QImage& picture = node->picture;
    const int boxWidth = m_panorama->box.width();
    const int height = picture.height();
    const int left = LeftColumn();
    // With left 900, a picture 1000 wide and a box 200 wide, the first piece is 100 wide and the
    // second fills the other 100 from column 0.
    const int first = std::min(picture.width() - left, boxWidth);
    painter.drawImage(QPoint(0, 0), picture, QRect(left, 0, first, height));
    if (first < boxWidth) {
        painter.drawImage(QPoint(first, 0), picture, QRect(0, 0, boxWidth - first, height));
    }
}

int PanoramaView::HotSpotAt(QPoint scenePoint) const {
    const PanoramaNode* node = CurrentNode();
    if (!node || !QRect(QPoint(0, 0), m_panorama->box).contains(scenePoint)) return 0;
    // The angle of the picture column drawn at the point, so that what is hit is what shows.
    const int width = node->picture.width();
    const int column = (LeftColumn() + scenePoint.x()) % width;
    // The middle of the column is taken: column 0 of 1000 is 0.18 degrees, and the last is 359.82,
    // so the angle needs no wrapping.
    return node->HotSpotAt((column + 0.5) * 360.0 / width, scenePoint.y());
}

QWidget* PanoramaView::Scene() const { return m_scene; }

void PanoramaView::SetControlBarVisible(bool visible) {
    m_bar->setVisible(visible);
    updateGeometry();
}

// isHidden reflects the setting itself, so a view whose window is not shown yet still counts the
// bar in its size hint.
bool PanoramaView::IsControlBarVisible() const { return !m_bar->isHidden(); }

QSize PanoramaView::sizeHint() const {
    QSize size = m_panorama ? m_panorama->box : QSize(320, 0);
    if (IsControlBarVisible()) size.rheight() += m_bar->sizeHint().height();
    return size;
}

void PanoramaView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            return PanBy(-kArrowStepDegrees);
        case Qt::Key_Right:
            return PanBy(kArrowStepDegrees);
        default:
            QWidget::keyPressEvent(event);
    }
}

void PanoramaView::WatchHotSpots(bool watch) {
    m_watch = watch;
    TrackPointer();
}

// A running alarm keeps its time. OnDwellAlarm compares with the new delay, so a longer one still
// counts for the current wait.
void PanoramaView::SetDwellDelay(int milliseconds) { m_dwellDelay = std::max(0, milliseconds); }

void PanoramaView::SetDwellClock(DwellClock* clock) {
    // Must come before the switch, as it cancels the alarm on the clock in use, which therefore
    // still has to exist.
    StopWaiting();
    m_clock = clock;
    TrackPointer();
}

void PanoramaView::OnPointerMoved(QPoint position, bool leftHeld) {
    m_pointerInside = true;
    m_pointer = position;
    if (leftHeld && m_leftHeld) {
        // Dragging takes the picture along: moving right turns the view left.
        const PanoramaNode* node = CurrentNode();
        // A full picture width is 360 degrees: 10 pixels to the right on a picture 1440 wide turn
        // the view by -2.5.
        if (node) PanBy(-(position.x() - m_dragX) * 360.0 / node->picture.width());
        m_dragX = position.x();
        return;
    }
    TrackPointer();
}

void PanoramaView::OnPointerLeft() {
    m_pointerInside = false;
    TrackPointer();
}

void PanoramaView::OnLeftPressed(QPoint position) {
    m_pointerInside = true;
    m_pointer = position;
    m_leftHeld = true;
    m_dragX = position.x();
    // Forgets the spot under the pointer, so the release starts a full new wait.
    StopWaiting();
}

void PanoramaView::OnLeftReleased(QPoint position) {
    m_pointer = position;
    m_leftHeld = false;
    TrackPointer();
}

void PanoramaView::StopWaiting() {
    Clock().CancelAlarm();
    m_waitingSpot = 0;
    m_chosen = false;
}

void PanoramaView::TrackPointer() {
    if (m_leftHeld) return;  // a held button waits for nothing
    const int spot = m_watch && m_pointerInside ? HotSpotAt(m_pointer) : 0;
    // After a choice the spot stays in m_waitingSpot, so this also keeps it from being chosen
    // again until the pointer leaves it or the wait is reset.
    if (spot == m_waitingSpot) return;  // still on the same one: its wait goes on
    StopWaiting();
    if (spot == 0) return;
    m_waitingSpot = spot;
    m_enteredAt = Clock().NowMs();
    // The rest must exceed the delay, so a delay of 700 sets the alarm for 701.
    Clock().SetAlarm(m_dwellDelay + 1, [this] { OnDwellAlarm(); });
}

// Chooses when more than the delay has passed since the pointer came to the hot spot.
void PanoramaView::OnDwellAlarm() {
    if (m_waitingSpot == 0 || m_chosen || m_leftHeld) return;
    const qint64 rested = Clock().NowMs() - m_enteredAt;
    if (rested <= m_dwellDelay) {
        // An alarm that comes early waits for the remainder: after 690 of 700, another 11.
        Clock().SetAlarm(static_cast<int>(m_dwellDelay - rested) + 1, [this] { OnDwellAlarm(); });
        return;
    }
    // Set before the signal, because a receiver may close the view or change nodes, and the reset
    // this brings must not be overwritten afterwards.
    m_chosen = true;
    emit HotSpotChosen(m_waitingSpot);
}

}  // namespace platform
