// The movie and panorama elements as screens build them from their tables: a movie playing in
// place, a panorama turned to its start angle and to the views the screen asks for, and a
// movie that does not open left out while the screen works on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/tests/test_support.h"
#include "platform/media/movie_view.h"
#include "platform/media/panorama_view.h"
#include "platform/media/testing/media_fixtures.h"
#include "platform/speech/tests/lsan_defaults.h"  // this binary reaches the media libraries
#include "records/log_file.h"
#include "records/records_globals.h"
#include "resources/strings.h"
#include "shell/elements/element_art.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/movie/movie_host_wnd.h"
#include "shell/panels/panel.h"
#include "shell/screens/tvc_screen.h"

namespace shell {
namespace {

// Only bounds a failure; every wait ends at its event.
constexpr int kBoundMs = 300000;
// The size of the generated pictures equals that of the element rows below: from 40 to 280 across
// is 240, from 80 to 200 down is 120. Changing one without the other breaks the bounds check on
// the movie.
constexpr QSize kBox(240, 120);
// Strings of the shell's table stand for the movie files' names.
constexpr int kMovieName = 7007;
constexpr int kPanoramaName = 7008;
// GetMoviePath has no case for this name, so it falls through to missing.mov, which exists only in
// the second pass of the test that uses it.
constexpr int kMissingName = 7009;

// Returns the widget's present picture for comparison. The file is written only when the
// environment variable names a folder, and the outcome of saving is ignored, so it cannot fail a
// test.
QImage Grab(QWidget& widget, const char* name) {
    const QImage image = widget.grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"))
        image.save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    return image;
}

// A screen whose movies lie in the test's folder under the names the strings stand for.
class MovieScreen : public CTVCScreen {
  public:
    MovieScreen(ScreenTable table, std::string folder)
        : m_table(table), m_folder(std::move(folder)) {}

    // The table row carries a string id, so the names compared here are the loaded strings and not
    // the files' real names. The folder already ends in a slash, so plain joining gives a full
    // path.
    std::string GetMoviePath(const std::string& file) const override {
        if (file == resources::LoadString(kMovieName)) return m_folder + "movie.mov";
        if (file == resources::LoadString(kPanoramaName)) return m_folder + "PostVRSm.mov";
        return m_folder + "missing.mov";
    }

  protected:
    void OnCreate() override { BuildScreenItems(m_table, nullptr); }

  private:
    ScreenTable m_table;
    std::string m_folder;
};

// Gives each test fresh temporary folders and registers the element and panel pictures before a
// screen is built. A movie file has to be written into Folder() before Build, because the elements
// are made while the screen is created.
class MovieElementsTest : public ::testing::Test {
  protected:
    MovieElementsTest() : m_tmp("TMPDIR", m_temp.path().toLocal8Bit().constData()) {
        RegisterElementPictures();
        RegisterPanelPictures();
        // The flag is kept outside the fixture and would otherwise carry over from a test that ran
        // earlier in the same process.
        records::SetLogHeaderWritten(false);
    }

    std::string Folder() const { return QFile::encodeName(m_movies.path()).toStdString() + "/"; }

    // The screen has no parent widget, so the returned pointer is its sole owner. Its 596 by 498
    // rectangle matches the container row that opens each table.
    std::unique_ptr<MovieScreen> Build(ScreenTable table) {
        auto screen = std::make_unique<MovieScreen>(table, Folder());
        screen->Create("Posture", true, QRect(0, 0, 596, 498), nullptr, 5122);
        return screen;
    }

    // Must stay declared before m_tmp: members are initialised in the order of declaration, and
    // m_tmp takes the path of this folder for TMPDIR.
    QTemporaryDir m_temp;
    QTemporaryDir m_movies;
    platform::testing::ScopedEnv m_tmp;
};

// Long enough that a loaded machine cannot reach its end before the test has seen it play.
constexpr double kLongSeconds = 120.0;

TEST_F(MovieElementsTest, AMovieElementPlaysInPlaceWithoutItsController) {
    ASSERT_FALSE(platform::testing::MakeTestMovie(QString::fromStdString(Folder() + "movie.mov"),
                                                  platform::testing::MovieTracks::kPicture, kBox,
                                                  kLongSeconds)
                     .isEmpty());
    // The movie row also carries 7013 in the column after the name, which gives the tip check
    // below something to catch.
    const ScreenItem table[] = {
        {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {20, 20, 300, 60, 0, kKindSpeakText, 7010, 0, 0, 26206, "", 0, 0, 0, ""},
        {40, 80, 280, 200, 0, kKindMovie, kMovieName, 7013, 0, 26220, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    screen->show();
    auto* movie = dynamic_cast<CMovieHostWnd*>(screen->Single(CTVCScreen::kSingleMovie));
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->objectName(), "Movie Window");
    EXPECT_EQ(movie->ControlId(), 26220);
    EXPECT_TRUE(movie->toolTip().isEmpty()) << "a movie element has no tip";
    EXPECT_EQ(movie->parentWidget(), static_cast<QWidget*>(screen->GetContainerPanel()));
    ASSERT_NE(movie->MovieWindow()->GetMovie(), nullptr);
    // A controller bar would add to these bounds; here they are exactly the picture's 240 by 120.
    EXPECT_EQ(movie->MovieWindow()->ControllerBounds(), kBox) << "no controller bar";
    const QImage first = Grab(*movie, "screen_movie_first");
    // qWaitFor runs the event loop between checks, which lets the movie advance, and returns as
    // soon as one grab differs from the first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return movie->grab().toImage() != first; }, kBoundMs))
        << "the frames change as it plays";
    Grab(*screen, "screen_movie");

    // The pointer clears itself when the widget is deleted. Flushing the deferred deletions after
    // the switch makes sure that a movie merely waiting for its deletion does not pass for one
    // that was kept.
    QPointer<QWidget> kept = movie;
    screen->SwitchScreenLayout(table);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->Single(CTVCScreen::kSingleMovie), kept.data())
        << "the same movie in the same place stays";
}

TEST_F(MovieElementsTest, AMovieThatDoesNotOpenIsLeftOutAndTheScreenWorksOn) {
    QFile broken(QString::fromStdString(Folder() + "missing.mov"));
    // The first pass needs the file to be absent and the second finds it with plain text inside,
    // so a path without a file and a file that is no movie both take the same way out.
    for (bool exists : {false, true}) {
        if (exists) {
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("not a movie at all");
            broken.close();
        }
        const ScreenItem table[] = {
            {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
            {20, 20, 300, 60, 0, kKindSpeakText, 7010, 0, 0, 26206, "", 0, 0, 0, ""},
            {40, 80, 280, 200, 0, kKindMovie, kMissingName, 0, 0, 26220, "", 0, 0, 0, ""},
        };
        auto screen = Build(table);
        EXPECT_EQ(screen->Single(CTVCScreen::kSingleMovie), nullptr) << exists;
        // No empty placeholder stays behind under the row's id either.
        EXPECT_EQ(screen->FindItemById(26220), nullptr) << exists;
        ASSERT_NE(screen->FindSpeakText(26206), nullptr) << "the rest of the screen is there";
        screen->SetItemText(26206, "still working");
        EXPECT_EQ(screen->FindSpeakText(26206)->GetDisplayText(), "still working");
    }
    // The entry names the full path that GetMoviePath returned, not the name given in the row.
    const std::string log = platform::testing::ReadTextFile(records::LogFilePath());
    EXPECT_NE(log.find("its movie does not open: " + Folder() + "missing.mov"), std::string::npos)
        << log;
}

TEST_F(MovieElementsTest, APanoramaStartsAtItsAngleAndTurnsToTheViewsTheScreenAsksFor) {
    const std::string movie = Folder() + "PostVRSm.mov";
    // The fixture holds two nodes, 128 and 127, so that the switch to 127 below has somewhere to
    // go.
    ASSERT_FALSE(platform::testing::WriteFixturePanorama(
                     QString::fromStdString(movie), kBox,
                     {{128, 1440, {{183, 350, 10, 0, 0}}}, {127, 720, {{142, 80, 110, 0, 0}}}})
                     .isEmpty());
    // For a panorama row the column after the name is the start angle, here 90; the movie row
    // above has 7013 in the same place.
    const ScreenItem table[] = {
        {0, 0, 596, 498, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {40, 80, 280, 200, 0, kKindPanorama, kPanoramaName, 90, 0, 26221, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    screen->show();
    // Panoramas share the host class with movies; the difference shows in GetPanorama answering
    // instead of GetMovie.
    auto* host = dynamic_cast<CMovieHostWnd*>(screen->Single(CTVCScreen::kSinglePanorama));
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->toolTip().isEmpty());
    platform::PanoramaView* panorama = host->MovieWindow()->GetPanorama();
    ASSERT_NE(panorama, nullptr);
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), 90) << "the start angle of the row";
    Grab(*screen, "screen_panorama");
    screen->GoToVRView(127, 45);
    EXPECT_EQ(panorama->Node(), 127);
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), 45);
    // Relies on the call before it having moved to node 127: only the angle changes now, from 45
    // to 100.
    screen->GoToVRView(-1, 100);
    EXPECT_EQ(panorama->Node(), 127) << "-1 leaves the node";
    EXPECT_DOUBLE_EQ(panorama->PanAngle(), 100);
}

}  // namespace
}  // namespace shell
