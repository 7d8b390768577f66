/*
 * Opening a path drops the old view, picks movie or panorama by whether a description file exists
 * beside the movie, and builds the matching view as a child of the attached window. The attempt is
 * logged, and then the view is either sized and started or dropped again. At most one of the two
 * view pointers is set, and the sizing code works on whichever it is. The hot spot settings are
 * kept here as well as passed to the view, so they carry over to the next panorama.
 */
#include "shell/movie/movie_window.h"

#include <QFile>
#include <QFileInfo>
#include <QMargins>
#include <QWidget>
#include <QtDebug>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/media/movie_view.h"
#include "platform/media/panorama_view.h"
#include "records/access_log.h"

namespace shell {

namespace {

// Closed, the window keeps the width of an empty movie and no height.
constexpr QSize kEmptyBounds(320, 0);

QString FromNative(const std::string& path) { return QFile::decodeName(path.c_str()); }

std::string ToNative(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The file as it lies on disk, its name matched ignoring letter case as every data file is.
std::string OnDisk(const std::string& path) { return platform::ResolveCaseInsensitive(path); }

}  // namespace

// One value serves the whole process, so a choice does not tell which movie window it came from.
int& ChosenHotSpot() {
    static int chosen = 0;
    return chosen;
}

CMovieWindow::CMovieWindow() = default;

CMovieWindow::~CMovieWindow() { Detach(); }

int CMovieWindow::Open(const std::string& path) {
    if (path.empty()) return 0;
    // Close clears m_path, so the new path can only be stored after it.
    Close();
    m_path = path;

    const std::string moviePath = OnDisk(path);
    const std::string description =
        OnDisk(ToNative(platform::PanoramaDescriptionPath(FromNative(moviePath))));
    const bool panorama = platform::FileExists(description);
    const std::string fetched = panorama ? description : moviePath;

    platform::File file;
    platform::FileError error;
    bool made = false;
    int code = 0;
    // Opening the file here yields the system code for the log; the view then opens it by name
    // itself. A file that fails here gets an end line in the log but no start line.
    if (file.Open(fetched, platform::kModeRead | platform::kShareDenyNone, &error)) {
        records::WriteAccessLog(fetched, -1, 0, kFetchStartText);
        made = panorama ? MakePanorama(FromNative(fetched)) : MakeMovie(FromNative(fetched));
        code = made ? 0 : platform::kErrorInvalidData;
        file.Abort();
    } else {
        code = error.sysCode;  // nothing was fetched, but the reason is logged all the same
    }
    records::WriteAccessLog(fetched, -1, code, kFetchEndText);

    // A view that failed to open is still held in its member and must be deleted. Close has
    // already given the window its empty size, and clearing the path first brings the title back
    // to the bare prefix.
    if (!made) {
        DropViews();
        m_path.clear();
        UpdateTitle();
        return 0;
    }
    SetUpController();
    m_opened = true;
    UpdateTitle();
    return 1;
}

bool CMovieWindow::MakeMovie(const QString& path) {
    if (!m_window) return false;
    m_movie = new platform::MovieView(m_window);
    // A picture that comes later than the movie's tracks said changes the box.
    connect(m_movie, &platform::MovieView::NaturalSizeChanged, this, &CMovieWindow::FitWindow);
    return m_movie->Open(path);
}

bool CMovieWindow::MakePanorama(const QString& descriptionPath) {
    if (!m_window) return false;
    m_panorama = new platform::PanoramaView(m_window);
    // Settings made before the panorama existed are applied now; a delay of -1 means none was set
    // and keeps the view's default.
    if (m_hotSpotDelay >= 0) m_panorama->SetDwellDelay(m_hotSpotDelay);
    m_panorama->SetDwellClock(m_dwellClock);
    connect(m_panorama, &platform::PanoramaView::HotSpotChosen, this,
            [](int id) { ChosenHotSpot() = id; });
    QString error;
    if (!m_panorama->Open(descriptionPath, &error)) {
        qWarning().noquote() << "The panorama cannot be shown:" << error;
        return false;
    }
    if (m_watchHotSpots) m_panorama->WatchHotSpots(true);
    return true;
}

// The controller sits at the window's top left with the movie above its bar, and the window
// takes its size; then the movie plays at once.
void CMovieWindow::SetUpController() {
    QWidget* view = View();
    // The contents rectangle starts inside the margins, so the view leaves the host's frame
    // uncovered.
    view->move(m_window->contentsRect().topLeft());
    view->show();
    FitWindow();
    if (m_movie) m_movie->Play();
}

QSize CMovieWindow::ControllerBounds() const {
    const QWidget* view = View();
    return view ? view->sizeHint() : kEmptyBounds;
}

void CMovieWindow::FitWindow() {
    if (!m_window) return;
    // With no view and margins of 2 the bounds of 320 x 0 make a window of 324 x 4.
    const QSize bounds = ControllerBounds();
    if (QWidget* view = View()) view->resize(bounds);
    const QMargins margins = m_window->contentsMargins();
    m_window->resize(bounds.grownBy(margins));
}

void CMovieWindow::HideController() {
    if (m_movie) m_movie->SetControlBarVisible(false);
    if (m_panorama) m_panorama->SetControlBarVisible(false);
    FitWindow();
}

void CMovieWindow::InstallHotSpotWatch() {
    m_watchHotSpots = true;
    if (m_panorama) m_panorama->WatchHotSpots(true);
}

void CMovieWindow::SetHotSpotDelay(int milliseconds) {
    // Negative delays become 0, so a caller cannot bring back the -1 that stands for an unset
    // delay.
    m_hotSpotDelay = std::max(0, milliseconds);
    if (m_panorama) m_panorama->SetDwellDelay(m_hotSpotDelay);
}

void CMovieWindow::SetDwellClock(platform::DwellClock* clock) {
    m_dwellClock = clock;
    if (m_panorama) m_panorama->SetDwellClock(clock);
}

void CMovieWindow::Close() {
    m_opened = false;
    // The views go before the refit, which would otherwise measure the old movie instead of the
    // empty bounds.
    DropViews();
    FitWindow();
    m_path.clear();
    UpdateTitle();
}

void CMovieWindow::DropViews() {
    // Deleting a child widget also takes it off its parent, so the window will not delete it a
    // second time.
    delete m_movie;
    m_movie = nullptr;
    delete m_panorama;
    m_panorama = nullptr;
}

QWidget* CMovieWindow::View() const {
    if (m_movie) return m_movie;
    return m_panorama;
}

void CMovieWindow::Attach(QWidget* window) {
    m_window = window;
    UpdateTitle();
}

void CMovieWindow::Detach() {
    // A second call ends here, which lets the host's destructor detach first and this object's own
    // destructor call it again. Close needs m_window still set to resize and retitle it.
    if (!m_window) return;
    Close();
    m_window = nullptr;
}

std::string CMovieWindow::GetFileName() const {
    const size_t slash = m_path.find_last_of('/');
    return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

void CMovieWindow::UpdateTitle() {
    if (!m_window) return;
    const std::string name = GetFileName();
    std::string title = m_titlePrefix;
    // The separator appears only between two non-empty parts: "Dravimox" and "Logo.mov" give
    // "Dravimox - Logo.mov", while a closed movie leaves "Dravimox".
    if (!title.empty() && !name.empty()) title += " - ";
    m_window->setWindowTitle(FromNative(title + name));
}

}  // namespace shell
