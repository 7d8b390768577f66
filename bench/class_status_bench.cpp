// The class status reports' speed goals for a class of 500 students: the counting pass and
// every page into a PDF under 1 s, and the text export under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/print/report_printer.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/text_export_device.h"
#include "reports/status/class_status.h"
#include "reports/status/testing/class_fixture.h"

namespace {

constexpr int kStudents = 500;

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
        QPainter painter(printer.get());
        reports::PainterDevice device(*printer, &painter);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) printer->newPage();
            reports::ReportPageSetup(0, page, 1, device);
            reports::PrintClassStatus();
        }
        reports::EndReport();
        painter.end();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ClassStatusOf500IntoAPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClassStatusOf500AsText(benchmark::State& state) {
    reports::testing::UseClassStatusSettings();
    reports::testing::FillLargeClass(kStudents);
    size_t bytes = 0;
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

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("TZ", "UTC", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
