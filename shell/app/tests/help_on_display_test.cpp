// The help and movie launchers with the real companion programs on a real X display (started
// by on_display.sh): Help > Using Dravimox shows its page in Pagora, a page asked for while
// Pagora runs replaces the old one, a missing page gets Pagora's own message, and Help >
// Introduction to Dravimox plays its movie in Cinvara. The program folder's path holds blanks
// and quotes. The programs are reached through their request channels; grabs of the display
// are saved for a person to look at when DRAVIMOX_GRAB_DIR names a folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "resources/ids/help_pages.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/help_launcher.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "viewers/web/companion_channel.h"
#include "viewers/web/pagora_client.h"

namespace shell {
namespace {

using testing::FakeMediaBackend;
using testing::ProgramFolder;
using testing::ScopedEnv;

// The bound of every wait for the programs: it only ends a test that has already failed.
constexpr int kWaitMs = 240'000;
// The blue of the help pages' title band, the teal of a picture on the first page and the
// ink of the movie's captions.
const QColor kPageBand(0x3b, 0x82, 0xc4);
const QColor kPictureTeal(0x2b, 0xa5, 0x8f);
const QColor kMovieInk(0x24, 0x47, 0x6b);

QImage Display() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

// How many pixels of the display are within tolerance of the colour.
int PixelsNear(const QImage& image, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            if (std::abs(qRed(line[x]) - colour.red()) <= tolerance &&
                std::abs(qGreen(line[x]) - colour.green()) <= tolerance &&
                std::abs(qBlue(line[x]) - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// How many pixels of the frame's client area another window covers on the display: the area as
// shown differs there from the frame's own drawing.
int CoveredPixels(QWidget& frame) {
    const QImage own = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(frame.mapToGlobal(QPoint(0, 0)), frame.size());
    const QImage shown = Display().copy(area).convertToFormat(QImage::Format_RGB32);
    if (own.size() != shown.size()) return 0;
    int count = 0;
    for (int y = 0; y < own.height(); y += 2) {
        for (int x = 0; x < own.width(); x += 2) count += own.pixel(x, y) != shown.pixel(x, y);
    }
    return count;
}

void SaveGrab(const QImage& image, const char* name) {
    const QString folder = qEnvironmentVariable("DRAVIMOX_GRAB_DIR");
    if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString("help-%1.png").arg(name)));
}

// A process that has ended but not been reaped yet counts as ended.
bool IsAlive(qint64 pid) {
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    return end == std::string::npos || end + 2 >= line.size() || line[end + 2] != 'Z';
}

class HelpOnDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run through on_display.sh";
        testing::ResetProgramState();
        // The shipped programs, pages and movies, in a program folder with an awkward name.
        namespace fs = std::filesystem;
        const fs::path stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR").toStdString();
        fs::create_directories(m_home);
        for (const char* shipped : {"pagora", "cinvara", "DMOXHTM", "DMOXMOV1", "DMOXMOV2"})
            fs::create_directory_symlink(stage / shipped, fs::path(m_home) / shipped);
        fs::create_directories(m_home + "DMOXMGMT");
        for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"})
            std::ofstream(m_home + "DMOXMGMT/" + name);
        // The real programs, started as the launcher asks; their ids let the test end them.
        SetHelpProgramStarter({
            [this](const std::string& program, const std::vector<std::string>& arguments) {
                QStringList list;
                for (const std::string& argument : arguments)
                    list << QString::fromStdString(argument);
                m_arguments.push_back(arguments);
                QProcess process;
                process.setProgram(QString::fromStdString(program));
                process.setArguments(list);
                // The display's OpenGL is software whose shader compiler registers unwind
                // tables while it allocates; in a sanitizer build that records whole
                // allocation stacks (the viewers' setting) that can deadlock the unwinder. The
                // help viewer draws its pages with the renderer that has no compiler, the movie
                // player its pictures without OpenGL.
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                if (program.ends_with("pagora")) {
                    environment.insert(QStringLiteral("GALLIUM_DRIVER"),
                                       QStringLiteral("softpipe"));
                    environment.insert(QStringLiteral("DRAW_USE_LLVM"), QStringLiteral("0"));
                } else {
                    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"),
                                       QStringLiteral("none"));
                }
                process.setProcessEnvironment(environment);
                qint64 pid = 0;
                if (!process.startDetached(&pid)) return 2;
                m_pids.push_back(pid);
                return 0;
            },
            nullptr,
        });
        m_app.emplace(std::vector<std::string>{}, &m_media);
        ASSERT_EQ(m_app->InitInstance(), 1);
        // The program closes the viewer whenever it becomes the active program again (its
        // frame's own test shows that); here the window manager may hand the focus back to the
        // frame at any moment, so the frame leaves the viewer alone.
        m_app->MainFrame()->SetHelpViewerCloser({});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->MainFrame(), kWaitMs));
    }
    void TearDown() override {
        if (viewers::IsPagoraRunning()) viewers::AskPagoraToClose();
        for (qint64 pid : m_pids) {
            if (!QTest::qWaitFor([pid] { return !IsAlive(pid); }, 5'000) && IsAlive(pid))
                ::kill(static_cast<pid_t>(pid), SIGTERM);
        }
        SetHelpProgramStarter({});
        if (m_app) m_app->ExitInstance();
        m_app.reset();
        testing::ResetProgramState();
    }

    // Chooses the item of the frame's Help menu, as the user does.
    void ChooseHelpItem(const QString& text) {
        QMenuBar* bar = m_app->MainFrame()->MenuBar();
        for (QAction* popup : bar->actions()) {
            if (popup->text() != "&Help") continue;
            emit popup->menu()->aboutToShow();
            for (QAction* item : popup->menu()->actions()) {
                if (item->text().startsWith(text)) {
                    item->trigger();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no Help item " << text.toStdString();
    }

    // Waits until the display shows enough of the colour; returns the last grab.
    QImage WaitForColour(const QColor& colour, int tolerance, int pixels) {
        QImage grab;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                grab = Display();
                return PixelsNear(grab, colour, tolerance) >= pixels;
            },
            kWaitMs));
        return grab;
    }

    ProgramFolder m_folder;
    QTemporaryDir m_base;
    std::string m_home = m_base.path().toStdString() + "/Dravimox \"help\" home/";
    ScopedEnv m_homeEnv{"DRAVIMOX_HOME", m_home};

    FakeMediaBackend m_media;
    std::optional<CDravimoxApp> m_app;
    std::vector<std::vector<std::string>> m_arguments;
    std::vector<qint64> m_pids;
};

TEST_F(HelpOnDisplayTest, HelpPagesShowInTheViewerAndTheNewestPageReplacesTheOld) {
    ChooseHelpItem("Using Dravimox");
    ASSERT_EQ(m_pids.size(), 1u);
    EXPECT_EQ(m_arguments.back().back(), m_home + "DMOXHTM/IGeneral.htm");
    ASSERT_TRUE(QTest::qWaitFor([] { return viewers::IsPagoraRunning(); }, kWaitMs));
    QImage grab = WaitForColour(kPageBand, 0, 2000);
    ASSERT_GE(PixelsNear(grab, kPageBand, 0), 2000)
        << "the page's title band is shown; the viewer "
        << (viewers::IsPagoraRunning() ? "runs" : "has ended");
    grab = WaitForColour(kPictureTeal, 0, 20);
    EXPECT_GE(PixelsNear(grab, kPictureTeal, 0), 20) << "and its picture";
    SaveGrab(grab, "using-dravimox");

    // While the first viewer runs, another page: the first goes, a new one shows the page.
    ChooseHelpItem("More Information");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pids.size() == 2; }, kWaitMs));
    EXPECT_EQ(m_arguments.back().back(), m_home + "DMOXHTM/MGeneral.htm");
    ASSERT_TRUE(QTest::qWaitFor([] { return viewers::IsPagoraRunning(); }, kWaitMs));
    // The old viewer had closed its channel; its process ends on its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !IsAlive(m_pids[0]); }, kWaitMs));
    grab = WaitForColour(kPageBand, 0, 2000);
    SaveGrab(grab, "more-information");
    EXPECT_TRUE(IsAlive(m_pids[1]));

    // A page that is not there: the viewer says so itself.
    CDravimoxApp::OpenHelpPage("NoSuchPage.htm");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pids.size() == 3; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return viewers::IsPagoraRunning(); }, kWaitMs));
    QWidget& frame = *m_app->MainFrame();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return PixelsNear(Display(), kPageBand, 0) < 100 && CoveredPixels(frame) > 2000; },
        kWaitMs))
        << "the viewer's message covers the frame, and no page is shown";
    grab = Display();
    SaveGrab(grab, "missing-page");
    EXPECT_TRUE(IsAlive(m_pids[2])) << "the viewer waits on its message";
}

TEST_F(HelpOnDisplayTest, TheIntroductionMoviePlaysInThePlayer) {
    ChooseHelpItem("Introduction to Dravimox");
    ASSERT_EQ(m_pids.size(), 1u);
    EXPECT_EQ(m_arguments.back(), std::vector<std::string>{m_home + "DMOXMOV2/General.mov"});
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return viewers::IsCompanionAnswering(viewers::kCinvaraWindowClass, 500); }, kWaitMs));
    // The player's window, sized to the movie, comes up over the program's.
    QWidget& frame = *m_app->MainFrame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return CoveredPixels(frame) > 20000; }, kWaitMs));
    // The first frame holds no words; the welcome's words appear as the movie plays.
    const QImage grab = WaitForColour(kMovieInk, 10, 300);
    SaveGrab(grab, "introduction-movie");
    EXPECT_GE(PixelsNear(grab, kMovieInk, 10), 300) << "the movie plays past its first frame";
}

}  // namespace
}  // namespace shell
