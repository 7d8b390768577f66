/*
 * Checks what a student record looks like on disk and how a saved record and the shared settings
 * in force affect each other. Helpers fill a document, write it, load it into a second one and
 * compare the two; other tests build or edit the file text by hand to reach input that saving does
 * not produce. Which level gets saved depends on the document: a new one, or one opened with
 * OnOpenDocument, takes the level and settings in force, while one read with LoadRecord keeps its
 * own. Loading can also change the settings in force, so the order of loads and saves matters.
 */
#include "records/dravimox_doc.h"

#include <gtest/gtest.h>

#include "records/record_session.h"
#include "records/tagged_line.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::ReadFile;
using testing::ResultAt;
using testing::WriteFile;

// Braces, hyphens and hexadecimal digits are all in place, so the loader accepts this as a voice
// identity.
constexpr const char* kVoice = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";

// The time zone is fixed because times are stored as calendar fields. A lesson slot of 7 is
// written as seven seconds past the start of 1970, and the byte comparisons need that text to be
// the same on every machine.
class StudentRecordFile : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_folder / name; }

    testing::StudentRecordState m_state;
    testing::ScopedTimeZone m_zone{"UTC"};
    testing::ScratchFolder m_folder;
};

// Builds on ResultAt and also sets a name, a date and trouble chains, so that a round trip has
// more than scores to lose.
CResultRec Named(const char* name, int accuracy, int wpm) {
    CResultRec result = ResultAt(accuracy, wpm);
    result.m_name = name;
    result.m_date = DateFromFields(2006, 5, 1, 9, 30, 0);
    result.m_troubleChains = "thhe";
    return result;
}

// A record with every stored field set to something other than its empty value.
void FillEveryField(CDravimoxDoc& doc) {
    doc.m_firstName = "Ann";
    doc.m_lastName = "Lee";
    doc.m_identityFirstName = "Annie";
    doc.m_identityLastName = "Leigh";
    doc.m_identityStamp = DateFromFields(2004, 9, 1, 8, 0, 0);
    doc.m_className = "Room 4";
    doc.m_noPassword = 0;
    doc.m_password = "Tulip";
    // The guidance fields get the different values 1 to 8, so two tags swapped in saving or
    // loading show up as a mismatch.
    doc.m_suggestedLesson = 1;
    doc.m_suggestedStep = 2;
    doc.m_remedialLesson = 3;
    doc.m_remedialStep = 4;
    doc.m_lessonMessage = 5;
    doc.m_suggestedSkill = 6;
    doc.m_remedialSkill = 7;
    doc.m_skillMessage = 8;
    doc.m_postureDate = DateFromFields(2004, 9, 2, 10, 0, 0);
    doc.m_fingerDate = DateFromFields(2004, 9, 3, 11, 0, 0);
    doc.m_lessonProgress[0] = DateFromFields(2004, 9, 4, 12, 0, 0);
    // A small number is a count of steps done and is stored in the same form as the completion
    // time in slot 0. Slot 11 is the last one in use, which makes the file list 12 lessons.
    doc.m_lessonProgress[1] = 7;
    doc.m_lessonProgress[11] = 15;
    // Level 0 gets two results and level 12 one, with empty levels between them, so both the
    // counts and the zero entries are written.
    doc.AddSkillCheckResult(0, Named("Gulls", 91, 21));
    doc.AddSkillCheckResult(0, Named("Gulls", 93, 22));
    doc.AddSkillCheckResult(12, Named("Finale", 97, 40));
    doc.AddTypingTestResult(Named("Market Day", 95, 33));
    doc.m_lastSkillCheck.level = 12;
    doc.m_lastSkillCheck.date = DateFromFields(2006, 5, 2, 9, 0, 0);
    doc.m_lastSkillCheck.passageText = "The end.\rOf it all.\r";
    doc.m_lastSkillCheck.typedText = "The edn.\rOf it al.\r";
    doc.m_lastTypingTest.level = 2;
    doc.m_lastTypingTest.date = DateFromFields(2006, 5, 3, 9, 0, 0);
    // With its final CR this text is 301 bytes long, too long for a one-byte length, so it
    // exercises the longer length prefix.
    doc.m_lastTypingTest.passageText = std::string(300, 'x') + "\r";
    // Looks like a tag line on purpose: the loader must go by the stored length and not search the
    // text for tags.
    doc.m_lastTypingTest.typedText = "<not a tag>\r";
    doc.m_checkedOut = 1;
    doc.m_checkOutStamp = DateFromFields(2006, 6, 1, 15, 0, 0);
    doc.m_voiceName = "English (Great Britain)";
    doc.m_voiceIdText = kVoice;
    doc.m_otherVoice = "Fred";
    // The three locks are not all alike, so a lock written under another's tag can be noticed.
    doc.m_nameLock = true;
    doc.m_passwordLock = false;
    doc.m_levelLock = true;
}

void ExpectSameResults(const CDravimoxDoc& a, const CDravimoxDoc& b) {
    for (int level = 0; level < kLevelCount; ++level) {
        // A fatal check here leaves only this helper, not the calling test. It stops the loop
        // below from reading entries that b does not have.
        ASSERT_EQ(a.GetSkillCheckCount(level), b.GetSkillCheckCount(level)) << level;
        for (int i = 0; i < a.GetSkillCheckCount(level); ++i) {
            CResultRec x, y;
            a.GetSkillCheck(level, i, &x);
            b.GetSkillCheck(level, i, &y);
            testing::ExpectSameResult(x, y);
        }
    }
    ASSERT_EQ(a.GetTypingTestCount(), b.GetTypingTestCount());
    for (int i = 0; i < a.GetTypingTestCount(); ++i) {
        CResultRec x, y;
        a.GetTypingTest(i, &x);
        b.GetTypingTest(i, &y);
        testing::ExpectSameResult(x, y);
    }
}

void ExpectSameStoredFields(const CDravimoxDoc& a, const CDravimoxDoc& b) {
    // A new stored field has to be added both here and in FillEveryField, or its loss in a round
    // trip goes unnoticed. Apart from the challenge level, the settings block is not compared
    // here.
    EXPECT_EQ(a.m_firstName, b.m_firstName);
    EXPECT_EQ(a.m_lastName, b.m_lastName);
    EXPECT_EQ(a.m_identityFirstName, b.m_identityFirstName);
    EXPECT_EQ(a.m_identityLastName, b.m_identityLastName);
    EXPECT_EQ(a.m_identityStamp, b.m_identityStamp);
    EXPECT_EQ(a.m_className, b.m_className);
    EXPECT_EQ(a.m_noPassword, b.m_noPassword);
    EXPECT_EQ(a.m_password, b.m_password);
    EXPECT_EQ(a.GetChallengeLevel(), b.GetChallengeLevel());
    EXPECT_EQ(a.m_suggestedLesson, b.m_suggestedLesson);
    EXPECT_EQ(a.m_suggestedStep, b.m_suggestedStep);
    EXPECT_EQ(a.m_remedialLesson, b.m_remedialLesson);
    EXPECT_EQ(a.m_remedialStep, b.m_remedialStep);
    EXPECT_EQ(a.m_lessonMessage, b.m_lessonMessage);
    EXPECT_EQ(a.m_suggestedSkill, b.m_suggestedSkill);
    EXPECT_EQ(a.m_remedialSkill, b.m_remedialSkill);
    EXPECT_EQ(a.m_skillMessage, b.m_skillMessage);
    EXPECT_EQ(a.m_postureDate, b.m_postureDate);
    EXPECT_EQ(a.m_fingerDate, b.m_fingerDate);
    EXPECT_EQ(a.m_lessonProgress, b.m_lessonProgress);
    EXPECT_EQ(a.m_lastSkillCheck.level, b.m_lastSkillCheck.level);
    EXPECT_EQ(a.m_lastSkillCheck.date, b.m_lastSkillCheck.date);
    EXPECT_EQ(a.m_lastSkillCheck.passageText, b.m_lastSkillCheck.passageText);
    EXPECT_EQ(a.m_lastSkillCheck.typedText, b.m_lastSkillCheck.typedText);
    EXPECT_EQ(a.m_lastTypingTest.level, b.m_lastTypingTest.level);
    EXPECT_EQ(a.m_lastTypingTest.date, b.m_lastTypingTest.date);
    EXPECT_EQ(a.m_lastTypingTest.passageText, b.m_lastTypingTest.passageText);
    EXPECT_EQ(a.m_lastTypingTest.typedText, b.m_lastTypingTest.typedText);
    EXPECT_EQ(a.m_checkedOut, b.m_checkedOut);
    EXPECT_EQ(a.m_checkOutStamp, b.m_checkOutStamp);
    EXPECT_EQ(a.m_voiceName, b.m_voiceName);
    EXPECT_EQ(a.m_voiceIdText, b.m_voiceIdText);
    EXPECT_EQ(a.m_otherVoice, b.m_otherVoice);
    EXPECT_EQ(a.m_nameLock, b.m_nameLock);
    EXPECT_EQ(a.m_passwordLock, b.m_passwordLock);
    EXPECT_EQ(a.m_levelLock, b.m_levelLock);
    ExpectSameResults(a, b);
}

TEST_F(StudentRecordFile, EveryFieldSurvivesSaveAndLoad) {
    CDravimoxDoc doc;
    FillEveryField(doc);
    // The document was not loaded from a file, so saving takes this level from the settings in
    // force and also puts it into the document.
    CurrentSettings().m_currentLevel = 2;
    CurrentSettings().m_values.sound[0] = 0;
    ASSERT_EQ(doc.SaveRecord(Path("FILE1000.DX4")), 0);
    EXPECT_EQ(doc.GetChallengeLevel(), 2) << "the level in force is the record's";

    CDravimoxDoc back;
    ASSERT_EQ(back.LoadRecord(Path("FILE1000.DX4")), 0);
    ExpectSameStoredFields(doc, back);
    EXPECT_EQ(back.GetChallengeLevel(), 2);
    EXPECT_EQ(back.Settings().m_values.sound[0], 0);
    EXPECT_EQ(back.m_version, (std::array<int, 3>{1, 0, 0}));
}

TEST_F(StudentRecordFile, WritesTheKeyTableWithCrLfAndResultBlocksWithLf) {
    CDravimoxDoc doc;
    FillEveryField(doc);
    ASSERT_EQ(doc.SaveRecord(Path("FILE1000.DX4")), 0);
    const std::string file = ReadFile(Path("FILE1000.DX4"));

    // The pieces must appear in this order, with any bytes between them, which skips most of the
    // settings and result blocks. A text starts with its length in one byte: 20 is \x14, 19 is
    // \x13 and 12 is \x0C. For 301 the byte \xFF comes first, then the length with its low byte
    // first: 0x2D + 256 * 0x01 = 301.
    const char* const kInOrder[] = {
        "<BEGIN>\r\n<VERSION>1,0,0\r\n<FIRSTNAME>Ann\r\n<LASTNAME>Lee\r\n<SFIRST>Annie\r\n"
        "<SLAST>Leigh\r\n<STIME>2004,09,01,08,00,00\r\n<CLASSNAME>Room 4\r\n<PWFLAG>0\r\n"
        "<PASSWORD>Tulip\r\n<OPTIONLEVEL>0\r\n<OPTION><BEGIN>\r\n<VERSION>1,0,0\r\n",
        "\r\n<END>\r\n<END><OPTION>\r\n<SUGGESTEDLESSON>1\r\n<SUGGESTEDSTEP>2\r\n"
        "<REMEDIALLESSON>3\r\n<REMEDIALSTEP>4\r\n<LESSONMESSAGE>5\r\n<SUGGESTEDSKILL>6\r\n"
        "<REMEDIALSKILL>7\r\n<SKILLMESSAGE>8\r\n<POSTUREDATE>2004,09,02,10,00,00\r\n"
        "<FINGERDATE>2004,09,03,11,00,00\r\n<LESSONDATE>12\r\n2004,09,04,12,00,00\r\n"
        "1970,01,01,00,00,07\r\n1970,01,01,00,00,00\r\n",
        "1970,01,01,00,00,15\r\n\r\n<SKILLCHECKS>13\r\n2\r\n<BEGIN>\n<VERSION>1,0,0\n"
        "<NAME>Gulls\n",
        "<TROUBLECHAINS>thhe\n<END>\n0\r\n",
        "<END>\n\r\n<SKILLCHECK_LAST>12\r\n2006,05,02,09,00,00\r\n"
        "\x14The end.\rOf it all.\r\x13The edn.\rOf it al.\r\r\n<TYPINGFORUMS>1\r\n<BEGIN>\n",
        "<END>\n\r\n<TYPINGFORUM_LAST>2\r\n2006,05,03,09,00,00\r\n\xFF\x2D\x01xxx",
        "x\r\x0C<not a tag>\r\r\n<CHECKEDOUT>1\r\n<COTIME>2006,06,01,15,00,00\r\n"
        "<WINVOICE>English (Great Britain)\r\n"
        "<WINGUIDVOICE>{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\r\n<MACVOICE>Fred\r\n"
        "<LOCK1>1\r\n<LOCK2>0\r\n<LOCK3>1\r\n<END>\r\n",
    };
    size_t at = 0;
    for (const char* piece : kInOrder) {
        const size_t found = file.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing after " << at << ":\n" << piece;
        // The search goes on after the piece just found, so a repeated tag cannot match the same
        // bytes twice.
        at = found + std::string(piece).size();
    }
    // The last piece must end exactly at the end of the file, so nothing may follow the closing
    // line.
    EXPECT_EQ(at, file.size());
    // Looks for the first BEGIN after the SKILLCHECKS tag, since the record itself and its
    // settings block open with the same word.
    const size_t begin = file.find("<BEGIN>", file.find("<SKILLCHECKS>"));
    const std::string firstBlock = file.substr(begin, file.find("<END>\n", begin) - begin);
    EXPECT_EQ(firstBlock.find('\r'), std::string::npos) << firstBlock;
}

TEST_F(StudentRecordFile, LinesOfANewerVersionSurviveARewrite) {
    CDravimoxDoc doc;
    FillEveryField(doc);
    ASSERT_EQ(doc.SaveRecord(Path("FILE1000.DX4")), 0);
    std::string file = ReadFile(Path("FILE1000.DX4"));
    // One unknown line goes into each kind of block: the record, its settings and the first
    // result. Each must come back in the block it was in.
    file.insert(file.find("<CLASSNAME>"), "<HOBBY>chess\r\n");
    file.insert(file.find("<END>\r\n<END><OPTION>"), "<THEME>dark\r\n");
    file.insert(file.find("<TROUBLECHAINS>"), "<STARS>5\n");
    // The search text runs on into the FIRSTNAME tag, so it finds the record's own version and not
    // that of the settings or a result. Only its first 14 characters, the version tag and number,
    // are replaced.
    file.replace(file.find("<VERSION>1,0,0\r\n<FIRST"), 14, "<VERSION>3,2,1");
    WriteFile(Path("FILE1000.DX4"), file);

    CDravimoxDoc back;
    ASSERT_EQ(back.LoadRecord(Path("FILE1000.DX4")), 0);
    // The document keeps the version it read, but saving writes 1,0,0 again, as the last check
    // shows.
    EXPECT_EQ(back.m_version, (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(back.m_className, "Room 4");
    ASSERT_EQ(back.SaveRecord(Path("FILE1000.DX4")), 0);
    const std::string again = ReadFile(Path("FILE1000.DX4"));
    // Unknown lines do not return to their old place. They are written at the end of their block,
    // just before its END line, and the one in the result block ends in CR LF although the known
    // lines there end in LF.
    EXPECT_NE(again.find("<LOCK3>1\r\n<HOBBY>chess\r\n<END>\r\n"), std::string::npos);
    EXPECT_NE(again.find("<THEME>dark\r\n<END>\r\n<END><OPTION>\r\n"), std::string::npos);
    EXPECT_NE(again.find("<TROUBLECHAINS>thhe\n<STARS>5\r\n<END>\n"), std::string::npos);
    EXPECT_NE(again.find("<BEGIN>\r\n<VERSION>1,0,0\r\n<FIRSTNAME>"), std::string::npos);
}

// A record file made of the given lines between BEGIN and END, CR LF after each.
std::string RecordOf(std::initializer_list<std::string> lines) {
    // No version line is added, and the loader still returns 0 for such a file, so each test can
    // list just the lines it is about.
    std::string file = "<BEGIN>\r\n";
    for (const std::string& line : lines) file += line + "\r\n";
    return file + "<END>\r\n";
}

TEST_F(StudentRecordFile, LessonSlotsHoldStepCountsOrCompletionTimes) {
    // The count announces 14 lines. Slots 4 to 11 are blank, and the last two carry real times, so
    // a result of 0 for them shows that they were dropped and not merely empty.
    WriteFile(Path("r.DX4"), RecordOf({"<LESSONDATE>14", "0,0,0,0,0,0", "1970,1,1,0,0,3",
                                       "2005,03,14,10,22,05", "1970,1,1,0,0,7", "", "", "", "", "",
                                       "", "", "", "2005,1,1,0,0,0", "2005,1,1,0,0,0"}));
    CDravimoxDoc doc;
    ASSERT_EQ(doc.LoadRecord(Path("r.DX4")), 0);
    // All-zero calendar fields do not form a date; they are read as a lesson not yet started.
    EXPECT_EQ(doc.GetLessonProgress(0), 0);
    EXPECT_EQ(doc.GetLessonProgress(1), 3);
    EXPECT_EQ(doc.GetLessonProgress(2), DateFromFields(2005, 3, 14, 10, 22, 5));
    EXPECT_TRUE(doc.IsLessonComplete(2));
    EXPECT_EQ(doc.GetLessonProgress(3), 7);
    // A step count of 7 is not taken for a completion time, though both are stored in the same
    // slot.
    EXPECT_FALSE(doc.IsLessonComplete(3));
    EXPECT_EQ(doc.GetLessonProgress(12), 0) << "lines beyond the lessons in use are dropped";
    EXPECT_EQ(doc.GetLessonProgress(13), 0);
}

TEST_F(StudentRecordFile, SkillCheckLevelsBeyondThoseInUseAreReadAndDropped) {
    std::string file = "<BEGIN>\r\n<SKILLCHECKS>15\r\n";
    for (int level = 0; level < 15; ++level) {
        // Levels get 0, 1 or 2 results in turn. Levels 13 and 14 therefore hold one and two, and
        // the loader has to read past whole result blocks to reach the next tag.
        const int count = level % 3;
        file += std::to_string(count) + "\r\n";
        for (int i = 0; i < count; ++i) {
            file += "<BEGIN>\n<NAME>L" + std::to_string(level) + "\n<ACCURACY>" +
                    std::to_string(80 + i) + "\n<END>\n";
        }
    }
    file += "\r\n<FIRSTNAME>After\r\n<END>\r\n";
    WriteFile(Path("r.DX4"), file);
    CDravimoxDoc doc;
    ASSERT_EQ(doc.LoadRecord(Path("r.DX4")), 0);
    for (int level = 0; level < kLevelCount; ++level) {
        EXPECT_EQ(doc.GetSkillCheckCount(level), level % 3) << level;
    }
    CResultRec result;
    // Level 11 has 11 % 3 = 2 results with accuracies 80 and 81, so index 1 gives 81.
    ASSERT_TRUE(doc.GetSkillCheck(11, 1, &result));
    EXPECT_EQ(result.m_name, "L11");
    EXPECT_EQ(result.m_accuracy, 81);
    EXPECT_EQ(doc.m_firstName, "After") << "reading goes on after the dropped levels";
}

TEST_F(StudentRecordFile, ChallengeLevelIsTakenOnlyWhenOffered) {
    struct Case {
        const char* what;
        const char* line;
        bool thirdOffered;
        int recordLevel;
        int levelInForce;
    };
    // In the last row the third level is offered, so the refusal can come only from the number
    // being out of range.
    const Case kCases[] = {
        {"offered", "<OPTIONLEVEL>2", true, 2, 2},
        {"not offered", "<OPTIONLEVEL>2", false, 2, 1},
        {"outside 0 to 3", "<OPTIONLEVEL>7", true, 7, 1},
    };
    for (const Case& c : kCases) {
        // Loading a record may change the settings in force, so each row starts from fresh ones.
        testing::ResetSettingsInForce();
        CurrentSettings().m_currentLevel = 1;
        CurrentSettings().m_values.levels[2].offered = c.thirdOffered ? 1 : 0;
        WriteFile(Path("r.DX4"), RecordOf({c.line}));
        CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(Path("r.DX4")), 0) << c.what;
        // The record keeps the number from its file even when that level is refused. Only the
        // level in force stays at 1, so a later save does not lose the student's choice.
        EXPECT_EQ(doc.GetChallengeLevel(), c.recordLevel) << c.what;
        EXPECT_EQ(CurrentSettings().m_currentLevel, c.levelInForce) << c.what;
    }
}

TEST_F(StudentRecordFile, RecordSettingsOverlayTheUserGroupsInForce) {
    CDravimoxDoc writer;
    CurrentSettings().m_values.sound = {0, 0, 0, 0, 1};  // the user may change sounds
    // The last number in a group tells whether users may change it. Here it is 0 for the time bar
    // in the file as well as in the class settings below.
    CurrentSettings().m_values.timeBar = {0, 0};
    ASSERT_EQ(writer.SaveRecord(Path("r.DX4")), 0);
    testing::ResetSettingsInForce();
    CurrentSettings().m_values.timeBar = {1, 0};  // the class does not let users change it
    CDravimoxDoc reader;
    ASSERT_EQ(reader.LoadRecord(Path("r.DX4")), 0);
    EXPECT_EQ(CurrentSettings().m_values.sound, (std::array<int, 5>{0, 0, 0, 0, 1}));
    EXPECT_EQ(CurrentSettings().m_values.timeBar, (std::array<int, 2>{1, 0}));
    // The record's own copy still has the values from the file, although the time bar in force was
    // left as the class set it.
    EXPECT_EQ(reader.Settings().m_values.timeBar, (std::array<int, 2>{0, 0}));
}

TEST_F(StudentRecordFile, HeaderReadStopsAfterTheIdentityStamp) {
    CDravimoxDoc full;
    FillEveryField(full);
    ASSERT_EQ(full.SaveRecord(Path("r.DX4")), 0);
    // The file was saved with level 0, so a header read that went as far as the level could change
    // this 1.
    CurrentSettings().m_currentLevel = 1;
    CDravimoxDoc header;
    // Class name and password follow directly after the identity stamp in the file, so these marks
    // show if reading goes even one line too far.
    header.m_className = "untouched";
    header.m_password = "untouched";
    ASSERT_EQ(header.LoadHeader(Path("r.DX4")), 0);
    EXPECT_EQ(header.m_firstName, "Ann");
    EXPECT_EQ(header.m_lastName, "Lee");
    EXPECT_EQ(header.m_identityFirstName, "Annie");
    EXPECT_EQ(header.m_identityLastName, "Leigh");
    EXPECT_EQ(header.m_identityStamp, full.m_identityStamp);
    EXPECT_EQ(header.m_className, "untouched");
    EXPECT_EQ(header.m_password, "untouched");
    EXPECT_EQ(header.GetTypingTestCount(), 0);
    // Lines after the stopping point are not collected as unknown lines either.
    EXPECT_TRUE(header.m_unknownLines.empty());
    EXPECT_EQ(CurrentSettings().m_currentLevel, 1);

    // A second document loads in full, so the early stop does not carry over from one document to
    // another.
    CDravimoxDoc again;
    ASSERT_EQ(again.LoadRecord(Path("r.DX4")), 0);
    EXPECT_EQ(again.GetTypingTestCount(), 1) << "the header flag ends with its read";
}

TEST_F(StudentRecordFile, EmptyFileIsUnusableAndMissingFileNotFound) {
    WriteFile(Path("empty.DX4"), "");
    CDravimoxDoc doc;
    // Set beforehand to show that a failed header read leaves the fields already in the document
    // as they were.
    doc.m_firstName = "Kept";
    EXPECT_EQ(doc.LoadHeader(Path("empty.DX4")), -1);
    EXPECT_EQ(doc.m_firstName, "Kept");
    EXPECT_EQ(doc.LoadRecord(Path("empty.DX4")), -1);
    // A missing file gives 2 and an empty one -1, so callers can tell the two apart.
    EXPECT_EQ(doc.LoadRecord(Path("missing.DX4")), 2);
    EXPECT_EQ(doc.LoadHeader(Path("missing.DX4")), 2);
}

TEST_F(StudentRecordFile, DataEndingInsideATextIsAnUnexpectedEnd) {
    // The length byte \x20 promises 32 bytes but only the five of "short" follow. The code
    // returned differs from those for an empty and for a missing file.
    WriteFile(Path("r.DX4"), "<BEGIN>\r\n<TYPINGFORUM_LAST>1\r\n2006,1,1,0,0,0\r\n\x20short");
    CDravimoxDoc doc;
    EXPECT_EQ(doc.LoadRecord(Path("r.DX4")), 38);
}

TEST_F(StudentRecordFile, VoiceIdentityIsTakenOnlyInGuidForm) {
    std::string used;
    // The first function supplies the voice in use when a record is saved. The second receives the
    // identity that a loaded record asks for, and here it only notes it down.
    SetVoiceLink({[] { return std::string("{11111111-2222-3333-4444-555555555555}"); },
                  [&](const std::string& text) { used = text; }});
    struct Case {
        std::string value;
        bool taken;
    };
    // The refused values are an empty one, one without braces, one with a Z among the hexadecimal
    // digits, and braces around a plain word.
    const Case kCases[] = {{kVoice, true},
                           {"", false},
                           {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", false},
                           {"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FZ}", false},
                           {"{speech}", false}};
    for (const Case& c : kCases) {
        // Cleared for each row, or a refused value would seem to have been used because of the row
        // before.
        used.clear();
        WriteFile(Path("r.DX4"), RecordOf({"<WINGUIDVOICE>" + c.value}));
        CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(Path("r.DX4")), 0);
        // A refused identity is neither kept in the record nor passed on to the voice link, yet
        // the load itself still succeeds.
        EXPECT_EQ(doc.m_voiceIdText, c.taken ? c.value : "") << c.value;
        EXPECT_EQ(used, c.taken ? c.value : "") << c.value;
    }
    CDravimoxDoc student;
    ASSERT_EQ(student.SaveRecord(Path("s.DX4")), 0);
    EXPECT_NE(ReadFile(Path("s.DX4")).find("<WINGUIDVOICE>{11111111-2222-3333-4444-555555555555}"),
              std::string::npos)
        << "a record that follows the settings in force saves the voice in use";
}

// Management reads and changes records of a roster while another record's values are in
// force; each record must be written from its own level, names and locks.
TEST_F(StudentRecordFile, ManagersChangesKeepEachRecordsOwnLevel) {
    CurrentSettings().m_values.levels[3].offered = 0;  // the class offers no "Set Your Own"
    // Each record is saved from a new document, which takes its level from the settings in force;
    // that is why the level is set there and not on the document.
    auto make = [&](const char* name, const char* first, int level) {
        CDravimoxDoc doc;
        doc.m_firstName = first;
        CurrentSettings().m_currentLevel = level;
        ASSERT_EQ(doc.SaveRecord(Path(name)), 0);
    };
    make("A.DX4", "Ann", 1);
    make("B.DX4", "Bob", 2);
    make("C.DX4", "Cy", 3);

    // Two records open side by side: A is changed after B was read.
    CDravimoxDoc a;
    CDravimoxDoc b;
    ASSERT_EQ(a.LoadRecord(Path("A.DX4")), 0);
    ASSERT_EQ(b.LoadRecord(Path("B.DX4")), 0);
    // Reading B put its level in force. Saving A from the settings in force would now write 2 in
    // place of A's own 1.
    ASSERT_EQ(CurrentSettings().m_currentLevel, 2);
    a.m_firstName = "Anna";
    a.m_nameLock = true;
    ASSERT_EQ(a.SaveRecord(Path("A.DX4")), 0);
    // B is saved unchanged after A, so the name lock just set on A must not turn up in B's file.
    ASSERT_EQ(b.SaveRecord(Path("B.DX4")), 0);

    // One document reused, as the roster operations do: C's level is not offered, so the
    // level in force stays the one of the record read before it.
    CDravimoxDoc roster;
    ASSERT_EQ(roster.LoadRecord(Path("B.DX4")), 0);
    ASSERT_EQ(roster.LoadRecord(Path("C.DX4")), 0);
    // C's own level is 3 while 2 is in force, so the save below must take the level from the
    // document.
    ASSERT_EQ(CurrentSettings().m_currentLevel, 2);
    // The same document reads B again further down, and B's file must still come out without this
    // lock.
    roster.m_passwordLock = true;
    ASSERT_EQ(roster.SaveRecord(Path("C.DX4")), 0);

    // A level set for a record by management is what its file gets.
    ASSERT_EQ(roster.LoadRecord(Path("B.DX4")), 0);
    // Changes the level of this record alone. The accuracy on the next line likewise goes into the
    // record's own settings, not those in force.
    roster.SetChallengeLevel(0);
    roster.Settings().m_values.levels[0].accuracy = 99;
    ASSERT_EQ(roster.SaveRecord(Path("B.DX4")), 0);
    EXPECT_EQ(CurrentSettings().m_currentLevel, 2) << "a roster record leaves the level in force";

    struct Expected {
        const char* file;
        const char* first;
        int level;
        bool nameLock, passwordLock;
    };
    const Expected kFiles[] = {{"A.DX4", "Anna", 1, true, false},
                               {"B.DX4", "Bob", 0, false, false},
                               {"C.DX4", "Cy", 3, false, true}};
    // Each file is read into a new document, so what is compared comes from the file and not from
    // an earlier read. The loads may move the level in force, but these checks ask only the
    // document.
    for (const Expected& e : kFiles) {
        CDravimoxDoc check;
        ASSERT_EQ(check.LoadRecord(Path(e.file)), 0);
        EXPECT_EQ(check.m_firstName, e.first) << e.file;
        EXPECT_EQ(check.GetChallengeLevel(), e.level) << e.file;
        EXPECT_EQ(check.m_nameLock, e.nameLock) << e.file;
        EXPECT_EQ(check.m_passwordLock, e.passwordLock) << e.file;
    }
    // Shows that the changed accuracy reached B's file along with the new level.
    CDravimoxDoc check;
    ASSERT_EQ(check.LoadRecord(Path("B.DX4")), 0);
    EXPECT_EQ(check.Settings().m_values.levels[0].accuracy, 99);
}

TEST_F(StudentRecordFile, TheStudentsOwnRecordSavesTheLevelAndSettingsInForce) {
    CurrentSettings().m_currentLevel = 1;
    // A new document is saved only to have a file with level 1 on disk for the student to open.
    CDravimoxDoc setup;
    ASSERT_EQ(setup.SaveRecord(Path("r.DX4")), 0);
    CurrentSettings().m_values.passwords[0] = 0;
    CDravimoxDoc doc;
    // Opening this way, unlike LoadRecord, ties the document to the settings in force, so later
    // changes to those settings belong to the student's record.
    ASSERT_TRUE(doc.OnOpenDocument(Path("r.DX4")));
    EXPECT_TRUE(doc.FollowsSettingsInForce());
    // The student chooses another level and turns the key click off.
    CurrentSettings().m_currentLevel = 2;
    CurrentSettings().m_values.sound[0] = 0;
    // Nothing was set on the document itself; the save has to pick up level 2 and the sound change
    // from the settings in force.
    ASSERT_EQ(doc.SaveRecord(Path("r.DX4")), 0);
    // A separate document reads the file back, so the checks cover what was written and not what
    // the first document holds in memory.
    CDravimoxDoc check;
    ASSERT_EQ(check.LoadRecord(Path("r.DX4")), 0);
    EXPECT_EQ(check.GetChallengeLevel(), 2);
    EXPECT_EQ(check.Settings().m_values.sound[0], 0);
}

}  // namespace
}  // namespace records
