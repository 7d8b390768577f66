// Answers the print and page set-up dialogs for tests as a user would, and hands every other
// modal on to the hook installed before it (a ModalScript). Install it after the script.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/ui/modal.h"

class QPrinter;

namespace platform::testing {

class PrintDialogAnswers final : public ModalHook {
  public:
    PrintDialogAnswers();
    ~PrintDialogAnswers() override;
    PrintDialogAnswers(const PrintDialogAnswers&) = delete;
    PrintDialogAnswers& operator=(const PrintDialogAnswers&) = delete;

    // The next print dialog: print into a PDF file at path, the pages from..to (0, 0: all).
    void PrintToPdf(std::string path, int fromPage = 0, int toPage = 0);
    void CancelPrint();
    // The next page set-up dialog: the change to the printer, then OK; or Cancel.
    void SetUpPage(std::function<void(QPrinter&)> change);
    void CancelPageSetup();

    int PrintDialogsShown() const { return m_printShown; }
    int PageSetupDialogsShown() const { return m_setupShown; }

    ModalAnswer Answer(const ModalRequest& request) override;

  private:
    using Answerer = std::function<bool(QPrinter&)>;  // true: OK
    ModalHook* m_previous;
    std::deque<Answerer> m_print;
    std::deque<Answerer> m_setup;
    int m_printShown = 0;
    int m_setupShown = 0;
};

}  // namespace platform::testing
