/*
 * Holds one program-wide pointer to the prompts in use, which is not owned here, and falls back to
 * the unattended prompts while it is null.
 */
#include "records/record_prompts.h"

namespace records {

namespace {

RecordPrompts* g_installedPrompts = nullptr;

}  // namespace

RecordPrompts& CurrentRecordPrompts() {
    static UnattendedRecordPrompts unattended;
    return g_installedPrompts ? *g_installedPrompts : unattended;
}

RecordPrompts* InstallRecordPrompts(RecordPrompts* prompts) {
    RecordPrompts* previous = g_installedPrompts;
    g_installedPrompts = prompts;
    return previous;
}

}  // namespace records
