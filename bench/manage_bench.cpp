// Times two management tasks on a folder of a real size: making the class choice screen
// (5112) over 300 class files, its list read from disk and filled; and Delete Class of a class
// with 500 records, each with its side file, and both passage indexes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <string>

#include "management/manage/class_deletion.h"
#include "management/manage/manage_screens.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "records/index_support.h"
#include "records/room_doc.h"
#include "resources/ids/screens.h"

namespace {

using Clock = std::chrono::steady_clock;

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// caller goes on. Binary mode writes the bytes without line end conversion.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void BM_ClassChoiceOver300ClassFiles(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string management = folder.path().toStdString() + "/";
    for (int n = 0; n < 300; ++n) {
        records::CRoomDoc room;
        // Names run downwards, from "Class 300" at n = 0 to "Class 1" at n = 299, so the files are
        // made in the reverse of their number order.
        room.m_name = "Class " + std::to_string(300 - n);
        room.Settings();
        std::string file;
        room.Save(management, file);
    }
    // The second function answers every kind with the same folder. It holds a reference to the
    // local string, so the services must be reset before this function returns.
    records::SetIndexServices({[] { return 2; }, [&](int) { return management; }, {}});
    double slowest = 0;
    int lines = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        management::CManageClassLogonScr screen(0);
        screen.Create("Management", true, QRect(0, 0, 518, 396), nullptr, kScreenClassLogon);
        // Counting inside the timed span and reporting the count shows that the list was really
        // filled. The screen is destroyed after ms is taken, so its teardown is in the library's
        // mean but not in slowest_ms.
        lines = platform::ListCount(screen.List());
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        slowest = std::max(slowest, ms);
    }
    records::SetIndexServices({});
    state.counters["lines"] = lines;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_ClassChoiceOver300ClassFiles)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_DeleteClassOf500Records(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string management = folder.path().toStdString() + "/";
    const std::string bytes(2000, 'x');
    double slowest = 0;
    for (auto _ : state) {
        // Deleting uses up the class, so each round builds it again with the timer stopped.
        state.PauseTiming();
        WriteFile(management + "class100.dxm", bytes);
        const std::string classFolder = management + "class100/";
        platform::CreateDirectory(classFolder);
        // The numbers 1000 to 1499 give 500 records of two files each; with the two indexes the
        // folder holds 1002 files.
        for (int n = 1000; n < 1500; ++n) {
            WriteFile(classFolder + "FILE" + std::to_string(n) + ".DX4", bytes);
            WriteFile(classFolder + "FILE" + std::to_string(n) + ".ZX4", bytes);
        }
        WriteFile(classFolder + "SKILLIDX.DXI", bytes);
        WriteFile(classFolder + "TESTIDX.DXI", bytes);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        const management::ClassDeletion deletion =
            management::DeleteClassFiles(management, "class100.dxm");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        slowest = std::max(slowest, ms);
        // Checked after ms is taken, so the test adds nothing to slowest_ms.
        if (!deletion.classFileRemoved || deletion.failures != 0)
            state.SkipWithError("not deleted");
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_DeleteClassOf500Records)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is made, so this must come first. A value
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
