// The finishing Enter of a typing test (and of a level-1 skill check, which also counts its
// troublesome letter pairs) typed to the typing box's limit (4990 characters, line
// breaks counting two): from the key in the typing box to the typing-test report page built, with
// the typed text cleaned, compared with the passage, the result stored in the open record and the
// record saved through its side file. Goal: under 250 ms. Each round types the test again; the
// median and slowest rounds are reported.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "instruction/analysis/typing_analysis.h"
#include "instruction/instruction_setup.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/ui/modal.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/typing/testing/fake_run_clock.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/data_folders.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;
constexpr int kBoxLimit = 4990;
constexpr int kReportPage = 5189;
constexpr int kSkillReportPage = 5164;

// A paragraph of about 95 characters: 49 of them fill the box, within the comparison's 50.
std::string Line(int n) {
    return "The quick brown fox jumps over the lazy dog near line " + std::to_string(n) +
           ", and then it runs all the way home again.";
}

// Any message means the run was not scored: it is counted and cancelled, never waited for.
class CountingModals final : public platform::ModalHook {
  public:
    CountingModals() : m_previous(platform::InstallModalHook(this)) {}
    ~CountingModals() override { platform::InstallModalHook(m_previous); }
    platform::ModalAnswer Answer(const platform::ModalRequest&) override {
        ++shown;
        return {};
    }
    int shown = 0;

  private:
    platform::ModalHook* m_previous;
};

// Lines ended by CR LF, and the same typed as the box holds them (a pilcrow and an empty line
// after each) up to the box's limit, with a wrong key in every fifth line.
struct Texts {
    std::string passage;
    QString box;
    int paragraphs = 0;
};
Texts MakeTexts() {
    Texts texts;
    int boxLength = 0;
    for (int n = 0;; ++n) {
        const std::string line = Line(n);
        // The line, its pilcrow and two line breaks of two characters each.
        const int typedLength = static_cast<int>(line.size()) + 1 + 4;
        if (boxLength + typedLength > kBoxLimit) break;
        boxLength += typedLength;
        texts.passage += line + "\r\n";
        std::string typed = line;
        if (n % 5 == 0) typed[4] = 'x';
        texts.box += QString::fromStdString(typed) + u'\u00B6' + "\n\n";
        ++texts.paragraphs;
    }
    // The last paragraph's Enter is the one timed.
    texts.box.chop(3);
    return texts;
}

void Settle() {
    for (int hop = 0; hop < 3; ++hop) QCoreApplication::sendPostedEvents();
}

// A program folder of its own with the essential movies and the settings files, so start-up is
// no first run; private temporary and runtime folders.
class ProgramFolder {
  public:
    ProgramFolder() {
        for (const auto& [name, folder] :
             {std::pair{"DRAVIMOX_HOME", &m_home}, std::pair{"TMPDIR", &m_temp},
              std::pair{"XDG_RUNTIME_DIR", &m_runtime}})
            ::setenv(name, QFile::encodeName(folder->path()).constData(), 1);
        std::filesystem::create_directories(Path() + "DMOXMOV1");
        for (const char* movie : {"FingersL.mov", "Logo.mov", "PostVRSm.mov"})
            std::ofstream(Path() + "DMOXMOV1/" + movie);
        std::filesystem::create_directories(ManagementFolder() + "GENERAL");
        for (const char* name : {"DRAVIMOX.DXP", "DRAVIMOX.DXC", "MANAGER.DXC"})
            std::ofstream(ManagementFolder() + name);
    }
    std::string Path() const { return QFile::encodeName(m_home.path()).toStdString() + "/"; }
    std::string ManagementFolder() const { return Path() + "DMOXMGMT/"; }

  private:
    QTemporaryDir m_home;
    QTemporaryDir m_temp;
    QTemporaryDir m_runtime;
};

// The run screen to time and the report page it leads to.
struct Run {
    int screen;
    int reportPage;
};
constexpr Run kTypingTest{kScreenTypingTest, kReportPage};
constexpr Run kSkillCheck{kScreenSkillCheck, kSkillReportPage};

void FinishingEnterToTheReport(benchmark::State& state, const Run& run) {
    ProgramFolder folder;
    CountingModals modals;
    shell::testing::FakeMediaBackend media;
    shell::testing::FakeRunClock clock;
    shell::CDravimoxApp app(std::vector<std::string>{}, &media);
    instruction::RegisterInstruction();
    if (app.InitInstance() != 1) {
        state.SkipWithError("start-up failed");
        return;
    }
    const std::string path = folder.ManagementFolder() + "GENERAL/FILE1000.DX4";
    records::CDravimoxDoc seed;
    seed.m_firstName = "Ann";
    seed.m_noPassword = 1;
    if (seed.SaveRecord(path) != 0 || !app.Document()->OnOpenDocument(path)) {
        state.SkipWithError("no record");
        return;
    }
    app.Document()->SetPathName(path);
    records::CurrentSettings().m_values.autoSave[0] = 1;
    // No skill check passes, so no result brings a message of a new pass.
    for (records::ChallengeLevel& level : records::CurrentSettings().m_values.levels)
        level.speed = 1000;
    shell::CDravimoxView& view = *app.MainFrame()->View();
    const Texts texts = MakeTexts();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            view.TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
            view.TypingTextsRecord()->passage = texts.passage;
            instruction::g_testLengthChoice = instruction::kLengthEntireText;
            instruction::g_skillLengthChoice = instruction::kLengthEntireText;
            instruction::g_skillLevel = 1;
            view.CreateScreen(run.screen);
            auto* screen = dynamic_cast<instruction::CTypingRunScreen*>(view.CurrentScreen());
            shell::CTypingEdit* box = screen ? screen->TypingBox() : nullptr;
            if (!box) {
                state.SkipWithError("no typing test");
                return;
            }
            clock.Set(1000);
            box->OnCharacter('T');
            Settle();
            box->setPlainText(texts.box);
            box->m_enterCount = texts.paragraphs - 1;
            clock.Set(1300);

            const Clock::time_point start = Clock::now();
            box->OnCharacter(13);
            Settle();
            const double elapsed =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (view.CurrentScreenId() != run.reportPage || modals.shown != 0) {
                state.SkipWithError("the report was not reached");
                return;
            }
            milliseconds.push_back(elapsed);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["slowest_ms"] = milliseconds.back();
    state.counters["results_stored"] = run.screen == kScreenSkillCheck
                                           ? app.Document()->GetSkillCheckCount(1)
                                           : app.Document()->GetTypingTestCount();
    app.ExitInstance();
}
BENCHMARK_CAPTURE(FinishingEnterToTheReport, typing_test, kTypingTest)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FinishingEnterToTheReport, skill_check, kSkillCheck)
    ->Iterations(1)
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
