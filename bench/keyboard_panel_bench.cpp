// Time of one step of the on-screen keyboard on the large display: from the timer tick (or
// the ShowKey call and the tick it asks for) through the composed canvas to the finished
// repaint of the shown panel. The timer's own waits are not counted. Each step of a capital
// letter's cycle (Shift held by the other hand) is measured on its own; the pictures are
// decoded before the first measurement, as they are once per run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/ui/window.h"
#include "shell/keyboard/key_animation.h"
#include "shell/keyboard/panel_kbd.h"

namespace {

struct PanelOnView {
    platform::Window view;
    shell::CPanelKbd* panel = nullptr;

    PanelOnView() {
        view.resize(800, 600);
        panel = new shell::CPanelKbd;
        panel->Create(shell::kKeyboardPanelName, true, QRect(63, 250, 674, 350), &view,
                      shell::kKeyboardPanelId);
        view.show();
        panel->ShowHands(1, 1);
        // One whole cycle first, so every picture it shows is decoded.
        panel->ShowKey('E');
        for (int i = 0; i < 12; ++i) panel->OnTimer(shell::CPanelKbd::kAnimationTimer);
    }
};

PanelOnView& Fixture() {
    static PanelOnView fixture;
    return fixture;
}

// The tick that draws the step given (0 to 8) of the cycle of "E".
void BM_CapitalLetterStep(benchmark::State& state) {
    shell::CPanelKbd& panel = *Fixture().panel;
    const int step = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // From the keyboard without hands, so that every step is drawn, step 0 included.
        panel.ShowKey(shell::keyboard::kNoKey);
        panel.OnTimer(shell::CPanelKbd::kAnimationTimer);
        panel.ShowKey('E');
        while (panel.Step() != step) panel.OnTimer(shell::CPanelKbd::kAnimationTimer);
        const int frames = panel.FramesDrawn();
        state.ResumeTiming();
        panel.OnTimer(shell::CPanelKbd::kAnimationTimer);
        benchmark::DoNotOptimize(panel.FramesDrawn() - frames);
    }
}
BENCHMARK(BM_CapitalLetterStep)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// A new key asked for in the middle of an animation: the call and the first frame it brings.
void BM_ShowKeyCallAndFirstFrame(benchmark::State& state) {
    shell::CPanelKbd& panel = *Fixture().panel;
    const char keys[] = {'j', 'E'};
    int next = 0;
    for (auto _ : state) {
        panel.ShowKey(keys[next ^= 1]);
        panel.OnTimer(shell::CPanelKbd::kAnimationTimer);
        // Leave the rest frame, so the next call's first frame is drawn again.
        state.PauseTiming();
        panel.OnTimer(shell::CPanelKbd::kAnimationTimer);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowKeyCallAndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DRAVIMOX_SCREEN", "1024x768");
    QApplication app(argc, argv);
    shell::RegisterKeyboardPictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
