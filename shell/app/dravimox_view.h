// The main view: the desktop behind everything and the one screen it hosts. This is the part
// that start-up and the frame need: the first screen (5105) as a blank panel in the
// program's look, the frame's menu, and the navigation command. Keys, the module panel, the
// toolbar and the full screen switch come with the screens that use them.
#pragma once

#include <QPixmap>
#include <memory>

#include "platform/ui/window.h"

namespace shell {

class CMainFrameSDI;

class CDravimoxView : public platform::Window {
  public:
    explicit CDravimoxView(CMainFrameSDI* frame);
    ~CDravimoxView() override;

    // The framework's first update: shows the first screen.
    void OnInitialUpdate();
    // Switches to the screen of the ID; false when the view has no screen of that ID.
    bool CreateScreen(int screenId);
    void DeletePreviousScreen();
    // Puts the menu resource on the frame when it is not there already (0: no menu bar).
    void SetFrameMenu(int menuId);

    int CurrentScreenId() const { return m_currentScreenId; }
    platform::Window* CurrentScreen() const { return m_currentScreen.get(); }
    int FrameMenuId() const { return m_frameMenuId; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::unique_ptr<platform::Window> MakeScreen(int screenId);
    void PlaceScreen(platform::Window* screen);

    CMainFrameSDI* m_frame;
    QPixmap m_desktop;
    std::unique_ptr<platform::Window> m_currentScreen;
    std::unique_ptr<platform::Window> m_previousScreen;
    int m_currentScreenId = 0;
    int m_previousScreenId = 0;
    int m_frameMenuId = 0;
};

}  // namespace shell
