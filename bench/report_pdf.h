// Runs a report job the way the print cycle prints it: the counting pass, then every page,
// into a landscape PDF file. Shared by the report benchmarks.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>

#include "platform/print/report_printer.h"
#include "reports/engine/painter_device.h"
#include "reports/engine/report_engine.h"

namespace bench {

// Returns the number of pages printed.
inline int PrintJobIntoPdf(const QString& file, const std::function<void()>& job) {
    std::unique_ptr<QPrinter> printer = platform::MakeReportPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    platform::SetPrinterLandscape(*printer, true);
    reports::PainterDevice counting(*printer, nullptr);
    reports::ReportPageSetup(0, 0, 1, counting);
    job();
    const int pages = reports::Report().pageCounter;
    QPainter painter(printer.get());
    reports::PainterDevice device(*printer, &painter);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) printer->newPage();
        reports::ReportPageSetup(0, page, 1, device);
        job();
    }
    reports::EndReport();
    painter.end();
    return pages;
}

}  // namespace bench
