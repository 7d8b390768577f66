// Times the passage editor's Analyse of a passage of the longest size the content box takes,
// with one paint of the analysis panel, and the filling of a passage library of 500
// passages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "management/passages/passage_editor.h"
#include "management/passages/passage_library.h"
#include "management/passages/passages_setup.h"
#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records/passage_doc.h"
#include "records/passage_index.h"
#include "resources/ids/controls.h"
#include "shell/elements/talk_lists.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/vocabulary.h"

namespace {

using Clock = std::chrono::steady_clock;

// The duration counts in double, so fractions of a millisecond are kept.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// 4990 characters of short paragraphs with taught and untaught keys.
std::string LongContent() {
    std::string content;
    while (content.size() < 4900)
        content += "The quick brown fox jumps over the lazy dog; asdf jkl!\r\n";
    return content.substr(0, 4990);
}

void BM_AnalyseAndPaintA4990CharacterPassage(benchmark::State& state) {
    // Both benchmarks register the commands themselves, because a filter on the command line can
    // run either one alone.
    management::RegisterPassageCommands();
    records::CSkillCheckDoc passage;
    passage.Clear();
    management::CSkillCheckEditor editor;
    // The editor is given a pointer to the local passage, which is declared first and so outlives
    // it.
    editor.m_passage = &passage;
    // The last level's own name is left out and "Challenger" takes its place: with a count of 3,
    // levels 0 and 1 are added, then "Challenger".
    for (int i = 0; i + 1 < shell::LevelCount(); ++i)
        editor.m_levelList.push_back(shell::LevelName(i));
    editor.m_levelList.push_back("Challenger");
    editor.CreateModeless();
    editor.SetItemText(kIdcPassageContent, LongContent());
    // Made once, outside the loop, so its allocation is not timed. Rendering into it paints the
    // panel at once, with no need for a shown window or a turn of the event loop.
    QImage image(editor.Panel()->size(), QImage::Format_RGB32);
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        editor.OnAnalyse();
        editor.Panel()->render(&image);
        // The library reports a mean over the rounds, so the worst round is kept by hand.
        slowest = std::max(slowest, MillisecondsSince(start));
    }
    state.counters["lines"] = editor.Panel()->LineCount();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_AnalyseAndPaintA4990CharacterPassage)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_FillALibraryOf500Passages(benchmark::State& state) {
    management::RegisterPassageCommands();
    // The program folder is a fresh one; its management folder holds the passages.
    QTemporaryDir folder;
    qputenv("DRAVIMOX_HOME", folder.path().toLocal8Bit());
    const std::string management = folder.path().toStdString() + "/DMOXMGMT/";
    const std::string checks = management + "CHECKS/";
    platform::CreateDirectories(checks);
    for (int n = 0; n < 500; ++n) {
        records::CSkillCheckDoc passage;
        passage.m_name = "Passage " + std::to_string(500 - n);
        // Levels go round from 0 to 12, so the passages are spread almost evenly: 39 each for
        // levels 0 to 5 and 38 each for the rest.
        passage.m_level = n % 13;
        // A paragraph is 56 characters with its line break, so 600 characters are ten whole
        // paragraphs and 40 characters of the next.
        passage.m_content = LongContent().substr(0, 600);
        std::string name;
        passage.CreateNewFile(checks, name);
    }
    // An index of no entries, so that opening reports nothing.
    records::CSkillIndex stored;
    stored.Save(management, "SKILLIDX.DXI");
    // Kind 5 leads to the CHECKS folder and any other kind to the management folder above it. Both
    // strings are captured by reference, so the services are cleared after the loop, while the
    // strings still exist.
    records::SetIndexServices(
        {[] { return 2; }, [&](int kind) { return kind == 5 ? checks : management; }, {}});
    double slowest = 0;
    int lines = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // A new library each round makes every round fill its list from nothing. Its destruction
        // falls after the slowest time is taken, but within the library's own timing.
        management::CSkillCheckLibrary library(nullptr, nullptr);
        library.CreateModeless();
        lines = library.List()->count();
        slowest = std::max(slowest, MillisecondsSince(start));
    }
    records::SetIndexServices({});
    state.counters["lines"] = lines;
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_FillALibraryOf500Passages)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set whatever the caller's environment says, and before the application object, which reads
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
