// The talking message dialogs: small modal dialogs of the program's own that read their text
// aloud (on opening for a student under automatic speech, on a right-click whenever speech
// is on), and the functions that open them.
#pragma once

#include <QFont>
#include <QPixmap>
#include <optional>
#include <string>

#include "platform/ui/template_dialog.h"
#include "records/record_prompts.h"
#include "shell/speech/speaker.h"

class QWidget;

namespace shell {

// Message types, the second argument of ShowMessage and its kin: those the records layer
// asks for (0 OK, 1 OK/Cancel, 4 Yes/No, 24650 Go back/Exit), and the best-score message.
using records::kMessageGoBackExit;
using records::kMessageOk;
using records::kMessageOkCancel;
using records::kMessageYesNo;
inline constexpr int kMessageBestScore = -1;

// The window the dialogs centre on (the main frame, set by the application); null: the
// screen.
void SetDialogOwnerWindow(QWidget* window);
QWidget* DialogOwnerWindow();

// The program's standard display font (the Arial 19 default screen font), which the OK,
// OK/Cancel, Yes/No and best-score messages take.
QFont StandardMessageFont();

// What the OK message speaks for its text: the same words, spelled so the voice says them
// right.
std::string SpokenFormOfOkMessage(const std::string& text);

// The common part of the talking message dialogs: the text in control 25001, an optional
// font for the text and the buttons, and the speech rules.
class CTalkingMessageDialog : public platform::TemplateDialog {
  public:
    CTalkingMessageDialog(int templateId, QWidget* parent);

    void SetText(const std::string& text) { m_text = text; }
    const std::string& Text() const { return m_text; }
    void SetFont(const QFont& font) { m_font = font; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // The text as the voice should say it.
    virtual std::string SpokenText() const { return ItemText(25001); }
    virtual bool SpeaksOnRightClick() const { return true; }
    // A button: stops running speech, then ends the dialog with the result.
    void EndByButton(int result);
    void SpeakText();

  private:
    std::string m_text;
    std::optional<QFont> m_font;
    // The dialog's own facade: what it says goes on while the dialog is open.
    CSpeaker m_speaker;
};

// Type 0: OK (result 1). Escape ends it with 2 and leaves speech running.
class CMessageOk : public CTalkingMessageDialog {
  public:
    explicit CMessageOk(QWidget* parent = nullptr);

  protected:
    std::string SpokenText() const override;
    bool OnCommand(int id, int notification) override;
};

// Type 1: OK (1) and Cancel (2). Escape is Cancel, and stops speech like the button.
class CMessageOkCancel : public CTalkingMessageDialog {
  public:
    explicit CMessageOkCancel(QWidget* parent = nullptr);

  protected:
    bool OnCommand(int id, int notification) override;
    void OnCancel() override;
};

// Type 4: Yes (6) and No (7). Escape ends it with 2, which callers testing for Yes take as No.
class CMessageYesNo : public CTalkingMessageDialog {
  public:
    explicit CMessageYesNo(QWidget* parent = nullptr);

  protected:
    bool OnCommand(int id, int notification) override;
};

// Type -1: the best-score message, OK (1) over a festive background; it does not speak on a
// right-click.
class CBestScoreMessage : public CTalkingMessageDialog {
  public:
    explicit CBestScoreMessage(QWidget* parent = nullptr);

  protected:
    bool SpeaksOnRightClick() const override { return false; }
    bool OnCommand(int id, int notification) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_background;
};

// Type 24650: Go back (25016) or Exit (25190); Escape gives 2. It keeps its own font and
// speaks nothing.
class CGoBackExit : public platform::TemplateDialog {
  public:
    explicit CGoBackExit(QWidget* parent = nullptr);

    void SetText(const std::string& text) { m_text = text; }

  protected:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    virtual void OnGoBack();
    virtual void OnExit();

  private:
    std::string m_text;
};

// The string-table text (without its light markup) in a talking dialog of the type; returns
// the dialog's result, or -1 for a type that has no dialog (nothing is shown then).
int ShowMessage(int stringId, int type);
int ShowMessageText(const std::string& text, int type);

// The disk-full report of a failed save: text 7314 naming the operation (tag) in a dialog of
// type1, then up to extraSteps times text 7315 in a dialog of type2, stopping after a Cancel
// in an OK/Cancel dialog. Returns the last dialog's result.
int ReportWriteError(int extraSteps, const std::string& tag, int type1, int type2);

// A plain message box naming the file (without its folder) and the system error code.
void ReportFileError(const std::string& path, int systemCode);
// Its text.
std::string FileErrorText(const std::string& path, int systemCode);

}  // namespace shell
