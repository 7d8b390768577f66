// The check-out and check-in dialogs: CCheckOut and CCheckOutCaution introduce File > Check
// Out Record (the caution when the record's copy is already out), CCheckIn asks what to do
// when a main record whose copy is out is opened.
#pragma once

#include <string>

#include "management/dialogs/talking_dialog.h"

namespace management {

// Dialog 24615: results 26055 Check in now, 26056 Check in later, 26063 Never check in and
// 2 Cancel. Enter chooses nothing.
class CCheckIn : public CTalkingDialog {
  public:
    explicit CCheckIn(QWidget* parent = nullptr);

    std::string SpokenText() const override;

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void OnOK() override {}
};

// Dialogs 24551 and 24553: results 1 OK, 2 Cancel.
class CCheckOut : public CTalkingDialog {
  public:
    explicit CCheckOut(QWidget* parent = nullptr);

    // Both texts.
    std::string SpokenText() const override;
};

class CCheckOutCaution : public CTalkingDialog {
  public:
    explicit CCheckOutCaution(QWidget* parent = nullptr);
};

}  // namespace management
