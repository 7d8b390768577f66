// The main view's commands on the open student record (File > New, Open, Import, Practice
// Mode, Close, Save, Check Out; Edit > Name, Password, Challenge Level, Show Student
// Information) and the student's option and display commands (the resets, speech, sounds,
// display font, keyboard display, time bar, editing, automatic saving, the GoTo menu). Each
// option is a value of the settings in force; the change reaches the record by marking it
// modified, because the record keeps the settings in force when it is saved.
#include <array>

#include "platform/ui/modal.h"
#include "records/dravimox_doc.h"
#include "records/enrollment_rule.h"
#include "records/new_record_batch.h"
#include "records/record_prompts.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/student_record_dialogs.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/screens/tvc_screen.h"
#include "shell/speech/speaker.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace shell {

namespace {

// Holds the one installed set of dialogs for the handlers below. It is a plain pointer that
// nothing here deletes, and it starts as null, so each handler that needs a dialog tests it first
// and does nothing without one.
StudentRecordDialogs*& InstalledDialogs() {
    static StudentRecordDialogs* dialogs = nullptr;
    return dialogs;
}

constexpr const char* kSaveTag = "student save";

// The screens whose name button edits a manager's or a class's name, not a student's.
constexpr int kManagementNameScreens[] = {5111, 5113, 5114, 5116};

// Looks the settings up again at each call, so the handlers and the option table below work on the
// settings in force when a command runs, not on those of the time of binding. The reference is
// writable: assigning through it changes the setting itself.
records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

// The user-access options of FILEIO: check out, import, reset lessons, reset forum, reset
// skill checks.
constexpr int kAccessCheckOut = 0;
constexpr int kAccessImport = 1;
constexpr int kAccessResetLessons = 3;
constexpr int kAccessResetForum = 4;
constexpr int kAccessResetSkillChecks = 5;

// Any value other than 0 grants the access. The argument indexes fileIo directly without a range
// check, so pass only the kAccess constants above.
bool Allowed(int access) { return Values().fileIo[static_cast<size_t>(access)] != 0; }

// The enrolment rule of the student choice: new records only there, and only when enrolment
// lets students make their own.
bool NewRecordsAllowedOn(int screenId) {
    // All three conditions must hold. The enrolment rule is asked last, so it is consulted only on
    // the student choice screen and when no record was named on the command line.
    return screenId == kScreenStartupStudent && RecordOnCommandLine() == 0 &&
           records::StudentsMayCreateRecords(records::ManagementSettings().m_workstation,
                                             records::CurrentClass().m_enrollment);
}

// What a reset asks, and what it clears.
struct Reset {
    int command;
    // Index into fileIo; it decides whether the menu entry is enabled, not whether the question is
    // asked.
    int access;
    int question;
    // A member function of the record, called on the open document once the user has agreed. A
    // further reset of this kind therefore needs only another row in kResets.
    void (records::CDravimoxDoc::*clear)();
};
constexpr Reset kResets[] = {
    {kCmdResetLessons, kAccessResetLessons, kIdsResetLessonsQuestion,
     &records::CDravimoxDoc::ClearLessonProgress},
    {kCmdResetSkillChecks, kAccessResetSkillChecks, kIdsResetSkillChecksQuestion,
     &records::CDravimoxDoc::ClearSkillCheckResults},
    {kCmdResetForum, kAccessResetForum, kIdsResetForumQuestion,
     &records::CDravimoxDoc::ClearTypingTestResults},
};

// An on/off option of the settings in force with the value that allows the student to
// change it.
struct Option {
    int command;
    // A function and not a stored address, because the settings are looked up at the time of use.
    // The lambdas in the table capture nothing, so they convert to plain function pointers and the
    // table can be constexpr.
    int* (*value)();
    // Several options may share one permission: the four sound options all ask sound[4], and the
    // four keyboard display options all ask kbdDisplay[2].
    int* (*allow)();
};
// clang-format off
constexpr Option kOptions[] = {
    {kCmdKeyClick, [] { return &Values().sound[0]; }, [] { return &Values().sound[4]; }},
    {kCmdBellSound, [] { return &Values().sound[1]; }, [] { return &Values().sound[4]; }},
    {kCmdButtonClicks, [] { return &Values().sound[3]; }, [] { return &Values().sound[4]; }},
    {kCmdMusicalSounds, [] { return &Values().sound2[0]; }, [] { return &Values().sound[4]; }},
    {kCmdColourCodes, [] { return &Values().kbdDisplay[1]; }, [] { return &Values().kbdDisplay[2]; }},
    {kCmdKeyLabels, [] { return &Values().kbdDisplay[0]; }, [] { return &Values().kbdDisplay[2]; }},
    {kCmdKeyFrames, [] { return &Values().kbdDisplay[3]; }, [] { return &Values().kbdDisplay[2]; }},
    {kCmdShowHands, [] { return &Values().kbdDisplay[4]; }, [] { return &Values().kbdDisplay[2]; }},
    {kCmdShowTimeBar, [] { return &Values().timeBar[0]; }, [] { return &Values().timeBar[1]; }},
    {kCmdAllowEditing, [] { return &Values().editing[0]; }, [] { return &Values().editing[1]; }},
    {kCmdAutomaticSaving, [] { return &Values().autoSave[0]; }, [] { return &Values().autoSave[1]; }},
};
// clang-format on

constexpr int kScreenPostureVr = 5123;
constexpr int kScreenPosturePuzzle = 5124;

// The GoTo menu: command and screen.
constexpr std::array<std::pair<int, int>, 11> kGoTo{{
    {kCmdGoToMainScreen, kScreenMainMenu},
    {kCmdGoToPosture, kScreenPostureStart},
    {kCmdGoToPostureVr, kScreenPostureVr},
    {kCmdGoToPosturePuzzle, kScreenPosturePuzzle},
    {kCmdGoToFingers, kScreenFingerPositions},
    {kCmdGoToFingerNames, kScreenFingersPositions},
    {kCmdGoToLessons, kScreenLessonMenu},
    {kCmdGoToMainScreenToo, kScreenMainMenu},
    {kCmdGoToSkillCheck, kScreenSkillMenu},
    {kCmdGoToMainScreenAlso, kScreenMainMenu},
    {kCmdGoToTypingForum, kScreenForumMenu},
}};

// These are the values kept in screenFonts[0]. The menu's check mark compares that value with the
// command's distance from kCmdStandardFont, so kCmdLargeFont has to be exactly one above
// kCmdStandardFont for kFontLarge to show as chosen.
constexpr int kFontStandard = 0;
constexpr int kFontLarge = 1;

}  // namespace

// Replaces whatever was installed before. The caller keeps ownership and must install null, or
// another set, before the dialogs are destroyed.
void InstallStudentRecordDialogs(StudentRecordDialogs* dialogs) { InstalledDialogs() = dialogs; }

StudentRecordDialogs* CurrentStudentRecordDialogs() { return InstalledDialogs(); }

// Binding ------------------------------------------------------------------------------------

void CDravimoxView::BindRecordCommands() {
    // Wraps a handler without parameters as a command handler and drops the command, since each of
    // these handlers serves a single id. The resets, speech modes and fonts, which share a
    // handler, are bound separately because they need the id.
    const auto bind = [this](int id, void (CDravimoxView::*handler)()) {
        BindCommand(id, [this, handler](const platform::Command&) { (this->*handler)(); });
    };
    bind(kCmdFileNew, &CDravimoxView::OnFileNew);
    bind(kCmdFileOpen, &CDravimoxView::OnFileOpen);
    bind(kCmdImportOldRecord, &CDravimoxView::OnImportOldRecord);
    bind(kCmdPracticeMode, &CDravimoxView::OnPracticeMode);
    bind(kCmdFileClose, &CDravimoxView::OnFileClose);
    bind(kCmdFileSave, &CDravimoxView::OnFileSave);
    bind(kCmdFileSaveAs, &CDravimoxView::OnFileSaveAs);
    bind(kCmdCheckOutRecord, &CDravimoxView::OnCheckOutRecord);
    bind(kCmdStudentInfo, &CDravimoxView::OnShowStudentInfo);
    bind(kCmdEditPassword, &CDravimoxView::OnEditPassword);
    bind(kCmdEditName, &CDravimoxView::OnEditName);
    bind(kCmdChallengeLevel, &CDravimoxView::OnEditChallengeLevel);

    // The update handlers from here on hold the conditions under which a command is offered. Most
    // of the handlers do not test them again, so code that calls a handler directly has to check
    // them itself.
    BindUpdate(kCmdFileNew, [this](platform::CommandState& state) {
        state.Enable(NewRecordsAllowedOn(m_currentScreenId));
    });
    BindUpdate(kCmdImportOldRecord, [this](platform::CommandState& state) {
        state.Enable(NewRecordsAllowedOn(m_currentScreenId) && Allowed(kAccessImport));
    });
    BindUpdate(kCmdFileOpen, [this](platform::CommandState& state) {
        // The range test relies on the start-up screens having consecutive ids, from
        // kScreenStartup up to and including kScreenStartupStudent. A screen numbered between them
        // would also offer File > Open.
        state.Enable(m_currentScreenId >= kScreenStartup &&
                     m_currentScreenId <= kScreenStartupStudent && Allowed(kAccessCheckOut));
    });
    BindUpdate(kCmdPracticeMode,
               [](platform::CommandState& state) { state.Enable(RecordOnCommandLine() == 0); });
    // Shared by Save and Save As so that the two are always enabled together. Someone who is not a
    // student can save only while a batch of new records is in progress, and nobody can save in
    // practice mode.
    const auto saving = [](platform::CommandState& state) {
        state.Enable((UserRole() == kRoleStudent || records::NewRecordBatch() != 0) &&
                     !records::IsPracticeMode());
    };
    BindUpdate(kCmdFileSave, saving);
    BindUpdate(kCmdFileSaveAs, saving);
    BindUpdate(kCmdCheckOutRecord, [this](platform::CommandState& state) {
        const records::CDravimoxDoc* doc = GetDocument();
        // Check out is still offered when m_checkedOut is 1, while the password and name entries
        // below require exactly 0. A record with the value 1 can thus be checked out, but neither
        // its password nor its name can be edited from the menu.
        state.Enable(doc && doc->m_checkedOut < 2 && !records::IsPracticeMode() &&
                     Allowed(kAccessCheckOut));
    });
    BindUpdate(kCmdEditPassword, [this](platform::CommandState& state) {
        const records::CDravimoxDoc* doc = GetDocument();
        // The password needs the general password option as well as a record that is not locked
        // against it. The name, below, has no practice mode condition and can be edited there too.
        state.Enable(doc && Values().passwords[0] > 0 && doc->m_checkedOut == 0 &&
                     !records::IsPracticeMode() && !doc->m_passwordLock);
    });
    BindUpdate(kCmdEditName, [this](platform::CommandState& state) {
        const records::CDravimoxDoc* doc = GetDocument();
        state.Enable(doc && doc->m_checkedOut == 0 && !doc->m_nameLock);
    });
    BindUpdate(kCmdChallengeLevel, [this](platform::CommandState& state) {
        const records::CDravimoxDoc* doc = GetDocument();
        state.Enable(doc && !doc->m_levelLock);
    });
}

void CDravimoxView::BindOptionCommands() {
    for (const Reset& reset : kResets) {
        // The three resets share one handler, which finds its row again from the command id.
        BindCommand(reset.command,
                    [this](const platform::Command& command) { OnResetRecord(command.id); });
        BindUpdate(reset.command, [access = reset.access](platform::CommandState& state) {
            state.Enable(Allowed(access));
        });
    }
    // Evaluated at each menu update and not once at binding, so the entries follow a change of the
    // permission or of the speech engine's availability.
    const auto speechAllowed = [] { return Values().speech[1] > 0 && IsSpeechAvailable(); };
    for (const int command : {kCmdSpeechOff, kCmdSpeechManual, kCmdSpeechAuto}) {
        BindCommand(command, [this](const platform::Command& c) { OnSpeechMode(c.id); });
        BindUpdate(command, [command, speechAllowed](platform::CommandState& state) {
            // The mode is compared with the command's distance from kCmdSpeechOff, so the three
            // ids must stand in the same order and spacing as the modes. For example, mode 0
            // checks the Off entry, whose distance from itself is 0.
            state.SetCheck(GetSpeechMode() == command - kCmdSpeechOff);
            state.Enable(speechAllowed());
        });
    }
    for (const int command : {kCmdStandardFont, kCmdLargeFont}) {
        BindCommand(command, [this](const platform::Command& c) { OnDisplayFont(c.id); });
        BindUpdate(command, [command](platform::CommandState& state) {
            // On a 640 x 480 display there is no room for the large font.
            if (!IsLargeScreen()) {
                // The standard font shows as chosen here whatever is stored. The stored choice is
                // not touched, so a student who chose the large font finds it chosen again on a
                // larger display.
                state.SetCheck(command == kCmdStandardFont);
                state.Enable(false);
                return;
            }
            state.SetCheck(Values().screenFonts[0] == command - kCmdStandardFont);
            state.Enable(Values().screenFonts[1] > 0);
        });
    }
    for (const Option& option : kOptions) {
        // The row is copied into the handler, which runs long after this loop has ended.
        BindCommand(option.command, [this, option](const platform::Command&) {
            int& value = *option.value();
            // Turns every value other than 0 into 0, and 0 into 1. A stored 2 therefore becomes 0
            // at the first use and 1 at the second, never 2 again.
            value = value != 0 ? 0 : 1;
            if (option.command == kCmdAutomaticSaving) {
                // The management copy learns that a student changed it.
                records::CurrentSettings().SetModified();
            } else {
                MarkRecordModified();
            }
        });
        BindUpdate(option.command, [option](platform::CommandState& state) {
            state.SetCheck(*option.value() != 0);
            state.Enable(*option.allow() != 0);
        });
    }
    // Three of the commands lead to the main menu, so a screen does not identify its command. The
    // screen is captured with an initialiser because a structured binding cannot be captured
    // directly before C++20.
    for (const auto& [command, screen] : kGoTo) {
        BindCommand(command,
                    [this, screen = screen](const platform::Command&) { CreateScreen(screen); });
        BindUpdate(command,
                   [](platform::CommandState& state) { state.Enable(UserRole() == kRoleStudent); });
    }
}

// The record -----------------------------------------------------------------------------------

void CDravimoxView::ShowMainMenuWithRecord() {
    // The common ending of New, Import and Open once a record is in place. The name is stored in
    // the application before the screen is created, so whatever the new screen reads from there
    // already belongs to this record.
    const records::CDravimoxDoc* doc = GetDocument();
    if (TheApp() && doc) TheApp()->m_studentName = doc->m_firstName + " " + doc->m_lastName;
    CreateScreen(kScreenMainMenu);
}

void CDravimoxView::OnFileNew() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    if (!doc || !dialogs) return;
    // The record is emptied before the wizard runs, so the wizard does not start from the former
    // student's data. Cancelling it does not bring the former contents back.
    doc->DeleteContents();
    if (dialogs->RunNewRecordWizard(*doc)) {
        ShowMainMenuWithRecord();
        return;
    }
    // A practice run that was not begun leaves nothing in practice mode: a record opened
    // afterwards is kept as usual.
    records::SetPracticeMode(false);
}

void CDravimoxView::OnPracticeMode() {
    if (ShowMessage(kIdsPracticeModeNotice, kMessageOkCancel) != platform::kIdOk) return;
    // Practice mode is set before the wizard starts, so the whole run takes place in it. If the
    // wizard is cancelled, OnFileNew turns the mode off again.
    records::SetPracticeMode(true);
    OnFileNew();
}

void CDravimoxView::OnImportOldRecord() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    // The dialog opens only when both the record and the dialogs exist. If it reports false, the
    // current screen stays and the application's student name is unchanged.
    if (doc && dialogs && dialogs->ImportOldRecord(*doc)) ShowMainMenuWithRecord();
}

void CDravimoxView::OnFileOpen() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    if (doc && dialogs && dialogs->OpenRecordFile(*doc)) ShowMainMenuWithRecord();
}

void CDravimoxView::OnFileClose() {
    records::CDravimoxDoc* doc = GetDocument();
    if (!doc) return;
    // A practice record is left without asking SaveModified, so nothing is written. In both
    // branches that leave the record, the modified flag is cleared after CreateScreen, which also
    // wipes a mark set while the screens change.
    if (records::IsPracticeMode()) {
        CreateScreen(kScreenStartup);
        doc->SetModifiedFlag(false);
    } else if (doc->SaveModified()) {
        CreateScreen(kScreenStartup);
        doc->SetModifiedFlag(false);
    } else {
        // The save failed and the student went back to the record.
        setFocus(Qt::OtherFocusReason);
        // Returning here keeps the contents and the path, so the student can try again with
        // nothing lost. Check out ends in this method too and stops at the same point.
        return;
    }
    // The next student at this computer starts from an empty record.
    doc->DeleteContents();
    // OnFileSave takes an empty path to mean a record that has no file yet. Without this line, the
    // next student's first save would go to the previous student's file.
    doc->SetPathName({});
}

void CDravimoxView::OnFileSave() {
    records::CDravimoxDoc* doc = GetDocument();
    if (!doc) return;
    // A record that was never saved has no path, so the first save has to ask for one.
    if (doc->GetPathName().empty()) {
        OnFileSaveAs();
        return;
    }
    if (doc->OnSaveDocument(doc->GetPathName())) return;
    // A full disk has its own report, because the user can do something about it; every other
    // cause gets the general message that the record was not updated. A successful save says
    // nothing.
    if (doc->GetLastFileError() == records::kCauseDiskFull) {
        ReportWriteError(0, kSaveTag, kMessageOk, kMessageOk);
    } else {
        ShowMessage(kIdsRecordNotUpdated, kMessageOk);
    }
}

void CDravimoxView::OnFileSaveAs() {
    records::CDravimoxDoc* doc = GetDocument();
    std::string path;
    // A false result from the prompt ends the command without a message, and path is not used.
    if (!doc || !records::CurrentRecordPrompts().ChooseSavePath(&path)) return;
    if (doc->OnSaveDocument(path)) {
        // The path is adopted only after the write has succeeded. If the write fails, the record
        // keeps its former path, and the next plain Save still goes there.
        doc->SetPathName(path);
        return;
    }
    if (doc->GetLastFileError() == records::kCauseDiskFull) {
        ReportWriteError(0, kSaveTag, kMessageOk, kMessageOk);
    } else {
        ShowMessage(kIdsRecordNotUpdated, kMessageOk);
    }
}

void CDravimoxView::OnCheckOutRecord() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    // A checked-out record is closed at once through the normal way, so unsaved changes are saved
    // first and a failed save keeps the record open.
    if (doc && dialogs && dialogs->CheckOutRecord(*doc)) OnFileClose();
}

void CDravimoxView::OnShowStudentInfo() {
    for (const int screen : kManagementNameScreens) {
        // The management screens give this command its manager and class name dialogs.
        if (m_currentScreenId == screen) return;
    }
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    if (doc && dialogs) dialogs->ShowStudentInformation(*doc);
    setFocus(Qt::OtherFocusReason);
}

void CDravimoxView::OnEditPassword() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    if (doc && dialogs) dialogs->ChangePassword(*doc);
}

void CDravimoxView::OnEditName() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    // A false result means there is no new name to show, so the caption and the stored name stay
    // as they are.
    if (!doc || !dialogs || !dialogs->EditName(*doc)) return;
    const std::string name = doc->m_firstName + " " + doc->m_lastName;
    if (TheApp()) TheApp()->m_studentName = name;
    // The name is shown from copies, not read from the record each time. Both the application's
    // copy and the toolbar caption have to be refreshed here, because no new screen is created
    // after an edit.
    m_toolbar.SetStudentCaption(name);
}

void CDravimoxView::OnEditChallengeLevel() {
    records::CDravimoxDoc* doc = GetDocument();
    StudentRecordDialogs* dialogs = CurrentStudentRecordDialogs();
    if (doc && dialogs) dialogs->EditChallengeLevel(*doc);
}

// Options -------------------------------------------------------------------------------------

void CDravimoxView::OnResetRecord(int command) {
    // The entries stay enabled on other screens, and the refusal is explained here instead. It
    // comes before the question, so the user is not asked about something that will not happen.
    if (m_currentScreenId != kScreenMainMenu) {
        ShowMessage(kIdsResetOnlyOnMainScreen, kMessageOk);
        return;
    }
    records::CDravimoxDoc* doc = GetDocument();
    for (const Reset& reset : kResets) {
        // Without a document every row is skipped and the command ends silently.
        if (reset.command != command || !doc) continue;
        if (ShowMessage(reset.question, kMessageYesNo) != platform::kIdYes) return;
        (doc->*reset.clear)();
        // Marks the record so that the cleared results are kept at the next save; nothing is
        // written here.
        doc->SetModifiedFlag();
        return;
    }
}

void CDravimoxView::OnSpeechMode(int command) {
    // A reference into the settings, so each assignment below changes the mode in force. The old
    // mode is noted in automatic first, because the cases overwrite it.
    int& mode = Values().speech[0];
    const bool automatic = mode == kSpeechModeAutomatic;
    switch (command) {
        case kCmdSpeechOff:
            // The toggle leaves automatic speech and turns to manual, so the mode is set to off
            // afterwards. In the other order, the toggle would start from off and could undo the
            // choice.
            if (automatic) OnToggleAutoSpeech();
            mode = kSpeechModeOff;
            MarkRecordModified();
            break;
        case kCmdSpeechManual:
            if (automatic) {
                OnToggleAutoSpeech();  // turns to manual and says so
                return;
            }
            mode = kSpeechModeOnRequest;
            MarkRecordModified();
            break;
        case kCmdSpeechAuto:
            // Starting from on request makes the toggle end in automatic from any mode. Were the
            // mode already automatic, a bare toggle would switch it to manual instead.
            mode = kSpeechModeOnRequest;
            OnToggleAutoSpeech();
            break;
        default:
            return;
    }
    m_toolbar.SetState(1);
}

void CDravimoxView::OnDisplayFont(int command) {
    const int choice = command == kCmdLargeFont ? kFontLarge : kFontStandard;
    // Choosing the font already in use changes nothing, so the record is not marked modified and
    // the screen is not drawn again.
    if (choice == Values().screenFonts[0]) return;
    CDravimoxApp* app = TheApp();
    Values().screenFonts[0] = choice;
    if (app) {
        // The application holds option settings of its own, so the choice is written there as well
        // as to the settings in force, and the font role is set to match.
        app->m_optionSettings.m_values.screenFonts[0] = choice;
        app->m_optionSettings.SetScreenFontRole(choice == kFontLarge
                                                    ? records::FontRole::kLargeScreen
                                                    : records::FontRole::kStandardScreen);
    }
    // The redraw comes after the font role has been changed, so the screen is painted with the new
    // font.
    if (m_currentScreen) m_currentScreen->InvalidateTree();
    MarkRecordModified();
}

}  // namespace shell
