// The class roster's speed goals over a class folder of 500 student records: the roster
// screen built and its list filled (goal under 300 ms), the class reports aggregated from
// every record (goal under 3 s), and 200 names enrolled with OK to All (goal under 10 s),
// the processing notice repainted for each name.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "management/roster/manage_class_screen.h"
#include "platform/core/filesystem.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/template_dialog.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/dialogs/management_dialogs.h"
#include "resources/dialogs/report_dialogs.h"
#include "resources/dialogs/roster_dialogs.h"
#include "resources/dialogs/shell_dialogs.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/utility/data_folders.h"

namespace {

// Also the base of the last names below, which count down from it whatever number of records a
// folder is given.
constexpr int kRecords = 500;
constexpr int kEnrolled = 200;
constexpr int kIdcList = 26027;

// A management folder with the class "Room 4" (class100/) of count students.
class ClassFolder {
  public:
    // Saves the records through CDravimoxDoc, then points process-wide settings at them: base
    // path, current class, class lookup and user role. The destructor does not put these back, so
    // a benchmark has to make its own folder before it creates a screen.
    explicit ClassFolder(int count) {
        const std::string base = platform::Cp1252FromQString(m_base.path()) + "/";
        shell::ManagementBasePath() = base;
        m_folder = base + "DMOXMGMT/class100/";
        platform::CreateDirectories(m_folder);
        platform::CreateDirectories(base + "DMOXMGMT/GENERAL/");
        for (int i = 0; i < count; ++i) {
            records::CDravimoxDoc doc;
            doc.m_firstName = doc.m_identityFirstName = "Student" + std::to_string(i);
            // Last names count down while file numbers count up: i = 0 gives Family500 in
            // FILE1000.DX4, i = 499 gives Family1 in FILE1499.DX4.
            doc.m_lastName = doc.m_identityLastName = "Family" + std::to_string(kRecords - i);
            doc.m_noPassword = 1;
            // Progress differs between records: i = 12 completes no lesson, i = 23 completes
            // lessons 0 to 10.
            for (int lesson = 0; lesson < i % 12; ++lesson) doc.CompleteLesson(lesson);
            doc.SaveRecord(m_folder + "FILE" + std::to_string(1000 + i) + ".DX4");
        }
        records::CRoomDoc& room = records::CurrentClass();
        room.Reset();
        room.m_name = "Room 4";
        room.m_fileName = "class100.dxm";
        // The lookup captures nothing and reads CurrentClass() at each call, so it follows later
        // changes to the class.
        shell::SetCurrentClassLookup([] {
            return shell::CurrentClassNames{records::CurrentClass().m_name,
                                            records::CurrentClass().m_fileName};
        });
        shell::UserRole() = shell::kRoleClassManager;
    }
    // Deletes whatever files FindFiles reports, not just .DX4 records, and leaves the class
    // document in memory as it was. A screen already open has to be refilled afterwards.
    void Empty() {
        for (const platform::FoundFile& found : platform::FindFiles(m_folder, "*")) {
            platform::RemoveFile(m_folder + found.name);
        }
    }

  private:
    // Removes the directory with its records on destruction, so the folder must outlive any screen
    // working on it; the benchmarks declare it first, and it is destroyed last.
    QTemporaryDir m_base;
    std::string m_folder;
};

// Answers the roster's dialogs as a manager would: the names typed in once, OK to All, View.
class Manager : public platform::ModalHook {
  public:
    // The hook holds for the object's lifetime and the destructor reinstalls the previous one, so
    // nested managers must end in reverse order.
    explicit Manager(std::string names) : m_names(std::move(names)) {
        m_previous = platform::InstallModalHook(this);
    }
    ~Manager() override { platform::InstallModalHook(m_previous); }

    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        auto* dialog = dynamic_cast<platform::TemplateDialog*>(request.widget);
        if (request.dialogId == kIddEnrolStudents && dialog && !m_names.empty()) {
            dialog->SetItemText(kIdcEnrolNames, m_names);
            // Cleared before the click, so a further request for the enrolment dialog finds no
            // names and falls through to Cancel instead of enrolling them again.
            m_names.clear();
            return Press(*dialog, platform::kIdOk);
        }
        if (request.dialogId == kIddEnrolConfirm && dialog) return Press(*dialog, kIdcOkToAll);
        if (request.dialogId == kIddClassReportOutput && dialog) {
            return Press(*dialog, kIdcOutputView);
        }
        if (request.kind == platform::ModalKind::kMessageBox) return {platform::kIdOk, {}};
        return {platform::kIdCancel, {}};
    }

  private:
    // Clicks the real button, so the dialog's own handlers run, and reads the result only
    // afterwards. If the item is missing or is no button, nothing is clicked and the dialog's
    // present result is returned.
    static platform::ModalAnswer Press(platform::TemplateDialog& dialog, int button) {
        if (auto* control = qobject_cast<QAbstractButton*>(dialog.Item(button))) control->click();
        return {dialog.result(), {}};
    }

    std::string m_names;
    platform::ModalHook* m_previous = nullptr;
};

void RegisterAll() {
    resources::RegisterShellDialogs();
    resources::RegisterManagementDialogs();
    resources::RegisterReportDialogs();
    management::RegisterRosterScreens();
}

// Writing the records stays outside the timed loop. Each pass builds a new screen and also
// destroys it, so the time covers both.
void RosterFilled(benchmark::State& state) {
    ClassFolder folder(kRecords);
    RegisterAll();
    int lines = 0;
    for (auto _ : state) {
        management::CManageClassScr screen(management::kRosterModeClass);
        screen.Create("Management", false, QRect(0, 0, 640, 480), nullptr, 5113);
        lines = platform::ListCount(screen.FindItemById(kIdcList, &screen));
    }
    state.counters["records"] = lines;
    // Marks the run as failed, so a quick time from a partly filled list cannot pass for a result.
    if (lines != kRecords) state.SkipWithError("the list does not hold every record");
}
BENCHMARK(RosterFilled)->Unit(benchmark::kMillisecond);

void ClassReportsOverTheRoster(benchmark::State& state) {
    ClassFolder folder(kRecords);
    RegisterAll();
    management::CManageClassScr screen(management::kRosterModeClass);
    screen.Create("Management", false, QRect(0, 0, 640, 480), nullptr, 5113);
    // With no names to type, this manager only answers the dialogs that the reports raise.
    Manager manager({});
    for (auto _ : state) screen.MakeClassReports();
    state.counters["students"] = records::CurrentClass().m_reportCount;
    if (records::CurrentClass().m_reportCount != kRecords) {
        state.SkipWithError("not every record was reported");
    }
}
BENCHMARK(ClassReportsOverTheRoster)->Unit(benchmark::kMillisecond);

void EnrolTwoHundredWithOkToAll(benchmark::State& state) {
    ClassFolder folder(0);
    RegisterAll();
    std::string names;
    for (int i = 0; i < kEnrolled; ++i) {
        names += "Pupil" + std::to_string(i) + ", Surname" + std::to_string(i) + "\r\n";
    }
    management::CManageClassScr screen(management::kRosterModeClass);
    screen.Create("Management", false, QRect(0, 0, 640, 480), nullptr, 5113);
    // Each pass needs an empty class, a refilled roster and a new Manager, since a Manager hands
    // out its names once. All this happens while the clock is paused.
    for (auto _ : state) {
        state.PauseTiming();
        folder.Empty();
        screen.FillRoster();
        Manager manager(names);
        state.ResumeTiming();
        screen.EnrolStudents();
    }
    state.counters["records"] = screen.RosterCount();
    if (screen.RosterCount() != kEnrolled) state.SkipWithError("not every name was enrolled");
}
// One iteration already enrols all 200 names, so the reported time compares directly with the
// goal.
BENCHMARK(EnrolTwoHundredWithOkToAll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin when constructed; a value already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
