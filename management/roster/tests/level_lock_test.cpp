/*
 * Checks how lock and level choices are applied to a student record. ApplyLockChoices and
 * ApplySetLevel both return whether the record changed, not whether something was asked for. The
 * steps within a test work on the same record, so each expectation builds on the calls before it
 * and their order matters.
 */
#include "management/roster/level_lock.h"

#include <gtest/gtest.h>

#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace management {
namespace {

TEST(LevelLock, LockRowsChangeOnlyWhatIsChecked) {
    records::CDravimoxDoc record;
    record.m_nameLock = true;
    record.m_passwordLock = false;
    record.m_levelLock = true;
    EXPECT_FALSE(LockChoices{}.Any());
    EXPECT_FALSE(ApplyLockChoices(record, {}));
    // The choices stand in the order name, password, level. The name is locked already, so locking
    // it again changes nothing and gives false.
    EXPECT_FALSE(
        ApplyLockChoices(record, {LockChange::kLock, LockChange::kKeep, LockChange::kKeep}));
    EXPECT_TRUE(
        ApplyLockChoices(record, {LockChange::kKeep, LockChange::kLock, LockChange::kUnlock}));
    EXPECT_TRUE(record.m_nameLock);
    EXPECT_TRUE(record.m_passwordLock);
    EXPECT_FALSE(record.m_levelLock);
}

TEST(LevelLock, ItemsTextListsCheckedResetsInOrder) {
    SetLevelChoices choices;
    EXPECT_EQ(SetLevelItemsText(choices), "");
    choices.resetLessons = true;
    EXPECT_EQ(SetLevelItemsText(choices), shell::LoadPlainString(kIdsResetLessonRecordItem));
    // Lessons were checked first, yet the text lists level, lessons, forum: the order is fixed and
    // does not follow the checking.
    choices.resetLevel = choices.resetForum = true;
    EXPECT_EQ(SetLevelItemsText(choices),
              "\r\n   - Reset Challenge Level\r\n   - Reset Lesson Record\r\n   - Reset Forum "
              "Record");
}

TEST(LevelLock, SetLevelTakesClassValuesOrOwnValues) {
    records::CConfigDoc classSettings;
    classSettings.m_values.levels[1].speed = 33;
    classSettings.m_values.levels[1].name = "Class level";
    records::CDravimoxDoc record;
    record.SetFollowsSettingsInForce(false);
    record.CompleteLesson(0);

    // Without resetLevel the challenge level stays at 0 and only the completed lesson is cleared.
    SetLevelChoices lessonsOnly;
    lessonsOnly.resetLessons = true;
    EXPECT_TRUE(ApplySetLevel(record, lessonsOnly, classSettings));
    EXPECT_FALSE(record.IsLessonComplete(0));
    EXPECT_EQ(record.GetChallengeLevel(), 0);
    EXPECT_FALSE(ApplySetLevel(record, lessonsOnly, classSettings));  // nothing left to clear

    SetLevelChoices level;
    level.resetLevel = true;
    // Level 1 takes its speed and name from the class settings, so 33 must arrive in the record's
    // own settings. The lock change is carried out by the same call.
    level.level = 1;
    level.levelLock = LockChange::kLock;
    EXPECT_TRUE(ApplySetLevel(record, level, classSettings));
    EXPECT_EQ(record.GetChallengeLevel(), 1);
    EXPECT_EQ(record.Settings().m_values.levels[1].speed, 33);
    EXPECT_EQ(record.Settings().m_values.levels[1].name, "Class level");
    EXPECT_TRUE(record.m_levelLock);

    // For level 3 the values come from ownLevel: 57 and 81 are set there and nowhere in the class
    // settings. The unlock also shows that a locked level does not stop this call from changing
    // it.
    level.level = 3;
    level.ownLevel.speed = 57;
    level.ownLevel.accuracy = 81;
    level.levelLock = LockChange::kUnlock;
    EXPECT_TRUE(ApplySetLevel(record, level, classSettings));
    EXPECT_EQ(record.GetChallengeLevel(), 3);
    EXPECT_EQ(record.Settings().m_values.levels[3].speed, 57);
    EXPECT_EQ(record.Settings().m_values.levels[3].accuracy, 81);
    EXPECT_FALSE(record.m_levelLock);
}

}  // namespace
}  // namespace management
