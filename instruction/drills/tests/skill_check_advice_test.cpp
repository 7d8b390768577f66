/*
 * Checks the advice given after a skill check, from the kept results to the finished paragraphs. A
 * table row is turned into inputs, MakeSkillCheckAdvice chooses one string for the headline and
 * one for the advice, and the tests compare first the ids and then the filled texts. The spacing
 * reminder is tested apart, because it depends on the passage and the typed text and is added
 * inside the advice. The last test builds the inputs from a record, to show that stored results
 * win over working values left in it.
 */
#include "instruction/drills/skill_check_advice.h"

#include <gtest/gtest.h>

#include "records/records_globals.h"
#include "shell/utility/texts.h"

namespace drills {
namespace {

// Texts come from the program's own strings, so a reworded paragraph must be changed in the
// expected sentences below too.
const TextSource kTexts = shell::LoadPlainString;

// The table fills this struct by position, so a field added or moved here shifts the values of
// each row. The name only labels failures.
struct Row {
    const char* name;
    // In these rows passCode is 0 for a check not passed, 1 for a first pass and 2 for a pass
    // after an earlier one. previousPassState is -1 with no result before, 0 after a check not
    // passed and 1 after a pass. A previousSpeed of 0 turns the comparison off, even when a
    // previous accuracy is given.
    int level, accuracy, speed, previousAccuracy, previousSpeed, passCode, previousPassState;
    // The total is given on its own and need not be the sum of the three kinds: several rows have
    // a total of 1 and no kind counted. The share of a kind is measured against this total.
    int wrong, extra, missed, totalErrors, spaces;
    const char* passage;
    const char* typed;
    // String ids, so the table tests which paragraph is chosen and stays valid when its wording
    // changes.
    int headlineId, adviceId;
};

// The first paragraph's bands and differences, the second's kinds of error and the spacing
// reminders; the passage and typed text matter only to the reminders.
const Row kRows[] = {
    {"first check, perfect, passes", 1, 100, 20, 0, 0, 1, -1, 0, 0, 0, 0, 0, "", "", 6516, 6546},
    {"first check, perfect, short of the speed", 1, 100, 9, 0, 0, 0, -1, 0, 0, 0, 0, 0, "", "",
     6516, 6547},
    {"first pass after one that did not", 1, 97, 25, 90, 20, 1, 0, 0, 0, 0, 1, 0, "", "", 6522,
     6548},
    {"first pass with no result before", 1, 97, 25, 0, 0, 1, -1, 0, 0, 0, 1, 0, "", "", 6517, 6548},
    {"perfect and faster", 2, 100, 30, 96, 25, 2, 1, 0, 0, 0, 0, 0, "", "", 6529, 6546},
    {"perfect, not faster", 2, 100, 25, 96, 25, 2, 1, 0, 0, 0, 0, 0, "", "", 6516, 6546},
    {"both up", 2, 95, 30, 92, 25, 0, 0, 5, 0, 0, 5, 0, "", "", 6531, 6550},
    {"accuracy up, slower", 2, 95, 20, 92, 25, 0, 0, 5, 0, 0, 5, 0, "", "", 6532, 6550},
    {"steady 98, faster", 2, 98, 30, 98, 25, 2, 1, 0, 0, 0, 1, 0, "", "", 6533, 6548},
    {"steady 97, faster", 2, 97, 30, 97, 25, 0, 0, 1, 0, 0, 1, 0, "", "", 6534, 6549},
    {"steady 94, faster", 2, 94, 30, 94, 25, 0, 0, 2, 0, 0, 2, 0, "", "", 6534, 6550},
    {"steady 93, faster", 2, 93, 30, 93, 25, 0, 0, 3, 0, 0, 3, 0, "", "", 6535, 6550},
    {"steady 99, not faster", 2, 99, 25, 99, 25, 2, 1, 0, 0, 0, 1, 0, "", "", 6536, 6548},
    {"steady 95, not faster", 2, 95, 24, 95, 25, 0, 0, 2, 0, 0, 2, 0, "", "", 6537, 6550},
    {"steady 90, not faster", 2, 90, 24, 90, 25, 0, 0, 4, 4, 2, 10, 0, "", "", 6538, 6554},
    {"down 1 at 98, faster", 2, 98, 30, 99, 25, 2, 1, 0, 0, 0, 1, 0, "", "", 6539, 6548},
    {"down 2 at 96, faster", 2, 96, 30, 98, 25, 0, 0, 1, 0, 0, 1, 0, "", "", 6540, 6549},
    {"down 1 at 80, faster", 2, 80, 30, 81, 25, 0, 0, 6, 2, 2, 10, 0, "", "", 6541, 6553},
    {"down 2 at 98, not faster", 2, 98, 25, 100, 25, 2, 1, 0, 0, 0, 1, 0, "", "", 6542, 6548},
    {"down 1 at 94, not faster", 2, 94, 20, 95, 25, 0, 0, 2, 0, 0, 2, 0, "", "", 6543, 6550},
    {"down 2 at 85, not faster", 2, 85, 20, 87, 25, 0, 0, 2, 6, 2, 10, 0, "", "", 6544, 6551},
    {"down 3, faster", 2, 95, 40, 98, 25, 0, 1, 2, 0, 0, 2, 0, "", "", 6545, 6550},
    {"down 3, slower", 2, 95, 20, 98, 25, 0, 1, 2, 0, 0, 2, 0, "", "", 6545, 6550},
    {"down 3 but a first pass", 2, 95, 40, 98, 25, 1, 0, 2, 0, 0, 2, 0, "", "", 6522, 6548},
    {"no comparison, 96", 2, 96, 20, 0, 0, 0, -1, 1, 0, 0, 1, 0, "", "", 6517, 6549},
    {"no comparison, 95 passing", 2, 95, 20, 0, 0, 1, -1, 1, 0, 0, 1, 0, "", "", 6517, 6548},
    {"no comparison, 95", 2, 95, 20, 0, 0, 0, -1, 1, 0, 0, 1, 0, "", "", 6518, 6550},
    {"no comparison, 90", 2, 90, 20, 0, 0, 0, -1, 3, 3, 4, 10, 0, "", "", 6518, 6554},
    {"no comparison, 89", 2, 89, 20, 0, 0, 0, -1, 3, 4, 3, 10, 0, "", "", 6519, 6554},
    // A previous speed of 0 means there is nothing to compare with.
    {"previous speed 0", 2, 97, 20, 95, 0, 0, 0, 1, 0, 0, 1, 0, "", "", 6517, 6549},
    // The kinds of error: more than half of the errors (10 errors, 6 extra: extra keys; 5
    // extra, 3 missed, 2 wrong: no kind; exactly half is not more than half).
    {"extra keys", 3, 85, 20, 0, 0, 0, -1, 2, 6, 2, 10, 0, "", "", 6519, 6551},
    {"missed keys", 3, 85, 20, 0, 0, 0, -1, 2, 2, 6, 10, 0, "", "", 6519, 6552},
    {"wrong keys", 3, 85, 20, 0, 0, 0, -1, 6, 2, 2, 10, 0, "", "", 6519, 6553},
    {"no kind", 3, 85, 20, 0, 0, 0, -1, 2, 5, 3, 10, 0, "", "", 6519, 6554},
    {"half is not more", 3, 85, 20, 0, 0, 0, -1, 5, 5, 0, 10, 0, "", "", 6519, 6554},
    // At the last level there is no next level to go on to.
    {"last level, perfect, passes", 12, 100, 40, 0, 0, 1, -1, 0, 0, 0, 0, 0, "", "", 6516, 6547},
    {"last level, passes", 12, 97, 40, 0, 0, 1, -1, 1, 0, 0, 1, 0, "", "", 6517, 6549},
};

// Copies field by field by name, so the order of fields in the inputs may differ from the order in
// the table.
SkillCheckAdviceInputs InputsOf(const Row& row) {
    SkillCheckAdviceInputs in;
    in.level = row.level;
    in.accuracy = row.accuracy;
    in.speed = row.speed;
    in.previousAccuracy = row.previousAccuracy;
    in.previousSpeed = row.previousSpeed;
    in.passCode = row.passCode;
    in.previousPassState = row.previousPassState;
    in.wrong = row.wrong;
    in.extra = row.extra;
    in.missed = row.missed;
    in.totalErrors = row.totalErrors;
    in.spaces = row.spaces;
    in.passage = row.passage;
    in.typed = row.typed;
    return in;
}

TEST(SkillCheckAdviceTest, BothParagraphsRowByRow) {
    for (const Row& row : kRows) {
        const SkillCheckAdvice advice = MakeSkillCheckAdvice(InputsOf(row), kTexts);
        // With no comparison, accuracy 96 gives 6517, 95 gives 6518 and 89 gives 6519, but a
        // passed check at 95 still gets 6517. With accuracy steady and speed up, 98 gives 6533, 97
        // and 94 give 6534, and 93 gives 6535. A drop of 3 points gives 6545 at either speed,
        // unless the check is a first pass, which gives 6522.
        EXPECT_EQ(advice.headlineId, row.headlineId) << row.name;
        // The kind of error decides only at low accuracy: 93 still gets the general 6550, while 90
        // and below get 6551 to 6554. A pass leads to 6548, or to 6546 when there were no errors,
        // except at the last level, where the texts without a next level are used.
        EXPECT_EQ(advice.adviceId, row.adviceId) << row.name;
        // The strings carry marks that must not reach the reader, so neither '^' nor '<' may be
        // left in a finished paragraph.
        EXPECT_EQ(advice.headline.find('^'), std::string::npos) << row.name;
        EXPECT_EQ(advice.advice.find('^'), std::string::npos) << row.name;
        EXPECT_EQ(advice.headline.find('<'), std::string::npos) << row.name;
        EXPECT_EQ(advice.advice.find('<'), std::string::npos) << row.name;
    }
}

TEST(SkillCheckAdviceTest, FilledTextsNameTheChangesAndTheLevels) {
    struct Filled {
        // Index into kRows, counted from 0. A row inserted higher up in that table shifts these
        // numbers, so add new rows at its end or renumber here.
        int row;
        const char* headline;
        // Null leaves the advice unchecked for rows where only the headline is of interest.
        const char* advice;
    };
    // The figures are differences from the previous check. Row 6 goes from 92 to 95 % and from 25
    // to 30 wpm, so it reads 3% and 5 wpm; row 21 falls from 98 to 95 % and reads 3%. Levels
    // appear by label, not by number: level 1 reads 2, level 2 reads 3 and level 12 reads C.
    const Filled kFilled[] = {
        {0, "PERFECT! You had no errors in your typing.",
         "You can continue to build your speed using Skill Check 2. If you feel ready for more "
         "difficult material, return to Lessons and take the next recommended lesson."},
        {4, "Excellent! You had no errors and increased your speed by 5 wpm.", nullptr},
        {6, "Great! You improved your accuracy by 3% AND increased your speed by 5 wpm.",
         "Continue working with Skill Check 3. To improve your accuracy, keep your speed down and "
         "make sure you are using the correct finger actions."},
        {9, "Well done! You increased your speed by 5 wpm and kept your accuracy steady at 97%.",
         "Keep good hand and body position as you build your speed in Skill Check 3.  Use "
         "previous skill checks for added practice.  You can also use the Riziza Duvov."},
        {21, "Compared to last time, your accuracy dropped by 3%.", nullptr},
        {17,
         "You increased your speed by 5 wpm but your accuracy dropped slightly by 1%.  Your "
         "accuracy needs to improve.",
         nullptr},
        {36, "Well done! You had very few errors in your typing.",
         "Keep good hand and body position as you build your speed in Skill Check C.  Use "
         "previous skill checks for added practice.  You can also use the Riziza Duvov."},
    };
    for (const Filled& filled : kFilled) {
        const Row& row = kRows[filled.row];
        const SkillCheckAdvice advice = MakeSkillCheckAdvice(InputsOf(row), kTexts);
        EXPECT_EQ(advice.headline, filled.headline) << row.name;
        if (filled.advice) {
            EXPECT_EQ(advice.advice, filled.advice) << row.name;
        }
    }
    // The next level's label: level 2's after level 1, level 0's after the last level.
    EXPECT_EQ(MakeSkillCheckAdvice(InputsOf(kRows[0]), kTexts).adviceValues[1], "3");
    EXPECT_EQ(MakeSkillCheckAdvice(InputsOf(kRows[36]), kTexts).adviceValues[1], "1");
}

TEST(SkillCheckAdviceTest, SpacingRemindersFollowTheSpacesSetting) {
    struct Case {
        const char* name;
        // The setting: 0 for one space after a sentence, 1 for two.
        int spaces;
        const char* passage;
        const char* typed;
        // The reminder expected, or 0 for none.
        int noteId;
    };
    const Case kCases[] = {
        {"one space, a double blank typed", 0, "A b. C d.", "A b.  C d.", 6520},
        {"one space, a double blank at the end", 0, "A b. C d.", "A b. C d.  ", 6520},
        {"one space, none typed", 0, "A b.  C d.", "A b. C d.", 0},
        {"two spaces, fewer typed", 1, "A b.  C d.  E f.", "A b. C d.  E f.", 6559},
        {"two spaces, as many typed", 1, "A b.  C d.  E f.", "A b.  C d.  E f.", 0},
        // Only the passage as far as the typed text reaches counts.
        {"two spaces, typed up to the first", 1, "A b.  C d.  E f.", "A b.  C", 0},
        {"two spaces, blanks counted in pairs", 1, "A b.    C", "A b.   C", 6559},
    };
    // With one space set, a double blank anywhere in the typed text brings the reminder, and the
    // passage plays no part. With two set, the double blanks typed are compared with those in the
    // passage. In the last case four blanks make two pairs and three make only one, so one pair is
    // short.
    for (const Case& c : kCases) {
        // Works on a copy, so the shared table keeps its values for the other tests.
        Row row = kRows[14];  // 90 %, no kind of error: advice 6554 holds the reminder
        row.spaces = c.spaces;
        row.passage = c.passage;
        row.typed = c.typed;
        const SkillCheckAdvice advice = MakeSkillCheckAdvice(InputsOf(row), kTexts);
        EXPECT_EQ(advice.spacingNoteId, c.noteId) << c.name;
        // The reminder follows the paragraph directly, so a blank between them has to come from
        // the strings themselves. Id 0 is not looked up.
        const std::string note = c.noteId ? shell::LoadPlainString(c.noteId) : "";
        EXPECT_EQ(advice.advice,
                  "No particular kind of error was found in your typing. To improve your "
                  "accuracy, keep your speed down and make sure you are using the correct finger "
                  "actions." +
                      note)
            << c.name;
    }
    // A paragraph without a place for the reminder shows none.
    Row perfect = kRows[0];
    perfect.typed = "A b.  C d.";
    const SkillCheckAdvice advice = MakeSkillCheckAdvice(InputsOf(perfect), kTexts);
    // The reminder is still chosen and its id reported, because one space is set and two were
    // typed. A caller cannot take the id as proof that the text is shown.
    EXPECT_EQ(advice.spacingNoteId, 6520);
    EXPECT_EQ(advice.advice.find("Remember"), std::string::npos);
}

TEST(SkillCheckAdviceTest, PairsNoteOnlyForTheLetterLevels) {
    // Level 0 and level 9, which equals the bound passed second, get no note. Levels 1 and 8 are
    // the two ends of the range that does.
    EXPECT_EQ(PairsNoteId(0, 9, true, 0), 0);
    EXPECT_EQ(PairsNoteId(9, 9, true, 0), 0);
    EXPECT_EQ(PairsNoteId(1, 9, false, 1), 6612);
    // Differs from the call above only in the flag, which changes the note from 6612 to 6620.
    EXPECT_EQ(PairsNoteId(1, 9, true, 1), 6620);
    EXPECT_EQ(PairsNoteId(8, 9, true, 2), 6611);
}

TEST(SkillCheckAdviceTest, LevelCriteriaLongAndShort) {
    struct Case {
        // The two required fields are switches. A figure whose switch is 0 is left out even though
        // it has a value, so 30 wpm is not shown in the third row.
        int speedRequired, speed, accuracyRequired, accuracy;
        const char* longForm;
        const char* shortForm;
    };
    const Case kCases[] = {
        {1, 20, 1, 95, "(20 wpm  95 % accuracy)  ", "(20 wpm 95%)  "},
        {1, 30, 0, 97, "(30 wpm  )  ", "(30 wpm)  "},
        {0, 30, 1, 92, "(92 % accuracy)  ", "(92%)  "},
        {0, 20, 0, 95, "()  ", "()  "},
    };
    for (const Case& c : kCases) {
        records::ChallengeLevel level;
        level.speedRequired = c.speedRequired;
        level.speed = c.speed;
        level.accuracyRequired = c.accuracyRequired;
        level.accuracy = c.accuracy;
        // The brackets and the two blanks after them stay even when neither figure is required.
        // With speed alone the long form also keeps the blanks before its closing bracket, which
        // the short form does not.
        EXPECT_EQ(FormatLevelCriteria(level, kTexts), c.longForm);
        EXPECT_EQ(FormatLevelCriteriaShort(level, kTexts), c.shortForm);
    }
}

// A kept result of 100 correct keys in a minute (20 wpm by gross speed) at an accuracy.
records::CResultRec Result(int accuracy, int totalErrors) {
    records::CResultRec result;
    result.m_level = 1;
    result.m_seconds = 60;
    result.m_nonErrors = 100;
    result.m_accuracy = accuracy;
    result.m_insertErrors = totalErrors;
    result.m_totalErrors = totalErrors;
    result.m_comment = 1;
    return result;
}

TEST(SkillCheckAdviceTest, TheRecordsOwnStoredResultDecidesNotLeftoverWorkingValues) {
    records::CConfigDoc settings;
    settings.m_currentLevel = 1;  // 95 % at 20 wpm
    records::CDravimoxDoc record;
    // A record without a stored result has nothing to advise on, so no inputs are returned.
    EXPECT_FALSE(AdviceInputsOfRecord(record, settings));

    // The order matters: the result added last is the one advised on, and the one before it serves
    // as the comparison.
    record.AddSkillCheckResult(1, Result(98, 2));
    record.AddSkillCheckResult(1, Result(95, 5));
    // Level, passage and typed text are taken from the working fields; accuracy, speed and errors
    // are not.
    record.m_lastSkillCheck.level = 1;
    record.m_lastSkillCheck.passageText = "A b.  C d.";
    record.m_lastSkillCheck.typedText = "A b. C d.";
    // Values another student's run left in the working fields.
    record.m_lastSkillCheck.accuracy = 40;
    record.m_lastSkillCheck.speed = 99;
    record.m_lastSkillCheck.totalErrors = 60;

    const std::optional<SkillCheckAdviceInputs> in = AdviceInputsOfRecord(record, settings);
    // Stops here if nothing came back, because the lines below read through the optional.
    ASSERT_TRUE(in);
    EXPECT_EQ(in->level, 1);
    EXPECT_EQ(in->accuracy, 95);
    // From the stored counts, 100 keys in a minute, and not the 99 left in the working field.
    EXPECT_EQ(in->speed, 20);
    EXPECT_EQ(in->previousAccuracy, 98);
    EXPECT_EQ(in->previousSpeed, 20);
    // The criteria are met exactly, 95 % at 20 wpm, so the limits themselves count as a pass. The
    // earlier check at 98 % had passed too, which makes this 2 and not the 1 of a first pass.
    EXPECT_EQ(in->passCode, 2);
    EXPECT_EQ(in->previousPassState, 1);
    // The five insertions of the stored result; the 60 errors in the working field play no part.
    EXPECT_EQ(in->extra, 5);
    EXPECT_EQ(in->totalErrors, 5);
    EXPECT_EQ(in->typed, "A b. C d.");
    // A second check 3 points less accurate.
    EXPECT_EQ(MakeSkillCheckAdvice(*in, kTexts).headlineId, 6545);
}

}  // namespace
}  // namespace drills
