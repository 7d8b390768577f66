// The report engine's speed goals: wrapping a 5000-character text and reading every line under
// 5 ms; a 30-page report (the counting pass and every page) on the recording device under 50
// ms, and into a PDF file under 1.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>

#include "bench/report_pdf.h"
#include "platform/print/report_printer.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/testing/test_report_job.h"

namespace {

using reports::testing::RecordingDevice;

// A text of about 5000 characters in words of 1 to 9 letters, with a line break now and then;
// the seed makes each text a new one, so none is laid out from the last one.
std::string Passage(int seed) {
    std::string text;
    for (int i = 0; text.size() < 5000; ++i) {
        text.append(static_cast<size_t>(1 + (i * 7 + seed) % 9), static_cast<char>('a' + i % 26));
        text += (i % 40 == 39) ? "\r\n" : " ";
    }
    return text;
}

void WrapAndRead(benchmark::State& state, reports::ReportDevice& device) {
    reports::ReportPageSetup(0, 1, 1, device);
    const reports::ReportFonts fonts = reports::BeginReportFonts();
    const reports::ReportRect column{reports::ReportColumnX(0), 0, reports::ReportColumnX(48), 0};
    int seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string text = Passage(++seed);
        state.ResumeTiming();
        const int lines = reports::CountWrappedLines(text, column);
        std::string line;
        for (int i = 0; i < lines; ++i)
            reports::GetWrappedLine(line, text, column.right - column.left, i);
        benchmark::DoNotOptimize(line);
    }
    reports::EndReportFonts(fonts);
    reports::EndReport();
}

void BM_WrapAndReadEveryLineOnAPrinter(benchmark::State& state) {
    std::unique_ptr<QPrinter> printer = platform::MakeReportPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    reports::PainterDevice device(*printer, nullptr);
    WrapAndRead(state, device);
}
BENCHMARK(BM_WrapAndReadEveryLineOnAPrinter)->Unit(benchmark::kMillisecond);

void BM_WrapAndReadEveryLineInATextExport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        reports::TextExportDevice file;
        reports::BeginTextReport(file);
        const std::string text = Passage(static_cast<int>(state.iterations()));
        state.ResumeTiming();
        const int lines = reports::CountWrappedLines(text, {0, 0, 72, 0});
        std::string line;
        for (int i = 0; i < lines; ++i) reports::GetWrappedLine(line, text, 72, i);
        benchmark::DoNotOptimize(line);
    }
    reports::EndReport();
}
BENCHMARK(BM_WrapAndReadEveryLineInATextExport)->Unit(benchmark::kMillisecond);

// The counting pass and then every page, as the print cycle runs them.
template <typename Device>
int RunEveryPass(Device& device, const reports::testing::TestJobShape& shape) {
    reports::ReportPageSetup(0, 0, 1, device);
    reports::testing::RunTestReportJob(shape);
    const int pages = reports::Report().pageCounter;
    for (int page = 1; page <= pages; ++page) {
        reports::ReportPageSetup(0, page, 1, device);
        reports::testing::RunTestReportJob(shape);
    }
    return pages;
}

// The test job's shape that fills the pages on the device: three pages of text and charts,
// then the list.
reports::testing::TestJobShape ShapeOfPages(reports::ReportDevice& device, int pages) {
    reports::testing::TestJobShape shape{0};
    do {
        shape.listLines += 5;
        reports::ReportPageSetup(0, 0, 1, device);
        reports::testing::RunTestReportJob(shape);
    } while (reports::Report().pageCounter < pages);
    reports::EndReport();
    return shape;
}

constexpr int kPages = 30;

void BM_ThirtyPagesOnTheRecordingDevice(benchmark::State& state) {
    RecordingDevice sizing;
    const reports::testing::TestJobShape shape = ShapeOfPages(sizing, kPages);
    int pages = 0;
    for (auto _ : state) {
        RecordingDevice device;
        pages = RunEveryPass(device, shape);
        benchmark::DoNotOptimize(device.Ops().size());
    }
    state.counters["pages"] = pages;
    reports::EndReport();
}
BENCHMARK(BM_ThirtyPagesOnTheRecordingDevice)->Unit(benchmark::kMillisecond);

void BM_ThirtyPagesIntoAPdf(benchmark::State& state) {
    QTemporaryDir folder;
    std::unique_ptr<QPrinter> sizingPrinter = platform::MakeReportPrinter();
    sizingPrinter->setOutputFormat(QPrinter::PdfFormat);
    platform::SetPrinterLandscape(*sizingPrinter, true);
    reports::PainterDevice sizing(*sizingPrinter, nullptr);
    const reports::testing::TestJobShape shape = ShapeOfPages(sizing, kPages);
    int pages = 0;
    for (auto _ : state) {
        pages = bench::PrintJobIntoPdf(folder.filePath("report.pdf"),
                                       [&shape] { reports::testing::RunTestReportJob(shape); });
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ThirtyPagesIntoAPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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
