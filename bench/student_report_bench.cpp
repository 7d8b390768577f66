// The student report set's speed goal: a full set (every section, a chart for each of the 13
// levels, the latest skill check's and typing test's texts of 5000 characters each) into a
// PDF file, the counting pass and every page, under 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/print/report_printer.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"
#include "reports/print/print_jobs.h"
#include "reports/student/student_report.h"
#include "shell/screens/screen_globals.h"

namespace {

constexpr time_t kFirstDay = 1704880800;  // 10 Jan 2024 10:00 UTC
constexpr time_t kDay = 24 * 60 * 60;

// About 5000 characters in words of 1 to 9 letters, with a line break now and then (each line
// ending in a single CR, as the record keeps them).
std::string Passage(int seed) {
    std::string text;
    for (int i = 0; text.size() < 5000; ++i) {
        text.append(static_cast<size_t>(1 + (i * 7 + seed) % 9), static_cast<char>('a' + i % 26));
        text += (i % 40 == 39) ? "\r" : " ";
    }
    return text;
}

records::CResultRec Result(int level, int n, time_t date) {
    records::CResultRec result;
    result.m_level = level;
    result.m_name = "Passage " + std::to_string(n);
    result.m_date = date;
    result.m_seconds = 60;
    result.m_length = n % 9;
    result.m_nonErrors = 100 + 13 * n;
    result.m_replaceErrors = n % 4;
    result.m_deleteErrors = n % 3;
    result.m_insertErrors = n % 2;
    result.m_accuracy = 88 + n % 12;
    result.m_troubleChains = "thhesr";
    return result;
}

// Ten results at every level and ten typing tests, with the latest texts.
void FillRecord(records::CDravimoxDoc& doc) {
    doc.m_firstName = "Ann";
    doc.m_lastName = "Lee";
    for (int level = 0; level < records::kLevelCount; ++level) {
        for (int n = 0; n < records::kMaxKeptResults; ++n)
            doc.AddSkillCheckResult(level, Result(level, n, kFirstDay + (level * 10 + n) * kDay));
    }
    for (int n = 0; n < records::kMaxKeptResults; ++n)
        doc.AddTypingTestResult(Result(4, n, kFirstDay + n * kDay));
    for (records::LatestResult* latest : {&doc.m_lastSkillCheck, &doc.m_lastTypingTest}) {
        latest->level = 4;
        latest->date = kFirstDay;
        latest->passageName = "Passage 9";
        latest->passageText = Passage(1);
        latest->typedText = Passage(2);
    }
}

void BM_FullStudentSetIntoAPdf(benchmark::State& state) {
    QTemporaryDir folder;
    records::CDravimoxDoc doc;
    FillRecord(doc);
    reports::JobRecord() = &doc;
    shell::ReportSections().fill(1);
    shell::LevelChartChoice().fill(shell::kLevelChartChosen);
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<QPrinter> printer = platform::MakeReportPrinter();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder.filePath("student.pdf"));
        platform::SetPrinterLandscape(*printer, true);
        reports::PainterDevice counting(*printer, nullptr);
        reports::ReportPageSetup(0, 0, 1, counting);
        reports::PrintStudentReports();
        pages = reports::Report().pageCounter;
        QPainter painter(printer.get());
        reports::PainterDevice device(*printer, &painter);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) printer->newPage();
            reports::ReportPageSetup(0, page, 1, device);
            reports::PrintStudentReports();
        }
        reports::EndReport();
        painter.end();
    }
    state.counters["pages"] = pages;
    reports::JobRecord() = nullptr;
}
BENCHMARK(BM_FullStudentSetIntoAPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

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
