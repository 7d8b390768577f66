#include "platform/media/movie_view.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/movie_audio.h"
#include "platform/speech/qt_media_environment.h"

namespace platform {

// The picture area: the latest picture, fitted into the area keeping its proportions.
class MoviePicture : public QWidget {
  public:
    explicit MoviePicture(MovieView* view) : QWidget(view), m_view(view) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QImage& picture = m_view->CurrentPicture();
        if (picture.isNull()) return;
        QSize size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
        painter.drawImage(target, picture);
    }

  private:
    const MovieView* m_view;
};

MovieView::MovieView(QWidget* parent) : QWidget(parent) {
    SelectQtMediaBackend();
    m_pictureArea = new MoviePicture(this);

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
    layout->addWidget(m_pictureArea, 1);
    layout->addWidget(m_bar);

    connect(m_playButton, &QToolButton::clicked, this, [this] { IsPlaying() ? Pause() : Play(); });
    connect(m_position, &QSlider::sliderMoved, this, [this](int position) {
        if (m_player) m_player->setPosition(position);
    });
    UpdateControls();
}

// Each movie gets a player and a picture sink of its own, so that nothing of a movie that
// failed (a late error, a half-built pipeline, a picture still in the queue) can reach the
// next one.
void MovieView::MakePlayer() {
    DropPlayer();
    m_player = new QMediaPlayer(this);
    GiveAudioOutput(*m_player);
    m_sink = new QVideoSink(this);
    m_player->setVideoSink(m_sink);
    // The sink announces pictures while it holds its own lock, so each is taken through the
    // queue, never inside its signal.
    QVideoSink* sink = m_sink;
    connect(
        m_sink, &QVideoSink::videoFrameChanged, this,
        [this, sink](const QVideoFrame& frame) { OnFrame(sink, frame); }, Qt::QueuedConnection);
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

void MovieView::OnFrame(QVideoSink* sink, const QVideoFrame& frame) {
    if (sink != m_sink || !frame.isValid()) return;  // from a movie that has gone
    QImage picture = frame.toImage();
    if (picture.isNull()) return;
    m_picture = std::move(picture);
    if (m_open && m_naturalSize != m_picture.size()) {
        m_naturalSize = m_picture.size();
        updateGeometry();
        emit NaturalSizeChanged();
    }
    m_pictureArea->update();
    emit PictureShown();
}

bool MovieView::Open(const QString& path) {
    Close();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    MakePlayer();

    // Loading happens in the background: first the movie loads, then, when its tracks hold a
    // picture, the first picture shows and gives the size. Each wait ends at its outcome, or
    // when the media library has said nothing for the quiet limit; every sign of progress
    // restarts that.
    QEventLoop loop;
    bool failed = false;
    bool loading = true;
    QTimer quiet;
    quiet.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, &loop, [&] {
        failed = true;
        loop.quit();
    });
    const auto progress = [&] { quiet.start(kQuietLimitMs); };
    QList<QMetaObject::Connection> links;
    links << connect(m_player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         progress();
                         if (status == QMediaPlayer::InvalidMedia) failed = true;
                         if (failed || (loading && status != QMediaPlayer::LoadingMedia)) {
                             loop.quit();
                         }
                     });
    links << connect(m_player, &QMediaPlayer::errorOccurred, &loop, [&] {
        failed = true;
        loop.quit();
    });
    for (auto signal : {&QMediaPlayer::durationChanged, &QMediaPlayer::positionChanged}) {
        links << connect(m_player, signal, &loop, progress);
    }
    for (auto signal : {&QMediaPlayer::hasVideoChanged, &QMediaPlayer::hasAudioChanged}) {
        links << connect(m_player, signal, &loop, progress);
    }
    for (auto signal : {&QMediaPlayer::tracksChanged, &QMediaPlayer::metaDataChanged}) {
        links << connect(m_player, signal, &loop, progress);
    }
    links << connect(this, &MovieView::PictureShown, &loop, [&] {
        progress();
        if (!loading) loop.quit();
    });

    progress();
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    loading = false;
    failed = failed || m_player->mediaStatus() == QMediaPlayer::InvalidMedia ||
             m_player->mediaStatus() == QMediaPlayer::NoMedia;
    // The movie's own tracks say whether a picture is to come. One that they did not announce
    // still sizes the view when it shows.
    const bool picture = !m_player->videoTracks().isEmpty() || m_player->hasVideo();
    if (!failed) {
        m_player->pause();
        if (picture && m_picture.isNull()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    for (const auto& link : links) disconnect(link);

    if (failed || (picture && m_picture.isNull())) {
        DropPlayer();
        return false;
    }
    m_path = path;
    m_naturalSize = m_picture.isNull() ? QSize() : m_picture.size();
    m_open = true;
    UpdateControls();
    updateGeometry();
    return true;
}

// The player goes later, not at once, since this may run inside one of its own signals.
void MovieView::DropPlayer() {
    m_picture = QImage();
    m_pictureArea->update();
    if (!m_player) return;
    m_player->stop();
    m_player->disconnect(this);
    m_player->setVideoSink(nullptr);
    m_player->deleteLater();
    m_player = nullptr;
    m_sink->disconnect(this);
    m_sink->deleteLater();
    m_sink = nullptr;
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
