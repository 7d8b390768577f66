/*
 * Owns the layer's shared objects and hands them out by reference, so a change made through one
 * accessor call is seen by every later caller.
 */
#include "records/records_globals.h"

namespace records {

namespace {

bool g_logHeaderWritten = false;
ForcedSaveFlags g_forcedSave;

}  // namespace

// Constructed at the first call, not at program start, which avoids depending on initialisation
// order between source files.
CConfigDoc& CurrentSettings() {
    static CConfigDoc g_currentSettings;
    return g_currentSettings;
}

CMConfigDoc& ManagementSettings() {
    static CMConfigDoc g_managementSettings;
    return g_managementSettings;
}

CRoomDoc& CurrentClass() {
    static CRoomDoc g_currentClass;
    return g_currentClass;
}

bool IsLogHeaderWritten() { return g_logHeaderWritten; }

void SetLogHeaderWritten(bool written) { g_logHeaderWritten = written; }

ForcedSaveFlags& ForcedSave() { return g_forcedSave; }

}  // namespace records
