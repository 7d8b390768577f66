/*
 * Checks the report printer's page geometry, the two dialogs run through the modal hook, the
 * choice of pages from a print range, and the preview pane. Dialog answers are scripted, and the
 * pane is driven through its real buttons, found by object name, and through key events.
 */
#include "platform/print/report_printer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "platform/print/print_preview_pane.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"

namespace platform {
namespace {

TEST(ReportPrinterTest, APdfPrinterStartsOnLetterWithAQuarterInchBorder) {
    std::unique_ptr<QPrinter> printer = MakeReportPrinter();
    // Fixes the format, so the sizes below do not depend on the printers installed on the machine.
    printer->setOutputFormat(QPrinter::PdfFormat);
    const int dpi = printer->resolution();
    EXPECT_GE(dpi, 300);
    // One painter unit is one dot of the resolution, which is what lets the sizes below be written
    // as inches times dpi.
    EXPECT_EQ(printer->logicalDpiX(), dpi);
    SetPrinterLandscape(*printer, false);
    EXPECT_EQ(printer->width(), dpi * 8);  // 8.5 inches less two quarters
    // 11 inches less two quarters is 10.5, or 21/2. Multiplying first keeps it in integers: at
    // 1200 dpi this is 12600.
    EXPECT_EQ(printer->height(), dpi * 21 / 2);
    SetPrinterLandscape(*printer, true);
    EXPECT_EQ(printer->width(), dpi * 21 / 2);
    EXPECT_EQ(printer->height(), dpi * 8);
}

TEST(ReportPrinterTest, ThePrintAndPageSetupDialogsRunThroughTheModalHook) {
    // The script comes first, so the answers sit on top of it as the active hook and, being
    // destroyed first, put it back.
    testing::ModalScript script;
    testing::PrintDialogAnswers answers;
    std::unique_ptr<QPrinter> printer = MakeReportPrinter();
    // Nothing is painted in this test; the path and the pages only have to arrive in the printer.
    answers.PrintToPdf("/tmp/out.pdf", 2, 3);
    EXPECT_TRUE(RunPrintDialog(*printer, nullptr));
    EXPECT_EQ(printer->outputFileName(), QStringLiteral("/tmp/out.pdf"));
    EXPECT_EQ(printer->fromPage(), 2);
    answers.CancelPrint();
    EXPECT_FALSE(RunPrintDialog(*printer, nullptr));
    // A cancelled dialog counts as shown too.
    EXPECT_EQ(answers.PrintDialogsShown(), 2);
    answers.SetUpPage([](QPrinter& p) { SetPrinterLandscape(p, true); });
    EXPECT_TRUE(RunPageSetupDialog(*printer, nullptr));
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    answers.CancelPageSetup();
    EXPECT_FALSE(RunPageSetupDialog(*printer, nullptr));
}

TEST(ReportPrinterTest, TheDialogsPageRangeChoosesThePages) {
    // In order: no range, a range inside the report, one cut at its end, one beyond it (5 to 6 of
    // 4 becomes 5 to 4, which is empty) and a single page.
    const struct {
        int from, to, count;
        PageSpan span;
    } kCases[] = {
        {0, 0, 4, {1, 4}}, {2, 3, 4, {2, 3}}, {2, 9, 4, {2, 4}},
        {5, 6, 4, {5, 4}}, {1, 1, 1, {1, 1}},
    };
    for (const auto& c : kCases) {
        QPrinter printer;
        // Rows that start at 0 leave the printer at its default of all pages.
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        const PageSpan span = PagesToPrint(printer, c.count);
        EXPECT_EQ(span.first, c.span.first) << c.from << "-" << c.to;
        EXPECT_EQ(span.last, c.span.last) << c.from << "-" << c.to;
        EXPECT_EQ(span.Empty(), c.from > c.count);
    }
}

TEST(PrintPreviewPaneTest, ThePaneShowsThePagesItsPainterMakesAndPagesThroughThem) {
    std::unique_ptr<QPrinter> printer = MakeReportPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    int paints = 0;
    PrintPreviewPane pane(*printer, [&paints](QPrinter& target) {
        ++paints;
        QPainter painter(&target);
        for (int page = 1; page <= 3; ++page) {
            // A new page is begun between pages, not before the first one, so two calls make three
            // pages.
            if (page > 1) target.newPage();
            painter.drawText(100, 100, QString::number(page));
        }
    });
    int prints = 0;
    int closes = 0;
    pane.SetOnPrint([&prints] { ++prints; });
    pane.SetOnClose([&closes] { ++closes; });
    pane.resize(600, 500);
    pane.show();
    // Checked right after show() without running an event loop: the pages are painted once, within
    // that call.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(pane.PageCount(), 3);
    EXPECT_EQ(pane.CurrentPage(), 1);
    auto* next = pane.findChild<QPushButton*>(QStringLiteral("NextPage"));
    auto* previous = pane.findChild<QPushButton*>(QStringLiteral("PrevPage"));
    ASSERT_TRUE(next && previous);
    EXPECT_FALSE(previous->isEnabled());
    // Two clicks go from page 1 to page 3 in single view, where 3 < 3 is false and Next is
    // therefore disabled.
    next->click();
    next->click();
    EXPECT_EQ(pane.CurrentPage(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    pane.findChild<QPushButton*>(QStringLiteral("Print"))->click();
    EXPECT_EQ(prints, 1);
    QTest::keyClick(&pane, Qt::Key_Escape);
    pane.findChild<QPushButton*>(QStringLiteral("Close"))->click();
    // Escape and the Close button each reach the same callback once.
    EXPECT_EQ(closes, 2);
}

}  // namespace
}  // namespace platform
