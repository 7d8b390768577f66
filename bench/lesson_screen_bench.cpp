// Times the lessons as a student meets them on a large display with the key clicks off: a
// key given to the view on a new key's drill, until the word line and the keyboard (now set
// on the next key; its hands then move at the animation's own pace) have repainted; and Enter
// on a 33-character sentence with 10 errors, until the line is scored and repainted. Each case runs
// 1000 times and reports its median and slowest time. Goals: median under 5 ms, slowest under 16
// ms; and under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_screen.h"
#include "instruction/lessons/lessons.h"
#include "instruction/lessons/more_practice.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/ui/wait.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/screens.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/screens/tvc_screen.h"
#include "shell/typing/typing_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 1000;
constexpr int kLineId = 26227;

class NoWait final : public platform::WaitClock {
  public:
    void Pass(int) override {}
};

void Report(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void SendKey(QWidget& view, char c) {
    const QString text = c == '\r' ? QStringLiteral("\r") : QString(QChar::fromLatin1(c));
    const int qtKey = c == '\r' ? static_cast<int>(Qt::Key_Return)
                                : static_cast<int>(QChar::fromLatin1(c).toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(&view, &press);
}

// The program's frame and view on a large display, the lessons registered, quiet.
struct Program {
    Program() {
        setenv("DRAVIMOX_SCREEN", "1024x768", 1);
        platform::SetWaitClock(&noWait);
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        shell::RegisterShellPictures();
        shell::RegisterKeyboardPanel();
        instruction::RegisterLessons();
        records::SettingsValues& settings = records::CurrentSettings().m_values;
        settings.sound.fill(0);
        settings.sound2.fill(0);
        frame.Create();
        frame.View()->SetDocument(&record);
        frame.show();
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        while (!(frame.windowHandle() && frame.windowHandle()->isExposed()) && Clock::now() < limit)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ~Program() { platform::SetWaitClock(nullptr); }
    shell::CDravimoxView& View() { return *frame.View(); }
    // Switches to the screen and runs its timer until it takes keys.
    template <typename Ready>
    void Show(int screenId, Ready ready) {
        View().CreateScreen(screenId);
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(10);
        while (!ready() && Clock::now() < limit)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    NoWait noWait;
    records::CDravimoxDoc record;
    shell::CMainFrameSDI frame;
};

void BM_KeyToWordLineAndKeyboard(benchmark::State& state) {
    Program program;
    instruction::g_currentLesson = 1;
    instruction::g_lessonKeys = "IT.";
    instruction::g_currentStep = 1;
    program.Show(kScreenLessonLast - 4, [&] {
        auto* lesson = dynamic_cast<instruction::CLesson*>(program.View().CurrentScreen());
        return lesson && lesson->IsReady();
    });
    auto* lesson = dynamic_cast<instruction::CLesson*>(program.View().CurrentScreen());
    // Past the key itself: the lines of the key and its home key.
    SendKey(program.View(), 'i');
    while (!lesson->IsReady()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    auto* keyboard = dynamic_cast<shell::CPanelKbd*>(lesson->KeyboardPanel());
    keyboard->SuspendDrawing(0);
    QWidget* line = lesson->FindItemById(kLineId);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            // The line's first key, measured; the line then starts over.
            lesson->SetItemTexts(kLineId, "ik", "I K");
            const Clock::time_point start = Clock::now();
            SendKey(program.View(), 'i');
            line->repaint();
            keyboard->repaint();
            milliseconds.push_back(Since(start));
            if (keyboard->FirstKey() != 'k') state.SkipWithError("the keyboard is not on k");
        }
    }
    Report(state, milliseconds);
}
BENCHMARK(BM_KeyToWordLineAndKeyboard)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EnterScoresASentenceWithTenErrors(benchmark::State& state) {
    Program program;
    instruction::g_currentLesson = 1;
    instruction::g_lessonKeys = "IT.";
    instruction::g_currentStep = 5;
    program.Show(kScreenNoHandsLast, [&] {
        auto* sentences =
            dynamic_cast<instruction::CLessonsNoHands*>(program.View().CurrentScreen());
        return sentences && sentences->IsReady();
    });
    shell::CTVCScreen* screen = program.View().CurrentScreen();
    auto* sentence = dynamic_cast<shell::CCustomObjectA*>(screen->FindItemById(kLineId));
    QWidget* line = screen->FindItemById(kLineId);
    const std::string model = "Kit said it is a fast kit at last";  // 33 characters
    std::string typed = model;
    for (size_t at = 1; at < typed.size() && at < 30; at += 3) typed[at] = 'z';  // 10 errors

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            screen->SetItemText(kLineId, model);
            for (char c : typed) screen->TypeIntoLine(kLineId, static_cast<unsigned char>(c));
            const Clock::time_point start = Clock::now();
            SendKey(program.View(), '\r');
            line->repaint();
            milliseconds.push_back(Since(start));
            // Rejected: the line starts over.
            if (!sentence->TypedText().empty()) state.SkipWithError("the line was not scored");
        }
    }
    Report(state, milliseconds);
}
BENCHMARK(BM_EnterScoresASentenceWithTenErrors)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
