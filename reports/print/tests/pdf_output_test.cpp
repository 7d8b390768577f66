// The test job through the real print cycle into PDF files, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QPrinter>
#include <fstream>
#include <sstream>

#include "platform/print/report_printer.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_fonts.h"
#include "reports/print/testing/test_report_job.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"
#include "resources/ids/dialogs.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;
using testing::LastTestJobLayout;

// Registers the shared test job under two print types, so one job can be printed in landscape as
// the student report and in portrait as the free-typing results. Most tests start with
// PrintStudentReport and then compare the file with the cycle's page count or the job's recorded
// layout.
class PdfOutputTest : public testing::PrintTest {
  protected:
    void SetUp() override {
        testing::PrintTest::SetUp();
        // An empty version answer does not prove that the tool is absent, since pdfinfo may write
        // its version to stderr. The tests are skipped only if its path cannot be found either.
        if (testing::CommandOutput("pdfinfo", {"-v"}).empty() &&
            testing::CommandOutput("which", {"pdfinfo"}).empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        // Both functions of the job run the same code, so the export test checks the very report
        // that the page tests print.
        const ReportJob job{[] { testing::RunTestReportJob(); },
                            [] { testing::RunTestReportJob(); }};
        RegisterReportJob(shell::kPrintJobStudentReports, job);
        RegisterReportJob(shell::kPrintJobFreeTyping, job);
        MakeFrame();
    }

    // The student report set through File > Print Report into the PDF.
    void PrintStudentReport(const std::string& pdf, int from = 0, int to = 0) {
        // The command opens the section dialog first and the print dialog after it, and returns
        // when both are done. Both sets of answers must therefore be ready beforehand and outlive
        // the call. With from and to left at 0 the whole report is printed.
        ModalScript script;
        PrintDialogAnswers printer;
        script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
        printer.PrintToPdf(pdf, from, to);
        platform::SendCommand(&View(), kCmdPrintReport);
    }
};

// Device units of the 1200-unit printer to pixels of a page rendered at dpi, from the page's
// edge (the printable area starts a quarter inch in).
int Pixel(int units, int perInch, int dpi) { return (units + perInch / 4) * dpi / perInch; }

// The three ranges leave gaps between them, so a blended pixel at an edge, say of grey 85 or 200,
// counts as none of the three and fails the check.
bool Dark(QRgb pixel) { return qGray(pixel) < 80; }
bool Grey(QRgb pixel) { return qGray(pixel) > 90 && qGray(pixel) < 170; }
bool White(QRgb pixel) { return qGray(pixel) > 230; }

TEST_F(PdfOutputTest, ThePdfHasThePagesTheCountingPassFoundInTheJobsOrientation) {
    const std::string pdf = TempFile("landscape.pdf");
    PrintStudentReport(pdf);
    // The count is still there after printing has ended, and this is the number the file is
    // compared with.
    const int pages = Cycle().MaxPage();
    EXPECT_GE(pages, 4);
    EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
    EXPECT_EQ(testing::PdfInfo(pdf, "Page size").substr(0, 14), "792 x 612 pts ");

    // The free-typing results print in portrait, whatever the printer was left in.
    const std::string portrait = TempFile("portrait.pdf");
    ModalScript script;
    PrintDialogAnswers printer;
    printer.PrintToPdf(portrait);
    // Puts the printer into the opposite orientation on purpose, so a portrait page can only come
    // from the print cycle setting it again.
    platform::SetPrinterLandscape(Cycle().Printer(), true);
    shell::ReportOrientation() = 1;
    shell::PrintJobType() = shell::kPrintJobFreeTyping;
    platform::SendCommand(m_frame.get(), kCmdFilePrint);
    EXPECT_EQ(testing::PdfInfo(portrait, "Page size").substr(0, 14), "612 x 792 pts ");
    EXPECT_EQ(testing::PdfInfo(portrait, "Pages"), std::to_string(Cycle().MaxPage()));
}

TEST_F(PdfOutputTest, EveryPageHoldsItsSectionsText) {
    const std::string pdf = TempFile("report.pdf");
    PrintStudentReport(pdf);
    const int pages = Cycle().MaxPage();
    // Page numbers are fixed up to the start of the long list, and the list's end is looked up
    // through the page count. The space in "Item 1 " keeps "Item 10" and its followers from
    // matching.
    const struct {
        int page;
        std::vector<const char*> texts;
    } kCases[] = {
        {1,
         {"Ann Lee", "Room 4", "Fri Mar 01 2024 01:54 PM", "Test Items", "Lesson", "Steps",
          "Home Row", "(ASDFJKL;)", "Keep your wrists low", "A second paragraph follows"}},
        {2, {"Chart by Date", "Speed", "Accuracy", "Pass>", "<Pass", "02/13", "--"}},
        {3, {"Chart by Level", "N1", "N3"}},
        {4, {"Long List", "Item 1 "}},
        {pages, {"Item 60", "420"}},
    };
    for (const auto& c : kCases) {
        const std::string text = testing::PdfPageText(pdf, c.page);
        for (const char* expected : c.texts)
            EXPECT_NE(text.find(expected), std::string::npos)
                << "page " << c.page << ": " << expected;
    }
    // The list must start on a page of its own and not in the room left under a chart.
    EXPECT_EQ(testing::PdfPageText(pdf, 2).find("Long List"), std::string::npos);
    for (int page = 1; page <= pages; ++page)
        testing::RenderPdfPage(pdf, page, 72, QStringLiteral("report_page_%1").arg(page));
}

TEST_F(PdfOutputTest, BarsAreBlackAndPassFramesGreyWhereTheChartPutsThem) {
    const std::string pdf = TempFile("chart.pdf");
    PrintStudentReport(pdf);
    // A copy of the place, which a later run of the job would overwrite. Its top is in the
    // printer's device units, like everything computed from it below.
    const testing::ChartPlace place = LastTestJobLayout().byDate;
    // The geometry is checked on a rendering of page 2, so a chart elsewhere would make the
    // samples meaningless.
    ASSERT_EQ(place.page, 2);
    // The chart's geometry on the printer, as the engine computes it.
    std::unique_ptr<QPrinter> printer = platform::MakeReportPrinter();
    // Format and orientation have to match the printed report, because resolution and font metrics
    // depend on the device.
    printer->setOutputFormat(QPrinter::PdfFormat);
    platform::SetPrinterLandscape(*printer, true);
    const int L = printer->resolution();
    // Serves for measuring the font; nothing is drawn on it.
    PainterDevice metrics(*printer, nullptr);
    metrics.SelectFont(ReportFont{"Courier New", ReportFontHeight(L), 400});
    const int lineHeight = metrics.LineHeight();
    const int x0 = 3 * L / 4 + 11 * L / 8;
    // Rounded down to a multiple of 40, so that ten columns of four quarters divide evenly. At
    // 1200 units an inch the width is 7800, a quarter 195 and a column 780.
    const int width = ((13 * L / 2) / 40) * 40;
    const int quarter = width / 40;
    // The plot begins half an inch below the chart's top and is 4 inches high, which puts its
    // bottom 5400 units below the top at 1200 an inch.
    const int plotBottom = place.top + L / 2 + 4 * L;
    const auto column = [&](int i) { return x0 + 4 * quarter * i; };
    // The speed axis runs from 0 to 50.
    const int speed = testing::kDateSpeeds[9];
    // For the last date's 44 wpm this is 44 * 4800 / 50 = 4224 units at 1200 an inch.
    const int bar = speed * 4 * L / 50;

    const int dpi = 300;
    const QImage page = testing::RenderPdfPage(pdf, 2, dpi, QStringLiteral("chart_by_date_300"));
    ASSERT_FALSE(page.isNull());
    const auto at = [&](int x, int y) { return page.pixel(Pixel(x, L, dpi), Pixel(y, L, dpi)); };
    // Halfway up the bar and one and a half quarters into the column, which is the middle of the
    // second quarter. The next sample, at half a quarter, lies in the empty first one at the same
    // height.
    EXPECT_TRUE(Dark(at(column(9) + 3 * quarter / 2, plotBottom - bar / 2))) << "the bar";
    EXPECT_TRUE(White(at(column(9) + quarter / 2, plotBottom - bar / 2))) << "beside the bar";
    // The value table: the speed row's cells, framed 3 / 100 inch inside, 12 frames deep.
    const int cellHeight = lineHeight + L / 4;
    // The row of dates comes first, so the middle of the speed row is one and a half cells below
    // the table's top.
    const int speedRowMiddle = plotBottom + L / 8 + cellHeight + cellHeight / 2;
    // At 1200 units an inch the frame covers units 36 to 48 from the cell's edge, so its middle is
    // at 42. At 300 dpi that is about three pixels, enough to hit reliably.
    const int band = 3 * L / 100 + 6;  // the middle of the frames
    // 35 wpm at 97 percent meets the limits of 30 and 94. The 22 wpm sampled last is below the
    // speed limit, so the same spot in its cell stays white.
    EXPECT_TRUE(Grey(at(column(5) + band, speedRowMiddle))) << "35 wpm passes";
    EXPECT_TRUE(Dark(at(column(testing::kDateReportedColumn) + band, speedRowMiddle)))
        << "the reported result";
    EXPECT_TRUE(White(at(column(0) + band, speedRowMiddle))) << "22 wpm does not pass";
}

// Report pages 2 and 3 become pages 1 and 2 of the file, so the texts are looked up by their new
// numbers.
TEST_F(PdfOutputTest, ThePrintDialogsPageRangeIsHonoured) {
    const std::string pdf = TempFile("range.pdf");
    PrintStudentReport(pdf, 2, 3);
    EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), "2");
    EXPECT_NE(testing::PdfPageText(pdf, 1).find("Chart by Date"), std::string::npos);
    EXPECT_NE(testing::PdfPageText(pdf, 2).find("Chart by Level"), std::string::npos);
}

TEST_F(PdfOutputTest, TheSameJobExportsItsText) {
    const std::string path = TempFile("report.txt");
    ModalScript script;
    script.OnFileChooser().Choose(path);
    platform::SendCommand(&View(), kCmdSaveStudentReport);
    // Binary mode keeps the line ends as they are in the file, which the CR LF checks depend on.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string exported = text.str();
    // Compares everything before the first wrapped paragraph. If "Keep your" were missing, find
    // would return npos, the whole export would be compared, and the check would fail.
    EXPECT_EQ(exported.substr(0, exported.find("Keep your")),
              "Ann Lee\tRoom 4\tFri Mar 01 2024 01:54 PM\r\n Test Items\r\n"
              "Lesson\tDate\tSteps\r\nHome Row (ASDFJKL;)\r\nDate\r\n");
    EXPECT_NE(exported.find("\r\n\r\n\r\nAnn Lee\tRoom 4\t"), std::string::npos)
        << "the page break's two empty lines";
    // The dates without a result, the fifth and the eighth, have an empty heading and dashes. The
    // fourth date has a speed of 31 but an accuracy of 0, and dashes stand in both its rows.
    EXPECT_NE(exported.find("Date\t02/01\t02/02\t02/05\t02/06\t\t02/08\t02/09\t\t02/13\t02/14\t\r\n"
                            "Speed\t22\t25\t28\t--\t--\t35\t38\t--\t41\t44\t\r\n"
                            "Accuracy\t91\t72\t95\t--\t--\t97\t93\t--\t99\t96\t\r\n"),
              std::string::npos);
    // Twelve columns: nine numbered levels and then N1 to N3.
    EXPECT_NE(exported.find("Level\t1\t2\t3\t4\t5\t6\t7\t8\t9\tN1\tN2\tN3\t\r\n"),
              std::string::npos);
    EXPECT_NE(exported.find("Item 60\t420\r\n"), std::string::npos);
    // The first CR must stand directly before the first LF, so no lone CR comes earlier. The loop
    // then checks the character before every LF.
    EXPECT_EQ(exported.find('\n', 0) - 1, exported.find('\r'));
    for (size_t at = exported.find('\n'); at != std::string::npos; at = exported.find('\n', at + 1))
        ASSERT_EQ(exported[at - 1], '\r') << "CR LF only";
}

}  // namespace
}  // namespace reports
