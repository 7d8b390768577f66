/*
 * Create has to run before either open call, because it stores the path and attaches the
 * CMovieWindow to this widget, and without a window no view is built. OpenMovie and OpenPanorama
 * both hand over the stored path and differ in what follows: one hides the controller bar, the
 * other turns on the hot spot watch and applies the start angle. View changes and arrow keys go to
 * whatever panorama the CMovieWindow holds at that moment and do nothing when there is none.
 */
#include "shell/movie/movie_host_wnd.h"

#include <QCoreApplication>
#include <QPainter>

#include "platform/media/panorama_view.h"
#include "platform/ui/keys.h"

namespace shell {

CMovieHostWnd::CMovieHostWnd() : m_movieWindow(std::make_unique<CMovieWindow>()) {
    setObjectName(QStringLiteral("Movie Window"));
}

// The movie goes before the window it shows in.
CMovieHostWnd::~CMovieHostWnd() { m_movieWindow->Detach(); }

bool CMovieHostWnd::Create(const std::string& moviePath, bool visible, const QRect& rect,
                           QWidget* parent, int controlId, int startPanAngle,
                           platform::Window* screen, bool panorama) {
    if (!parent) return false;
    m_moviePath = moviePath;
    m_startPanAngle = startPanAngle;
    m_screen = screen;
    m_framed = panorama;
    setParent(parent);
    SetControlId(controlId);
    // The margins must stand before a movie is opened: the view is placed inside them and the
    // window is sized as the view plus both margins, so a 160 wide movie gives a 164 wide window.
    if (m_framed) {
        setContentsMargins(kPanoramaFrame, kPanoramaFrame, kPanoramaFrame, kPanoramaFrame);
    }
    setGeometry(rect);
    // The prefix is only stored here; Attach writes the title, so it has to come second.
    m_movieWindow->SetTitlePrefix(QCoreApplication::applicationName().toStdString());
    m_movieWindow->Attach(this);
    setVisible(visible);
    return true;
}

bool CMovieHostWnd::OpenMovie() {
    const bool opened = m_movieWindow->Open(m_moviePath) == 1;
    // This also runs after a failed open, where it merely sizes the window as empty once more.
    m_movieWindow->HideController();
    if (parentWidget()) parentWidget()->update();
    return opened;
}

bool CMovieHostWnd::OpenPanorama() {
    if (m_movieWindow->Open(m_moviePath) != 1) return false;
    m_movieWindow->InstallHotSpotWatch();
    // A movie with no panorama beside it also gets here, and SetView then returns without doing
    // anything.
    if (m_startPanAngle >= 0) SetView(-1, m_startPanAngle);
    return true;
}

void CMovieHostWnd::SetView(int node, int panAngle) {
    platform::PanoramaView* panorama = m_movieWindow->GetPanorama();
    if (!panorama) return;
    if (node != -1) panorama->GoToNode(node);
    if (panAngle != -1) panorama->SetPanAngle(panAngle);
}

void CMovieHostWnd::HideController() { m_movieWindow->HideController(); }

bool CMovieHostWnd::OnKey(int code) {
    platform::PanoramaView* panorama = m_movieWindow->GetPanorama();
    if (!panorama || (code != platform::kKeyLeft && code != platform::kKeyRight)) return false;
    const double step = platform::PanoramaView::kArrowStepDegrees;
    panorama->PanBy(code == platform::kKeyLeft ? -step : step);
    return true;
}

// A panorama element stands in a raised frame, light above and left, dark below and right.
void CMovieHostWnd::paintEvent(QPaintEvent*) {
    if (!m_framed) return;
    QPainter painter(this);
    const QRect outer = rect();
    for (int i = 0; i < kPanoramaFrame; ++i) {
        const QRect r = outer.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(i == 0 ? QColor(0xf4, 0xf6, 0xf8) : QColor(0xd8, 0xdd, 0xe3));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn last, the dark sides cover the top right and bottom left corner pixels they share
        // with the light sides.
        painter.setPen(i == 0 ? QColor(0x40, 0x48, 0x52) : QColor(0x8a, 0x94, 0xa0));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

}  // namespace shell
