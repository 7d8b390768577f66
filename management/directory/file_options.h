// The general manager's file options: enrolment, file names, logging of file errors, the
// display of file names, the help viewer and the sounds under automatic speech. Each command
// opens its dialog with the current values of the management data, stores the new ones on OK
// and writes DRAVIMOX.DXP of the management directory in use at once; Cancel changes nothing.
#pragma once

namespace management {

void SetEnrolmentControl();
void SetFilenamesControl();
void SetLogFileErrors();
void SetShowFilenames();
void SetHelpViewer();
void SetNTSoundAdjustment();

// The check marks of File > Log File Errors, Show Filenames and WinNT Sound Adjustment.
bool LogFileErrorsChecked();
bool ShowFilenamesChecked();
bool NTSoundAdjustmentChecked();

}  // namespace management
