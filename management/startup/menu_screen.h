// The student's main menu (5119): its title, the guidance texts for how far the student has
// come, the introduction movie and the i-button. The activities themselves are chosen on the
// module toolbar and panel of the view.
#pragma once

#include "shell/screens/tvc_screen.h"

namespace management {

class CMenuScr : public shell::CTVCScreen {
  public:
    CMenuScr();

    void StartScreenWithId(int screenId) override;

  protected:
    void OnCreate() override;
};

void RegisterMenuScreen();

}  // namespace management
