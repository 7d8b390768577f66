// Data exchange between a dialog's controls and the fields of the object behind it: fields
// go into the controls when the dialog opens, and come back out of them on OK.
#pragma once

#include <string>

class QWidget;

namespace platform {

class DataExchange {
  public:
    // saving: controls -> fields; otherwise fields -> controls.
    DataExchange(QWidget* dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

    bool Saving() const { return m_saving; }
    // True once an exchange failed (a number field that holds no whole number); the later
    // exchanges of the same pass then do nothing.
    bool Failed() const { return m_failed; }

    // 8-bit text of an edit box, static, button or combo box.
    void Text(int id, std::string& value);
    // A check box: 0 or 1.
    void Check(int id, int& value);
    // A radio group named by its first button: the index of the chosen button, -1 for none.
    void Radio(int firstId, int& index);
    // The current line of a list or combo box, -1 for none.
    void ListIndex(int id, int& index);
    // A whole number in an edit box. On saving, anything else shows "Please enter an
    // integer.", puts the focus on the box and fails the exchange.
    void Number(int id, int& value);
    void ScrollPosition(int id, int& position);

  private:
    // The control with the ID; null once the exchange failed (and, with a warning, when missing).
    QWidget* Control(int id) const;

    QWidget* m_dialog;
    bool m_saving;
    bool m_failed = false;
};

}  // namespace platform
