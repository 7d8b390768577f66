/*
 * Builds a running program around an instruction screen, so that a test can drive it with keys and
 * clicks. The constructor resets the shared program state, stages the movies, registers dialogs,
 * pictures and screens, and then creates the main frame with its view and record. Input goes
 * through Qt's events to the view or to an element, and Deliver then pumps the commands that were
 * posted in answer. The launchers write into the harness's own lists, so the destructor takes the
 * frame down and clears them before the members go.
 */
#include "instruction/common/testing/screen_harness.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "instruction/instruction_setup.h"
#include "instruction/state/activity_state.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/screens.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/screens/tvc_screen.h"

namespace instruction::testing {

void CopyStagedMovies(const std::string& programPath) {
    // Where the test environment says, else where this build put them.
    const QString stage = qEnvironmentVariable("DRAVIMOX_STAGE_DIR", DRAVIMOX_BUILD_STAGE_DIR);
    for (const char* folder : {"DMOXMOV1", "DMOXMOV2"}) {
        const QDir from(QDir(stage).filePath(folder));
        // The folder name is appended without a separator, so programPath must end with one.
        const QString to = QFile::decodeName(programPath.c_str()) + folder;
        QDir().mkpath(to);
        for (const QString& name : from.entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so a file left at the target would make the copy
            // below fail.
            QFile::remove(QDir(to).filePath(name));
            // A failed assertion returns from this function only: the rest is not copied, but the
            // calling constructor carries on.
            ASSERT_TRUE(QFile::copy(from.filePath(name), QDir(to).filePath(name)))
                << name.toStdString();
        }
    }
}

ScreenHarness::ScreenHarness(const char* display)
    : m_display("DRAVIMOX_SCREEN", display), m_programPath(m_folder.Path()) {
    shell::testing::ResetProgramState();
    CopyStagedMovies(m_programPath);
    resources::RegisterShellDialogs();
    resources::RegisterShellMenus();
    shell::RegisterShellPictures();
    shell::RegisterKeyboardPanel();
    RegisterInstruction();
    // The main menu the activities return to: a plain stand-in unless one is registered.
    if (!shell::HasScreenFactory(kScreenMainMenu)) {
        shell::testing::RegisterFixturePictures();
        shell::RegisterScreenFactory(kScreenMainMenu, kScreenMainMenu, [](int id) {
            return std::make_unique<shell::testing::FixtureScreen>(
                id, shell::testing::FixtureTable(false), shell::testing::FixtureTable(true));
        });
    }
    // These globals outlive a harness, so they are set again here; otherwise the visit and
    // guidance state of one test would reach the next.
    g_lastScreen = 0;
    g_firstVisit = 1;
    g_guidanceState = 0;
    g_fingerNarrationHeard = 0;
    // Both lambdas hold this, so they must not stay installed longer than the harness; the
    // destructor replaces them.
    shell::SetScreenLaunchers({
        [this](const std::string& page) { helpPages.push_back(page); },
        [this](const std::string& movie) { movies.push_back(movie); },
    });
    m_frame = std::make_unique<shell::CMainFrameSDI>();
    m_frame->Create();
    // The view gets its record before OnInitialUpdate runs, so OpenRecord can already find it for
    // a screen created from then on.
    m_frame->View()->SetDocument(&m_record);
    m_frame->show();
    m_frame->View()->OnInitialUpdate();
}

ScreenHarness::~ScreenHarness() {
    // The frame goes while the record and launchers still exist, and before the posted deletions
    // are flushed below.
    m_frame.reset();
    shell::SetScreenLaunchers({});
    // Media players left for deletion later go before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

shell::CDravimoxView& ScreenHarness::View() { return *m_frame->View(); }

shell::CTVCScreen* ScreenHarness::Current() { return View().CurrentScreen(); }

int ScreenHarness::CurrentId() { return View().CurrentScreenId(); }

bool ScreenHarness::Go(int screenId) { return View().CreateScreen(screenId); }

void ScreenHarness::Deliver() {
    // A delivered command may post another (a panel relays a click to its screen).
    for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents();
}

const std::string& ScreenHarness::ProgramPath() const { return m_programPath; }

QWidget* ScreenHarness::Find(int controlId) {
    shell::CTVCScreen* screen = Current();
    return screen ? screen->FindItemById(controlId, screen) : nullptr;
}

void ScreenHarness::ClickAt(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    Deliver();
}

void ScreenHarness::Click(int controlId) {
    QWidget* element = Find(controlId);
    ASSERT_NE(element, nullptr) << "no element " << controlId;
    // A hidden element fails the test here, since a user could not click it.
    ASSERT_TRUE(element->isVisible()) << "element " << controlId << " is hidden";
    ClickAt(element, element->rect().center());
}

void ScreenHarness::Key(int code) {
    struct Named {
        int code;
        Qt::Key key;
    };
    static constexpr Named kNamed[] = {
        {8, Qt::Key_Backspace}, {13, Qt::Key_Return}, {27, Qt::Key_Escape}, {28, Qt::Key_Left},
        {29, Qt::Key_Right},    {30, Qt::Key_Up},     {31, Qt::Key_Down},
    };
    // Keys go to the view and not to the widget with the focus, so the view decides what reaches
    // the screen.
    QWidget* target = &View();
    for (const Named& named : kNamed) {
        if (named.code != code) continue;
        QTest::keyClick(target, named.key);
        Deliver();
        return;
    }
    const QChar character = QChar::fromLatin1(static_cast<char>(code));
    // Qt names letter keys by their capitals: 'a' (97) gives Key_A without a modifier and 'A' (65)
    // gives Key_A with Shift. The text of the event keeps the case. Characters without case, such
    // as '$', are sent without Shift.
    Qt::Key key = code == ' ' ? Qt::Key_Space : static_cast<Qt::Key>(character.toUpper().unicode());
    const Qt::KeyboardModifiers modifiers =
        character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(character));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(character));
    QApplication::sendEvent(target, &release);
    Deliver();
}

QImage ScreenHarness::Grab(const std::string& name) {
    // Lets pending layout and paint work finish, so that the grab shows the settled view.
    QCoreApplication::processEvents();
    // Rendered into an opaque image, as a screen shows it: the keyboard's frames leave their
    // fourth byte unset.
    QImage image(View().size(), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels; whatever the view does not paint comes out black.
    image.fill(Qt::black);
    View().render(&image);
    const QByteArray folder = qgetenv("DRAVIMOX_GRAB_DIR");
    if (!folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    return image;
}

}  // namespace instruction::testing
