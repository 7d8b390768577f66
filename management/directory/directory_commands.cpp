/*
 * Carries out the commands on management directories and switches the program from one directory
 * to another. Create and Choose loop over a folder browser, a refusal check and a confirmed
 * dialog; only after that do CreateAt and ChangeTo write anything. Both bring the contents over
 * first and change the shared ManagementSettings() and ManagementBasePath() afterwards, with a
 * ManagementSnapshot to undo that change in memory when a save fails.
 * ConfiguredManagementDirectory() is worked out from the home value in those settings, so the
 * source of a merge has to be asked for before SetHome runs.
 */
#include "management/directory/directory_commands.h"

#include <utility>

#include "management/directory/directory_dialogs.h"
#include "management/directory/directory_files.h"
#include "management/directory/index_updates.h"
#include "management/directory/merge_directory.h"
#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "platform/ui/modal.h"
#include "platform/ui/standard_dialogs.h"
#include "records/config_doc.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/records_ui.h"
#include "resources/ids/controls.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using records::CMConfigDoc;

// The slash is part of the name, nine characters in all: a base ending in "/" plus this text is a
// complete directory path, and cutting nine characters off such a path gives the base back.
constexpr std::string_view kManagementFolder = "DMOXMGMT/";

DirectoryHooks& Hooks() {
    // Built at the first call, with every function in it empty. Calling an empty std::function
    // throws, so the callers here test a hook before using it.
    static DirectoryHooks hooks;
    return hooks;
}

// Plain message boxes with the program's name as caption.
int Show(const std::string& text, MessageButtons buttons = MessageButtons::kOk,
         MessageIcon icon = MessageIcon::kNone, int defaultButton = 1) {
    return platform::ShowMessageBox(text, buttons, icon, defaultButton, {},
                                    shell::DialogOwnerWindow());
}
int Show(int stringId, MessageButtons buttons = MessageButtons::kOk,
         MessageIcon icon = MessageIcon::kNone, int defaultButton = 1) {
    return Show(shell::LoadPlainString(stringId), buttons, icon, defaultButton);
}

// "Choosing or creating a new management directory will dismiss the existing directory", No
// first.
bool ConfirmDismissal() {
    // Button 2 is No, so a hasty Enter keeps the existing directory. Any answer other than Yes
    // counts as a refusal.
    return Show(kIdsDismissDirectoryQuestion, MessageButtons::kYesNo, MessageIcon::kQuestion, 2) ==
           platform::kIdYes;
}

std::string WithSlash(std::string folder) {
    // An empty path stays empty; adding the slash would turn "nothing" into the root folder.
    // Calling this twice does no harm.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool SamePath(const std::string& a, const std::string& b) {
    // Compares text only, after evening out slash and case: "/net/School" and "/net/school/" are
    // the same path, while two different routes to one folder are not.
    return platform::EqualsIgnoreCase(WithSlash(a), WithSlash(b));
}

// The management folder in a base, in the letter case it is found in.
std::string ManagementFolderIn(const std::string& base) {
    // The lookup gets the name without its slash, the first eight of the nine characters, and the
    // slash is put back on whatever spelling was found.
    return WithSlash(platform::ResolveCaseInsensitive(
        base + std::string(kManagementFolder.substr(0, kManagementFolder.size() - 1))));
}

// A save or creation that failed: the disk-full report naming the file, else the file error.
void ReportSaveFailure(const std::string& path, int result) {
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, path, shell::kMessageOk, shell::kMessageOk);
    } else {
        shell::ReportFileError(path, result);
    }
}

// Saves one part of the management data; a failure is reported. True on success.
bool Saved(const std::string& path, int result) {
    // Takes a finished result, so saves can be chained with &&: the chain stops at the first
    // failure and only that one is reported.
    if (result != 0) ReportSaveFailure(path, result);
    return result == 0;
}

void ShowManagerName() {
    // The name is read at the moment of the call, so this has to follow the replacement of the
    // workstation values.
    if (Hooks().showManagerName) {
        Hooks().showManagerName(records::ManagementSettings().m_workstation.manager);
    }
}

// The processing notice of a copy or merge, its lines following the stages.
class MergeNotice final : public MergeObserver {
  public:
    // The notice is created with the observer and lasts as long as it does, so the observer's
    // scope decides how long the user sees it.
    MergeNotice() : m_notice(shell::DialogOwnerWindow()) { m_notice.Create(); }

    void OnStage(MergeStage stage, const std::string& detail) override {
        struct StageText {
            MergeStage stage;
            int stringId;
        };
        static constexpr StageText kTexts[] = {
            {MergeStage::kManagementFiles, kIdsUpdatingManagementFiles},
            {MergeStage::kSkillChecks, kIdsUpdatingSkillChecks},
            {MergeStage::kTypingTests, kIdsUpdatingTypingTests},
            {MergeStage::kStudents, kIdsUpdatingClasses},
        };
        // This stage also shows the detail it is given, so it sets both texts and stays out of the
        // table below, whose stages change the status line alone.
        if (stage == MergeStage::kClass) {
            m_notice.SetTexts(shell::LoadPlainString(kIdsUpdatingClasses), detail);
            return;
        }
        // A stage that is not in the table leaves the text of the previous one standing.
        for (const StageText& text : kTexts) {
            if (text.stage == stage) m_notice.SetStatus(shell::LoadPlainString(text.stringId));
        }
    }

  private:
    shell::CProcessingDialog m_notice;
};

// MergeManagementDirectory with its processing notice; a merge that added passages then
// brings the destination's indexes up to date.
MergeOutcome Merge(const std::string& source, const std::string& destination, bool settingsFiles,
                   int mode, bool waitCursor) {
    records::RecordsUi& ui = records::CurrentRecordsUi();
    if (waitCursor) ui.SetWaitCursor(true);
    MergeOutcome outcome;
    {
        // The inner block ends the notice before the index update below can open dialogs of its
        // own.
        MergeNotice notice;
        outcome = MergeManagementDirectory(source, destination, settingsFiles, mode, &notice);
    }
    if (waitCursor) ui.SetWaitCursor(false);
    const bool added = outcome.addedSkillChecks > 0 || outcome.addedTypingTests > 0;
    // Only a successful combining merge gets here: the other modes leave the indexes alone even
    // when the outcome counts added passages.
    if (mode == kMergeCombine && outcome.result == 0 && added) {
        UpdateClassIndexes(shell::DialogOwnerWindow(), destination, outcome.addedSkillChecks,
                           outcome.addedTypingTests);
    }
    return outcome;
}

// The management data's values that Choose replaces, kept to be put back when the switch
// fails.
class ManagementSnapshot {
  public:
    // General settings are kept through CopyFrom, the manager and workstation values member by
    // member. Whatever else a switch comes to replace must be added both here and in Restore.
    ManagementSnapshot()
        : m_base(shell::ManagementBasePath()),
          m_manager(records::ManagementSettings().m_manager),
          m_workstation(records::ManagementSettings().m_workstation),
          m_workstationUnknown(records::ManagementSettings().m_workstationUnknownLines) {
        m_settings.CopyFrom(records::ManagementSettings());
    }
    // Puts back the values in memory only; files already written by the failed switch are not
    // touched.
    void Restore() const {
        CMConfigDoc& data = records::ManagementSettings();
        shell::ManagementBasePath() = m_base;
        data.m_manager = m_manager;
        data.m_workstation = m_workstation;
        data.m_workstationUnknownLines = m_workstationUnknown;
        data.CopyFrom(m_settings);
    }

  private:
    std::string m_base;
    records::ManagerValues m_manager;
    records::WorkstationValues m_workstation;
    std::string m_workstationUnknown;
    records::CConfigDoc m_settings;
};

// NEWMOM and HOME for a management directory in base taken into use: none for the local one.
void SetHome(const std::string& base, const std::string& directory) {
    records::ManagerValues& manager = records::ManagementSettings().m_manager;
    // For base "/net/school/" and directory "/net/school/DMOXMGMT/" this gives newMom 1 and home
    // "/net/school/", from which ConfiguredManagementDirectory builds the same directory again.
    // For the local directory home is empty, which stands for no remote one. Nothing is saved
    // here.
    const bool local = SamePath(directory, LocalManagementDirectory());
    manager.newMom = local ? 0 : 1;
    manager.home = local ? std::string() : base;
}

// The file goes to the local directory even while a remote one is in use, because its home value
// is what leads to the remote one. The callers assign m_manager directly, so the modified mark is
// set here before saving.
int SaveManagerFile() {
    CMConfigDoc& data = records::ManagementSettings();
    data.SetManagerModified();
    return data.SaveManagerFile(
        platform::JoinPath(LocalManagementDirectory(), records::kManagerFileName));
}

// Create ------------------------------------------------------------------------------------

// The new directory's setup files: the manager and the access key of the management data,
// its general settings, every other workstation value as a fresh installation has it.
bool WriteNewSetupFiles(const std::string& directory) {
    const CMConfigDoc& current = records::ManagementSettings();
    // Starts from the defaults of a new document, so a workstation value missing from the list
    // below does not follow the manager into the new directory.
    CMConfigDoc fresh;
    records::WorkstationValues& values = fresh.m_workstation;
    const records::WorkstationValues& from = current.m_workstation;
    values.manager = from.manager;
    values.datName = from.datName;
    values.pText = from.pText;
    values.pFlag = from.pFlag;
    values.pInit = from.pInit;
    values.accShow = from.accShow;
    values.accChar = from.accChar;
    values.accFlag = from.accFlag;
    values.accShift = from.accShift;
    values.accCtrl = from.accCtrl;
    values.accAlt = from.accAlt;
    fresh.CopyFrom(current);
    fresh.SetWorkstationModified();
    fresh.SetModified();
    const std::string workstation = platform::JoinPath(directory, records::kWorkstationFileName);
    // The two saves take different arguments: the workstation file its full path, the settings
    // file only the folder. If the first fails, the second is not tried.
    return Saved(workstation, fresh.SaveWorkstationFile(workstation)) &&
           Saved(platform::JoinPath(directory, records::kSettingsFileName),
                 fresh.SaveSettingsFile(directory));
}

// The order matters: the folder, its setup files, the merged contents, and only then the switch.
// Any failure before SetHome returns with the shared settings still naming the old directory.
void CreateAt(const std::string& base, const std::string& directory, bool copy) {
    platform::FileError error;
    if (!platform::CreateDirectory(directory, &error)) {
        // The report names the folder without its slash. A failure that brings no system code is
        // passed on as -1, since 0 means success to the code here.
        ReportSaveFailure(directory.substr(0, directory.size() - 1),
                          error.sysCode != 0 ? error.sysCode : -1);
        return;
    }
    if (!WriteNewSetupFiles(directory)) return;
    // The source is still the old directory, as home has not been changed yet. Even without the
    // copy choice the libraries are brought over.
    const MergeOutcome outcome = Merge(ConfiguredManagementDirectory(), directory, false,
                                       copy ? kMergeCopyAll : kMergeLibrariesOnly, true);
    if (outcome.result != 0) {
        Show(kIdsCreateFailed);
        return;
    }
    const ManagementSnapshot before;
    SetHome(base, directory);
    const std::string managerFile =
        platform::JoinPath(LocalManagementDirectory(), records::kManagerFileName);
    if (!Saved(managerFile, SaveManagerFile())) {
        before.Restore();
        return;
    }
    // Replaced only after the manager file was saved, so the failure path above never sees a
    // half-made switch of the base path.
    shell::ManagementBasePath() = records::ManagementSettings().m_manager.home;
    ShowManagerName();
    Show(kIdsCreated);
}

// The refusal of a folder for a new management directory, or 0.
int RefusalOfNewDirectory(const std::string& base, const std::string& directory) {
    // Tested from the most specific case to the broadest, as a base holding the current directory
    // would also match the next test and get the less fitting message.
    if (SamePath(directory, ConfiguredManagementDirectory())) return kIdsIsCurrentDirectory;
    if (platform::DirectoryExists(ManagementFolderIn(base))) return kIdsHoldsDirectory;
    // Looks for the name anywhere in the path: "/data/dmoxmgmt/old/" is refused, and so is
    // "/data/dmoxmgmt2/". This keeps one management directory from being created within another.
    if (platform::ToUpperAscii(base).find("DMOXMGMT") != std::string::npos) {
        return kIdsInsideDirectory;
    }
    return 0;
}

// Choose ------------------------------------------------------------------------------------

// What Choose read from the chosen directory: its setup files when it has DRAVIMOX.DXP.
struct ChosenDirectory {
    // Ends in the management folder's name and a slash, as RefusalOfChosenDirectory has checked;
    // TakeIntoUse relies on it to cut out the base.
    std::string path;
    bool hasWorkstationFile = false;
    CMConfigDoc data;
};

// Reads the chosen directory's setup files into chosen.data without writing anything there.
// False, after reporting it, when a file that is there cannot be read.
bool ReadChosen(ChosenDirectory& chosen) {
    const std::string workstation = PathIn(chosen.path, records::kWorkstationFileName);
    chosen.hasWorkstationFile = platform::FileExists(workstation);
    // A directory without this file is no error: data keeps its defaults, no password is asked,
    // and TakeIntoUse later writes the current values into it.
    if (!chosen.hasWorkstationFile) return true;
    if (const int result = chosen.data.LoadWorkstationFile(workstation); result != 0) {
        shell::ReportFileError(workstation, result);
        return false;
    }
    const std::string manager = PathIn(chosen.path, records::kManagerFileName);
    if (platform::FileExists(manager)) chosen.data.LoadManagerFile(manager);
    const std::string settings = PathIn(chosen.path, records::kSettingsFileName);
    if (platform::FileExists(settings)) {
        if (const int result = chosen.data.Load(settings); result != 0) {
            shell::ReportFileError(settings, result);
            return false;
        }
    }
    return true;
}

// The chosen directory's manager password, when it has one: false after Cancel.
bool PasswordGiven(const ChosenDirectory& chosen) {
    const records::WorkstationValues& values = chosen.data.m_workstation;
    if (!chosen.hasWorkstationFile || values.pFlag != 0) return true;
    for (;;) {
        // Without a hook nobody can be asked, and that counts as Cancel. A wrong password leads to
        // another try, without a limit, until the right one or Cancel.
        const std::optional<std::string> typed =
            Hooks().askManagerPassword ? Hooks().askManagerPassword(values.manager) : std::nullopt;
        if (!typed) return false;
        if (chosen.data.VerifyManagerPassword(*typed)) return true;
        Show(kIdsWrongPassword);
    }
}

// Takes the chosen directory into use and writes its setup files, the local MANAGER.DXC last:
// a failure is reported and puts the previous directory and values back.
bool TakeIntoUse(const ChosenDirectory& chosen) {
    // Has to come before the first assignment below, or Restore would put back values of the new
    // directory.
    const ManagementSnapshot before;
    CMConfigDoc& data = records::ManagementSettings();
    // "/net/school/DMOXMGMT/" has 21 characters; without the last nine it is "/net/school/".
    const std::string base = chosen.path.substr(0, chosen.path.size() - kManagementFolder.size());
    if (chosen.hasWorkstationFile) {
        data.m_workstation = chosen.data.m_workstation;
        data.m_workstationUnknownLines = chosen.data.m_workstationUnknownLines;
        data.CopyFrom(chosen.data);
    }
    SetHome(base, chosen.path);
    shell::ManagementBasePath() = data.m_manager.home;
    // Asked for after the base path was replaced, so the two setup files go to the chosen
    // directory and not to the one being left.
    const std::string inUse = ManagementDirectoryInUse();
    const std::string workstation = platform::JoinPath(inUse, records::kWorkstationFileName);
    const std::string settings = platform::JoinPath(inUse, records::kSettingsFileName);
    const std::string manager =
        platform::JoinPath(LocalManagementDirectory(), records::kManagerFileName);
    data.SetWorkstationModified();
    data.SetModified();
    // The manager file holds the new home, so it is written only when both other files are in
    // place; after an earlier failure it still names the old directory.
    const bool saved = Saved(workstation, data.SaveWorkstationFile(workstation)) &&
                       Saved(settings, data.SaveSettingsFile(inUse)) &&
                       Saved(manager, SaveManagerFile());
    if (!saved) before.Restore();
    return saved;
}

// Merges while the old directory is still the configured one, then switches, then clears out the
// moved records. If the switch fails, the old directory has kept its records and stays in use.
void ChangeTo(const ChosenDirectory& chosen, bool merge) {
    MergeOutcome outcome;
    if (merge) {
        outcome = Merge(ConfiguredManagementDirectory(), chosen.path, false, kMergeCombine, true);
        if (outcome.result != 0) {
            Show(kIdsMergeFailed);
            return;
        }
        // The count is shared and outlives the merge, so it is reset after the message; otherwise
        // the next merge would report these duplicates again.
        if (MergeDuplicateCount() > 0) {
            Show(kIdsMergeDuplicates);
            MergeDuplicateCount() = 0;
        }
    }
    if (!TakeIntoUse(chosen)) return;
    // The merged records leave the old directory only now that the new one is in use.
    RemoveMovedRecords(outcome);
    ShowManagerName();
    Show(merge ? kIdsChangedWithMerge : kIdsChangedWithoutMerge);
}

// The refusal of a chosen folder, or 0.
int RefusalOfChosenDirectory(const std::string& directory) {
    const std::string ending(kManagementFolder);
    // The length is tested first: for a shorter path the unsigned subtraction would wrap round and
    // substr would throw.
    if (directory.size() < ending.size() ||
        !platform::EqualsIgnoreCase(directory.substr(directory.size() - ending.size()), ending)) {
        return kIdsNoDirectoryChosen;
    }
    if (SamePath(directory, ConfiguredManagementDirectory())) return kIdsIsCurrentDirectory;
    if (!platform::DirectoryExists(directory)) return kIdsNotADirectory;
    return 0;
}

// The folder browser of Create and Choose: the chosen folder ending in "/", or nullopt.
std::optional<std::string> Browse(int titleId, const std::string& start) {
    const std::optional<std::string> chosen =
        platform::ChooseFolder(shell::LoadPlainString(titleId), start, shell::DialogOwnerWindow());
    if (!chosen || chosen->empty()) return std::nullopt;
    return WithSlash(*chosen);
}

// Runs a directory dialog until it ends other than with a confirmed Finish: OK only when the
// question that follows Finish was answered OK.
template <typename Dialog, typename Question>
int RunConfirmed(Dialog& dialog, Question question) {
    // The same dialog object is run again after Cancel in the question, so the choices made in it
    // are kept. Change Directory and Cancel return at once, without the question.
    for (;;) {
        const int answer = dialog.DoModal();
        if (answer != platform::kIdOk) return answer;
        if (Show(question(), MessageButtons::kOkCancel) == platform::kIdOk) return answer;
    }
}

}  // namespace

void SetDirectoryHooks(DirectoryHooks hooks) { Hooks() = std::move(hooks); }

const DirectoryHooks& CurrentDirectoryHooks() { return Hooks(); }

std::string LocalManagementDirectory() {
    return shell::GetDirectoryPath(shell::kDirLocalManagement);
}

std::string ManagementDirectoryInUse() {
    return shell::GetDirectoryPath(shell::kDirManagementData);
}

std::string ConfiguredManagementDirectory() {
    const std::string& home = records::ManagementSettings().m_manager.home;
    // The stored home may lack its slash, so one is added before the folder name is appended.
    return home.empty() ? ManagementDirectoryInUse() : ManagementFolderIn(WithSlash(home));
}

void ShowManagementDirectory() {
    const std::string& home = records::ManagementSettings().m_manager.home;
    CMgmtDirectory dialog;
    dialog.m_path = home.empty() ? ManagementDirectoryInUse() : home;
    dialog.DoModal();
}

void CreateManagementDirectory() {
    if (!ConfirmDismissal()) return;
    Show(kIdsCreateNetworkNote);
    std::string start = ConfiguredManagementDirectory();
    for (;;) {
        const std::optional<std::string> base = Browse(kIdsCreateFolderTitle, start);
        if (!base) return;
        // Remembered so that a refusal or Change Directory reopens the browser at the folder just
        // picked instead of the configured one.
        start = *base;
        const std::string directory = *base + std::string(kManagementFolder);
        if (const int refusal = RefusalOfNewDirectory(*base, directory); refusal != 0) {
            Show(refusal);
            continue;
        }
        CCreateMgmtDirectory dialog;
        dialog.m_path = directory;
        const int answer = RunConfirmed(dialog, [&dialog] {
            return shell::LoadPlainString(dialog.m_copy ? kIdsCreateWithRecords
                                                        : kIdsCreateWithoutRecords);
        });
        if (answer == kIdcChangeDirectory) continue;
        if (answer == platform::kIdOk) CreateAt(*base, directory, dialog.m_copy != 0);
        return;
    }
}

void ChooseManagementDirectory() {
    if (!ConfirmDismissal()) return;
    Show(kIdsChooseNetworkNote);
    std::string start = ConfiguredManagementDirectory();
    for (;;) {
        const std::optional<std::string> folder = Browse(kIdsChooseFolderTitle, start);
        if (!folder) return;
        start = *folder;
        if (const int refusal = RefusalOfChosenDirectory(*folder); refusal != 0) {
            Show(refusal);
            continue;
        }
        // Made anew in each round, so nothing read from a folder that was turned down can mix with
        // the next one's data.
        ChosenDirectory chosen;
        chosen.path = *folder;
        // An unreadable file and a cancelled password both lead back to the folder browser;
        // neither ends the command.
        if (!ReadChosen(chosen) || !PasswordGiven(chosen)) continue;
        CChangeMgmtDirectory dialog;
        dialog.m_path = chosen.path;
        const int answer = RunConfirmed(dialog, [&dialog] {
            return shell::LoadPlainString(dialog.m_merge ? kIdsChangeWithMerge
                                                         : kIdsChangeWithoutMerge);
        });
        if (answer == kIdcChangeDirectory) continue;
        if (answer == platform::kIdOk) ChangeTo(chosen, dialog.m_merge != 0);
        return;
    }
}

void UpdateLocalManagementDirectory() {
    const std::string inUse = ManagementDirectoryInUse();
    const std::string local = LocalManagementDirectory();
    // When the two are the same there is nothing to copy, and a merge would have one folder as
    // both source and destination.
    if (SamePath(inUse, local)) {
        Show(kIdsNoRemoteDirectory);
        return;
    }
    // Button 2 is Cancel, so Enter alone leaves the local setup files as they are.
    if (Show(kIdsLocalSetupsQuestion, MessageButtons::kOkCancel, MessageIcon::kNone, 2) !=
        platform::kIdOk) {
        return;
    }
    // The one call that asks for the settings files. Its mode is not the combining one, so no
    // index update follows, and home and the base path stay unchanged.
    const MergeOutcome outcome = Merge(inUse, local, true, kMergeNothingMore, false);
    Show(outcome.result == 0 ? kIdsLocalSetupsUpdated : kIdsLocalSetupsFailed);
}

}  // namespace management
