// The module panel: the column of seven buttons at the left of the main window (hide the
// column, Main Screen, Posture, Fingers, Lessons, Skill Check, Riziza Duvov).
#pragma once

#include <functional>
#include <string_view>

#include "shell/panels/panel.h"

namespace shell {

class CBitmapTextButton;

class CPanelMain : public CPanel {
  public:
    explicit CPanelMain(QWidget* parent = nullptr);

    // The panel, then its seven buttons and their tips. Buttons that cannot be made (a missing
    // picture) are left out.
    bool Create(std::string_view windowName, bool visible, const QRect& rect, QWidget* parent,
                int controlId) override;

    // The view's activity-order check, asked before Fingers, Lessons and Skill Check go on;
    // false: the check has shown its message and the button does nothing more.
    void SetPrerequisiteCheck(std::function<bool(int screenId)> check) {
        m_check = std::move(check);
    }

    CBitmapTextButton* Button(int controlId) const;

    // A button's click: posts the hide command and the navigation command to the view.
    bool OnCommand(const platform::Command& command) override;

  private:
    std::function<bool(int screenId)> m_check;
};

// The seven buttons' faces and the panel tile.
void RegisterModulePanelPictures();

}  // namespace shell
