// Printing Font: the font the texts of skill checks and typing tests are printed in, chosen
// with the system's font chooser from "Font Change". The font belongs to the options working
// copy and lasts until the program ends; it is never stored.
#pragma once

#include "platform/ui/template_dialog.h"

namespace management {

// Dialog 24554: an explanation, "Change..." and a sample of the printing font. A font chosen
// with "Change..." is in force at once; neither OK nor Cancel undoes it.
class CFontChange final : public platform::TemplateDialog {
  public:
    explicit CFontChange(QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    bool OnCommand(int id, int notification) override;
    void done(int result) override;

  private:
    void ShowSample();

    int m_printouts = 0;  // PRINTOUTS of the working copy, given back unchanged
};

// File > Printing Font, after its notice: runs the dialog.
void RunFontChange();

}  // namespace management
