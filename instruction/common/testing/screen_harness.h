// What the instruction screens' tests share: a main frame with its view on a display of the
// chosen size, over a fresh program folder that holds the program's real movies and panorama;
// a student record; the launchers recorded; keys and clicks given as a user gives them; and
// grabs saved where DRAVIMOX_GRAB_DIR says.
#pragma once

#include <QImage>
#include <QPoint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/dravimox_doc.h"
#include "shell/app/tests/app_test_support.h"

class QWidget;

namespace shell {
class CDravimoxView;
class CMainFrameSDI;
class CTVCScreen;
}  // namespace shell

namespace instruction::testing {

class ScreenHarness {
  public:
    // display: "640x480" for the small tables, "1024x768" for the large ones.
    explicit ScreenHarness(const char* display = "640x480");
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    shell::CDravimoxView& View();
    shell::CTVCScreen* Current();
    int CurrentId();
    template <typename Screen>
    Screen& Current() {
        return dynamic_cast<Screen&>(*Current());
    }
    // Switches the view to the screen, as the module panel does.
    bool Go(int screenId);
    // Lets posted commands (navigation, clicks relayed by panels) arrive.
    void Deliver();

    // The element of the current screen with the control ID; null when there is none.
    QWidget* Find(int controlId);
    // A left click in the middle of the element (or at a point of it), through Qt's events.
    void Click(int controlId);
    void ClickAt(QWidget* widget, QPoint at);
    // A key through the view, as typed: a character, or one of the program's key codes for
    // Backspace (8), Enter (13), Escape (27) and the arrows (28 to 31).
    void Key(int code);

    // The view as the user sees it, saved as NAME.png when DRAVIMOX_GRAB_DIR is set.
    QImage Grab(const std::string& name);

    records::CDravimoxDoc& Record() { return m_record; }
    const std::string& ProgramPath() const;
    // What the screens asked the launchers for, in order.
    std::vector<std::string> helpPages;
    std::vector<std::string> movies;

  private:
    shell::testing::ProgramFolder m_folder;
    shell::testing::ScopedEnv m_display;
    std::string m_programPath;
    records::CDravimoxDoc m_record;
    std::unique_ptr<shell::CMainFrameSDI> m_frame;
};

// Copies what the build staged in its movie folders into the program folder.
void CopyStagedMovies(const std::string& programPath);

}  // namespace instruction::testing
