/*
 * Checks the lesson and level lists, the activity names and the index helpers against the texts
 * and counts expected from the string table. One table of rows covers both lists, since a lesson
 * and a level with the same index belong together. Indexes count from 0 throughout, while the
 * labels shown to users start at 1.
 */
#include "shell/utility/vocabulary.h"

#include <gtest/gtest.h>

#include "records/records_globals.h"

namespace shell {
namespace {

// One index in both lists; the last row has a level only, so its lesson fields are empty and not
// compared.
struct ListRow {
    const char* lessonKeys;
    const char* lessonName;
    const char* lessonLabel;
    const char* levelKeys;
    const char* levelName;
    const char* levelLabel;
};

// The two lists differ in spacing: the first lesson's keys contain a blank that the level's keys
// lack, and the names are padded differently.
const ListRow kRows[] = {
    {"ASDF JKL;", " 1.  Home Row", "1", "ASDFJKL;", " 1. Home Row", "1"},
    {"IT.", " 2.  I T .", "2", "IT.", " 2.    I T .", "2"},
    {"ORN", " 3.  O R N", "3", "ORN", " 3.    O R N", "3"},
    {"HEP", " 4.  H E P", "4", "HEP", " 4.    H E P", "4"},
    {"WMC", " 5.  W M C", "5", "WMC", " 5.    W M C", "5"},
    {"GY,", " 6.  G Y ,", "6", "GY,", " 6.    G Y ,", "6"},
    {"UB", " 7.  U B", "7", "UB", " 7.    U B", "7"},
    {"VX", " 8.  V X", "8", "VX", " 8.    V X", "8"},
    {"QZ", " 9.  Q Z", "9", "QZ", " 9.    Q Z", "9"},
    {"319\xA3", "N1.  3 1 9 \xA3", "N1", "319\xA3", "N1.  3 1 9 \xA3", "N1"},
    {"4570", "N2.  4 5 7 0", "N2", "4570", "N2.  4 5 7 0", "N2"},
    {"268-", "N3.  2 6 8 -", "N3", "268-", "N3.  2 6 8 -", "N3"},
    {"", "", "", "Challengers", "Challengers", "C"},
};

TEST(VocabularyTest, TheListsReadTheirRangesOfTheStringTable) {
    // These stop the test on a mismatch, because the loop below indexes the 13 rows by the level
    // count.
    ASSERT_EQ(LessonCount(), 12);
    ASSERT_EQ(LevelCount(), 13);
    for (int i = 0; i < LevelCount(); ++i) {
        const ListRow& row = kRows[i];
        if (i < LessonCount()) {
            EXPECT_EQ(LessonKeys(i), row.lessonKeys) << i;
            EXPECT_EQ(LessonName(i), row.lessonName) << i;
            EXPECT_EQ(LessonLabel(i), row.lessonLabel) << i;
        }
        EXPECT_EQ(LevelKeys(i), row.levelKeys) << i;
        EXPECT_EQ(LevelName(i), row.levelName) << i;
        EXPECT_EQ(LevelLabel(i), row.levelLabel) << i;
    }
}

TEST(VocabularyTest, ActivityNamesAndLevelCounts) {
    EXPECT_EQ(ActivityName(0), "Typing Tests");
    EXPECT_EQ(ActivityName(1), "Free Typing");
    EXPECT_EQ(FirstNumberLevel(), 9);
    EXPECT_EQ(LevelKeys(FirstNumberLevel()), "319\xA3");
    EXPECT_TRUE(IsLevelCount(13));
    EXPECT_FALSE(IsLevelCount(12));
}

TEST(VocabularyTest, NumberLessonsAndTheShiftLessonFollowTheirSources) {
    EXPECT_EQ(FirstNumberLesson(), 9);
    // One past the last number lesson, so the number lessons are indexes 9, 10 and 11.
    EXPECT_EQ(EndOfNumberLessons(), 12);
    EXPECT_EQ(LessonKeys(FirstNumberLesson()), "319\xA3");

    // A reference into the live settings, so the value changed below is saved first and restored
    // at the end.
    auto& caseOption = records::CurrentSettings().m_values.caseOption;
    const int saved = caseOption[1];
    EXPECT_EQ(ShiftLessonIndex(), 5);  // lesson 6 by default
    caseOption[1] = 2;
    // The option holds a lesson number counted from 1, so 2 gives index 1.
    EXPECT_EQ(ShiftLessonIndex(), 1);
    caseOption[1] = saved;
}

}  // namespace
}  // namespace shell
