// The view that shows the movie window: the picture and its control bar.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

namespace cinvara {

class CMovieWindow;

class CCinvaraView : public QWidget {
    Q_OBJECT
  public:
    // frame: the window whose title names the movie.
    CCinvaraView(const QString& appTitle, QWidget* frame);
    ~CCinvaraView() override;

    // Opens the movie at path in the movie window (see CMovieWindow::Open).
    int OpenDocument(const QString& path);
    CMovieWindow* MovieWindow() const { return m_movie.get(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<CMovieWindow> m_movie;
    QString m_path;
};

}  // namespace cinvara
