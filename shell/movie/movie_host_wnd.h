// The movie element of a screen ("Movie Window"): a child window that owns a CMovieWindow.
// As a plain movie it plays in place without its controller bar; as a panorama it shows the
// controller, turns to its start angle and watches its hot spots. The window takes the
// controller's size at the top left of the rectangle it was created with.
#pragma once

#include <QRect>
#include <memory>
#include <string>

#include "platform/ui/window.h"
#include "shell/movie/movie_window.h"

namespace shell {

class CMovieHostWnd : public platform::Window {
  public:
    // The frame around a panorama element.
    static constexpr int kPanoramaFrame = 2;

    CMovieHostWnd();
    ~CMovieHostWnd() override;

    // Keeps the movie path, the start pan angle (-1 none) and the screen, and creates the
    // window at rect in parent; a panorama element gets a frame. False without a parent.
    bool Create(const std::string& moviePath, bool visible, const QRect& rect, QWidget* parent,
                int controlId, int startPanAngle, platform::Window* screen, bool panorama);
    // Opens the movie and plays it in place with its controller bar hidden.
    bool OpenMovie();
    // Opens the panorama, watches its hot spots and turns it to the start pan angle when that
    // is 0 or more; its controller bar shows.
    bool OpenPanorama();
    // Goes to the panorama node and turns to the pan angle (degrees); -1 leaves either as it is.
    void SetView(int node, int panAngle);
    void HideController();
    CMovieWindow* MovieWindow() { return m_movieWindow.get(); }

    const std::string& MoviePath() const { return m_moviePath; }
    int StartPanAngle() const { return m_startPanAngle; }
    platform::Window* Screen() const { return m_screen; }

    // The Left and Right keys turn a panorama.
    bool OnKey(int code) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<CMovieWindow> m_movieWindow;
    std::string m_moviePath;
    int m_startPanAngle = -1;
    platform::Window* m_screen = nullptr;
    bool m_framed = false;
};

}  // namespace shell
