// The modeless notices that tell the user the program is busy: the splash dialog of start-up,
// the delay notice of a blocked file and the "Processing:" notice of batch operations. Each
// lets the user ask to cancel with the Escape key; the operation that shows it reads the flag.
#pragma once

#include <string>

#include "platform/ui/template_dialog.h"

namespace shell {

class CNoticeDialog : public platform::TemplateDialog {
  public:
    CNoticeDialog(int templateId, QWidget* parent);

    // Builds and shows the notice (centred on the screen) without a modal loop.
    void Create();
    // 1 once the user struck Escape while the notice had the keyboard.
    int CancelFlag() const { return m_cancel; }

  protected:
    // Shows what changed at once: the program runs no event loop while a notice is up.
    void RepaintNow();
    void keyPressEvent(QKeyEvent* event) override;
    // The close button and Escape do not close a notice; its owner does.
    void reject() override {}

  private:
    int m_cancel = 0;
};

// Dialog 24555: the program icon, "Loading Dravimox..." and the status line.
class CSplashDialog : public CNoticeDialog {
  public:
    explicit CSplashDialog(QWidget* parent = nullptr);
    void SetStatus(const std::string& text);
    std::string Status() const;
};

// Dialog 24640: the two lines of a retried file access.
class CDelayDialog : public CNoticeDialog {
  public:
    explicit CDelayDialog(QWidget* parent = nullptr);
    void SetTexts(const std::string& firstLine, const std::string& secondLine);
    const std::string& StatusText() const { return m_status; }

  private:
    std::string m_status;
};

// Dialog 24550: "Processing:" and the item being processed.
class CProcessingDialog : public CNoticeDialog {
  public:
    explicit CProcessingDialog(QWidget* parent = nullptr);
    void SetStatus(const std::string& text);
    void SetTexts(const std::string& titleLine, const std::string& statusLine);
    const std::string& StatusText() const { return m_status; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;

  private:
    std::string m_status;
};

}  // namespace shell
