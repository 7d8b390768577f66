// A movie with its control bar under the picture, shown in a window that takes the movie's
// size.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoFrame;
class QVideoWidget;
class QWidget;

namespace cinvara {

// The control bar's height; a window shows the movie's box plus the bar.
inline constexpr int kControlBarHeight = 18;
// The width of the bar when the movie has no picture.
inline constexpr int kBarOnlyWidth = 320;

class CMovieWindow : public QObject {
    Q_OBJECT
  public:
    explicit CMovieWindow(QObject* parent = nullptr);
    ~CMovieWindow() override;

    // Starts opening the movie file at path: 0 for an empty path, else 1, and the outcome
    // follows as opened() or openFailed(). The path is kept whole, however long.
    int Open(const QString& path);
    void Close();
    // Builds the picture and the control bar into window; parent shows the title.
    void Attach(QWidget* window, QWidget* parent);
    void Detach();
    void UpdateTitle();

    QString GetFileName() const;
    const QString& GetAppTitle() const { return m_appTitle; }
    void SetAppTitle(const QString& title) { m_appTitle = title; }
    bool IsOpen() const { return m_open; }
    QRect MovieBox() const { return m_movieBox; }
    QMediaPlayer* Player() const { return m_player; }
    QVideoWidget* Picture() const { return m_picture; }
    QWidget* ControlBar() const { return m_controlBar; }
    void TogglePlaying();

  signals:
    // The movie is open and its window sized to it; it plays once the receivers have run.
    void opened();
    void openFailed();

  private:
    void CreateControlBar();
    void OnMediaStatus(int status);
    void OnFrame(const QVideoFrame& frame);
    void Fail();
    void SetUpController(const QRect& box);
    void FitToBox(const QRect& box);

    QString m_appTitle;
    bool m_open = false;
    bool m_opening = false;
    // Counts the movies opened, so that a picture of one that has gone is known.
    int m_movieCount = 0;
    QMediaPlayer* m_player;
    QRect m_movieBox;
    QString m_path;
    QWidget* m_window = nullptr;
    QWidget* m_parent = nullptr;
    QVideoWidget* m_picture = nullptr;
    QWidget* m_controlBar = nullptr;
    QToolButton* m_playButton = nullptr;
    QSlider* m_position = nullptr;
};

}  // namespace cinvara
