// Time of the student choice (screen 5107) built and filled for a class folder of 500 student
// records: the screen's elements made, the folder's records read for the roster and the list
// filled. The goal is under 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "management/startup/startup_art.h"
#include "management/startup/startup_screens.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_text.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/management_dialogs.h"
#include "shell/utility/data_folders.h"

namespace {

constexpr int kRecords = 500;
constexpr int kScreenStartupStudent = 5107;
constexpr int kIdcList = 26027;

// A management folder whose General records are kRecords students.
class ClassFolder {
  public:
    // Fills the General folder and then sets the process-wide state the screen works from: base
    // path, current class, class lookup and index services. All of it must be in place before the
    // screen is created.
    ClassFolder() {
        const std::string base = platform::Cp1252FromQString(m_base.path()) + "/";
        shell::ManagementBasePath() = base;
        const std::string folder = base + "DMOXMGMT/GENERAL/";
        platform::CreateDirectories(folder);
        for (int i = 0; i < kRecords; ++i) {
            records::CDravimoxDoc doc;
            doc.m_firstName = doc.m_identityFirstName = "Student" + std::to_string(i);
            // Last names run against the file order: FILE1000.DX4 holds Family500 and FILE1499.DX4
            // holds Family1.
            doc.m_lastName = doc.m_identityLastName = "Family" + std::to_string(kRecords - i);
            doc.m_noPassword = 1;
            doc.SaveRecord(folder + "FILE" + std::to_string(1000 + i) + ".DX4");
        }
        records::CRoomDoc& room = records::CurrentClass();
        room.Reset();
        room.m_name = "GENERAL";
        room.m_fileName = "    ";
        shell::SetCurrentClassLookup([] {
            return shell::CurrentClassNames{records::CurrentClass().m_name,
                                            records::CurrentClass().m_fileName};
        });
        // Both functions ask the shell when they are called, so they return the role and paths of
        // that moment, not those of this constructor.
        records::SetIndexServices({[] { return shell::UserRole(); },
                                   [](int kind) { return shell::GetDirectoryPath(kind); },
                                   {}});
    }

  private:
    // Deletes the records on destruction; the benchmark declares the folder before its screens, so
    // it outlives them.
    QTemporaryDir m_base;
};

// The folder and the pictures are prepared once, outside the timed loop. The screen is local to
// each pass, so its destruction is timed along with its creation and filling.
void StudentChoiceBuiltAndFilled(benchmark::State& state) {
    ClassFolder folder;
    management::RegisterStartupPictures();
    int lines = 0;
    for (auto _ : state) {
        management::CStartupStudent screen;
        screen.Create("StartupStudent", false, QRect(0, 0, 518, 396), nullptr,
                      kScreenStartupStudent);
        // Reading the count belongs to the timed pass; the value kept for the check below is that
        // of the last pass.
        lines = platform::ListCount(screen.FindItemById(kIdcList, &screen));
    }
    state.counters["records"] = lines;
    // A short list would make the time look better than it is, so the run is reported as an error
    // instead.
    if (lines != kRecords) state.SkipWithError("the list does not hold every record");
}

BENCHMARK(StudentChoiceBuiltAndFilled)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable while QApplication is constructed, so the default has to be set
    // first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
