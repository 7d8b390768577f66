// The movie of a movie element: a movie or a panorama with its controller bar, shown in the
// window it is attached to. A movie file stands for a panorama when a panorama description
// lies beside it (platform/media/panorama.h); otherwise it is played as a movie.
#pragma once

#include <QObject>
#include <QSize>
#include <string>

namespace platform {
class DwellClock;
class MovieView;
class PanoramaView;
}  // namespace platform

class QWidget;

namespace shell {

// The ID of the last panorama hot spot the pointer rested on long enough, 0 for none. The
// screen that shows the panorama reads it and sets it back to 0.
int& ChosenHotSpot();

// What the access log says around the loading of a movie.
inline constexpr char kFetchStartText[] = "fetching movie - start";
inline constexpr char kFetchEndText[] = "fetching movie - end";

class CMovieWindow : public QObject {
    Q_OBJECT
  public:
    CMovieWindow();
    ~CMovieWindow() override;

    // Opens the movie at path (native bytes) in the attached window: 1 when it shows, 0 when
    // the path is empty or it cannot be shown, which leaves the window empty. The access log
    // names the file fetched with the outcome: 0, the system code of a file that cannot be
    // read, or kErrorInvalidData for one that is no movie or panorama we can show.
    int Open(const std::string& path);
    void Close();
    // Shows movies in window from now on; its title names them.
    void Attach(QWidget* window);
    void Detach();
    void UpdateTitle();

    // The path after its last "/"; empty while nothing is open.
    std::string GetFileName() const;
    const std::string& GetTitlePrefix() const { return m_titlePrefix; }
    void SetTitlePrefix(const std::string& prefix) { m_titlePrefix = prefix; }
    const std::string& Path() const { return m_path; }
    bool IsOpen() const { return m_opened; }

    // The movie or the panorama on show; null when none.
    platform::MovieView* GetMovie() const { return m_movie; }
    platform::PanoramaView* GetPanorama() const { return m_panorama; }
    // The movie's box plus the controller bar while it shows; 320 x 0 when nothing is open.
    QSize ControllerBounds() const;

    void HideController();
    // From now on a pointer that rests on a hot spot of the panorama chooses it.
    void InstallHotSpotWatch();
    // How long the pointer must rest: the main view's initial tooltip delay.
    void SetHotSpotDelay(int milliseconds);
    // The clock the rest is measured on (tests); null: the real one.
    void SetDwellClock(platform::DwellClock* clock);

  private:
    bool MakeMovie(const QString& path);
    bool MakePanorama(const QString& descriptionPath);
    void SetUpController();
    // Sizes the window to the controller's bounds inside the window's margins.
    void FitWindow();
    void DropViews();
    QWidget* View() const;

    std::string m_titlePrefix;
    QWidget* m_window = nullptr;
    platform::MovieView* m_movie = nullptr;
    platform::PanoramaView* m_panorama = nullptr;
    bool m_opened = false;
    std::string m_path;
    bool m_watchHotSpots = false;
    int m_hotSpotDelay = -1;  // -1: the view's own default
    platform::DwellClock* m_dwellClock = nullptr;
};

}  // namespace shell
