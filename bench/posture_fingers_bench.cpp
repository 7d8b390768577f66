// Times the posture and finger screens as a student meets them, on a 640 x 480 display: a
// click on a fault of the puzzle, until the good posture is blended in through the fault's mask
// (320 x 240) and the picture has repainted (goal: under 16 ms); and a right key in the finger
// drill, until the labels, the keyboard and the screen have repainted (goals: median under
// 5 ms, slowest under 16 ms). Sounds and speech are off, so only the screens' own work counts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "instruction/fingers/fingers_screen.h"
#include "instruction/instruction_setup.h"
#include "instruction/posture/posture_screen.h"
#include "platform/ui/wait.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/menus/shell_menus.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/keyboard/panel_kbd.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoWait final : public platform::WaitClock {
  public:
    void Pass(int) override {}
};

struct Program {
    Program() {
        qputenv("DRAVIMOX_SCREEN", "640x480");
        platform::SetWaitClock(&noWait);
        records::SettingsValues& values = records::CurrentSettings().m_values;
        values.sound.fill(0);
        values.sound2[0] = 0;
        resources::RegisterShellDialogs();
        resources::RegisterShellMenus();
        shell::RegisterShellPictures();
        shell::RegisterKeyboardPanel();
        instruction::RegisterInstruction();
        frame.Create();
        frame.View()->SetDocument(&record);
        frame.show();
        frame.View()->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    NoWait noWait;
    records::CDravimoxDoc record;
    shell::CMainFrameSDI frame;
};

Program& TheProgram() {
    static Program program;
    return program;
}

void Report(benchmark::State& state, std::vector<double>& milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_PuzzleRevealOfOneFault(benchmark::State& state) {
    shell::CDravimoxView& view = *TheProgram().frame.View();
    view.CreateScreen(instruction::kScreenPosturePuzzle);
    auto& posture = dynamic_cast<instruction::CPosture&>(*view.CurrentScreen());
    QWidget* picture = posture.FindItemById(26225);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < 40; ++round) {
            posture.GoToScreen(instruction::kScreenPosturePuzzle);  // a puzzle not yet solved
            picture = posture.FindItemById(26225);
            for (int fault = 0; fault < 8; ++fault) {
                const Clock::time_point start = Clock::now();
                platform::SendCommand(&posture, 6022 + fault);
                picture->repaint();
                milliseconds.push_back(Since(start));
            }
        }
    }
    Report(state, milliseconds);
}
BENCHMARK(BM_PuzzleRevealOfOneFault)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RightKeyInTheFingerDrill(benchmark::State& state) {
    shell::CDravimoxView& view = *TheProgram().frame.View();
    view.CreateScreen(instruction::kScreenFingerDrill);
    auto& drill = dynamic_cast<instruction::CFingers&>(*view.CurrentScreen());
    while (!drill.IsReady()) drill.OnTimer(instruction::CFingers::kTimer);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < 1000; ++round) {
            const char key = instruction::kDrillKeys[instruction::FingerDrillState().current];
            const Clock::time_point start = Clock::now();
            view.PassKeyToScreen(static_cast<unsigned char>(key), 1, 0);
            drill.Keyboard()->repaint();
            drill.repaint();
            milliseconds.push_back(Since(start));
        }
    }
    Report(state, milliseconds);
}
BENCHMARK(BM_RightKeyInTheFingerDrill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
