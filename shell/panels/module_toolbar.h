// The module toolbar: the row of bitmap buttons across the top of the main view (and down its
// right edge) with the student's name, the current activity, the record commands, the module
// column's button, the web site, reading the screen and the switch for automatic speech.
#pragma once

#include <array>
#include <string>

class QWidget;

namespace shell {

class CBitmapTextButton;

class CModuleToolbar {
  public:
    enum Button : int {
        kStudent,
        kActivity,
        kSave,
        kReport,
        kPrint,
        kClose,
        kModules,
        kWeb,
        kSpeak,
        kAutoSpeechOn,   // shown while automatic speech is on; a click turns it off
        kAutoSpeechOff,  // shown while speech is on request; a click turns it on
        kButtonCount
    };

    CModuleToolbar();
    ~CModuleToolbar();
    CModuleToolbar(const CModuleToolbar&) = delete;
    CModuleToolbar& operator=(const CModuleToolbar&) = delete;

    // Creates the buttons as children of the view, all hidden (state 0), with their tips (the
    // save button's only on a large display). False when a button cannot be made.
    bool Create(QWidget* view);

    // State 1 shows the toolbar for the display size and the speech mode; any other state
    // hides every button.
    void SetState(int state);
    int State() const { return m_state; }
    void ShowModuleButton(bool show);
    void SetStudentCaption(const std::string& text);
    void SetActivityCaption(const std::string& text);
    // On a large display: 0 makes the save button inert, 1 active. Nothing on 640 x 480.
    void SetSavePlacement(int placement);

    CBitmapTextButton* ButtonAt(Button button) const { return m_buttons[button]; }

  private:
    int m_state = 0;
    std::array<CBitmapTextButton*, kButtonCount> m_buttons{};
};

// The toolbar buttons' faces.
void RegisterToolbarPictures();

}  // namespace shell
