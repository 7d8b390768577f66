// What Set Level and Lock/Unlock do to one record, apart from the dialogs that choose it.
#pragma once

#include <string>

#include "records/config_doc.h"
#include "records/dravimox_doc.h"

namespace management {

// One row of Lock/Unlock: lock, unlock, or leave the flag as it is (neither box checked).
enum class LockChange { kKeep, kLock, kUnlock };

struct LockChoices {
    LockChange name = LockChange::kKeep;
    LockChange password = LockChange::kKeep;
    LockChange level = LockChange::kKeep;

    bool Any() const;
};

// Sets the record's three lock flags as chosen; true when one of them changed.
bool ApplyLockChoices(records::CDravimoxDoc& record, const LockChoices& choices);

struct SetLevelChoices {
    bool resetLevel = false;
    LockChange levelLock = LockChange::kKeep;  // with resetLevel only
    bool resetLessons = false;
    bool resetSkillChecks = false;
    bool resetForum = false;
    int level = 0;                     // the chosen level, 0 to 3
    records::ChallengeLevel ownLevel;  // the values chosen for Set Your Own

    bool AnyReset() const { return resetLevel || resetLessons || resetSkillChecks || resetForum; }
};

// The list of what is reset, for the confirmation: each checked item's line, in order.
std::string SetLevelItemsText(const SetLevelChoices& choices);

// Applies the choices to a record read with LoadRecord: its level, its level table entry (Set
// Your Own's values, or another level's values from the class settings, and the level's name
// from the class settings), the level lock, and the lesson, skill-check and typing-test
// histories. true when the record's file would differ.
bool ApplySetLevel(records::CDravimoxDoc& record, const SetLevelChoices& choices,
                   const records::CConfigDoc& classSettings);

// The record as its file would hold it now; two snapshots differ when a save would change it.
std::string RecordSnapshot(records::CDravimoxDoc& record);

}  // namespace management
