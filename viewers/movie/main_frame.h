// Cinvara's frame: a fixed-size window around the view, with its menus. It closes when the
// user switches to another application.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QSize>

namespace cinvara {

class CCinvaraView;

enum Command : int {
    kCmdCopy = 57634,
    kCmdCut = 57635,
    kCmdPaste = 57637,
    kCmdUndo = 57643,
    kCmdAbout = 57664,
    kCmdExit = 57665,
};

// The size the view is created with for a movie box: its right value wide, its bottom
// value plus the control bar high.
QSize FrameSizeForMovieBox(const QRect& box);

class CMainFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit CMainFrame(const QRect& movieBox, QWidget* parent = nullptr);

    CCinvaraView* View() const { return m_view; }
    // Shows the frame centred on the screen.
    void ShowCentred();
    // Called when the application becomes active or inactive; inactive closes the frame.
    void OnActivateApp(bool active);

  private:
    void OnCommand(int command);

    CCinvaraView* m_view;
    bool m_wasActive = false;
};

}  // namespace cinvara
