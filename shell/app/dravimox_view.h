// The main view: the desktop behind everything, the module toolbar across the top, the module
// panel at the left and the one screen it hosts. It switches screens by screen ID, turns keys
// into calls of the current screen's key operation, watches for the management access key
// on the first screen and handles the speech commands of the menus and accelerators.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "instruction/analysis/typing_analysis.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "shell/panels/module_toolbar.h"
#include "shell/screens/screen_globals.h"

namespace records {
class CDravimoxDoc;
}

namespace shell {

class CDravimoxView;
class CMainFrameSDI;
class CPanelMain;
class CSpeaker;
class CTVCScreen;
struct ScreenSwitchEntry;

// Main-panel states: the module panel hidden, shown, or hidden on the start-up screens.
inline constexpr int kMainPanelHidden = 0;
inline constexpr int kMainPanelShown = 1;
inline constexpr int kMainPanelStartup = 2;

// What the management access key does on the first screen: hide the Management button (when
// it is shown) or show it. Until the management screens install theirs, nothing.
struct ManagementAccessHandlers {
    std::function<void()> hide;
    std::function<void()> show;
};
void SetManagementAccessHandlers(ManagementAccessHandlers handlers);

// The options window over the current screen, which class management builds. open makes the
// window and its Done button and gives them to the view to hold; close runs Done: it closes
// the window and saves, and returns false when the shown page's values cannot be taken, so the
// window stays open; forced, it closes without them. Until they are installed the options
// commands do nothing.
struct OptionsWindowParts {
    QWidget* window = nullptr;
    QWidget* doneButton = nullptr;
};
struct OptionsWindowHandlers {
    std::function<OptionsWindowParts(CDravimoxView& view)> open;
    std::function<bool(CDravimoxView& view, bool forced)> close;
};
void SetOptionsWindowHandlers(OptionsWindowHandlers handlers);

// The view's commands that live above the shell (the report commands) are bound by an
// installer that the folder registers at start-up; every view runs the installers when it is
// made.
using ViewCommandInstaller = std::function<void(CDravimoxView& view)>;
void AddViewCommandInstaller(ViewCommandInstaller installer);
// Removes every installer (tests).
void ClearViewCommandInstallers();

class CDravimoxView : public platform::Window, public ScreenHost {
  public:
    explicit CDravimoxView(CMainFrameSDI* frame);
    ~CDravimoxView() override;

    // The framework's first update: shows the first screen.
    void OnInitialUpdate();
    // Switches to the screen of the ID. False when the switch was refused (an ID that builds
    // no screen, or the activity order), leaving the current screen as it was.
    bool CreateScreen(int screenId);
    // The activity order of the sequence settings; a refusal shows its message.
    bool CheckScreenPrerequisites(int screenId);
    void DeletePreviousScreen();
    // Puts the menu resource on the frame when it is not there already (0: no menu bar).
    void SetFrameMenu(int menuId);

    // The current screen's answer to a key; 0 without a screen.
    int PassKeyToScreen(int code, int repeat, int flags);
    // Reads the current screen under automatic speech; the main window takes the focus.
    void SpeakCurrentScreen(bool stopFirst);
    // Shows or hides the module panel by the main-panel state.
    void ToggleMainPanel();
    // Holds the keyboard panel's drawing while the view is covered or inactive.
    void SetKeyboardPanelActive(bool active);
    void OnActivateView(bool active);

    // The speech commands.
    void OnSpeak();
    void OnVoice();
    void OnToggleAutoSpeech();
    void OnSpeakObject();
    void OnSpellWord();
    void OnSpellWords();
    // The Skin Tone command: the dialog; OK marks the record changed.
    void OnSkinTone();

    void HideManagementAccess();
    void ShowManagementAccess();

    // The student's record commands (the File menu and parts of the Edit menu) and the option
    // and display commands of the Edit and GoTo menus (shell/app/record_commands.cpp).
    void OnFileNew();
    void OnFileOpen();
    void OnImportOldRecord();
    void OnPracticeMode();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnCheckOutRecord();
    void OnShowStudentInfo();
    void OnEditPassword();
    void OnEditName();
    void OnEditChallengeLevel();
    // Edit > Reset Lesson, Skill Check and Forum Record.
    void OnResetRecord(int command);
    // Edit > Speech > Off, Manual and Auto.
    void OnSpeechMode(int command);
    // Edit > Display Font > Standard and Large.
    void OnDisplayFont(int command);

    // Management > General Options (32865): the options window over the current screen; a
    // second opening while it is open is ignored. Management > Class Options (32886) first
    // puts the current class's settings in force.
    void OpenOptionsWindow();
    void OpenClassOptions();
    // Done (32785): closes the options window and saves; false when it stays open (see
    // OptionsWindowHandlers). True at once while the window is closed.
    bool CloseOptionsWindow(bool forced = false);
    // The options window and its Done button while the window is open, else null.
    QWidget* OptionsWindow() const { return m_optionsWindow; }
    QWidget* OptionsDoneButton() const { return m_optionsDone; }
    bool IsOptionsWindowOpen() const { return m_optionsWindow || m_optionsDone; }

    // ScreenHost: the screen's activity caption on the toolbar.
    void SetActivityCaption(const std::string& text) override;

    int CurrentScreenId() const { return m_currentScreenId; }
    int PreviousScreenId() const { return m_previousScreenId; }
    CTVCScreen* CurrentScreen() const { return m_currentScreen.get(); }
    int FrameMenuId() const { return m_frameMenuId; }
    CMainFrameSDI* Frame() const { return m_frame; }
    int MainPanelState() const { return m_mainPanelState; }
    CModuleToolbar& Toolbar() { return m_toolbar; }
    CPanelMain* ModulePanel() const { return m_modulePanel; }
    const QImage& Desktop() const { return m_desktop; }

    // The open student record (the application's; tests may give another).
    records::CDravimoxDoc* GetDocument() const;
    void SetDocument(records::CDravimoxDoc* document) { m_document = document; }

    // The typing-analysis records of the test in progress; the choice screens make them and
    // the view frees them.
    std::unique_ptr<analysis::TypingTexts>& TypingTextsRecord() { return m_typingTexts; }
    std::unique_ptr<analysis::AnalysisOptions>& AnalysisOptionsRecord() { return m_options; }
    std::unique_ptr<analysis::AnalysisResult>& AnalysisResultRecord() { return m_result; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void Create();
    void BindCommands();
    void BindRecordCommands();
    void BindOptionCommands();
    // After a record was made or opened: its name on the toolbar, then the main menu.
    void ShowMainMenuWithRecord();
    // The program's accelerator keys, with those of the menu's own table (when it has one)
    // taking the place of program keys on the same key.
    void InstallAcceleratorsFor(int menuId);
    std::unique_ptr<CTVCScreen> MakeScreen(int screenId);
    void RunBeforeActions(const ScreenSwitchEntry& entry);
    void RunAfterActions(const ScreenSwitchEntry& entry);
    void RunMainMenuActions();
    void Transition(const ScreenSwitchEntry& entry, const QRect& finalRect);
    bool HandleAccessKey(const QKeyEvent& event);
    void Speak(const std::string& text);
    void MarkRecordModified();

    CMainFrameSDI* m_frame;
    QImage m_desktop;
    QPixmap m_desktopPixmap;
    CModuleToolbar m_toolbar;
    CPanelMain* m_modulePanel = nullptr;
    int m_mainPanelState = kMainPanelHidden;
    bool m_keyboardPanelInactive = false;
    std::unique_ptr<CTVCScreen> m_currentScreen;
    std::unique_ptr<CTVCScreen> m_previousScreen;
    int m_currentScreenId = 0;
    int m_previousScreenId = 0;
    int m_frameMenuId = 0;
    std::vector<platform::Accelerator> m_accelerators;
    QPointer<QObject> m_acceleratorHolder;
    bool m_switching = false;
    records::CDravimoxDoc* m_document = nullptr;
    std::unique_ptr<analysis::TypingTexts> m_typingTexts;
    std::unique_ptr<analysis::AnalysisOptions> m_options;
    std::unique_ptr<analysis::AnalysisResult> m_result;
    // The view's own facade keeps speech open while the view lives, so what its commands say
    // is not cut short when no talking element is left on the screen.
    std::unique_ptr<CSpeaker> m_speaker;
    // The options window and its Done button are children of the current screen: guarded, so
    // that one deleted with its screen is never used.
    QPointer<QWidget> m_optionsWindow;
    QPointer<QWidget> m_optionsDone;
};

// Registers the pictures of the view, the toolbar, the panels and the elements.
void RegisterShellPictures();

}  // namespace shell
