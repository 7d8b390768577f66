// Dialogs built from dialog templates: the one builder that turns a template into a QDialog
// with real Qt controls, and the dialog class the program's dialogs derive from.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"

namespace platform {

class DataExchange;

// What a control reports to its dialog (the high word of the control's command).
enum ControlNotification : int {
    kNotifyClicked = 0,          // a button was pressed
    kNotifySelectionChange = 1,  // lists and combo boxes (kStyleNotify for lists)
    kNotifyDoubleClick = 2,      // lists (kStyleNotify)
    kNotifyEditChange = 3,       // an edit box's text changed
    kNotifyCheckChange = 4,      // a check list line's box was ticked or cleared
    kNotifyScroll = 5,           // a scroll bar moved
};
using ControlNotify = std::function<void(int id, int notification)>;

// The average character width and the character height of a dialog font.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};
DialogBaseUnits BaseUnitsOf(const QFont& font);
// Dialog units -> pixels: x by width/4, y by height/8, rounded.
QRect PixelsFromDialogUnits(int x, int y, int width, int height, DialogBaseUnits units);
QFont DialogFontOf(const DialogTemplate& dialog);

// Titles, styles and sizes target after the template and creates its controls, each with
// its control ID; control notifications go to notify.
void BuildDialog(const DialogTemplate& dialog, QDialog* target, const ControlNotify& notify);

class TemplateDialog : public QDialog {
  public:
    // By resource ID from the registry; an unknown ID gives an empty dialog.
    explicit TemplateDialog(int templateId, QWidget* parent = nullptr);
    explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    int DialogId() const { return m_dialogId; }

    // Fills the controls (data exchange, then OnInitDialog) and runs the dialog through the
    // modal hook. Returns the result it ended with.
    int DoModal();
    // Fills the controls and shows the dialog without a modal loop.
    void CreateModeless();
    void EndDialog(int result) { done(result); }
    // Runs the data exchange; false when it failed.
    bool UpdateData(bool saving);

    QWidget* Item(int id) const;
    void SetItemText(int id, std::string_view text);
    std::string ItemText(int id) const;
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    // Gives every control the font; the layout stays that of the template's font.
    void SetControlsFont(const QFont& font);

  protected:
    virtual void DoDataExchange(DataExchange& exchange);
    virtual void OnInitDialog();
    // A control's notification; the default lets button 1 run OnOK and button 2 OnCancel.
    // Returns whether it was handled.
    virtual bool OnCommand(int id, int notification);
    // Saves the controls into the fields and ends with kIdOk, unless the exchange failed.
    virtual void OnOK();
    // Ends with kIdCancel.
    virtual void OnCancel();

    // Enter on the default button and Escape or the close button come here.
    void accept() override;
    void reject() override;

  private:
    void InitDialog();

    int m_dialogId;
};

}  // namespace platform
