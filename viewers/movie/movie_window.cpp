#include "viewers/movie/movie_window.h"

#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "platform/media/movie_audio.h"

namespace cinvara {

CMovieWindow::CMovieWindow(QObject* parent) : QObject(parent), m_player(new QMediaPlayer(this)) {
    platform::GiveAudioOutput(*m_player);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { OnMediaStatus(status); });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        if (m_opening) Fail();
    });
}

CMovieWindow::~CMovieWindow() = default;

int CMovieWindow::Open(const QString& path) {
    if (path.isEmpty()) return 0;
    Close();
    ++m_movieCount;
    m_path = path;
    m_opening = true;
    // Always a local file: the path is never read as an address.
    m_player->setSource(QUrl::fromLocalFile(path));
    return 1;
}

void CMovieWindow::Close() {
    if (!m_open && !m_opening) return;
    m_open = false;
    m_opening = false;
    m_player->stop();
    m_player->setSource(QUrl());
    m_path.clear();
    UpdateTitle();
}

void CMovieWindow::Attach(QWidget* window, QWidget* parent) {
    m_window = window;
    m_parent = parent;
    UpdateTitle();

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picture = new QVideoWidget(window);
    layout->addWidget(m_picture);
    CreateControlBar();
    layout->addWidget(m_controlBar);
    m_player->setVideoOutput(m_picture);
    // The first picture tells the movie's size (see OnMediaStatus). The sink announces each
    // picture while the media library waits for it, and gives up on the movie when that takes
    // long, so the picture is taken through the queue: the window is never sized and shown
    // inside the signal. A picture still queued from a movie that has gone is dropped.
    connect(m_picture->videoSink(), &QVideoSink::videoFrameChanged, this,
            [this](const QVideoFrame& frame) {
                QMetaObject::invokeMethod(
                    this,
                    [this, frame, movie = m_movieCount] {
                        if (movie == m_movieCount) OnFrame(frame);
                    },
                    Qt::QueuedConnection);
            });
}

void CMovieWindow::Detach() {
    Close();
    m_player->setVideoOutput(nullptr);
    m_window = nullptr;
    m_parent = nullptr;
}

void CMovieWindow::CreateControlBar() {
    m_controlBar = new QWidget(m_window);
    auto* layout = new QHBoxLayout(m_controlBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_playButton = new QToolButton(m_controlBar);
    m_playButton->setAutoRaise(true);
    m_playButton->setIconSize(QSize(14, 14));
    m_playButton->setFixedSize(kControlBarHeight + 4, kControlBarHeight);
    m_playButton->setIcon(m_controlBar->style()->standardIcon(QStyle::SP_MediaPlay));
    m_playButton->setFocusPolicy(Qt::NoFocus);
    m_position = new QSlider(Qt::Horizontal, m_controlBar);
    m_position->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_playButton);
    layout->addWidget(m_position, 1);
    m_controlBar->setFixedHeight(kControlBarHeight);

    connect(m_playButton, &QToolButton::clicked, this, &CMovieWindow::TogglePlaying);
    connect(m_position, &QSlider::sliderMoved, m_player, &QMediaPlayer::setPosition);
    connect(m_player, &QMediaPlayer::durationChanged, m_position,
            [this](qint64 duration) { m_position->setRange(0, static_cast<int>(duration)); });
    connect(m_player, &QMediaPlayer::positionChanged, m_position, [this](qint64 position) {
        if (!m_position->isSliderDown()) m_position->setValue(static_cast<int>(position));
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, m_playButton,
            [this](QMediaPlayer::PlaybackState state) {
                QStyle::StandardPixmap icon = state == QMediaPlayer::PlayingState
                                                  ? QStyle::SP_MediaPause
                                                  : QStyle::SP_MediaPlay;
                m_playButton->setIcon(m_controlBar->style()->standardIcon(icon));
            });
}

void CMovieWindow::TogglePlaying() {
    if (!m_open) return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_player->pause();
    } else {
        m_player->play();
    }
}

void CMovieWindow::OnMediaStatus(int status) {
    if (!m_opening) return;
    switch (status) {
        case QMediaPlayer::LoadedMedia:
            // A movie whose tracks hold a picture is prerolled to its first frame, which gives
            // its size; one without is only the control bar.
            if (!m_player->videoTracks().isEmpty() || m_player->hasVideo()) {
                m_player->pause();
            } else {
                SetUpController(QRect());
            }
            return;
        case QMediaPlayer::InvalidMedia:
            return Fail();
        default:
            return;
    }
}

void CMovieWindow::OnFrame(const QVideoFrame& frame) {
    if (!frame.isValid() || frame.size().isEmpty()) return;
    const QRect box(QPoint(0, 0), frame.size());
    if (m_opening) return SetUpController(box);
    // A picture that the tracks did not announce: the window grows to it.
    if (m_open && m_movieBox.isEmpty()) FitToBox(box);
}

void CMovieWindow::Fail() {
    m_opening = false;
    m_player->setSource(QUrl());
    m_path.clear();
    UpdateTitle();
    emit openFailed();
}

void CMovieWindow::FitToBox(const QRect& box) {
    m_movieBox = box.translated(-box.topLeft());
    int width = m_movieBox.isEmpty() ? kBarOnlyWidth : m_movieBox.width();
    m_picture->setVisible(!m_movieBox.isEmpty());
    m_picture->setFixedSize(m_movieBox.size());
    m_controlBar->setFixedWidth(width);
    // The window takes the movie and the bar; the frame then fits itself around it.
    m_window->setFixedSize(width, m_movieBox.height() + kControlBarHeight);
}

// The movie plays once the window has been sized and shown around its first picture: the
// paused movie does not wait on the window meanwhile.
void CMovieWindow::SetUpController(const QRect& box) {
    m_opening = false;
    FitToBox(box);
    m_open = true;
    UpdateTitle();
    const int movie = m_movieCount;
    emit opened();
    if (movie != m_movieCount || !m_open) return;  // closed or replaced by a receiver
    m_player->setPlaybackRate(1.0);
    m_player->play();
}

QString CMovieWindow::GetFileName() const { return m_path.mid(m_path.lastIndexOf('/') + 1); }

void CMovieWindow::UpdateTitle() {
    if (!m_parent) return;
    QString name = GetFileName();
    if (m_appTitle.isEmpty() || name.isEmpty()) {
        m_parent->setWindowTitle(m_appTitle + name);
    } else {
        m_parent->setWindowTitle(m_appTitle + QStringLiteral(" - ") + name);
    }
}

}  // namespace cinvara
