/*
 * Prepares the printer for reports, runs Qt's print and page set-up dialogs on it and turns its
 * page range into a span of report pages. The QPrinter itself carries the user's choices from the
 * dialogs to PagesToPrint().
 */
#include "platform/print/report_printer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/ui/modal.h"

namespace platform {
namespace {

constexpr qreal kUnprintableInches = 0.25;
// The print dialog offers pages up to this number until the report has been counted.
constexpr int kLastOfferedPage = 9999;

// Describes the dialog in a request and leaves it to RunModal whether exec() is run. A hook can
// answer in its place and reach the dialog through request.widget, which points at the caller's
// local object and is valid only during this call.
ModalAnswer RunDialog(QDialog& dialog, int dialogId) {
    ModalRequest request;
    request.kind = ModalKind::kDialog;
    request.dialogId = dialogId;
    request.caption = dialog.windowTitle().toStdString();
    request.widget = &dialog;
    return RunModal(request, [&dialog] {
        return ModalAnswer{dialog.exec() == QDialog::Accepted ? kIdOk : kIdCancel, {}};
    });
}

}  // namespace

std::unique_ptr<QPrinter> MakeReportPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer->setOutputFormat(QPrinter::PdfFormat);
    // Keeps the origin and size of the paintable area inside the margins: Letter is then 8 by 10.5
    // inches to a painter.
    printer->setFullPage(false);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(
        QMarginsF(kUnprintableInches, kUnprintableInches, kUnprintableInches, kUnprintableInches),
        QPageLayout::Inch);
    return printer;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setMinMax(1, kLastOfferedPage);
    return RunDialog(dialog, kPrintDialogId).result == kIdOk;
}

bool RunPageSetupDialog(QPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer, parent);
    return RunDialog(dialog, kPageSetupDialogId).result == kIdOk;
}

void SetPrinterLandscape(QPrinter& printer, bool landscape) {
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A from or to page of 0 means not set. The first page is not limited to pageCount, so a range
// past the end comes out empty: pages 5 to 6 of 4 give first 5, last 4, while 2 to 9 of 4 give 2
// to 4.
PageSpan PagesToPrint(const QPrinter& printer, int pageCount) {
    PageSpan span{1, pageCount};
    if (printer.printRange() != QPrinter::PageRange) return span;
    if (printer.fromPage() > 0) span.first = std::max(printer.fromPage(), 1);
    if (printer.toPage() > 0) span.last = std::min(printer.toPage(), pageCount);
    return span;
}

}  // namespace platform
