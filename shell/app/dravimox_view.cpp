/*
 * Hosts one screen at a time and carries out the commands, keys and speech that act on it. A
 * request for a screen arrives as a command or a direct call and ends in CreateScreen, which
 * checks the prerequisites, closes the options window, builds the new screen, applies the actions
 * of its switch table entry, moves it into sight and then deletes the old one. The toolbar, the
 * module panel and the frame menu follow from those actions. Many methods share the settings in
 * force and the open record, which may be null.
 */
#include "shell/app/dravimox_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "instruction/state/activity_state.h"
#include "platform/core/trace.h"
#include "platform/ui/keys.h"
#include "platform/ui/menu.h"
#include "platform/ui/modal.h"
#include "records/dravimox_doc.h"
#include "records/log_file.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/controls.h"
#include "resources/ids/menus.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/pictures/pictures.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/help_launcher.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/program_art.h"
#include "shell/elements/element_art.h"
#include "shell/elements/talk_panel.h"
#include "shell/panels/module_panel.h"
#include "shell/panels/panel.h"
#include "shell/panels/skin_tone_dialog.h"
#include "shell/screens/screen_registry.h"
#include "shell/screens/switch_table.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"
#include "shell/speech/speech_state.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace shell {
namespace {

// How far to the left a sliding screen is created: one meant for x = 6 starts at x = -994, beyond
// the left edge of the view.
constexpr int kOffSight = 1000;
constexpr QSize kDesktopSize(808, 620);

// The module panel's place in the view.
constexpr QRect kModulePanelSmall(QPoint(7, 33), QPoint(52, 336));
// Both places are given by two corners, which QRect counts as inside: this one is 79 - 18 + 1 = 62
// wide and 427 - 47 + 1 = 381 high.
constexpr QRect kModulePanelLarge(QPoint(18, 47), QPoint(79, 427));

// Built on first use, so the handlers can be set before a view exists. Empty handlers are allowed;
// the callers test each before using it.
ManagementAccessHandlers& AccessHandlers() {
    static ManagementAccessHandlers handlers;
    return handlers;
}

OptionsWindowHandlers& OptionsHandlers() {
    static OptionsWindowHandlers handlers;
    return handlers;
}

std::vector<ViewCommandInstaller>& CommandInstallers() {
    static std::vector<ViewCommandInstaller> installers;
    return installers;
}

// The first screen until the start-up screens register theirs: a light panel with the
// program's title at its top left.
class CBlankScreen final : public CTVCScreen {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset puts the middle of the one pixel pen on pixel centres, so the
        // antialiased frame stays sharp and inside the widget.
        const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(look::kPanelFrame, 1));
        painter.setBrush(look::kPanel);
        painter.drawRoundedRect(panel, 8, 8);
        constexpr int kIcon = 40;
        painter.drawPixmap(16, 14, ProgramIconPixmap(kIcon));
        QFont title(QStringLiteral("Liberation Sans"));
        title.setPixelSize(24);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(look::kText);
        // The text starts at 16 + 40 + 12 = 68 and is width - 84 wide, so it ends at width - 16
        // and leaves the same margin right as left.
        painter.drawText(QRect(16 + kIcon + 12, 14, width() - kIcon - 44, kIcon),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dravimox"));
        painter.setPen(QPen(look::kPanelFrame, 1));
        painter.drawLine(QPointF(16, 14 + kIcon + 10), QPointF(width() - 16, 14 + kIcon + 10));
    }
};

// The sequence settings of the settings in force that order the activities.
bool PostureAndFingersFirst() { return records::CurrentSettings().m_values.seqFlags[0] > 0; }
bool LessonsAndChecksInOrder() { return records::CurrentSettings().m_values.seqFlags[1] > 0; }
bool ChecksBeforeTypingForum() { return records::CurrentSettings().m_values.seqFlags[5] > 0; }

// A lesson's progress slot holds a step count of at most 15 until the lesson is completed.
constexpr time_t kLastStepCount = 15;

}  // namespace

void SetManagementAccessHandlers(ManagementAccessHandlers handlers) {
    AccessHandlers() = std::move(handlers);
}

void SetOptionsWindowHandlers(OptionsWindowHandlers handlers) {
    OptionsHandlers() = std::move(handlers);
}

// The installers run in the view's constructor, so one added later takes effect with the next
// view. Empty ones are dropped here, which lets the constructor call each without a test.
void AddViewCommandInstaller(ViewCommandInstaller installer) {
    if (installer) CommandInstallers().push_back(std::move(installer));
}

void ClearViewCommandInstallers() { CommandInstallers().clear(); }

void RegisterShellPictures() {
    RegisterModulePanelPictures();
    RegisterToolbarPictures();
    RegisterSkinTonePictures();
    RegisterElementPictures();
    // The name must match the one the view loads in Create.
    resources::RegisterPictureByName("IDB_DESKTOP1B",
                                     [] { return DesktopBackground(kDesktopSize).toImage(); });
}

// Creation -------------------------------------------------------------------------------------

CDravimoxView::CDravimoxView(CMainFrameSDI* frame)
    : platform::Window(frame), m_frame(frame), m_speaker(std::make_unique<CSpeaker>()) {
    setObjectName(QStringLiteral("DravimoxView"));
    setFocusPolicy(Qt::StrongFocus);
    SetMainFocusWindow(this);
    BindCommands();
    Create();
    // Run last, so an installer finds the toolbar, the module panel and the view's own commands in
    // place.
    for (const ViewCommandInstaller& install : CommandInstallers()) install(*this);
}

void CDravimoxView::Create() {
    m_desktop = resources::LoadPictureByName("IDB_DESKTOP1B");
    TipInitialDelay() = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    // A missing picture is logged and the view carries on.
    if (!m_toolbar.Create(this))
        records::WriteProgramLogLine("The module toolbar is missing a picture", "");
    // A plain pointer to a child widget; the destructor deletes it itself, ahead of the other
    // parts.
    m_modulePanel = new CPanelMain(this);
    m_modulePanel->Create("PanelMain", false,
                          IsLargeScreen() ? kModulePanelLarge : kModulePanelSmall, this,
                          kIdcModulePanel);
    m_modulePanel->SetOwner(this);
    // The panel asks the same check as CreateScreen, so both refuse a screen for the same reasons
    // and with the same message.
    m_modulePanel->SetPrerequisiteCheck(
        [this](int screenId) { return CheckScreenPrerequisites(screenId); });
    m_mainPanelState = kMainPanelHidden;
    InstallAcceleratorsFor(kMenuStartup);
}

void CDravimoxView::InstallAcceleratorsFor(int menuId) {
    // The program's keys, with those of the menu's own table in their place where both name
    // the same key.
    std::vector<platform::Accelerator> keys;
    // For the start-up menu its own table is the program table, so it is not looked up twice.
    const platform::AcceleratorTable* own =
        menuId != kMenuStartup ? platform::FindAccelerators(menuId) : nullptr;
    if (own) keys.assign(own->entries.begin(), own->entries.end());
    if (const platform::AcceleratorTable* program = platform::FindAccelerators(kMenuStartup)) {
        for (const platform::Accelerator& key : program->entries) {
            // A key counts as the same when code and modifiers both match: Ctrl+S in the menu's
            // table replaces the program's Ctrl+S but leaves Ctrl+Shift+S.
            const bool replaced = std::any_of(keys.begin(), keys.end(), [&](const auto& k) {
                return k.qtKey == key.qtKey && k.modifiers == key.modifiers;
            });
            if (!replaced) keys.push_back(key);
        }
    }
    // Nothing is rebuilt when the keys are unchanged. The holder is tested too, because it can be
    // null although the list is the same.
    if (keys == m_accelerators && m_acceleratorHolder) return;
    // The old holder goes before the new one is made, so a key is not bound twice. Deleting null
    // does nothing on the first call.
    delete m_acceleratorHolder.data();
    m_accelerators = std::move(keys);
    if (m_accelerators.empty()) return;
    const platform::AcceleratorTable table{menuId, m_accelerators};
    m_acceleratorHolder =
        platform::InstallAccelerators(table, m_frame ? static_cast<QWidget*>(m_frame) : this, this);
}

// Takes the parts down by hand while the view is still whole. The module panel goes first, because
// its prerequisite check captures this and would otherwise outlive the members it uses.
CDravimoxView::~CDravimoxView() {
    delete m_modulePanel;
    m_modulePanel = nullptr;
    m_previousScreen.reset();
    m_currentScreen.reset();
    m_typingTexts.reset();
    m_options.reset();
    m_result.reset();
    // Another window may have become the main focus window since, and that one must stay.
    if (MainFocusWindow() == this) SetMainFocusWindow(nullptr);
}

void CDravimoxView::BindCommands() {
    // The screen ID travels in the high part of the command, which is where CreateScreen puts it
    // when it posts a switch for later.
    BindCommand(kCmdGoToScreen,
                [this](const platform::Command& command) { CreateScreen(command.high); });
    BindCommand(kCmdDeletePreviousScreen,
                [this](const platform::Command&) { DeletePreviousScreen(); });
    // Show and hide share one handler: m_mainPanelState decides which of the two happens, not the
    // command.
    BindCommandRange(kCmdShowModulePanel, kCmdHideModulePanel,
                     [this](const platform::Command&) { ToggleMainPanel(); });
    BindCommand(kCmdSpeak, [this](const platform::Command&) { OnSpeak(); });
    BindCommand(kCmdVoice, [this](const platform::Command&) { OnVoice(); });
    BindCommand(kCmdToggleAutoSpeech, [this](const platform::Command&) { OnToggleAutoSpeech(); });
    BindCommand(kCmdSpeakObject, [this](const platform::Command&) { OnSpeakObject(); });
    BindCommand(kCmdSpellWord, [this](const platform::Command&) { OnSpellWord(); });
    BindCommand(kCmdSpellWords, [this](const platform::Command&) { OnSpellWords(); });
    BindCommand(kCmdSkinTone, [this](const platform::Command&) { OnSkinTone(); });
    BindCommand(kCmdGeneralOptions, [this](const platform::Command&) { OpenOptionsWindow(); });
    BindCommand(kCmdClassOptions, [this](const platform::Command&) { OpenClassOptions(); });
    BindCommand(kCmdCloseOptionsWindow, [this](const platform::Command&) { CloseOptionsWindow(); });
    BindRecordCommands();
    BindOptionCommands();
    BindHelpCommands(*this);

    // Evaluated at each update of a command, so a change in the settings shows without binding
    // again. The updates below hold copies of it, since this local ends with the method.
    const auto userControl = [] {
        return records::CurrentSettings().m_values.speech[1] > 0 && IsSpeechAvailable();
    };
    BindUpdate(kCmdSpeak, [](platform::CommandState& state) { state.Enable(IsSpeechAvailable()); });
    BindUpdate(kCmdVoice, [](platform::CommandState& state) { state.Enable(IsSpeechAvailable()); });
    BindUpdate(kCmdToggleAutoSpeech, [userControl](platform::CommandState& state) {
        state.Enable(userControl() && UserRole() == kRoleStudent);
    });
    BindUpdate(kCmdSpeakObject, [](platform::CommandState& state) {
        state.Enable(IsSpeechAvailable() && !ObjectSpeakText().empty());
    });
    BindUpdate(kCmdSpellWord, [](platform::CommandState& state) {
        state.Enable(IsSpeechAvailable() && !ObjectSpellText().empty());
    });
    BindUpdate(kCmdSpellWords, [userControl](platform::CommandState& state) {
        state.SetCheck(records::CurrentSettings().m_values.speechAlert[1] > 0);
        state.Enable(userControl() && GetSpeechMode() != kSpeechModeOff);
    });
    BindUpdate(kCmdSkinTone, [](platform::CommandState& state) {
        state.Enable(records::CurrentSettings().m_values.skinTones[5] > 0);
    });
}

// A document set on the view itself comes before the application's. The result can be null, so
// callers have to test it.
records::CDravimoxDoc* CDravimoxView::GetDocument() const {
    if (m_document) return m_document;
    return TheApp() ? TheApp()->Document() : nullptr;
}

void CDravimoxView::OnInitialUpdate() { CreateScreen(kScreenStartup); }

// The options window -------------------------------------------------------------------------

void CDravimoxView::OpenOptionsWindow() {
    // Needs a handler that can open the window and a screen to lie over; a second request while
    // the window is open is ignored.
    if (IsOptionsWindowOpen() || !OptionsHandlers().open || !m_currentScreen) return;
    const OptionsWindowParts parts = OptionsHandlers().open(*this);
    m_optionsWindow = parts.window;
    m_optionsDone = parts.doneButton;
}

void CDravimoxView::OpenClassOptions() {
    // Tested before the copy, so the class settings do not overwrite the ones an open options
    // window is working on.
    if (IsOptionsWindowOpen()) return;
    records::CurrentClass().Settings().CopyTo(records::CurrentSettings());
    OpenOptionsWindow();
}

// Returns true when the way is free: there is no close handler, or the handler agreed. On false
// the two pointers stay, as the window is still open. CreateScreen and the frame's close check
// both stop on false.
bool CDravimoxView::CloseOptionsWindow(bool forced) {
    if (!OptionsHandlers().close) return true;
    if (!OptionsHandlers().close(*this, forced)) return false;
    m_optionsWindow = nullptr;
    m_optionsDone = nullptr;
    return true;
}

// The screen switch ------------------------------------------------------------------------

std::unique_ptr<CTVCScreen> CDravimoxView::MakeScreen(int screenId) {
    // A registered screen comes first, so the blank one is used just as long as nothing is
    // registered for the start-up ID.
    if (std::unique_ptr<CTVCScreen> screen = MakeRegisteredScreen(screenId)) return screen;
    // Until the start-up screens register theirs, the first screen is a blank panel.
    if (screenId == kScreenStartup) return std::make_unique<CBlankScreen>();
    return nullptr;
}

bool CDravimoxView::CreateScreen(int screenId) {
    // One switch at a time: a switch asked for while one runs comes after it.
    if (m_switching) {
        // The posted command comes back through the kCmdGoToScreen binding. True here means that
        // the request was taken, not that the screen is shown.
        platform::PostCommand(this, kCmdGoToScreen, screenId);
        return true;
    }
    // Speech stops and the object texts are cleared before the checks, so this happens even when
    // the switch is then refused.
    if (IsSpeaking()) m_speaker->Stop();
    ObjectSpeakText().clear();
    ObjectSpellText().clear();
    const ScreenSwitchEntry* entry = FindScreenSwitchEntry(screenId);
    std::unique_ptr<CTVCScreen> screen;
    // The prerequisites come first, so a refused screen is never built.
    if (entry && CheckScreenPrerequisites(screenId)) screen = MakeScreen(screenId);
    if (!entry || !screen) {
        // Logs a screen ID that is unknown or has no factory. A refusal by the prerequisites of a
        // registered screen is not logged, as the user has already been told.
        if (!entry || !HasScreenFactory(screenId))
            records::WriteProgramLogLine("No screen for the screen ID", std::to_string(screenId));
        return false;
    }
    // The options window lies over the screen it was opened on: Done runs before it goes, and
    // the screen stays while Done cannot take the values shown.
    if (!CloseOptionsWindow()) return false;
    // Set after the last early return, so no refused switch leaves it on; that would make every
    // later request wait for ever.
    m_switching = true;

    // The old screen is kept alive through the transition, which still moves or hides it, and is
    // deleted once the new one has started.
    m_previousScreen = std::move(m_currentScreen);
    if (m_previousScreen && m_previousScreen->KeyboardPanel()) {
        m_previousScreen->KeyboardPanel()->hide();
        repaint();
    }
    // The global already names the new screen while it is being created; m_currentScreenId keeps
    // the old ID until RunAfterActions is done.
    CurrentScreenIdGlobal() = screenId;
    platform::TraceLine("screen", std::to_string(screenId));

    RunBeforeActions(*entry);
    const QRect finalRect = PlacementRect(entry->placement, IsLargeScreen(), size());
    const bool slide = entry->placement == Placement::kSlide;
    // A sliding screen is created at its final height but out of sight; Transition later moves it
    // to finalRect.
    const QRect createdRect = slide ? finalRect.translated(-kOffSight, 0) : finalRect;
    screen->Create(entry->windowName, entry->visible, createdRect, this, screenId);
    m_currentScreen = std::move(screen);
    // Needs m_currentScreen in place, since some actions work on the new screen and its keyboard
    // panel.
    RunAfterActions(*entry);

    setFocus(Qt::OtherFocusReason);
    // The IDs change after RunAfterActions because RunMainMenuActions reads m_currentScreenId as
    // the screen being left.
    m_previousScreenId = m_currentScreenId;
    m_currentScreenId = screenId;
    Transition(*entry, finalRect);

    if (entry->start == StartRoutine::kOwn) {
        m_currentScreen->StartScreenWithId(screenId);
    } else {
        m_currentScreen->StartScreen();
    }
    // In automatic mode screens are read aloud for students. The student start-up screen is read
    // whatever the role.
    if (IsSpeechAvailable() && GetSpeechMode() == kSpeechModeAutomatic &&
        (UserRole() == kRoleStudent || screenId == kScreenStartupStudent))
        SpeakCurrentScreen(true);
    DeletePreviousScreen();
    m_switching = false;
    return true;
}

// These actions run before the screen is created, so its creation already finds the reset class,
// the saved voice or the new class settings.
void CDravimoxView::RunBeforeActions(const ScreenSwitchEntry& entry) {
    if (entry.actions & kActResetClass) {
        records::CurrentClass().Reset();
        records::CurrentClass().UseAsGeneral();
    }
    if (entry.actions & kActSelectSavedVoice)
        m_speaker->SelectVoice(SavedVoiceMode(), SavedVoiceName());
    if (entry.actions & kActNewClassSettings)
        records::CurrentClass().Settings().CopyFrom(records::ManagementSettings());
}

// Applies the entry's menu, role and module, then its action flags. The main menu action comes
// after these and after kActClearPracticeMode, because it sets role, module and save placement
// itself and looks at the practice mode.
void CDravimoxView::RunAfterActions(const ScreenSwitchEntry& entry) {
    if (entry.menu != kUnchanged) SetFrameMenu(entry.menu);
    if (entry.role != kUnchanged) UserRole() = entry.role;
    if (entry.module != kUnchanged) instruction::g_currentModule = entry.module;
    if (entry.actions & kActStartupPanels) {
        m_toolbar.SetState(0);
        // This state falls into the default branch of ToggleMainPanel, which hides both the panel
        // and its button and leaves the state as it is.
        m_mainPanelState = kMainPanelStartup;
        ToggleMainPanel();
    }
    if (entry.actions & kActClearPracticeMode) records::SetPracticeMode(false);
    if (entry.actions & kActSaveActive) m_toolbar.SetSavePlacement(1);
    if (entry.actions & kActManagementSettings) {
        records::CurrentSettings().CopyFrom(records::ManagementSettings());
        records::CurrentClass().UseAsGeneral();
    }
    if (entry.actions & kActMainMenu) RunMainMenuActions();
    if (entry.actions & kActActivityPanels) {
        // The state is set to the opposite of the one wanted: from "shown" the toggle hides the
        // panel, brings up the button and ends in "hidden".
        m_mainPanelState = kMainPanelShown;
        ToggleMainPanel();
    }
    if (entry.actions & kActKeyboardBackground) m_currentScreen->SetKeyboardBackground(m_desktop);
}

void CDravimoxView::RunMainMenuActions() {
    m_toolbar.SetStudentCaption(TheApp() ? TheApp()->m_studentName : std::string());
    m_toolbar.SetState(1);
    // Starting from "hidden", the toggle shows the panel, so the main menu opens with it in sight.
    m_mainPanelState = kMainPanelHidden;
    ToggleMainPanel();
    // The record from the command line has been used by now. Clearing the flag lets
    // HandleAccessKey work if the user returns to the first screen.
    RecordOnCommandLine() = 0;
    UserRole() = kRoleStudent;
    PrintJobType() = kPrintJobStudentReports;
    instruction::g_currentModule = instruction::kModuleMainMenu;
    m_toolbar.SetSavePlacement(records::IsPracticeMode() ? 0 : 1);
    // A record was just opened on a start-up or management screen: its voice and the log.
    if (m_currentScreenId == 0 || m_currentScreenId >= kScreenMainMenu) return;
    records::CDravimoxDoc* record = GetDocument();
    if (!record) return;
    m_speaker->SelectVoice(GetVoiceModeId(), record->m_voiceName);
    records::WriteProgramLogLine("Working with student record:", "");
    records::WriteProgramLogLine(
        "  Student name: " + record->m_firstName + " " + record->m_lastName, "");
    records::WriteProgramLogLine("  Class name: " + records::CurrentClass().m_name, "");
    records::WriteProgramLogLine("  Path: " + record->GetPathName(), "");
}

// Without a slide the old screen is hidden before the new one is shown. With one, the old screen
// is lowered, the panels slide, and the new screen is moved from the left to its final place
// before its own panel slides in. Either screen may lack a panel, and there may be no old screen.
void CDravimoxView::Transition(const ScreenSwitchEntry& entry, const QRect& finalRect) {
    CTVCScreen* screen = m_currentScreen.get();
    CTVCScreen* previous = m_previousScreen.get();
    if (entry.placement != Placement::kSlide) {
        if (previous) {
            previous->hide();
            // Repaints at once instead of waiting for the event loop, so the old screen is gone
            // from sight before the new one appears.
            repaint();
        }
        screen->show();
        return;
    }
    CTalkPanel* panel = screen->GetContainerPanel();
    if (previous) {
        previous->lower();
        if (panel) panel->SlideOut(true);
        if (CTalkPanel* oldPanel = previous->GetContainerPanel()) {
            oldPanel->SlideOut(false);
        } else {
            // Without a panel to slide away, the old screen is hidden directly.
            previous->hide();
            repaint();
        }
    } else if (panel) {
        panel->SlideOut(true);
    }
    screen->move(finalRect.topLeft());
    if (panel) panel->SlideIn(false);
}

// Shows the reason itself when it refuses, so callers just stop on false. With no record nothing
// counts as done, and a sequence setting that is on therefore refuses. Screens not listed in the
// switch are let through.
bool CDravimoxView::CheckScreenPrerequisites(int screenId) {
    records::CDravimoxDoc* record = GetDocument();
    const bool posture = record && record->HasPostureDate();
    const bool fingers = record && record->HasFingerDate();
    int refusal = 0;
    switch (screenId) {
        case kScreenFingerPositions:
        case kScreenFingersPositions:
            if (PostureAndFingersFirst() && !posture) refusal = kIdsNeedPostureForFingers;
            break;
        case kScreenLessonMenu:
            if (PostureAndFingersFirst() && (!posture || !fingers))
                refusal = kIdsNeedPostureFingersForLessons;
            break;
        case kScreenSkillMenu:
            // The posture and finger exercises are asked for first; the lesson is looked at when
            // they are done or not required, so the user gets one reason at a time.
            if (PostureAndFingersFirst() && (!posture || !fingers)) {
                refusal = kIdsNeedPostureFingersForSkillChecks;
            } else if (LessonsAndChecksInOrder() &&
                       (!record || record->GetLessonProgress(0) <= kLastStepCount)) {
                // A progress of 7 is still a step count and refuses the screen; a value above 15
                // marks the first lesson as completed and lets it through.
                refusal = kIdsNeedLessonForSkillChecks;
            }
            break;
        case kScreenForumMenu:
            if (!ChecksBeforeTypingForum()) break;
            // Each level has to be passed, and the first one that is not ends the loop. Without a
            // record that is already level 0.
            for (int level = 0; level < LevelCount(); ++level) {
                if (!record || !record->UpdateSkillCheckPassed(level)) {
                    refusal = kIdsNeedSkillChecksForTypingForum;
                    break;
                }
            }
            break;
        default:
            break;
    }
    if (refusal == 0) return true;
    ShowMessageText(LoadPlainString(refusal), kMessageOk);
    return false;
}

void CDravimoxView::DeletePreviousScreen() { m_previousScreen.reset(); }

void CDravimoxView::SetFrameMenu(int menuId) {
    // The accelerators depend on the menu, so an unchanged menu needs neither step below.
    if (menuId == m_frameMenuId) return;
    if (m_frame) m_frame->SetMenuResource(menuId);
    m_frameMenuId = menuId;
    InstallAcceleratorsFor(menuId);
}

// Keys and focus ------------------------------------------------------------------------------

int CDravimoxView::PassKeyToScreen(int code, int repeat, int flags) {
    if (!m_currentScreen) return 0;
    platform::TraceLine("key", std::to_string(code));
    return m_currentScreen->OnScreenKey(code, repeat, flags);
}

bool CDravimoxView::HandleAccessKey(const QKeyEvent& event) {
    // The access key works on the first screen, and not while a record named on the command line
    // is waiting to be used.
    if (m_currentScreenId != kScreenStartup || RecordOnCommandLine() != 0) return false;
    const records::WorkstationValues& access = records::ManagementSettings().m_workstation;
    // Qt gives a letter key the code of its capital, so a stored small letter is raised first: 'm'
    // is 109, and 109 - 32 = 77 is 'M'.
    const int letter =
        access.accChar >= 'a' && access.accChar <= 'z' ? access.accChar - 32 : access.accChar;
    if (event.key() != letter) return false;
    const Qt::KeyboardModifiers held = event.modifiers();
    // Each modifier must be held exactly as configured. With Ctrl alone set, Ctrl+Shift and the
    // letter does not match.
    if (held.testFlag(Qt::ShiftModifier) != (access.accShift != 0) ||
        held.testFlag(Qt::ControlModifier) != (access.accCtrl != 0) ||
        held.testFlag(Qt::AltModifier) != (access.accAlt != 0))
        return false;
    if (access.accShow == 1) {
        HideManagementAccess();
    } else {
        ShowManagementAccess();
    }
    return true;
}

void CDravimoxView::keyPressEvent(QKeyEvent* event) {
    // The access key is tested first, so the screen never sees it.
    if (HandleAccessKey(*event)) return;
    const std::optional<int> code = platform::ProgramKeyFromEvent(*event);
    if (!code || !m_currentScreen) {
        // Keys without a program code go to the base class, as they do while there is no screen,
        // and can travel on to the parent from there.
        platform::Window::keyPressEvent(event);
        return;
    }
    // The repeat value is 1 for a fresh press and 2 for one repeated by a held key.
    PassKeyToScreen(*code, event->isAutoRepeat() ? 2 : 1, 0);
}

void CDravimoxView::focusInEvent(QFocusEvent* event) {
    platform::Window::focusInEvent(event);
    if (!m_currentScreen) return;
    // On these three screens the focus moves on to the typing box. So when ToggleMainPanel gives
    // the focus to the view, the user can go on typing without a click.
    if (m_currentScreenId == kScreenSkillCheck || m_currentScreenId == kScreenFreeTyping ||
        m_currentScreenId == kScreenTypingTest) {
        if (QWidget* typingBox = m_currentScreen->FindItemById(kIdcTypingBox))
            typingBox->setFocus(Qt::OtherFocusReason);
    }
}

bool CDravimoxView::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) OnActivateView(true);
    if (event->type() == QEvent::WindowDeactivate) OnActivateView(false);
    // The event is passed on in both cases, so the base class still does its own work on
    // activation.
    return platform::Window::event(event);
}

// The keyboard panel stops drawing while the window is inactive and resumes when it is active
// again.
void CDravimoxView::OnActivateView(bool active) { SetKeyboardPanelActive(active); }

void CDravimoxView::HideManagementAccess() {
    if (AccessHandlers().hide) AccessHandlers().hide();
}

void CDravimoxView::ShowManagementAccess() {
    if (AccessHandlers().show) AccessHandlers().show();
}

// The module panel ---------------------------------------------------------------------------

void CDravimoxView::ToggleMainPanel() {
    // Turns "hidden" into "shown" and back; the button is the panel's counterpart and shows while
    // the panel is hidden. In any other state both are hidden and the state stays.
    switch (m_mainPanelState) {
        case kMainPanelHidden:
            // Drawing is suspended before the module panel appears and, in the other branch,
            // resumed as it goes.
            SetKeyboardPanelActive(false);
            m_toolbar.ShowModuleButton(false);
            m_modulePanel->show();
            m_modulePanel->raise();
            m_mainPanelState = kMainPanelShown;
            m_modulePanel->repaint();
            break;
        case kMainPanelShown:
            SetKeyboardPanelActive(true);
            m_modulePanel->hide();
            m_toolbar.ShowModuleButton(true);
            m_mainPanelState = kMainPanelHidden;
            break;
        default:
            m_toolbar.ShowModuleButton(false);
            m_modulePanel->hide();
            break;
    }
    setFocus(Qt::OtherFocusReason);
}

void CDravimoxView::SetKeyboardPanelActive(bool active) {
    CPanel* panel = m_currentScreen ? m_currentScreen->KeyboardPanel() : nullptr;
    if (!panel) return;
    if (!active) {
        m_keyboardPanelInactive = true;
        panel->SuspendDrawing(1);
    } else if (m_keyboardPanelInactive) {
        // Resumes just after a suspension made here, so repeated calls with true do not reach the
        // panel again.
        m_keyboardPanelInactive = false;
        panel->SuspendDrawing(0);
    }
}

void CDravimoxView::SetActivityCaption(const std::string& text) {
    m_toolbar.SetActivityCaption(text);
}

// Speech commands -----------------------------------------------------------------------------

void CDravimoxView::Speak(const std::string& text) {
    // Cuts off what is being said, so the new text replaces it.
    m_speaker->Stop();
    m_speaker->Speak(text);
}

void CDravimoxView::MarkRecordModified() {
    if (records::CDravimoxDoc* record = GetDocument()) record->SetModifiedFlag();
}

// With stopFirst false, a text already being spoken is not cut off here; OnToggleAutoSpeech uses
// this so that its announcement is heard. The focus goes back even when there is no screen.
void CDravimoxView::SpeakCurrentScreen(bool stopFirst) {
    if (m_currentScreen) {
        if (stopFirst) m_speaker->Stop();
        m_currentScreen->SpeakScreenNow();
    }
    ReturnFocusToMainWindow(this);
}

void CDravimoxView::OnSpeak() {
    if (m_currentScreen) m_currentScreen->ReadScreen();
    ReturnFocusToMainWindow(this);
}

void CDravimoxView::OnVoice() {
    records::CDravimoxDoc* record = GetDocument();
    // Makes the record's voice the current one before the choice is offered.
    if (record) SetVoiceName(record->m_voiceName);
    // Any result but 1 leaves the record and the saved voice as they were.
    if (m_speaker->ChooseVoice() != 1) return;
    if (record) record->m_voiceName = GetVoiceName();
    // A student's choice belongs to the record, which is marked for saving. In other roles the
    // choice replaces the start-up voice, which screens with kActSelectSavedVoice select again.
    if (UserRole() == kRoleStudent) {
        MarkRecordModified();
    } else {
        SavedVoiceMode() = GetVoiceModeId();
        SavedVoiceName() = GetVoiceName();
    }
}

void CDravimoxView::OnToggleAutoSpeech() {
    // A reference into the settings in force, so the assignments below change them directly. When
    // speech is off, neither branch applies and the mode stays off.
    int& mode = records::CurrentSettings().m_values.speech[0];
    if (mode == kSpeechModeOnRequest) {
        mode = kSpeechModeAutomatic;
        Speak("Automatic speech has been turned on. ");
        SpeakCurrentScreen(false);
    } else if (mode == kSpeechModeAutomatic) {
        mode = kSpeechModeOnRequest;
        Speak("Automatic speech has been turned off.");
        SpeechState& state = SharedSpeechState();
        // Starts the count afresh, so nothing counted in automatic mode carries over to the next
        // time it is turned on.
        state.utteranceCounter = 0;
        state.countedTexts.clear();
    }
    MarkRecordModified();
    m_toolbar.SetState(1);
}

void CDravimoxView::OnSpeakObject() {
    // With spelling on, the two texts are joined by a comma: "cat" and "c a t" give "cat, c a t".
    // Without a spelling text the word is spoken alone.
    std::string text = ObjectSpeakText();
    if (records::CurrentSettings().m_values.speechAlert[1] > 0 && !ObjectSpellText().empty())
        text += ", " + ObjectSpellText();
    Speak(text);
}

void CDravimoxView::OnSpellWord() { Speak(ObjectSpellText()); }

void CDravimoxView::OnSpellWords() {
    int& spell = records::CurrentSettings().m_values.speechAlert[1];
    // Any positive value counts as on and becomes 0; 0 or less becomes 1.
    spell = spell > 0 ? 0 : 1;
    MarkRecordModified();
}

void CDravimoxView::OnSkinTone() {
    CSkinToneDialog dialog(m_frame ? static_cast<QWidget*>(m_frame) : this);
    // The record is marked for saving when the dialog ends with OK, not when it is cancelled.
    if (dialog.DoModal() == platform::kIdOk) MarkRecordModified();
}

// Painting -------------------------------------------------------------------------------------

void CDravimoxView::paintEvent(QPaintEvent*) {
    // The image is turned into a pixmap at the first paint and kept, so later paints need no
    // conversion.
    if (m_desktopPixmap.isNull() && !m_desktop.isNull())
        m_desktopPixmap = QPixmap::fromImage(m_desktop);
    QPainter painter(this);
    // Without a desktop picture the view still gets a plain background.
    if (m_desktopPixmap.isNull()) {
        painter.fillRect(rect(), look::kDesktop);
        return;
    }
    painter.drawPixmap(0, 0, m_desktopPixmap);
}

void CDravimoxView::resizeEvent(QResizeEvent* event) {
    platform::Window::resizeEvent(event);
    // Start-up screens stay centred as the frame lays the view out.
    const ScreenSwitchEntry* entry = FindScreenSwitchEntry(m_currentScreenId);
    // Moves the screen by its corner and leaves its size alone. Screens with another placement
    // stay where they are, and before the first switch there is no screen to move.
    if (m_currentScreen && entry && entry->placement == Placement::kStartup)
        m_currentScreen->move(
            PlacementRect(Placement::kStartup, IsLargeScreen(), size()).topLeft());
}

}  // namespace shell
