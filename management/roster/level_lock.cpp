/*
 * Applies the choices of Lock/Unlock and Set Level to a record in memory and tells the caller
 * whether anything changed. Lock changes are found by comparing the three flags, Set Level changes
 * by comparing the serialised record before and after. Neither function saves the record, so that
 * is left to the caller.
 */
#include "management/roster/level_lock.h"

#include "records/archive.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

// kKeep matches neither test and leaves the flag alone.
void ApplyLock(bool& flag, LockChange change) {
    if (change == LockChange::kLock) flag = true;
    if (change == LockChange::kUnlock) flag = false;
}

}  // namespace

bool LockChoices::Any() const {
    return name != LockChange::kKeep || password != LockChange::kKeep || level != LockChange::kKeep;
}

bool ApplyLockChoices(records::CDravimoxDoc& record, const LockChoices& choices) {
    const bool before[] = {record.m_nameLock, record.m_passwordLock, record.m_levelLock};
    ApplyLock(record.m_nameLock, choices.name);
    ApplyLock(record.m_passwordLock, choices.password);
    ApplyLock(record.m_levelLock, choices.level);
    return before[0] != record.m_nameLock || before[1] != record.m_passwordLock ||
           before[2] != record.m_levelLock;
}

// The order of kItems is the order of the lines in the confirmation; no checked item gives an
// empty text.
std::string SetLevelItemsText(const SetLevelChoices& choices) {
    struct Item {
        bool SetLevelChoices::*checked;
        int stringId;
    };
    static constexpr Item kItems[] = {
        {&SetLevelChoices::resetLevel, kIdsResetChallengeLevelItem},
        {&SetLevelChoices::resetLessons, kIdsResetLessonRecordItem},
        {&SetLevelChoices::resetSkillChecks, kIdsResetSkillCheckRecordItem},
        {&SetLevelChoices::resetForum, kIdsResetForumRecordItem},
    };
    std::string text;
    for (const Item& item : kItems) {
        if (choices.*item.checked) text += shell::LoadPlainString(item.stringId);
    }
    return text;
}

std::string RecordSnapshot(records::CDravimoxDoc& record) {
    records::Archive archive = records::Archive::ForStoring();
    record.WriteTagged(archive);
    return archive.Bytes();
}

// Each reset is independent, and choosing one that alters nothing still returns false.
bool ApplySetLevel(records::CDravimoxDoc& record, const SetLevelChoices& choices,
                   const records::CConfigDoc& classSettings) {
    const std::string before = RecordSnapshot(record);
    // A level outside the class's table skips this whole block, so the level lock stays unchanged
    // too.
    if (choices.resetLevel && choices.level >= 0 &&
        choices.level < static_cast<int>(classSettings.m_values.levels.size())) {
        const auto index = static_cast<size_t>(choices.level);
        records::ChallengeLevel& level = record.Settings().m_values.levels[index];
        const records::ChallengeLevel& classLevel = classSettings.m_values.levels[index];
        // Level 3 is Set Your Own and takes the values chosen in the dialog. Levels 0 to 2 take
        // the class's values, which overwrite what the record held for that level.
        const records::ChallengeLevel& values = choices.level == 3 ? choices.ownLevel : classLevel;
        level.accuracyRequired = values.accuracyRequired;
        level.speedRequired = values.speedRequired;
        level.accuracy = values.accuracy;
        level.speed = values.speed;
        level.practice = values.practice;
        // The name comes from the class even for level 3, so ownLevel.name is not used.
        level.name = classLevel.name;
        record.SetChallengeLevel(choices.level);
        ApplyLock(record.m_levelLock, choices.levelLock);
    }
    if (choices.resetLessons) record.ClearLessonProgress();
    if (choices.resetSkillChecks) record.ClearSkillCheckResults();
    if (choices.resetForum) record.ClearTypingTestResults();
    // Comparing the stored form covers all that WriteTagged writes, without a list of fields to
    // keep up to date here.
    return RecordSnapshot(record) != before;
}

}  // namespace management
