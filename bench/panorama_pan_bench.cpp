// Time of one pan step of a panorama, repainted, for the widest node picture the description
// allows: an arrow's turn of the view followed by the synchronous repaint of its picture
// area. The goal is under 16 ms (one frame at 60 Hz), at the box sizes of both displays.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/media/panorama_view.h"
#include "platform/media/testing/media_fixtures.h"

namespace {

void PanStep(benchmark::State& state) {
    const QSize box(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QTemporaryDir dir;
    const QString description = platform::testing::WriteFixturePanorama(
        dir.filePath("Wide.mov"), box,
        {{1, platform::kMaxPanoramaPictureWidth, {{1, 10, 40, 0, 0}}}});
    platform::PanoramaView view;
    if (description.isEmpty() || !view.Open(description)) {
        state.SkipWithError("the panorama cannot be made");
        return;
    }
    view.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        view.PanBy(platform::PanoramaView::kArrowStepDegrees);
        view.Scene()->repaint();
    }
    state.counters["picture_width"] = platform::kMaxPanoramaPictureWidth;
}

BENCHMARK(PanStep)
    ->Args({320, 240})
    ->Args({640, 480})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
