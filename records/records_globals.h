// The program-wide objects of the records layer, each defined once here: the settings in
// force (g_currentSettings), the management data (g_managementSettings), the class in use
// (g_currentClass), whether this run's log header has been written (g_logHeaderWritten) and
// the forced-save flags of the two management files.
#pragma once

#include "records/config_doc.h"
#include "records/mconfig_doc.h"
#include "records/room_doc.h"

namespace records {

// The settings that every activity reads.
CConfigDoc& CurrentSettings();
// The one management data object of the run.
CMConfigDoc& ManagementSettings();
// The class in use, which also holds the class-report summaries.
CRoomDoc& CurrentClass();

bool IsLogHeaderWritten();
void SetLogHeaderWritten(bool written);

// Set when an old MANAGER.DXC still held keys that now live in DRAVIMOX.DXP, so that both
// files are rewritten; each save clears its own flag. They outlive any one CMConfigDoc.
struct ForcedSaveFlags {
    bool manager = false;
    bool workstation = false;
};
ForcedSaveFlags& ForcedSave();

}  // namespace records
