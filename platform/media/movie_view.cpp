#include "platform/media/movie_view.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "platform/speech/qt_media_environment.h"

namespace platform {

namespace {

// How long opening may take before the movie counts as unplayable.
constexpr int kOpenTimeoutMs = 10000;

}  // namespace

MovieView::MovieView(QWidget* parent) : QWidget(parent) {
    SelectQtMediaBackend();
    m_video = new QVideoWidget(this);
    m_video->setAspectRatioMode(Qt::KeepAspectRatio);

    m_bar = new QWidget(this);
    m_playButton = new QToolButton(m_bar);
    m_playButton->setAutoRaise(true);
    m_playButton->setFocusPolicy(Qt::NoFocus);
    m_position = new QSlider(Qt::Horizontal, m_bar);
    m_position->setFocusPolicy(Qt::NoFocus);
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->addWidget(m_playButton);
    barLayout->addWidget(m_position, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_video, 1);
    layout->addWidget(m_bar);

    connect(m_playButton, &QToolButton::clicked, this, [this] { IsPlaying() ? Pause() : Play(); });
    connect(m_position, &QSlider::sliderMoved, this, [this](int position) {
        if (m_player) m_player->setPosition(position);
    });
    UpdateControls();
}

// Each movie gets a player of its own, so that nothing of a movie that failed (a late error,
// a half-built pipeline) can reach the next one.
void MovieView::MakePlayer() {
    DropPlayer();
    m_player = new QMediaPlayer(this);
    m_player->setVideoOutput(m_video);
    connect(m_player, &QMediaPlayer::durationChanged, this,
            [this](qint64 duration) { m_position->setRange(0, static_cast<int>(duration)); });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (!m_position->isSliderDown()) m_position->setValue(static_cast<int>(position));
    });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { UpdateControls(); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia && m_open) emit Finished();
            });
}

MovieView::~MovieView() = default;

bool MovieView::Open(const QString& path) {
    Close();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    MakePlayer();

    // Loading happens in the background; wait for its outcome, then show the first frame,
    // which also tells the movie's frame size.
    QEventLoop loop;
    bool failed = false;
    auto statusLink = connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop,
                              [&](QMediaPlayer::MediaStatus status) {
                                  if (status == QMediaPlayer::InvalidMedia) failed = true;
                                  if (status != QMediaPlayer::LoadingMedia) loop.quit();
                              });
    auto errorLink = connect(m_player, &QMediaPlayer::errorOccurred, &loop, [&] {
        failed = true;
        loop.quit();
    });
    // The first frame of this movie gives its size. The sink announces frames while it holds
    // its own lock, so the frame is taken through the queue, never inside its signal.
    QSize frameSize;
    auto frameLink = connect(
        m_video->videoSink(), &QVideoSink::videoFrameChanged, &loop,
        [&](const QVideoFrame& frame) {
            if (frameSize.isEmpty() && frame.size().isValid()) {
                frameSize = frame.size();
                loop.quit();
            }
        },
        Qt::QueuedConnection);
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, [&] {
        failed = true;
        loop.quit();
    });
    timeout.start(kOpenTimeoutMs);

    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    failed = failed || m_player->mediaStatus() == QMediaPlayer::InvalidMedia ||
             m_player->mediaStatus() == QMediaPlayer::NoMedia;
    if (!failed) {
        disconnect(statusLink);
        m_player->pause();
        if (frameSize.isEmpty()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(statusLink);
    disconnect(errorLink);
    disconnect(frameLink);

    if (failed || frameSize.isEmpty()) {
        DropPlayer();
        return false;
    }
    m_path = path;
    m_naturalSize = frameSize;
    m_open = true;
    UpdateControls();
    updateGeometry();
    return true;
}

// The player goes later, not at once, since this may run inside one of its own signals.
void MovieView::DropPlayer() {
    if (!m_player) return;
    m_player->stop();
    m_player->disconnect(this);
    m_player->setVideoOutput(nullptr);
    m_player->deleteLater();
    m_player = nullptr;
}

void MovieView::Close() {
    if (!m_player) return;
    m_open = false;
    DropPlayer();
    m_path.clear();
    m_naturalSize = QSize();
    UpdateControls();
    updateGeometry();
}

void MovieView::Play() {
    if (m_open) m_player->play();
}

void MovieView::Pause() {
    if (m_open) m_player->pause();
}

void MovieView::Stop() {
    if (!m_open) return;
    m_player->pause();
    m_player->setPosition(0);
}

bool MovieView::IsPlaying() const {
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

qint64 MovieView::DurationMs() const { return m_open ? m_player->duration() : 0; }

void MovieView::SetControlBarVisible(bool visible) {
    m_bar->setVisible(visible);
    updateGeometry();
}

bool MovieView::IsControlBarVisible() const { return !m_bar->isHidden(); }

QSize MovieView::sizeHint() const {
    QSize size = m_naturalSize.isEmpty() ? QSize(320, 0) : m_naturalSize;
    if (IsControlBarVisible()) size.rheight() += m_bar->sizeHint().height();
    return size;
}

void MovieView::UpdateControls() {
    const QStyle::StandardPixmap icon = IsPlaying() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay;
    m_playButton->setIcon(style()->standardIcon(icon));
    m_playButton->setToolTip(IsPlaying() ? tr("Pause") : tr("Play"));
    m_playButton->setEnabled(m_open);
    m_position->setEnabled(m_open);
}

}  // namespace platform
