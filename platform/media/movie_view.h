// A movie in a widget: the picture at its natural size with an optional control bar below
// (play/pause and a position slider). The program's movie windows are built on it. The view
// draws the pictures itself, so it grabs, clips and stacks like any other widget.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoFrame;
class QVideoSink;

namespace platform {

class MoviePicture;

class MovieView : public QWidget {
    Q_OBJECT
  public:
    // How long opening may go without a word from the media library before the movie counts
    // as unplayable. It restarts with every sign of progress, so a busy machine that is slow
    // but working never fails a movie.
    static constexpr int kQuietLimitMs = 20000;

    explicit MovieView(QWidget* parent = nullptr);
    ~MovieView() override;

    // Opens a movie file and shows its first picture. Waits until the movie is ready or has
    // failed (the window keeps painting; input waits in the queue); false when it cannot be
    // played, leaving the view closed. A movie of sound only opens without a picture.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_open; }
    const QString& Path() const { return m_path; }

    void Play();
    void Pause();
    // Stops and returns to the first frame.
    void Stop();
    bool IsPlaying() const;

    // The size of the movie's own pictures; empty while closed and for sound only.
    QSize NaturalSize() const { return m_naturalSize; }
    bool HasPicture() const { return !m_naturalSize.isEmpty(); }
    qint64 DurationMs() const;
    // The picture on show; null when there is none.
    const QImage& CurrentPicture() const { return m_picture; }

    void SetControlBarVisible(bool visible);
    bool IsControlBarVisible() const;

    // The natural size (320 wide and no height without a picture), plus the control bar when
    // it shows.
    QSize sizeHint() const override;

  signals:
    // The movie played to its end.
    void Finished();
    // A new picture shows.
    void PictureShown();
    // The natural size changed after the movie opened (a picture that came late).
    void NaturalSizeChanged();

  private:
    void MakePlayer();
    void DropPlayer();
    void UpdateControls();
    void OnFrame(QVideoSink* sink, const QVideoFrame& frame);

    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    MoviePicture* m_pictureArea = nullptr;
    QWidget* m_bar = nullptr;
    QToolButton* m_playButton = nullptr;
    QSlider* m_position = nullptr;
    QString m_path;
    QSize m_naturalSize;
    QImage m_picture;
    bool m_open = false;
};

}  // namespace platform
