/*
 * Drives the view inside a real frame and checks how it switches screens and what follows from a
 * switch: role, menu, timers, keys, speech and the module panel. Open builds the frame for a given
 * display size and shows the first screen, and CreateScreen then moves on from there. Fixture
 * screens registered in SetUp serve as the screens and write their construction, showing, start
 * and destruction into the shared ScreenEvents list. Much of the outcome is read from process-wide
 * globals, so tests set these, and clear the list, just before the step they look at. Tests that
 * need a real voice skip when there is none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
#include "platform/speech/speech_service.h"
#include "platform/ui/testing/scripted_modals.h"
#include "platform/ui/wait.h"
#include "records/dravimox_doc.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/menus.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/module_panel.h"
#include "shell/panels/panel.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/switch_table.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/speech/speaker.h"
#include "shell/speech/testing/real_speech.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

using platform::testing::ModalScript;
using platform::testing::TraceFile;
using testing::FixtureScreen;
using testing::ScreenEvents;

constexpr int kSentinel = 99;

QImage Grab(QWidget& widget, const std::string& name) {
    const QImage image = widget.grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"))
        image.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    return image;
}

// A keyboard panel that records what the view asks of it.
class RecordingPanel : public CPanel {
  public:
    void SuspendDrawing(int flag) override { suspends().push_back(flag); }
    // One list for all panels, because the factory hands each panel to the view and a test keeps
    // no pointer to it. A test clears it before the step it looks at.
    static std::vector<int>& suspends() {
        static std::vector<int> calls;
        return calls;
    }
};

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::ResetProgramState();
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        RegisterShellPictures();
        testing::RegisterFixturePictures();
        testing::RegisterFixtureScreens();
        ScreenEvents().clear();
        records::SetPracticeMode(false);
        instruction::g_lastScreen = 0;
    }
    void TearDown() override {
        // The frame goes first, while m_record, to which its view was given a pointer, still
        // exists. The handlers capture locals of the finished test, so they are replaced before
        // anything can call them again.
        m_frame.reset();
        SetManagementAccessHandlers({});
        SetKeyboardPanelFactory({});
    }

    // A frame with its view on the given display, showing the first screen.
    CDravimoxView& Open(const char* screen = "1024x768") {
        // The variable must be set before the frame is made, since the frame takes its size from
        // it. On a second call emplace ends the old setting before the new one starts, and the
        // assignment below destroys the old frame after the new one is constructed.
        m_screen.emplace("DRAVIMOX_SCREEN", screen);
        m_frame = std::make_unique<CMainFrameSDI>();
        m_frame->Create();
        m_frame->View()->SetDocument(&m_record);
        m_frame->show();
        m_frame->View()->OnInitialUpdate();
        return *m_frame->View();
    }
    CDravimoxView& View() { return *m_frame->View(); }
    // The cast holds only because SetUp registers fixture screens, and it needs a current screen.
    FixtureScreen& Current() { return static_cast<FixtureScreen&>(*View().CurrentScreen()); }
    void Deliver() { QCoreApplication::sendPostedEvents(); }

    bool UseSpeech(int mode) { return m_speech.Use(mode); }

    testing::ProgramFolder m_folder;
    std::optional<testing::ScopedEnv> m_screen;
    records::CDravimoxDoc m_record;
    std::unique_ptr<CMainFrameSDI> m_frame;
    testing::RealSpeech m_speech;
};

TEST_F(ViewTest, EveryScreenIdIsBuiltAsItsTableRowSays) {
    for (const char* size : {"640x480", "1024x768"}) {
        CDravimoxView& view = Open(size);
        const bool large = IsLargeScreen();
        for (const ScreenSwitchEntry& entry : ScreenSwitchTable()) {
            for (int id = entry.firstId; id <= entry.lastId; ++id) {
                // Known starting values that show what a row changes: the sentinel in role and
                // module, menu 0, a class named "Room 1" and practice mode on. A row that marks a
                // field kUnchanged must leave its value standing.
                UserRole() = kSentinel;
                instruction::g_currentModule = kSentinel;
                view.SetFrameMenu(0);
                records::CurrentClass().m_name = "Room 1";
                records::SetPracticeMode(true);
                ScreenEvents().clear();
                const std::string name = std::to_string(id) + " " + size;

                ASSERT_TRUE(view.CreateScreen(id)) << name;
                CTVCScreen* screen = view.CurrentScreen();
                EXPECT_EQ(view.CurrentScreenId(), id);
                EXPECT_EQ(screen->ControlId(), id) << name;
                EXPECT_EQ(screen->objectName().toStdString(), entry.windowName) << name;
                EXPECT_EQ(screen->geometry(), PlacementRect(entry.placement, large, view.size()))
                    << name;
                EXPECT_TRUE(screen->isVisible()) << name;
                EXPECT_EQ(UserRole(), entry.role == kUnchanged ? kSentinel : entry.role) << name;
                EXPECT_EQ(view.FrameMenuId(), entry.menu == kUnchanged ? 0 : entry.menu) << name;
                EXPECT_EQ(instruction::g_currentModule,
                          entry.module == kUnchanged ? kSentinel : entry.module)
                    << name;
                const std::string start =
                    (entry.start == StartRoutine::kOwn ? "start-own " : "start ") +
                    std::to_string(id);
                // The list was cleared before the switch, so a match comes from this id. A row
                // with its own start routine leaves a line such as "start-own 5120", the others
                // "start" and the id.
                EXPECT_NE(std::find(ScreenEvents().begin(), ScreenEvents().end(), start),
                          ScreenEvents().end())
                    << name;
                // Either of the two actions puts the class back to "GENERAL"; with neither, the
                // name set above stays. Practice mode works the other way: it was on, and only
                // kActClearPracticeMode turns it off.
                const bool general = entry.actions & (kActResetClass | kActManagementSettings);
                EXPECT_EQ(records::CurrentClass().m_name, general ? "GENERAL" : "Room 1") << name;
                EXPECT_EQ(records::IsPracticeMode(), !(entry.actions & kActClearPracticeMode))
                    << name;
                const bool keyboard = entry.actions & kActKeyboardBackground;
                EXPECT_EQ(screen->DesktopSize().isEmpty(), !keyboard) << name;
                EXPECT_EQ(CurrentScreenIdGlobal(), id);
            }
        }
        EXPECT_EQ(records::CurrentClass().HasSettings(), true) << "5114 gave the class settings";
    }
}

TEST_F(ViewTest, TheOldScreenIsDeletedOnlyAfterTheNewOneStarted) {
    CDravimoxView& view = Open();
    ScreenEvents().clear();
    ASSERT_TRUE(view.CreateScreen(5120));
    // The exact list is compared: the old screen is still alive while the new one is built, shown
    // and started, and it goes last. Destroying it earlier would change the order and fail here.
    EXPECT_EQ(ScreenEvents(),
              (std::vector<std::string>{"construct 5120", "create 5120", "show 5120",
                                        "start-own 5120", "destroy 5105"}));
    EXPECT_EQ(view.PreviousScreenId(), kScreenStartup);
}

TEST_F(ViewTest, TheSkillCheckScreenIsHiddenUntilTheTransitionShowsIt) {
    CDravimoxView& view = Open();
    view.CreateScreen(5160);
    ScreenEvents().clear();
    view.CreateScreen(5162);
    // The position of an event in the list. One that is absent gets the list's size and so counts
    // as later than all others.
    const auto at = [](const std::string& event) {
        return std::find(ScreenEvents().begin(), ScreenEvents().end(), event) -
               ScreenEvents().begin();
    };
    EXPECT_LT(at("hide 5160"), at("show 5162")) << "shown by the transition, after the old one hid";
    ScreenEvents().clear();
    view.CreateScreen(5163);
    EXPECT_LT(at("show 5163"), at("hide 5162")) << "a visible screen shows at its creation";
}

TEST_F(ViewTest, AStudentRecordOpenedAtStartUpIsLoggedWhenTheMainMenuComes) {
    m_record.m_firstName = "Ana";
    m_record.m_lastName = "Lee";
    m_record.SetPathName("/records/FILE1000.DX4");
    CDravimoxView& view = Open();
    records::CurrentClass().m_name = "Room 1";
    view.CreateScreen(5107);
    // Set again because a switch can reset the class, and the log line below has to show this
    // name.
    records::CurrentClass().m_name = "Room 1";
    view.CreateScreen(5119);
    view.CreateScreen(5120);
    view.CreateScreen(5119);
    std::vector<std::string> lines;
    for (const auto& line : m_folder.LogLines()) {
        if (line.message.rfind("Working", 0) == 0 || line.message.rfind("  ", 0) == 0)
            lines.push_back(line.message);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Working with student record:", "  Student name: Ana Lee",
                                        "  Class name: Room 1", "  Path: /records/FILE1000.DX4"}))
        << "once: from the student choice, not from an activity";
    EXPECT_EQ(PrintJobType(), kPrintJobStudentReports);
    EXPECT_EQ(UserRole(), kRoleStudent);
}

TEST_F(ViewTest, TheMainMenuTakesTheRecordsVoiceAndTheFirstScreenTheSavedOne) {
    if (!UseSpeech(kSpeechModeOnRequest)) GTEST_SKIP() << "no espeak-ng voice";
    const auto& voices = platform::SpeechService::Voices();
    if (voices.size() < 2) GTEST_SKIP() << "one voice only";
    VoiceModeId id{};
    std::string name;
    ASSERT_EQ(m_speech.Keeper().Open(id, name), 1)
        << "a voice is selected only while speech is open";
    // The voice has two sources: the saved name for the start-up screen and the record's own for
    // the main menu. They are given different voices so that each change, there and back, is
    // visible.
    SavedVoiceName() = voices[0].name;
    m_record.m_voiceName = voices[1].name;
    const platform::SpeechService& service = platform::SpeechService::Shared();
    CDravimoxView& view = Open();
    EXPECT_EQ(service.VoiceName(), voices[0].name);
    view.CreateScreen(5107);
    view.CreateScreen(5119);
    EXPECT_EQ(service.VoiceName(), voices[1].name) << "the record's voice";
    view.CreateScreen(5120);
    view.CreateScreen(5105);
    EXPECT_EQ(service.VoiceName(), voices[0].name) << "the voice found at start-up";
}

TEST_F(ViewTest, TheActivityOrderRefusesWithItsMessageAndTheOldScreenWorksOn) {
    struct Case {
        int flags;  // bit 0: posture and fingers first, 1: in order, 2: checks before typing
        bool posture;
        bool fingers;
        bool lesson;
        int target;
        int message;  // 0: allowed
    };
    // Row {3, true, true, false, 5158}: posture and fingers are done, so bit 0 is satisfied, and
    // bit 1 refuses for the missing lesson. Row {2, false, false, false, 5158} gets the same
    // message without posture or fingers, since bit 0 is off. Row {3, false, false, false, 5180}
    // is allowed: bits 0 and 1 do not guard that screen.
    const Case kCases[] = {
        {1, false, false, false, 5131, kIdsNeedPostureForFingers},
        {1, false, false, false, 5203, kIdsNeedPostureForFingers},
        {1, true, false, false, 5131, 0},
        {0, false, false, false, 5131, 0},
        {1, true, false, false, 5138, kIdsNeedPostureFingersForLessons},
        {1, true, true, false, 5138, 0},
        {1, false, true, false, 5158, kIdsNeedPostureFingersForSkillChecks},
        {3, true, true, false, 5158, kIdsNeedLessonForSkillChecks},
        {2, false, false, false, 5158, kIdsNeedLessonForSkillChecks},
        {3, true, true, true, 5158, 0},
        {4, true, true, true, 5180, kIdsNeedSkillChecksForTypingForum},
        {3, false, false, false, 5180, 0},
    };
    for (const Case& c : kCases) {
        records::CDravimoxDoc record;
        int guidance = 0;
        if (c.posture) record.StampPostureDate(&guidance);
        if (c.fingers) record.StampFingerDate(&guidance);
        if (c.lesson) record.CompleteLesson(0);
        m_record.m_firstName.clear();
        CDravimoxView& view = Open();
        view.SetDocument(&record);
        records::SettingsValues& values = records::CurrentSettings().m_values;
        // Spreads the bits over the settings: bit 0 goes to entry 0, bit 1 to entry 1, bit 2 to
        // entry 5. Flags 3 give {1, 1, 0, 0, 0, 0, 0}.
        values.seqFlags = {
            c.flags & 1 ? 1 : 0, c.flags & 2 ? 1 : 0, 0, 0, 0, c.flags & 4 ? 1 : 0, 0};
        view.CreateScreen(5119);
        FixtureScreen& before = Current();
        before.SetTimer(1, 5);
        const int menu = view.FrameMenuId();
        const std::string name = std::to_string(c.target) + " flags " + std::to_string(c.flags);

        ModalScript script;
        const std::string text = LoadPlainString(c.message);
        if (c.message) script.OnText(text).Press(platform::kIdOk);
        TraceFile trace;
        const bool switched = view.CreateScreen(c.target);
        EXPECT_EQ(switched, c.message == 0) << name;
        // An allowed switch has deleted the old screen, so the reference before must not be used
        // from here on.
        if (c.message == 0) continue;
        EXPECT_TRUE(script.WasShownText(text)) << name;
        EXPECT_EQ(trace.Lines("modal"), std::vector<std::string>{"24625"}) << name;
        EXPECT_EQ(view.CurrentScreen(), &before) << name;
        EXPECT_EQ(view.CurrentScreenId(), 5119);
        EXPECT_EQ(view.FrameMenuId(), menu);
        EXPECT_EQ(UserRole(), kRoleStudent);
        const int ticks = before.timerTicks;
        // Two more ticks are asked for: one alone could have been under way already when the count
        // was taken.
        EXPECT_TRUE(QTest::qWaitFor([&] { return before.timerTicks > ticks + 1; }))
            << name << ": its timer runs on";
        QTest::mouseClick(before.FindSimpleButton(testing::kIdcFixtureButton), Qt::LeftButton);
        Deliver();
        EXPECT_EQ(before.commands.back(), testing::kIdcFixtureButton)
            << name << ": and its buttons";
        m_frame.reset();
    }
}

TEST_F(ViewTest, AnIdWithoutAScreenIsRefusedBeforeTheCurrentOneIsGivenUp) {
    // Id 5300 has a factory that gives null, so it is refused later than an id with no factory
    // would be. The old screen must stay current and visible all the same, which means that the
    // new one has to be obtained before the old one is given up.
    RegisterScreenFactory(5300, 5300, [](int) { return nullptr; });
    CDravimoxView& view = Open();
    view.CreateScreen(5120);
    CTVCScreen* current = view.CurrentScreen();
    for (int id : {5108, 5126, 5302, 0, 5300}) {
        EXPECT_FALSE(view.CreateScreen(id)) << id;
        EXPECT_EQ(view.CurrentScreen(), current) << id;
        EXPECT_EQ(view.CurrentScreenId(), 5120) << id;
        EXPECT_TRUE(current->isVisible()) << id;
    }
}

TEST_F(ViewTest, ASwitchAskedForDuringASwitchComesAfterIt) {
    testing::RegisterFixtureScreens([this](FixtureScreen& screen) {
        screen.onStart = [this](FixtureScreen& started) {
            // Asks for the next screen from inside the start routine, while the switch to 5120 is
            // still going on. CreateScreen must put that request off until posted events run.
            if (started.ControlId() == 5120) View().CreateScreen(5121);
        };
    });
    CDravimoxView& view = Open();
    ASSERT_TRUE(view.CreateScreen(5120));
    EXPECT_EQ(view.CurrentScreenId(), 5120) << "not re-entered";
    Deliver();
    EXPECT_EQ(view.CurrentScreenId(), 5121) << "but run when the first has ended";
}

// Records the heights of the old and the new screen whenever a slide lets time pass.
class SlideWatcher final : public platform::WaitClock {
  public:
    explicit SlideWatcher(CDravimoxView& view) : m_view(view) {
        m_previous = platform::SetWaitClock(this);
    }
    ~SlideWatcher() override { platform::SetWaitClock(m_previous); }
    // Called in place of waiting. It returns at once, so the slide runs through without taking
    // real time. The current screen is already the new one during the slide; the pointer is
    // checked because there may be none.
    void Pass(int) override {
        if (CTVCScreen* screen = m_view.CurrentScreen()) newHeights.push_back(screen->height());
    }
    std::vector<int> newHeights;

  private:
    CDravimoxView& m_view;
    platform::WaitClock* m_previous;
};

TEST_F(ViewTest, ActivityScreensSlideIn) {
    CDravimoxView& view = Open();
    view.CreateScreen(5119);
    SlideWatcher watcher(view);
    view.CreateScreen(5120);
    const QRect final = PlacementRect(Placement::kSlide, true, view.size());
    EXPECT_EQ(view.CurrentScreen()->geometry(), final);
    ASSERT_GT(watcher.newHeights.size(), 3u) << "a visible slide";
    // Sorted allows equal neighbours: the height may stand still but must not shrink. It starts at
    // 1, and the last reading is still below the full height because the final geometry is set
    // after the last wait.
    EXPECT_TRUE(std::is_sorted(watcher.newHeights.begin(), watcher.newHeights.end()));
    EXPECT_EQ(watcher.newHeights.front(), 1)
        << "the new screen waits closed while the old slides out";
    EXPECT_LT(watcher.newHeights.back(), final.height());
}

TEST_F(ViewTest, AnOldScreenWithoutAPanelHidesBeforeTheNewOneMovesIn) {
    const ScreenItem bare[] = {
        {20, 20, 300, 60, 0, kKindSpeakText, 7007, 0, 0, 26206, "", 0, 0, 0, ""},
    };
    // Replaces the fixture for 5110 with one whose only item is a text, so that it has no panel.
    // The lambda keeps a reference to bare, which must exist whenever the screen is made.
    RegisterScreenFactory(
        5110, 5110, [&bare](int id) { return std::make_unique<FixtureScreen>(id, bare, bare); });
    CDravimoxView& view = Open();
    view.CreateScreen(5110);
    ASSERT_EQ(view.CurrentScreen()->GetContainerPanel(), nullptr);
    int newScreenX = 0;
    QPointer<CTVCScreen> old = view.CurrentScreen();
    struct HideSpy : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) onHide();
            return false;
        }
    } spy;
    // Reads the new screen's position at the moment the old one hides. If no hide came, or there
    // was no current screen, the value stays 0 and the check below fails.
    spy.onHide = [&] { newScreenX = view.CurrentScreen() ? view.CurrentScreen()->x() : 0; };
    old->installEventFilter(&spy);
    view.CreateScreen(5120);
    EXPECT_LT(newScreenX, 0) << "the new screen was still out of sight when the old one hid";
    EXPECT_TRUE(old.isNull());
}

void Press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = {},
           const QString& text = {}) {
    // A made-up key event carries only the text it is given, so character keys need a text as well
    // as a key code. sendEvent runs the handler before it returns, and the results can be checked
    // at once.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
}

TEST_F(ViewTest, CharactersEndAndTheArrowsReachTheScreenButHomeDoesNot) {
    CDravimoxView& view = Open();
    view.CreateScreen(5120);
    TraceFile trace;
    Press(view, Qt::Key_A, {}, "a");
    Press(view, Qt::Key_sterling, {}, QString(QChar(0xA3)));
    Press(view, Qt::Key_Return, {}, "\r");
    for (int key :
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home})
        Press(view, key);
    // Nine keys are pressed and eight codes arrive. The characters keep their codes, End becomes
    // 25, the arrows left, right, up and down become 28 to 31, and Home leaves nothing.
    EXPECT_EQ(Current().keys, (std::vector<int>{'a', 0xA3, 13, 25, 28, 29, 30, 31}));
    EXPECT_EQ(trace.Lines("key"),
              (std::vector<std::string>{"97", "163", "13", "25", "28", "29", "30", "31"}));
}

TEST_F(ViewTest, TheAccessKeyWorksOnTheFirstScreenWithItsExactModifiersOnly) {
    int hides = 0;
    int shows = 0;
    SetManagementAccessHandlers({[&] { ++hides; }, [&] { ++shows; }});
    CDravimoxView& view = Open();
    records::WorkstationValues& access = records::ManagementSettings().m_workstation;
    EXPECT_EQ(access.accChar, 'M');
    const Qt::KeyboardModifiers exact = Qt::ShiftModifier | Qt::ControlModifier;
    Press(view, Qt::Key_M, exact);
    EXPECT_EQ(hides, 1) << "the button shows: the key hides it";
    access.accShow = 0;
    Press(view, Qt::Key_M, exact);
    EXPECT_EQ(shows, 1);
    Press(view, Qt::Key_M, exact | Qt::AltModifier);
    Press(view, Qt::Key_M, Qt::ControlModifier);
    Press(view, Qt::Key_N, exact);
    // This press and the one on 5106 each differ from a valid one in a single thing: a record from
    // the command line, then another screen. The global is set back in between so that the second
    // press tests the screen alone.
    RecordOnCommandLine() = 1;
    Press(view, Qt::Key_M, exact);
    RecordOnCommandLine() = 0;
    view.CreateScreen(5106);
    Press(view, Qt::Key_M, exact);
    EXPECT_EQ(hides + shows, 2) << "nothing else is the access key";
}

TEST_F(ViewTest, TypingScreensGiveTheFocusToTheirTypingBox) {
    CDravimoxView& view = Open();
    // Without an active window QApplication reports no focus widget, and the check in the loop
    // could not tell the screens apart.
    QApplication::setActiveWindow(m_frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    for (int id : {5162, 5186, 5187, 5160}) {
        view.CreateScreen(id);
        // The box is added by hand, and the view finds it by its control id. Focus is first taken
        // from both, so that setFocus is a real change and the view can pass the focus on. Screen
        // 5160 has a box too but must not give it the focus.
        auto* box = new QLineEdit(view.CurrentScreen()->GetContainerPanel());
        platform::SetControlId(box, kIdcTypingBox);
        box->show();
        box->clearFocus();
        view.clearFocus();
        view.setFocus();
        EXPECT_EQ(QApplication::focusWidget() == box, id != 5160) << id;
    }
}

TEST_F(ViewTest, TheModulePanelFollowsItsState) {
    // This line and the next belong together: the factory supplies the recording panel and the
    // fixture's flag makes the screen ask for one. Both must be in place before the screen is
    // created.
    SetKeyboardPanelFactory([] { return std::make_unique<RecordingPanel>(); });
    testing::RegisterFixtureScreens([](FixtureScreen& screen) { screen.makeKeyboardPanel = true; });
    CDravimoxView& view = Open();
    CModuleToolbar& toolbar = view.Toolbar();
    QWidget* moduleButton = toolbar.ButtonAt(CModuleToolbar::kModules);
    EXPECT_EQ(view.MainPanelState(), kMainPanelStartup);
    EXPECT_TRUE(view.ModulePanel()->isHidden());
    view.ToggleMainPanel();
    EXPECT_EQ(view.MainPanelState(), kMainPanelStartup) << "stays hidden on the start-up screens";
    EXPECT_TRUE(view.ModulePanel()->isHidden());
    EXPECT_TRUE(moduleButton->isHidden());

    view.CreateScreen(5119);
    EXPECT_EQ(view.MainPanelState(), kMainPanelShown);
    EXPECT_FALSE(view.ModulePanel()->isHidden());
    EXPECT_TRUE(moduleButton->isHidden());
    Grab(*m_frame, "view_main_menu_1024x768");

    view.CreateScreen(5140);
    EXPECT_EQ(view.MainPanelState(), kMainPanelHidden) << "activity screens hide it";
    EXPECT_TRUE(view.ModulePanel()->isHidden());
    EXPECT_FALSE(moduleButton->isHidden());
    // Drops calls made while 5140 was built. Of the two toggles that follow, showing the column
    // sends 1 and hiding it sends 0.
    RecordingPanel::suspends().clear();
    view.ToggleMainPanel();
    EXPECT_FALSE(view.ModulePanel()->isHidden());
    EXPECT_EQ(view.MainPanelState(), kMainPanelShown);
    view.ToggleMainPanel();
    EXPECT_TRUE(view.ModulePanel()->isHidden());
    EXPECT_EQ(RecordingPanel::suspends(), (std::vector<int>{1, 0}))
        << "the keyboard pauses while the column covers the view";
    Grab(*m_frame, "view_lesson_1024x768");
}

TEST_F(ViewTest, SpeechCommandsAreEnabledAsTheSettingsAllow) {
    CDravimoxView& view = Open();
    view.CreateScreen(5120);
    const auto state = [&](int command) {
        platform::CommandState s;
        s.id = command;
        view.OnUpdateCommand(s);
        return std::make_pair(s.enabled, s.checked);
    };
    records::SettingsValues& values = records::CurrentSettings().m_values;
    records::CurrentSettings().m_speechAvailable = 0;
    for (int command : {kCmdSpeak, kCmdVoice, kCmdToggleAutoSpeech, kCmdSpeakObject, kCmdSpellWord,
                        kCmdSpellWords})
        EXPECT_FALSE(state(command).first) << command << ": no speech";
    records::CurrentSettings().m_speechAvailable = 1;
    // The first value is the speech mode, the second whether the user may control speech; the
    // spelling command needs the mode on and the second value set.
    values.speech = {kSpeechModeOnRequest, 1};
    UserRole() = kRoleStudent;
    ObjectSpeakText().clear();
    ObjectSpellText().clear();
    EXPECT_TRUE(state(kCmdSpeak).first);
    EXPECT_TRUE(state(kCmdVoice).first);
    EXPECT_TRUE(state(kCmdToggleAutoSpeech).first);
    EXPECT_FALSE(state(kCmdSpeakObject).first) << "nothing under the pointer";
    EXPECT_FALSE(state(kCmdSpellWord).first);
    values.speechAlert[1] = 1;
    EXPECT_EQ(state(kCmdSpellWords), std::make_pair(true, true));
    ObjectSpeakText() = "Next";
    ObjectSpellText() = "next";
    EXPECT_TRUE(state(kCmdSpeakObject).first);
    EXPECT_TRUE(state(kCmdSpellWord).first);
    UserRole() = kRoleStartUp;
    EXPECT_FALSE(state(kCmdToggleAutoSpeech).first) << "a student's command";
    values.speech = {kSpeechModeOff, 1};
    EXPECT_FALSE(state(kCmdSpellWords).first);
    values.speech = {kSpeechModeOnRequest, 0};
    EXPECT_FALSE(state(kCmdSpellWords).first) << "no user control";
    // Called directly while the command is disabled: the settings are applied in OnUpdateCommand,
    // and the handler still turns 1 into 0.
    view.OnSpellWords();
    EXPECT_EQ(values.speechAlert[1], 0);
}

TEST_F(ViewTest, SpeechCommandsSayWhatTheyDo) {
    if (!UseSpeech(kSpeechModeOnRequest)) GTEST_SKIP() << "no espeak-ng voice";
    CDravimoxView& view = Open();
    view.CreateScreen(5119);
    // The two labels as the voice gets them (brackets are not read aloud).
    const std::string screenText = "Main Screen Posture Ctrl+1 ";
    {
        TraceFile trace;
        view.OnToggleAutoSpeech();
        EXPECT_EQ(records::CurrentSettings().m_values.speech[0], kSpeechModeAutomatic);
        // Switching on gives two utterances, the notice and then the current screen; switching off
        // gives the notice alone.
        EXPECT_EQ(trace.Lines("speech start"),
                  (std::vector<std::string>{"Automatic speech has been turned on. ", screenText}));
    }
    {
        TraceFile trace;
        view.OnToggleAutoSpeech();
        EXPECT_EQ(records::CurrentSettings().m_values.speech[0], kSpeechModeOnRequest);
        EXPECT_EQ(trace.Lines("speech start"),
                  std::vector<std::string>{"Automatic speech has been turned off."});
        EXPECT_EQ(GetUtteranceCounter(), 0) << "no utterance is left counted";
    }
    // The spelled text is added after a comma only when the setting is 1 and there is a text to
    // spell; either one missing leaves "Next" alone.
    const struct {
        int spellWords;
        const char* spell;
        const char* spoken;
    } kCases[] = {{1, "next", "Next, next"}, {1, "", "Next"}, {0, "next", "Next"}};
    for (const auto& c : kCases) {
        records::CurrentSettings().m_values.speechAlert[1] = c.spellWords;
        ObjectSpeakText() = "Next";
        ObjectSpellText() = c.spell;
        TraceFile trace;
        view.OnSpeakObject();
        EXPECT_EQ(trace.Lines("speech start"), std::vector<std::string>{c.spoken});
    }
    TraceFile trace;
    view.OnSpeak();
    EXPECT_EQ(trace.Lines("speech start"), std::vector<std::string>{screenText});
}

TEST_F(ViewTest, AutomaticSpeechReadsTheNewScreenOnlyForStudentsAndTheStudentChoice) {
    if (!UseSpeech(kSpeechModeAutomatic)) GTEST_SKIP() << "no espeak-ng voice";
    CDravimoxView& view = Open();
    const struct {
        int available;
        int mode;
        int target;
        bool speaks;
    } kCases[] = {
        {1, kSpeechModeAutomatic, 5119, true},  {1, kSpeechModeOnRequest, 5119, false},
        {0, kSpeechModeAutomatic, 5119, false}, {1, kSpeechModeAutomatic, 5107, true},
        {1, kSpeechModeAutomatic, 5110, false}, {1, kSpeechModeAutomatic, 5120, true},
    };
    for (const auto& c : kCases) {
        // Each round begins on the start-up screen, and the round's settings come after this
        // switch so that they do not act on it.
        view.CreateScreen(5105);
        records::CurrentSettings().m_speechAvailable = c.available;
        records::CurrentSettings().m_values.speech[0] = c.mode;
        // An activity is reached through the main menu, which makes the role a student's. In
        // automatic mode that switch speaks too, so speech is stopped and the trace opened
        // afterwards, leaving only the target's lines.
        if (c.target == 5120) view.CreateScreen(5119);
        m_speech.Keeper().Stop();
        ModalScript nothingShown;
        TraceFile trace;
        view.CreateScreen(c.target);
        EXPECT_EQ(trace.Lines("speech start").size(), c.speaks ? 1u : 0u)
            << c.target << " " << c.mode;
        if (c.speaks) {
            // Reading takes real time, hence the wait of up to 300000 ms, five minutes; it ends as
            // soon as the line is there.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !trace.Lines("speech end").empty(); }, 300000))
                << "the end of the reading is traced too";
        }
    }
}

TEST_F(ViewTest, TheTraceHasALinePerSwitch) {
    // Opened before the frame, so that the line of the first screen, 5105, is caught too.
    TraceFile trace;
    CDravimoxView& view = Open("640x480");
    view.CreateScreen(5119);
    view.CreateScreen(5120);
    EXPECT_EQ(trace.Lines("screen"), (std::vector<std::string>{"5105", "5119", "5120"}));
    Grab(*m_frame, "view_activity_640x480");
    view.CreateScreen(5119);
    Grab(*m_frame, "view_main_menu_640x480");
}

}  // namespace
}  // namespace shell
