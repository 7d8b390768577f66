// The printer that reports are printed and previewed on, and the system's print and page
// set-up dialogs, which run through the modal hook like every other modal.
#pragma once

#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// The dialogs' IDs in modal requests: the numbers of the print and page set-up commands.
inline constexpr int kPrintDialogId = 57607;
inline constexpr int kPageSetupDialogId = 57606;

// Printers measure in their own high resolution. Every printer starts on Letter with a
// quarter-inch unprintable border (a printer that cannot print that close to the edge keeps
// its own), so a report to a PDF always has the same pages. Without any installed printer
// the output is a PDF file.
std::unique_ptr<QPrinter> MakeReportPrinter();

// True when the user chose to print (the printer then holds the choice: printer, file, pages).
bool RunPrintDialog(QPrinter& printer, QWidget* parent);
// True when the user kept the changes.
bool RunPageSetupDialog(QPrinter& printer, QWidget* parent);

// A report's orientation overrides what the dialogs left.
void SetPrinterLandscape(QPrinter& printer, bool landscape);

// The pages of a report of pageCount pages that the print dialog's page range asks for
// (all of them when it asks for none); empty when the range lies outside the report.
struct PageSpan {
    int first = 1;
    int last = 0;
    bool Empty() const { return last < first; }
};
PageSpan PagesToPrint(const QPrinter& printer, int pageCount);

}  // namespace platform
