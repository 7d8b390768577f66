// A movie in a widget: the picture at its natural size with an optional control bar below
// (play/pause and a position slider). The program's movie windows and the movie player are
// built on it.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoWidget;

namespace platform {

class MovieView : public QWidget {
    Q_OBJECT
  public:
    explicit MovieView(QWidget* parent = nullptr);
    ~MovieView() override;

    // Opens a movie file and shows its first frame. Waits until the movie is ready or has
    // failed (the window keeps painting; input waits in the queue); false when it cannot be
    // played, leaving the view closed.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const { return m_open; }
    const QString& Path() const { return m_path; }

    void Play();
    void Pause();
    // Stops and returns to the first frame.
    void Stop();
    bool IsPlaying() const;

    // The size of the movie's own frames; empty while closed.
    QSize NaturalSize() const { return m_naturalSize; }
    qint64 DurationMs() const;

    void SetControlBarVisible(bool visible);
    bool IsControlBarVisible() const;

    // The natural size, plus the control bar when it shows.
    QSize sizeHint() const override;

  signals:
    // The movie played to its end.
    void Finished();

  private:
    void MakePlayer();
    void DropPlayer();
    void UpdateControls();

    QMediaPlayer* m_player = nullptr;
    QVideoWidget* m_video = nullptr;
    QWidget* m_bar = nullptr;
    QToolButton* m_playButton = nullptr;
    QSlider* m_position = nullptr;
    QString m_path;
    QSize m_naturalSize;
    bool m_open = false;
};

}  // namespace platform
