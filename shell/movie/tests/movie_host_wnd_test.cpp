// The movie element on its own, in a plain parent window: a movie that plays in place, a
// panorama with its hot spots, and every file that cannot be shown. With DRAVIMOX_GRAB_DIR
// set, grabs of the elements are saved there for a look.
#include "shell/movie/movie_host_wnd.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "platform/core/errors.h"
#include "platform/media/movie_view.h"
#include "platform/media/panorama_view.h"
#include "platform/media/testing/fake_dwell_clock.h"
#include "platform/media/testing/media_fixtures.h"
#include "platform/speech/tests/lsan_defaults.h"  // this binary reaches the media libraries
#include "platform/ui/keys.h"
#include "records/log_file.h"
#include "records/records_globals.h"

namespace shell {
namespace {

using platform::testing::FixtureSectorColour;
using platform::testing::MakeTestMovie;

// Only bounds a failure; every wait ends at its event.
constexpr int kBoundMs = 300000;
// The number only has to be the same where the command is bound and where it is posted.
constexpr int kParentCommand = 4711;
// The size of the panorama view in the fixtures. Its centre column is 120, and its lower half
// starts at row 60.
constexpr QSize kBox(240, 120);

void SaveGrab(QWidget& widget, const QString& name) {
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR")) {
        widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
}

// One access log line as AccessLines reads it back, without the fields the tests do not compare.
struct AccessLine {
    std::string file;
    int code;
    std::string message;
};

// Each test gets its own log folder, movie folder and shown parent window. Hosts are locals of the
// test body, so they are gone before the parent they sit in is destroyed.
class MovieHostWndTest : public ::testing::Test {
  protected:
    MovieHostWndTest()
        : m_oldTemp(qgetenv("TMPDIR")), m_oldName(QCoreApplication::applicationName()) {
        // The access log goes to this test's own temporary folder, starting a fresh run.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        records::SetLogHeaderWritten(false);
        QCoreApplication::setApplicationName("Dravimox");
        // The chosen hot spot outlives a test, so a choice left by an earlier one would otherwise
        // be seen here.
        ChosenHotSpot() = 0;
        m_parent.resize(640, 480);
        // The counter lets ExpectParentWorks see that a posted command arrived.
        m_parent.BindCommand(kParentCommand, [this](const platform::Command&) { ++m_commands; });
        m_parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }
    ~MovieHostWndTest() override {
        // The variable and the application name belong to the whole process, so later tests would
        // inherit them.
        qputenv("TMPDIR", m_oldTemp);
        QCoreApplication::setApplicationName(m_oldName);
    }

    // The path ends in a slash, so tests append a file name directly.
    std::string Movies() const { return QFile::encodeName(m_movies.path()).toStdString() + "/"; }

    // A panorama for "PostVRSm.mov": node 128 (four columns a degree) with hot spot 183 over
    // 350 to 10 degrees and hot spot 5 over 160 to 200 degrees in its lower half; node 127
    // (two columns a degree) with hot spot 142 over 80 to 110 degrees.
    std::string Panorama() {
        const std::string movie = Movies() + "PostVRSm.mov";
        // Hot spot 183 runs across 0 degrees, which makes it 20 degrees wide and puts it in the
        // middle of a view facing 0. The movie's path is returned, not the description's, because
        // Open works out the description from it.
        const QString description = platform::testing::WriteFixturePanorama(
            QString::fromStdString(movie), kBox,
            {{128, 1440, {{183, 350, 10, 0, 0}, {5, 160, 200, 60, 120}}},
             {127, 720, {{142, 80, 110, 0, 0}}}});
        EXPECT_FALSE(description.isEmpty());
        return movie;
    }

    // The host is a child of m_parent but owned by the returned pointer; deleting it first removes
    // it from the parent. Opening a movie replaces the 300 x 200 size given here, and only the
    // position 20, 30 stays.
    std::unique_ptr<CMovieHostWnd> Make(const std::string& path, bool panorama, int startPan = -1) {
        auto host = std::make_unique<CMovieHostWnd>();
        EXPECT_TRUE(host->Create(path, true, QRect(20, 30, 300, 200), &m_parent, 26220, startPan,
                                 &m_parent, panorama));
        return host;
    }

    // The whole log is read on each call, so lines add up over a test. A log that cannot be opened
    // gives an empty list.
    std::vector<AccessLine> AccessLines() const {
        QFile file(QFile::decodeName(records::LogFilePath().c_str()));
        std::vector<AccessLine> lines;
        if (!file.open(QIODevice::ReadOnly)) return lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split('\t');
            // Only lines of five tab-separated fields with "log" in the second count, which leaves
            // out whatever else the log holds.
            if (fields.size() == 5 && fields[1] == "log") {
                lines.push_back(
                    {fields[2].toStdString(), fields[3].toInt(), fields[4].toStdString()});
            }
        }
        return lines;
    }

    // The parent still takes commands and paints.
    void ExpectParentWorks() {
        // The count is compared with its value before the call, so the check can be repeated
        // within one test.
        const int before = m_commands;
        platform::PostCommand(&m_parent, kParentCommand);
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_commands == before + 1; }, kBoundMs));
        EXPECT_FALSE(m_parent.grab().isNull());
    }

    // The sector of the picture at the centre column of the panorama, read from a grab.
    static int SectorAtCentre(platform::PanoramaView& panorama) {
        const QImage shot = panorama.Scene()->grab().toImage();
        // Column 120 of the 240 wide view shows the direction the panorama faces.
        const QRgb pixel = shot.pixel(kBox.width() / 2, 3);
        for (int sector = 0; sector < platform::testing::kFixtureSectors; ++sector) {
            // The colour must match exactly, and the current node is part of the lookup, so a
            // picture of the wrong node does not pass for the right one. Without a match the
            // result is -1, which equals no expected sector.
            if (pixel == FixtureSectorColour(panorama.Node(), sector)) return sector;
        }
        return -1;
    }

    // Declared first, both folders are created before the constructor's body changes TMPDIR, so
    // neither ends up inside the other.
    QTemporaryDir m_temp;
    QTemporaryDir m_movies;
    QByteArray m_oldTemp;
    QString m_oldName;
    platform::Window m_parent;
    int m_commands = 0;
};

// Long enough that a loaded machine cannot reach its end before the test has seen it play.
constexpr double kLongSeconds = 120.0;

// The same file is opened as both element kinds. With no description beside it, the panorama
// element falls back to playing the movie but keeps its frame and its controller bar.
TEST_F(MovieHostWndTest, APlainMoviePlaysInPlaceSizedToItself) {
    const std::string path = Movies() + "Logo.mov";
    ASSERT_FALSE(MakeTestMovie(QString::fromStdString(path),
                               platform::testing::MovieTracks::kPicture, QSize(160, 120),
                               kLongSeconds)
                     .isEmpty());
    struct Case {
        bool panorama;  // the element kind: 11 plain, 12 panorama
        bool controller;
        int frame;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, true, CMovieHostWnd::kPanoramaFrame}}) {
        SCOPED_TRACE(c.panorama ? "kind 12" : "kind 11");
        auto host = Make(path, c.panorama);
        // Before anything is opened the title is the prefix alone, as Attach wrote it.
        EXPECT_EQ(host->windowTitle(), "Dravimox");
        ASSERT_TRUE(c.panorama ? host->OpenPanorama() : host->OpenMovie());
        platform::MovieView* movie = host->MovieWindow()->GetMovie();
        ASSERT_NE(movie, nullptr);
        EXPECT_EQ(host->MovieWindow()->GetPanorama(), nullptr) << "no panorama beside it";
        EXPECT_EQ(movie->IsControlBarVisible(), c.controller);
        EXPECT_EQ(host->ControlId(), 26220);
        EXPECT_EQ(host->windowTitle(), "Dravimox - Logo.mov");
        // The bar's height is what the size hint adds to the 120 rows of the picture; the hidden
        // bar adds nothing.
        const int bar = c.controller ? movie->sizeHint().height() - 120 : 0;
        // For the panorama element this means 164 wide and 124 plus the bar high, as the frame of
        // 2 counts on both sides.
        EXPECT_EQ(host->geometry(), QRect(20, 30, 160 + 2 * c.frame, 120 + bar + 2 * c.frame))
            << "the window takes the controller's size at its top left";
        EXPECT_EQ(movie->geometry(), QRect(c.frame, c.frame, 160, 120 + bar));
        EXPECT_TRUE(movie->IsPlaying());

        // It plays: a later grab shows another picture.
        const QImage first = host->grab().toImage();
        // The spy starts after the first grab, so the three pictures it waits for all come later
        // than that grab.
        QSignalSpy shown(movie, &platform::MovieView::PictureShown);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() >= 3; }, kBoundMs));
        const QImage later = host->grab().toImage();
        EXPECT_NE(first, later);
        SaveGrab(*host, c.panorama ? "movie_kind12" : "movie_kind11");
        SaveGrab(m_parent, c.panorama ? "movie_parent12" : "movie_parent11");
    }
    const std::vector<AccessLine> lines = AccessLines();
    // Two opens write a start and an end line each, so even indexes are starts and odd ones are
    // ends.
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].file, path);
        EXPECT_EQ(lines[i].code, 0);
        EXPECT_EQ(lines[i].message, i % 2 ? "fetching movie - end" : "fetching movie - start");
    }
}

TEST_F(MovieHostWndTest, MoviePathsOfAnyLengthOpen) {
    const std::string path = Movies() + std::string(120, 'd') + "/" + std::string(120, 'e') + "/" +
                             std::string(120, 'f') + "/Long movie.mov";
    // The part below the movie folder is 377 characters by itself, so this holds wherever the
    // temporary folder lies.
    ASSERT_GT(path.size(), 370u);
    ASSERT_FALSE(MakeTestMovie(QString::fromStdString(path)).isEmpty());
    auto host = Make(path, false);
    ASSERT_TRUE(host->OpenMovie());
    EXPECT_EQ(host->MovieWindow()->Path(), path);
    EXPECT_EQ(host->windowTitle(), "Dravimox - Long movie.mov");
}

TEST_F(MovieHostWndTest, APanoramaTurnsToItsStartAngleAndToTheViewsItIsGiven) {
    auto host = Make(Panorama(), true, 90);
    ASSERT_TRUE(host->OpenPanorama());
    platform::PanoramaView* panorama = host->MovieWindow()->GetPanorama();
    ASSERT_NE(panorama, nullptr);
    EXPECT_EQ(host->MovieWindow()->GetMovie(), nullptr);
    EXPECT_TRUE(panorama->IsControlBarVisible());
    EXPECT_TRUE(panorama->IsWatchingHotSpots());
    const int frame = CMovieHostWnd::kPanoramaFrame;
    // The window is the view's size hint plus 4 in each direction, still at the top left it was
    // created with.
    EXPECT_EQ(host->geometry(),
              QRect(QPoint(20, 30), panorama->sizeHint() + QSize(2 * frame, 2 * frame)));
    EXPECT_EQ(host->windowTitle(), "Dravimox - PostVRSm.mov");
    EXPECT_EQ(panorama->Node(), 128);
    EXPECT_EQ(panorama->PanAngle(), 90);
    // A sector covers 30 degrees, so a pan angle of 90 shows sector 3.
    EXPECT_EQ(SectorAtCentre(*panorama), 3);
    SaveGrab(*host, "panorama_start");

    struct Case {
        int node;
        int pan;
        int nodeAfter;
        int panAfter;
    };
    // Each row starts from the view the row before it left, so their order matters: the second row
    // expects node 127 because the first went there. Node 999 does not exist and leaves the node
    // alone, while the angle of 360 given with it still applies and comes back as 0.
    const Case kCases[] = {
        {127, 93, 127, 93}, {-1, 261, 127, 261}, {128, -1, 128, 261},
        {-1, -1, 128, 261}, {999, 360, 128, 0},  {127, 0, 127, 0},
    };
    for (const Case& c : kCases) {
        host->SetView(c.node, c.pan);
        EXPECT_EQ(panorama->Node(), c.nodeAfter) << c.node << " " << c.pan;
        EXPECT_EQ(panorama->PanAngle(), c.panAfter) << c.node << " " << c.pan;
        // Whole-number division gives the sector, so 93 degrees lies in sector 3 and 261 in sector
        // 8.
        EXPECT_EQ(SectorAtCentre(*panorama), c.panAfter / 30) << c.node << " " << c.pan;
    }

    // The keys the screen passes on turn it, and so does dragging.
    EXPECT_TRUE(host->OnKey(platform::kKeyRight));
    EXPECT_TRUE(host->OnKey(platform::kKeyRight));
    EXPECT_TRUE(host->OnKey(platform::kKeyLeft));
    EXPECT_EQ(panorama->PanAngle(), 5);
    // A key the element does not use is reported as not handled.
    EXPECT_FALSE(host->OnKey(platform::kKeyUp));
    // Dragging 60 columns to the right on node 127 turns the view 30 degrees left, and 5 - 30 =
    // -25 comes back as 335.
    QTest::mousePress(panorama->Scene(), Qt::LeftButton, {}, QPoint(100, 60));
    QTest::mouseMove(panorama->Scene(), QPoint(160, 60));
    QTest::mouseRelease(panorama->Scene(), Qt::LeftButton, {}, QPoint(160, 60));
    EXPECT_EQ(panorama->PanAngle(), 335) << "60 columns of two a degree to the left";
    SaveGrab(m_parent, "panorama_parent");

    const std::vector<AccessLine> lines = AccessLines();
    // SetView and the keys work on the open panorama, so the single open accounts for both lines.
    // They name the description, because that is the file fetched.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "fetching movie - start");
    EXPECT_TRUE(lines[0].file.ends_with("PostVRSm.pano")) << lines[0].file;
    EXPECT_EQ(lines[1].code, 0);
}

// The pointer rests on hot spot 183 at the centre of the view, on the fake clock.
TEST_F(MovieHostWndTest, AHotSpotRestedOnLongerThanTheDelayIsChosenForTheScreen) {
    // The clock is declared before the host so that it outlives the view, which is given a pointer
    // to it.
    platform::testing::FakeDwellClock clock;
    auto host = Make(Panorama(), true, 0);
    // The clock and delay are set while no panorama exists, which checks that they are kept and
    // passed to the view when it is made.
    host->MovieWindow()->SetDwellClock(&clock);
    host->MovieWindow()->SetHotSpotDelay(700);
    ASSERT_TRUE(host->OpenPanorama());
    QWidget* scene = host->MovieWindow()->GetPanorama()->Scene();
    // Row 30 is in the upper half, clear of hot spot 5, and with a start angle of 0 the centre
    // column lies on hot spot 183.
    const QPoint centre(kBox.width() / 2, 30);

    QTest::mouseMove(scene, centre);
    clock.Advance(700);
    EXPECT_EQ(ChosenHotSpot(), 0) << "a rest as long as the delay chooses nothing";
    // The rest has to be longer than the delay: 700 ms choose nothing, 701 ms do.
    clock.Advance(1);
    EXPECT_EQ(ChosenHotSpot(), 183);

    // The screen takes the choice; the same rest does not choose again.
    ChosenHotSpot() = 0;
    clock.Advance(5000);
    EXPECT_EQ(ChosenHotSpot(), 0);

    // Off the hot spot and back, with the button held: never chosen.
    QTest::mouseMove(scene, QPoint(0, 30));
    QTest::mouseMove(scene, centre);
    QTest::mousePress(scene, Qt::LeftButton, {}, centre);
    // The rest is far beyond the 700 ms delay, so only the held button can keep the hot spot from
    // being chosen.
    clock.Advance(5000);
    EXPECT_EQ(ChosenHotSpot(), 0);
    QTest::mouseRelease(scene, Qt::LeftButton, {}, centre);

    // Hot spot 5 lies in the lower half only.
    host->SetView(-1, 180);
    QTest::mouseMove(scene, QPoint(kBox.width() / 2, 90));
    clock.Advance(701);
    EXPECT_EQ(ChosenHotSpot(), 5);
}

TEST_F(MovieHostWndTest, WhatCannotBeShownLeavesTheElementEmptyAndTheParentWorking) {
    const std::string folder = Movies();
    QFile junk(QFile::decodeName((folder + "Junk.mov").c_str()));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4000, 'x'));
    junk.close();
    // A folder that carries a movie's name exists on disk but cannot be opened as a file.
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName((folder + "Folder.mov").c_str())));
    const QString truncated = QString::fromStdString(folder + "Truncated.mov");
    ASSERT_FALSE(MakeTestMovie(truncated).isEmpty());
    ASSERT_TRUE(QFile::resize(truncated, QFileInfo(truncated).size() / 2));
    // The description still exists after the bad line is added, so Open chooses the panorama and
    // the failure comes from reading it.
    const std::string damaged = Panorama();
    QFile description(QString::fromStdString(folder + "PostVRSm.pano"));
    ASSERT_TRUE(description.open(QIODevice::Append));
    description.write("spot 1 400 10\n");
    description.close();
    platform::testing::WriteFixturePanorama(QString::fromStdString(folder + "Broken.mov"), kBox,
                                            {{1, 720, {}}});
    // Here the description stays whole and the node's picture is cut to 50 bytes, so the panorama
    // fails at its picture.
    QFile::resize(QString::fromStdString(folder + "node1.png"), 50);

    struct Case {
        std::string path;
        bool panorama;
        std::string logged;  // the file the access log names
        int code;
    };
    // The first two rows tell a missing file from a missing folder by their codes. The second is
    // opened as a panorama, yet the log names the movie, since there is no description to fetch.
    const Case kCases[] = {
        {folder + "Missing.mov", false, folder + "Missing.mov", platform::kErrorFileNotFound},
        {folder + "none/Missing.mov", true, folder + "none/Missing.mov",
         platform::kErrorPathNotFound},
        {folder + "Junk.mov", false, folder + "Junk.mov", platform::kErrorInvalidData},
        {folder + "Folder.mov", false, folder + "Folder.mov", platform::kErrorAccessDenied},
        {folder + "Truncated.mov", false, folder + "Truncated.mov", platform::kErrorInvalidData},
        {damaged, true, folder + "PostVRSm.pano", platform::kErrorInvalidData},
        {folder + "Broken.mov", true, folder + "Broken.pano", platform::kErrorInvalidData},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        auto host = Make(c.path, c.panorama);
        EXPECT_FALSE(c.panorama ? host->OpenPanorama() : host->OpenMovie());
        EXPECT_FALSE(host->MovieWindow()->IsOpen());
        EXPECT_EQ(host->MovieWindow()->GetMovie(), nullptr);
        EXPECT_EQ(host->MovieWindow()->GetPanorama(), nullptr);
        // Both sides of the frame are counted together here, so an empty panorama element is 324 x
        // 4 and an empty plain one 320 x 0.
        const int frame = c.panorama ? 2 * CMovieHostWnd::kPanoramaFrame : 0;
        EXPECT_EQ(host->size(), QSize(320 + frame, frame)) << "empty";
        EXPECT_EQ(host->windowTitle(), "Dravimox");
        host->SetView(128, 10);  // nothing to turn, nothing breaks
        EXPECT_FALSE(host->OnKey(platform::kKeyLeft));
        const std::vector<AccessLine> lines = AccessLines();
        ASSERT_FALSE(lines.empty());
        // The log grows from row to row, so the newest line is the one that belongs to this case.
        // The number of lines is not compared, because a file that cannot be opened has no start
        // line.
        EXPECT_EQ(lines.back().file, c.logged);
        EXPECT_EQ(lines.back().code, c.code);
        EXPECT_EQ(lines.back().message, "fetching movie - end");
        ExpectParentWorks();
    }

    // An empty path opens nothing and logs nothing; a window needs a parent.
    const size_t logged = AccessLines().size();
    auto host = Make("", false);
    EXPECT_FALSE(host->OpenMovie());
    EXPECT_EQ(AccessLines().size(), logged);
    // Create returns before it attaches the movie window, so this also destroys a host whose
    // Detach finds no window.
    CMovieHostWnd orphan;
    EXPECT_FALSE(orphan.Create(folder + "Missing.mov", true, QRect(0, 0, 10, 10), nullptr, 1, -1,
                               nullptr, false));
}

}  // namespace
}  // namespace shell
