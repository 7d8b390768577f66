// A panorama in a widget: the view's box of the current node's picture turned to a pan angle
// (degrees at the box's centre, growing to the right, wrapping at 360), with an optional
// control bar below whose arrows turn it. Dragging with the left button and the Left and
// Right keys turn it too.
//
// While its hot spots are watched, a pointer that rests on one for more than the dwell delay
// chooses it (once per rest). The held left button never chooses; a pointer that leaves the
// hot spot, or whose hot spot turns away under it, waits again from the start.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/media/dwell_clock.h"
#include "platform/media/panorama.h"

class QToolButton;

namespace platform {

class PanoramaScene;

class PanoramaView : public QWidget {
    Q_OBJECT
  public:
    // How far one arrow press turns the view.
    static constexpr double kArrowStepDegrees = 5.0;

    explicit PanoramaView(QWidget* parent = nullptr);
    ~PanoramaView() override;

    // Opens the panorama the description names, at its first node, pan angle 0. False when
    // it cannot be shown (*error says why), leaving the view closed.
    bool Open(const QString& descriptionPath, QString* error = nullptr);
    void Close();
    bool IsOpen() const { return m_panorama.has_value(); }

    // The box the picture shows in; empty while closed.
    QSize NaturalSize() const;
    // The current node's ID; 0 while closed.
    int Node() const;
    // Goes to the node, keeping the pan angle; false when there is no such node.
    bool GoToNode(int id);
    double PanAngle() const { return m_pan; }
    void SetPanAngle(double degrees);
    void PanBy(double degrees);

    // The hot spot shown at a point of the picture area, 0 for none.
    int HotSpotAt(QPoint scenePoint) const;
    // The picture area: the widget that takes the pointer.
    QWidget* Scene() const;

    void SetControlBarVisible(bool visible);
    bool IsControlBarVisible() const;
    // The control bar's arrows: turn left, turn right.
    QToolButton* TurnButton(bool right) const { return right ? m_turnRight : m_turnLeft; }

    void WatchHotSpots(bool watch);
    bool IsWatchingHotSpots() const { return m_watch; }
    // How long the pointer must rest before a hot spot is chosen; the initial delay of
    // tooltips unless set.
    void SetDwellDelay(int milliseconds);
    int DwellDelay() const { return m_dwellDelay; }
    // The clock the rest is measured on (not owned); null gives back the view's own.
    void SetDwellClock(DwellClock* clock);

    // The box, plus the control bar when it shows.
    QSize sizeHint() const override;

  signals:
    // The pointer rested on the hot spot long enough.
    void HotSpotChosen(int id);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class PanoramaScene;

    const PanoramaNode* CurrentNode() const;
    // The picture column shown at the box's left edge.
    int LeftColumn() const;
    void PaintScene(QPainter& painter) const;
    void Changed();

    // Pointer events of the picture area.
    void OnPointerMoved(QPoint position, bool leftHeld);
    void OnPointerLeft();
    void OnLeftPressed(QPoint position);
    void OnLeftReleased(QPoint position);
    // Starts, keeps or stops the wait for the hot spot under the pointer.
    void TrackPointer();
    void StopWaiting();
    void OnDwellAlarm();
    DwellClock& Clock() { return m_clock ? *m_clock : m_ownClock; }

    std::optional<Panorama> m_panorama;
    int m_node = 0;
    double m_pan = 0;

    PanoramaScene* m_scene = nullptr;
    QWidget* m_bar = nullptr;
    QToolButton* m_turnLeft = nullptr;
    QToolButton* m_turnRight = nullptr;

    bool m_watch = false;
    int m_dwellDelay = 0;
    SteadyDwellClock m_ownClock;
    DwellClock* m_clock = nullptr;
    bool m_pointerInside = false;
    QPoint m_pointer;
    bool m_leftHeld = false;
    int m_dragX = 0;
    int m_waitingSpot = 0;  // the hot spot the pointer rests on, 0 for none
    qint64 m_enteredAt = 0;
    bool m_chosen = false;  // this rest has chosen its hot spot
};

}  // namespace platform
