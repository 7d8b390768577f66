/*
 * Hosts a CMovieWindow in a widget, passes it the path to open and turns the Space key into play
 * or pause.
 */
#include "viewers/movie/cinvara_view.h"

#include <QKeyEvent>

#include "viewers/movie/movie_window.h"

namespace cinvara {

CCinvaraView::CCinvaraView(const QString& appTitle, QWidget* frame)
    : QWidget(frame), m_movie(std::make_unique<CMovieWindow>()) {
    // Set before Attach, which writes the window title from it.
    m_movie->SetAppTitle(appTitle);
    m_movie->Attach(this, frame);
    setFocusPolicy(Qt::StrongFocus);
}

// Runs while the picture, a child of this view, still exists; QWidget deletes the children later.
CCinvaraView::~CCinvaraView() { m_movie->Detach(); }

int CCinvaraView::OpenDocument(const QString& path) {
    m_path = path;
    return m_movie->Open(path);
}

void CCinvaraView::keyPressEvent(QKeyEvent* event) {
    // The movie is under keyboard control: Space starts and stops it.
    if (event->key() == Qt::Key_Space) {
        m_movie->TogglePlaying();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace cinvara
