// The class status reports' speed goals for a class of 500 students: the counting pass and
// every page into a PDF under 1 s, the text export under 50 ms, and, in the running program,
// from Class Reports' View over 500 student records to the preview's first page under 2 s.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>

#include "management/manage/manage_commands.h"
#include "management/startup/management_setup.h"
#include "platform/core/filesystem.h"
#include "platform/print/print_preview_pane.h"
#include "platform/print/report_printer.h"
#include "platform/ui/modal.h"
#include "platform/ui/template_dialog.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/print_cycle.h"
#include "reports/print/report_setup.h"
#include "reports/status/class_status.h"
#include "reports/status/testing/class_fixture.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/app/tests/app_test_support.h"

namespace {

// Class size shared by the three benchmarks; the last one also checks the number of students
// reported against it.
constexpr int kStudents = 500;

// Prints in two passes, as the loop needs the page total first: page 0, with a device that has no
// painter, yields the count, then pages 1 to the total are drawn. PrintClassStatus takes no
// arguments, so the page and device reach it through the state that ReportPageSetup leaves behind.
void BM_ClassStatusOf500IntoAPdf(benchmark::State& state) {
    reports::testing::UseClassStatusSettings();
    reports::testing::FillLargeClass(kStudents);
    QTemporaryDir folder;
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = platform::MakeReportPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath("class.pdf"));
        platform::SetPrinterLandscape(*printer, true);
        reports::PainterDevice counting(*printer, nullptr);
        reports::ReportPageSetup(0, 0, 1, counting);
        reports::PrintClassStatus();
        pages = reports::Report().pageCounter;
        // Opening the painter starts the PDF and its first page, so newPage is needed only from
        // page 2: a total of 12 pages takes 11 calls.
        QPainter painter(printer.get());
        reports::PainterDevice device(*printer, &painter);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) printer->newPage();
            reports::ReportPageSetup(0, page, 1, device);
            reports::PrintClassStatus();
        }
        reports::EndReport();
        // Ending the painter finishes the PDF, so that cost counts in the round, and it must come
        // before the printer is destroyed.
        painter.end();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ClassStatusOf500IntoAPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClassStatusOf500AsText(benchmark::State& state) {
    reports::testing::UseClassStatusSettings();
    reports::testing::FillLargeClass(kStudents);
    size_t bytes = 0;
    // The text export needs no counting pass or page loop: one begin, one export, one end. The
    // class is filled once outside the loop, while the device is new each round, so the byte count
    // covers a single report.
    for (auto _ : state) {
        reports::TextExportDevice file;
        reports::BeginTextReport(file);
        reports::ExportClassStatus();
        reports::EndReport();
        bytes = file.Text().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ClassStatusOf500AsText)->Unit(benchmark::kMillisecond);

// Answers the program's modals as a manager would: View in the output choice, OK elsewhere.
class Manager : public platform::ModalHook {
  public:
    // The hook is in force for the object's lifetime, and the destructor puts back the one it
    // displaced; hooks that overlap must therefore be destroyed in the reverse order of their
    // creation.
    Manager() : m_previous(platform::InstallModalHook(this)) {}
    ~Manager() override { platform::InstallModalHook(m_previous); }
    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        // The cast gives null for a widget of another type, and the request then falls through to
        // the plain OK.
        auto* dialog = dynamic_cast<platform::TemplateDialog*>(request.widget);
        if (request.dialogId == kIddClassReportOutput && dialog) {
            // Clicking the real button runs the dialog's own handling, and the answer is whatever
            // result the dialog then holds rather than a fixed code.
            if (auto* view = qobject_cast<QAbstractButton*>(dialog->Item(kIdcOutputView)))
                view->click();
            return {dialog->result(), {}};
        }
        return {platform::kIdOk, {}};
    }

  private:
    platform::ModalHook* m_previous;
};

// A program folder whose management folder holds the class "Room 4" of count records, each
// with lessons, a skill check and a typing test.
void WriteClassFolder(const shell::testing::ProgramFolder& folder, int count) {
    const std::string management = folder.ManagementFolder();
    platform::CreateDirectories(management + "GENERAL");
    platform::CreateDirectories(management + "class100");
    records::CMConfigDoc data;
    data.m_values.passwords[0] = 0;
    data.SetManagerModified();
    data.SetWorkstationModified();
    data.SetModified();
    data.SaveManagerFile(management + records::kManagerFileName);
    data.SaveWorkstationFile(management + records::kWorkstationFileName);
    data.SaveSettingsFile(management);
    records::CRoomDoc room;
    room.m_name = "Room 4";
    std::string file = "class100.dxm";
    room.Save(management, file);
    for (int i = 0; i < count; ++i) {
        records::CDravimoxDoc doc;
        doc.m_firstName = "Student" + std::to_string(i);
        doc.m_lastName = "Family" + std::to_string(i);
        doc.m_noPassword = 1;
        // Student 25 gets 25 % 12 = 1 lesson, and students 0, 12, 24 and so on get none, so the
        // lesson counts range from 0 to 11.
        for (int lesson = 0; lesson < i % 12; ++lesson) doc.CompleteLesson(lesson, 1706100000);
        records::CResultRec result;
        // The values are spread by student number: for 25, level 25 % 13 = 12, accuracy 95 and 225
        // non-errors. The index given to AddSkillCheckResult uses the same formula as the level,
        // and the two must stay equal.
        result.m_level = i % 13;
        result.m_accuracy = 90 + i % 10;
        result.m_nonErrors = 200 + i;
        result.m_seconds = 60;
        result.m_date = 1706800000;
        doc.AddSkillCheckResult(i % 13, result);
        doc.AddTypingTestResult(result);
        doc.SaveRecord(management + "class100/FILE" + std::to_string(1000 + i) + ".DX4");
    }
}

void BM_ClassReportsViewOf500ToTheFirstPage(benchmark::State& state) {
    shell::testing::ResetProgramState();
    shell::testing::ProgramFolder folder;
    WriteClassFolder(folder, kStudents);
    shell::testing::FakeMediaBackend media;
    // In place before start-up, so a modal shown from then on is answered instead of waiting for a
    // user.
    Manager manager;
    auto app = std::make_unique<shell::CDravimoxApp>(std::vector<std::string>{}, &media);
    management::RegisterManagement();
    management::RegisterManageScreens();
    reports::RegisterReports();
    reports::RegisterClassStatusJob();
    if (app->InitInstance() != 1) {
        state.SkipWithError("the program did not start");
        return;
    }
    shell::CDravimoxView& view = *app->MainFrame()->View();
    records::CRoomDoc& room = records::CurrentClass();
    room.Reset();
    room.Load(folder.ManagementFolder() + "class100.dxm");
    room.m_fileName = "class100.dxm";
    room.m_folder = folder.ManagementFolder();
    view.CreateScreen(5113);
    app->MainFrame()->show();
    int pages = 0;
    for (auto _ : state) {
        // Management > Class Reports..., which the view passes on to the roster.
        platform::SendCommand(&view, kCmdClassReports);
        reports::CReportPrintCycle& cycle = *reports::PrintCycleOf(view);
        QElapsedTimer bound;
        bound.start();
        // Until the preview shows its first page; the bound only ends a failed run.
        while ((!cycle.Preview() || cycle.Preview()->PageCount() == 0) && bound.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        pages = cycle.Preview() ? cycle.Preview()->PageCount() : 0;
        // Closing the preview is left out of the time. It has to be closed, since an open preview
        // that still has pages would end the next round's wait at once.
        state.PauseTiming();
        if (cycle.Preview()) cycle.Preview()->findChild<QPushButton*>("Close")->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["students"] = records::CurrentClass().m_reportCount;
    // Read after the last round, this guards against a fast time earned by a report that left
    // students out.
    if (records::CurrentClass().m_reportCount != kStudents)
        state.SkipWithError("not every record was reported");
    app->ExitInstance();
}
BENCHMARK(BM_ClassReportsViewOf500ToTheFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TZ", "UTC", 1);
    // The platform and time zone are set before this constructor, which picks the platform plugin.
    // The 0 keeps a platform already chosen by the caller, the 1 forces UTC. Qt takes its own
    // arguments out of argv first, then the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
