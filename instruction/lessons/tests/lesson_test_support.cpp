/*
 * Drives the lesson screens in tests by sending key events straight to the view and running what
 * they post. SetUp fills the registries and global lesson state, Open then builds the frame, and
 * only after that can View and the helpers that use it be called, since the frame is null before.
 * The look-ups ask the view for its current screen on each call, because a delivered event may
 * have switched it. TypeLines and TypeSentence build on this: they wait until keys are taken, read
 * the model text from the screen and send it through Type.
 */
#include "instruction/lessons/tests/lesson_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <cstdlib>

#include "instruction/drills/tests/drills_test_support.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/lessons/lessons.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/screens.h"
#include "resources/menus/shell_menus.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/typing/typing_lines.h"
#include "shell/utility/helpers.h"

namespace instruction::testing {

namespace {

// Waits on the event loop are bounded only so a failed test ends; they never decide it.
constexpr int kWaitBoundMs = 120'000;

// sendEvent handles each event before it returns and does not take ownership, so both events can
// live on the stack. Whatever the handlers post still waits for Deliver.
void Send(QWidget& target, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(&target, &release);
}

}  // namespace

void PressKeys(QWidget& view, std::string_view keys) {
    for (char c : keys) {
        switch (c) {
            case '\r':
                Send(view, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
                break;
            case '\b':
                Send(view, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
                break;
            case '\x1b':
                Send(view, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
                break;
            default: {
                const QString text = platform::QStringFromCp1252(std::string(1, c));
                const QChar ch = text.at(0);
                const bool capital = ch.isUpper();
                // Qt numbers a letter key by its capital, so "i" and "I" both send key code 0x49;
                // the text and the Shift modifier tell them apart.
                Send(view, ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), text,
                     capital ? Qt::ShiftModifier : Qt::NoModifier);
            }
        }
    }
}

void PressQtKey(QWidget& view, int qtKey) { Send(view, qtKey, {}, Qt::NoModifier); }

void LessonTest::SetUp() {
    shell::testing::ResetProgramState();
    resources::RegisterShellDialogs();
    resources::RegisterShellMenus();
    shell::RegisterShellPictures();
    shell::RegisterKeyboardPanel();
    shell::testing::RegisterFixturePictures();
    // The screens around the lessons stand in as fixtures; the lessons are the real ones.
    for (int id : {kScreenMainMenu, kScreenSkillMenu, kScreenSkillReportLast}) {
        shell::RegisterScreenFactory(id, id, [](int screenId) {
            return std::make_unique<shell::testing::FixtureScreen>(
                screenId, shell::testing::FixtureTable(false), shell::testing::FixtureTable(true));
        });
    }
    RegisterLessons();
    // A fixed seed makes the drills draw the same items on each run. A test that needs particular
    // items replaces this range before it opens the screen.
    LessonRandom() = drills::testing::SeededRange(7);
    // Quiet: every sound still shows in the trace.
    records::SettingsValues& settings = records::CurrentSettings().m_values;
    settings.sound.fill(0);
    settings.sound2.fill(0);
    SetPracticeAmount(0);
    g_lastScreen = 0;
    g_firstVisit = 1;
    g_currentModule = kModuleLessons;
    ResetActivityChoices();
    g_troubleDrill.clear();
    g_homeKeyIndex = 0;
    g_lessonKeys.clear();
    g_learnedKeys.clear();
    m_record.m_noPassword = 1;
}

// The frame goes first, while the record its view was given still exists. The random source is
// global, so the ordinary one is put back for whatever runs next in this process.
void LessonTest::TearDown() {
    m_frame.reset();
    shell::SetKeyboardPanelFactory({});
    LessonRandom() = [](int low, int high) { return shell::RandomInRange(low, high); };
}

// The environment variable is set before the frame is built, and the record is handed over before
// the view's initial update. A second call in one test builds the new frame before the assignment
// destroys the old one.
shell::CDravimoxView& LessonTest::Open(const char* screen) {
    m_screen.emplace("DRAVIMOX_SCREEN", screen);
    m_frame = std::make_unique<shell::CMainFrameSDI>();
    m_frame->Create();
    m_frame->View()->SetDocument(&m_record);
    m_frame->show();
    m_frame->View()->OnInitialUpdate();
    return *m_frame->View();
}

// A failed assertion returns only from this function; the calling test runs on with the failure
// recorded.
void LessonTest::Go(int screenId) { ASSERT_TRUE(View().CreateScreen(screenId)) << screenId; }

void LessonTest::OpenStepChoice(int lesson) {
    Open();
    Go(kScreenLessonMenu);
    Menu()->SelectLesson(lesson, false);
    Menu()->OnNext();
    Deliver();
    ASSERT_NE(Step(), nullptr);
}

void LessonTest::SetPracticeAmount(int amount) {
    for (records::ChallengeLevel& level : records::CurrentSettings().m_values.levels)
        level.practice = amount;
}

// Delivering after each key lets a switch posted by one key happen before the next is sent. With
// "3\r", a following key would reach the step choice, not the menu.
void LessonTest::Type(std::string_view keys) {
    for (char c : keys) {
        PressKeys(View(), std::string_view(&c, 1));
        Deliver();
    }
}

// These casts give null when another kind of screen is on display, so tests also use them to check
// which screen is up.
CLessonMenu* LessonTest::Menu() { return dynamic_cast<CLessonMenu*>(View().CurrentScreen()); }
CLessonStep* LessonTest::Step() { return dynamic_cast<CLessonStep*>(View().CurrentScreen()); }
CLesson* LessonTest::Lesson() { return dynamic_cast<CLesson*>(View().CurrentScreen()); }
CLessonsNoHands* LessonTest::Sentences() {
    return dynamic_cast<CLessonsNoHands*>(View().CurrentScreen());
}

shell::CPanelKbd* LessonTest::Keyboard() {
    shell::CTVCScreen* screen = View().CurrentScreen();
    return screen ? dynamic_cast<shell::CPanelKbd*>(screen->KeyboardPanel()) : nullptr;
}

int LessonTest::SubScreen() {
    CLesson* lesson = Lesson();
    return lesson ? lesson->SubScreen() : 0;
}

// Events are delivered and the screen looked up anew on each pass, so a switch during the wait is
// followed. On a screen of neither kind this runs to the bound and returns false.
bool LessonTest::WaitReady() {
    return QTest::qWaitFor(
        [this] {
            Deliver();
            if (CLesson* lesson = Lesson()) return lesson->IsReady();
            if (CLessonsNoHands* sentences = Sentences()) return sentences->IsReady();
            return false;
        },
        kWaitBoundMs);
}

bool LessonTest::WaitSubScreen(int subScreen) {
    return QTest::qWaitFor(
        [this, subScreen] {
            Deliver();
            // The comparison comes first to guard the pointer: SubScreen gives 0 when no lesson
            // screen is up, so for a nonzero argument Lesson() is not null here.
            return SubScreen() == subScreen && Lesson()->IsReady();
        },
        kWaitBoundMs);
}

int LessonTest::TypeLines(int lines) {
    CLesson* lesson = Lesson();
    if (!lesson) return 0;
    const int sub = SubScreen();
    const int phase = lesson->Phase();
    int typed = 0;
    // The pointer comparison must precede lesson->Phase(), since typing the last line may have
    // replaced the screen that lesson points to.
    while (typed < lines && Lesson() == lesson && SubScreen() == sub && lesson->Phase() == phase) {
        // The wait delivers events too, so the screen is compared again before lesson is used.
        if (!WaitReady() || Lesson() != lesson) break;
        const std::string model = lesson->LineText(lesson->LineIndex());
        if (model.empty()) break;
        std::string keys;
        // The model marks the end of a line with a pilcrow, byte B6 in code page 1252, which the
        // user types as Enter.
        for (char c : model) keys += c == '\xB6' ? '\r' : c;
        Type(keys);
        ++typed;
    }
    return typed;
}

// Enter is added here, so the text passed in must not end with one. An empty text stands for the
// model sentence.
void LessonTest::TypeSentence(const std::string& typed) {
    CLessonsNoHands* sentences = Sentences();
    ASSERT_NE(sentences, nullptr);
    ASSERT_TRUE(WaitReady());
    std::string keys = typed;
    if (keys.empty()) {
        const auto* line = dynamic_cast<const shell::TypingLineWindow*>(
            sentences->FindItemById(kIdcInstrLine + sentences->LineIndex()));
        ASSERT_NE(line, nullptr);
        keys = line->ModelText();
        keys.pop_back();  // the pilcrow
    }
    Type(keys + "\r");
}

// The result is empty for a missing screen or item and for an item of another kind, as well as for
// an empty text.
std::string LessonTest::TextOf(int id) {
    shell::CTVCScreen* screen = View().CurrentScreen();
    QWidget* item = screen ? screen->FindItemById(id) : nullptr;
    if (auto* label = dynamic_cast<shell::CSpeakText*>(item)) return label->GetDisplayText();
    if (auto* bar = dynamic_cast<shell::CSlideBar*>(item)) return bar->SecondText();
    return {};
}

bool LessonTest::IsShown(int id) {
    shell::CTVCScreen* screen = View().CurrentScreen();
    QWidget* item = screen ? screen->FindItemById(id) : nullptr;
    // Visibility is judged relative to the screen, so the answer does not depend on whether the
    // window itself is showing.
    return item && item->isVisibleTo(screen);
}

QImage LessonTest::GrabScreen(const std::string& name) {
    const QImage image = m_frame->grab().toImage();
    if (const char* folder = std::getenv("DRAVIMOX_GRAB_DIR"))
        image.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    return image;
}

std::vector<int> LineResults(const platform::testing::TraceFile& trace, int lineId) {
    std::vector<int> results;
    // The trailing space keeps a longer id from matching: "26227 " accepts "26227 -1", giving -1,
    // but not "262270 4".
    const std::string prefix = std::to_string(lineId) + " ";
    for (const std::string& line : trace.Lines("line")) {
        if (line.rfind(prefix, 0) == 0) results.push_back(std::atoi(line.c_str() + prefix.size()));
    }
    return results;
}

}  // namespace instruction::testing
