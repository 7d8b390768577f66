#include "management/directory/file_options.h"

#include <string>

#include "management/directory/directory_commands.h"
#include "management/directory/directory_dialogs.h"
#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "platform/ui/modal.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/utility/data_folders.h"

namespace management {

namespace {

using records::WorkstationValues;

WorkstationValues& Values() { return records::ManagementSettings().m_workstation; }

// Writes DRAVIMOX.DXP into the management directory in use. A full disk is the disk-full
// report naming the operation (tag); any other failure has its own report. The new values
// stay in effect either way.
void SaveValues(const char* tag) {
    records::CMConfigDoc& data = records::ManagementSettings();
    data.SetWorkstationModified();
    const int result = data.SaveWorkstationFile(platform::JoinPath(
        shell::GetDirectoryPath(shell::kDirManagementData), records::kWorkstationFileName));
    if (result == 0) return;
    if (result == platform::kErrorDiskFull) {
        shell::ReportWriteError(0, tag, shell::kMessageOk, shell::kMessageOk);
    } else if (const DirectoryHooks& hooks = CurrentDirectoryHooks();
               hooks.reportWorkstationNotSaved) {
        hooks.reportWorkstationNotSaved();
    }
}

// One option: its dialog loaded from the values, and on OK the values from the dialog.
template <typename Dialog, typename Load, typename Store>
bool Edit(const char* tag, Load load, Store store) {
    Dialog dialog;
    load(dialog, Values());
    if (dialog.DoModal() != platform::kIdOk) return false;
    store(dialog, Values());
    SaveValues(tag);
    return true;
}

// The options of one choice: the dialog's choice is the value (or, inverted, 1 - value).
template <typename Dialog>
bool EditChoice(const char* tag, int WorkstationValues::*value, bool inverted = false) {
    return Edit<Dialog>(
        tag,
        [&](Dialog& dialog, const WorkstationValues& values) {
            dialog.m_choice = inverted ? (values.*value == 0 ? 1 : 0) : values.*value;
        },
        [&](const Dialog& dialog, WorkstationValues& values) {
            values.*value = inverted ? (dialog.m_choice == 0 ? 1 : 0) : dialog.m_choice;
        });
}

// The options of two values, each a member of the dialog.
template <typename Dialog>
void EditPair(const char* tag, int Dialog::*first, int WorkstationValues::*firstValue,
              int Dialog::*second, int WorkstationValues::*secondValue) {
    Edit<Dialog>(
        tag,
        [&](Dialog& dialog, const WorkstationValues& values) {
            dialog.*first = values.*firstValue;
            dialog.*second = values.*secondValue;
        },
        [&](const Dialog& dialog, WorkstationValues& values) {
            values.*firstValue = dialog.*first;
            values.*secondValue = dialog.*second;
        });
}

void ShowFileStates() {
    if (const DirectoryHooks& hooks = CurrentDirectoryHooks(); hooks.showFileStates) {
        hooks.showFileStates();
    }
}

}  // namespace

void SetEnrolmentControl() {
    EditPair("mgr enrlmnt", &CEnrolment::m_enrollment, &WorkstationValues::enrollment,
             &CEnrolment::m_classManagerControl, &WorkstationValues::enrollFlag);
}

void SetFilenamesControl() {
    EditPair("mgr file names", &CFilenamesControl::m_shortNames, &WorkstationValues::shortFNames,
             &CFilenamesControl::m_listNames, &WorkstationValues::listFNames);
}

void SetLogFileErrors() {
    if (EditChoice<CLogFileErrors>("mgr log errors", &WorkstationValues::logErrors)) {
        ShowFileStates();
    }
}

void SetShowFilenames() {
    if (EditChoice<CShowFilenames>("mgr shw names", &WorkstationValues::showFileNames)) {
        ShowFileStates();
    }
}

void SetHelpViewer() { EditChoice<CHelpViewerChoice>("mgr nt view", &WorkstationValues::browser); }

// The check box says "turn sounds off": set means NTPLAYSOUNDS 0.
void SetNTSoundAdjustment() {
    EditChoice<CNTSoundAdjust>("mgr nt snd", &WorkstationValues::ntPlaySounds, true);
}

bool LogFileErrorsChecked() { return Values().logErrors != 0; }
bool ShowFilenamesChecked() { return Values().showFileNames != 0; }
bool NTSoundAdjustmentChecked() { return Values().ntPlaySounds == 0; }

}  // namespace management
