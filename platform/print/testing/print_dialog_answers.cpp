/*
 * Stands in for the user at the two printer dialogs. Tests queue answers in advance, one queue for
 * each dialog; Answer() takes the front one, applies it to the printer of the dialog and returns
 * OK or Cancel without running the dialog. A dialog without an answer and an answer without a
 * dialog both fail the test.
 */
#include "platform/print/testing/print_dialog_answers.h"

#include <gtest/gtest.h>

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/print/report_printer.h"

namespace platform::testing {

PrintDialogAnswers::PrintDialogAnswers() : m_previous(InstallModalHook(this)) {}

PrintDialogAnswers::~PrintDialogAnswers() {
    // Puts back the hook found at construction, so nested hooks have to be destroyed in the
    // reverse order of their installation.
    InstallModalHook(m_previous);
    EXPECT_TRUE(m_print.empty()) << "a print dialog answer was never used";
    EXPECT_TRUE(m_setup.empty()) << "a page set-up answer was never used";
}

void PrintDialogAnswers::PrintToPdf(std::string path, int fromPage, int toPage) {
    // The answer runs later, when the dialog is asked for, so it owns its copy of the path.
    m_print.push_back([path = std::move(path), fromPage, toPage](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        if (fromPage > 0 || toPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(fromPage, toPage);
        } else {
            // Set explicitly because the same printer may still hold a page range from an earlier
            // answer.
            printer.setPrintRange(QPrinter::AllPages);
        }
        return true;
    });
}

void PrintDialogAnswers::CancelPrint() {
    m_print.push_back([](QPrinter&) { return false; });
}

void PrintDialogAnswers::SetUpPage(std::function<void(QPrinter&)> change) {
    // Anything the change captures by reference must live until the dialog is answered.
    m_setup.push_back([change = std::move(change)](QPrinter& printer) {
        change(printer);
        return true;
    });
}

void PrintDialogAnswers::CancelPageSetup() {
    m_setup.push_back([](QPrinter&) { return false; });
}

ModalAnswer PrintDialogAnswers::Answer(const ModalRequest& request) {
    const bool print = request.dialogId == kPrintDialogId;
    const bool setup = request.dialogId == kPageSetupDialogId;
    // Modals of other kinds or IDs belong to the earlier hook; with none installed, the test fails
    // and the modal is cancelled.
    if (request.kind != ModalKind::kDialog || (!print && !setup)) {
        if (m_previous) return m_previous->Answer(request);
        ADD_FAILURE() << "no answer for the modal \"" << request.caption << "\"";
        return ModalAnswer{kIdCancel, {}};
    }
    (print ? m_printShown : m_setupShown)++;
    // The dialog has been counted by now, so one that finds no answer still shows up in the
    // counters.
    std::deque<Answerer>& answers = print ? m_print : m_setup;
    QPrinter* printer = nullptr;
    if (auto* dialog = qobject_cast<QPrintDialog*>(request.widget)) printer = dialog->printer();
    if (auto* dialog = qobject_cast<QPageSetupDialog*>(request.widget)) printer = dialog->printer();
    if (answers.empty() || !printer) {
        ADD_FAILURE() << "no answer for the " << (print ? "print" : "page set-up") << " dialog";
        return ModalAnswer{kIdCancel, {}};
    }
    // Taken off the queue before it is called, so an answer that opens another dialog or queues
    // more answers finds the queue in order.
    const Answerer answer = std::move(answers.front());
    answers.pop_front();
    return ModalAnswer{answer(*printer) ? kIdOk : kIdCancel, {}};
}

}  // namespace platform::testing
