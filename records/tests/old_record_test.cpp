/*
 * Checks that a student record in the old fixed layout is imported into a CDravimoxDoc.
 * OldRecordBytes builds the record image with chained setters; the fixture hands the image to
 * ReadOldRecord, or a test writes it to a file for LoadOldRecord, LoadRecord or OnOpenDocument.
 * The checks then read the document's fields and skill checks. The fixture holds one document for
 * all imports of a test, so Import empties it before each one. The last test damages the image at
 * random and checks limits instead of exact values.
 */
#include "records/old_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "records/dravimox_doc.h"
#include "student_record_support.h"

namespace records {
namespace {

using testing::WriteFile;

constexpr time_t kNow = 1'200'000'000;

// An old record built byte by byte, little-endian, at the offsets of the old layout.
class OldRecordBytes {
  public:
    // Starts from all zeros, so a test sets only the fields it needs; a level whose dates stay
    // zero gets no result.
    OldRecordBytes() : m_bytes(kOldRecordSize, '\0') {}

    // Overwrites as many bytes as the name has, so the later offsets stay put. No terminator is
    // written: the zeros already there end the name. The field runs from 0x004 to 0x064, so 96
    // characters fill it exactly.
    OldRecordBytes& Name(const std::string& name) {
        m_bytes.replace(0x004, name.size(), name);
        return *this;
    }
    // Low byte first, negatives in two's complement: -2 is stored as FE FF. The index is not
    // checked, so both bytes must lie inside the image.
    OldRecordBytes& Int16(size_t offset, int value) {
        for (int i = 0; i < 2; ++i) m_bytes[offset + i] = static_cast<char>(value >> (8 * i));
        return *this;
    }
    // Stores the low four bytes: 1'100'000'000 is 0x4190AB00 and goes in as 00 AB 90 41.
    OldRecordBytes& Int32(size_t offset, int64_t value) {
        for (int i = 0; i < 4; ++i) m_bytes[offset + i] = static_cast<char>(value >> (8 * i));
        return *this;
    }

    // One level's entries of a result block: its dates, then (from values on) eight arrays of
    // 16-bit values and the seconds.
    struct Result {
        int32_t date;
        int accuracy, speed, length, replace, insert, remove, nonErrors, wordErrors;
        int32_t seconds;
    };
    // The later result's block comes first in the record: its values run from 0x146 to 0x2D6,
    // where the earlier dates begin.
    OldRecordBytes& Later(int level, const Result& r) { return Block(0x0CE, 0x146, level, r); }
    OldRecordBytes& Earlier(int level, const Result& r) { return Block(0x2D6, 0x326, level, r); }

    const std::string& Bytes() const { return m_bytes; }

  private:
    // Each of the eight arrays has 20 two-byte slots, hence the step of 40, and the seconds follow
    // all eight. Later(2, r) puts the date at 0x0CE + 8 = 0x0D6, the accuracy at 0x146 + 4 = 0x14A
    // and the seconds at 0x146 + 320 + 8 = 0x28E.
    OldRecordBytes& Block(size_t dates, size_t values, int level, const Result& r) {
        const size_t at16 = 2 * static_cast<size_t>(level);
        const size_t at32 = 4 * static_cast<size_t>(level);
        Int32(dates + at32, r.date);
        const int counts[] = {r.accuracy, r.speed,  r.length,    r.replace,
                              r.insert,   r.remove, r.nonErrors, r.wordErrors};
        for (size_t i = 0; i < 8; ++i) Int16(values + 40 * i + at16, counts[i]);
        Int32(values + 40 * 8 + at32, r.seconds);
        return *this;
    }

    std::string m_bytes;
};

class OldRecordImport : public ::testing::Test {
  protected:
    // The record the import gives from bytes.
    void Import(const std::string& bytes) {
        m_record.DeleteContents();
        ReadOldRecord(bytes, m_record, kNow);
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing result marks
    // the test failed and the test goes on.
    CResultRec SkillCheck(int level, int index) const {
        CResultRec result;
        EXPECT_TRUE(m_record.GetSkillCheck(level, index, &result));
        return result;
    }

    testing::StudentRecordState m_state;
    testing::ScratchFolder m_folder;
    CDravimoxDoc m_record;
};

// The first blank separates the names and is dropped, so a leading blank leaves the first name
// empty. The identity holds the whole name, less its line breaks, in its first-name field.
TEST_F(OldRecordImport, SplitsTheFullNameAtItsFirstBlank) {
    struct Case {
        std::string name;
        std::string first;
        std::string last;
        std::string identity;
    };
    const Case kCases[] = {
        {"A B C", "A", "B C", "A B C"},
        {"A", "A", "", "A"},
        {" Lead", "", "Lead", " Lead"},
        {"", "", "", ""},
        // No zero byte: the 96 bytes are the name (the posture date follows at once).
        {std::string(96, 'n'), std::string(96, 'n'), "", std::string(96, 'n')},
        // Line breaks cannot stand in a record's text values: they are dropped.
        {"Ann\r\n<PWFLAG>1 Lee\n", "Ann<PWFLAG>1", "Lee", "Ann<PWFLAG>1 Lee"},
    };
    for (const Case& c : kCases) {
        // A nonzero posture date directly behind the name means the 96-character name has no zero
        // after it; a reader that ran on would add the byte 04.
        Import(OldRecordBytes().Name(c.name).Int32(0x064, 0x01020304).Bytes());
        EXPECT_EQ(m_record.m_firstName, c.first) << c.name;
        EXPECT_EQ(m_record.m_lastName, c.last) << c.name;
        EXPECT_EQ(m_record.m_identityFirstName, c.identity);
        EXPECT_EQ(m_record.m_identityLastName, "");
        EXPECT_EQ(m_record.m_identityStamp, kNow);
        EXPECT_EQ(m_record.m_checkOutStamp, 0);
    }
}

TEST_F(OldRecordImport, TakesDatesGuidanceAndLessonProgress) {
    OldRecordBytes bytes;
    bytes.Name("Ann Lee").Int32(0x064, 1'100'000'000).Int32(0x068, 1'100'000'100);
    // Position i means the same value in kGuidance, kValues and read, so the three lists must keep
    // one order. The unused slot at 0x0CA gets 99 to expose a reader that takes it for a
    // neighbour.
    const size_t kGuidance[] = {0x06C, 0x06E, 0x070, 0x072, 0x074, 0x0C6, 0x0C8, 0x0CC};
    const int kValues[] = {3, 7, 2, 1, -1, 5, -2, 0x7FFF};
    for (size_t i = 0; i < 8; ++i) bytes.Int16(kGuidance[i], kValues[i]);
    bytes.Int16(0x0CA, 99);  // not used
    // Nineteen four-byte slots fill the space from 0x07A up to the guidance value at 0x0C6. Slot
    // 11 must come back as 1011, while slot 12 holds 1012 and must read as 0.
    for (int lesson = 0; lesson < 19; ++lesson) bytes.Int32(0x07A + 4 * lesson, 1000 + lesson);
    bytes.Int32(0x07A + 4 * 2, 7);
    Import(bytes.Bytes());

    EXPECT_EQ(m_record.m_postureDate, 1'100'000'000);
    EXPECT_EQ(m_record.m_fingerDate, 1'100'000'100);
    const int read[] = {m_record.m_suggestedLesson, m_record.m_suggestedStep,
                        m_record.m_remedialLesson,  m_record.m_remedialStep,
                        m_record.m_lessonMessage,   m_record.m_suggestedSkill,
                        m_record.m_remedialSkill,   m_record.m_skillMessage};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(read[i], kValues[i]) << "guidance value " << i;
    EXPECT_EQ(m_record.m_remedialSkill, -2) << "16-bit values keep their sign";
    EXPECT_EQ(m_record.GetLessonProgress(2), 7);
    EXPECT_EQ(m_record.GetLessonProgress(11), 1011);
    EXPECT_EQ(m_record.GetLessonProgress(12), 0) << "only the lessons in use are taken";
}

// Index 0 is the older result and index 1 the newer; equal dates give one result. The record
// stores no total, so it is summed from the replace, insert and remove counts: 3 + 2 + 1 = 6 and 1
// + 0 + 2 = 3.
TEST_F(OldRecordImport, AddsTheEarlierResultBeforeTheLaterOne) {
    const OldRecordBytes::Result earlier{1'100'000'000, 91, 21, 4, 3, 2, 1, 180, 5, 60};
    const OldRecordBytes::Result later{1'100'086'400, 97, 33, 5, 1, 0, 2, 300, -3, 120};
    OldRecordBytes bytes;
    bytes.Earlier(0, earlier).Later(0, later);
    bytes.Earlier(3, earlier);                    // only the earlier block
    bytes.Earlier(5, later).Later(5, later);      // the same date twice
    bytes.Later(12, later);                       // the last level in use
    bytes.Later(13, later).Earlier(19, earlier);  // beyond the levels in use
    Import(bytes.Bytes());

    ASSERT_EQ(m_record.GetSkillCheckCount(0), 2);
    const CResultRec first = SkillCheck(0, 0);
    EXPECT_EQ(first.m_date, 1'100'000'000);
    EXPECT_EQ(first.m_accuracy, 91);
    EXPECT_EQ(first.m_speed, 21);
    EXPECT_EQ(first.m_length, 4);
    EXPECT_EQ(first.m_replaceErrors, 3);
    EXPECT_EQ(first.m_insertErrors, 2);
    EXPECT_EQ(first.m_deleteErrors, 1);
    EXPECT_EQ(first.m_totalErrors, 6);
    EXPECT_EQ(first.m_nonErrors, 180);
    EXPECT_EQ(first.m_wordErrors, 5);
    EXPECT_EQ(first.m_seconds, 60);
    EXPECT_EQ(first.m_level, 0);
    EXPECT_EQ(first.m_comment, 1);
    EXPECT_EQ(first.m_name, "");
    EXPECT_EQ(first.m_troubleChains, "");
    const CResultRec second = SkillCheck(0, 1);
    EXPECT_EQ(second.m_date, 1'100'086'400);
    EXPECT_EQ(second.m_accuracy, 97);
    EXPECT_EQ(second.m_totalErrors, 3);
    EXPECT_EQ(second.m_wordErrors, -3);
    EXPECT_EQ(second.m_seconds, 120);

    ASSERT_EQ(m_record.GetSkillCheckCount(3), 1);
    EXPECT_EQ(SkillCheck(3, 0).m_accuracy, 91);
    EXPECT_EQ(SkillCheck(3, 0).m_level, 3);
    ASSERT_EQ(m_record.GetSkillCheckCount(5), 1) << "one result for a date given twice";
    EXPECT_EQ(m_record.GetSkillCheckCount(12), 1);
    for (int level : {1, 2, 4, 6, 11}) EXPECT_EQ(m_record.GetSkillCheckCount(level), 0) << level;
    // Old results become skill checks; none is taken for a typing test.
    EXPECT_EQ(m_record.GetTypingTestCount(), 0);
}

TEST_F(OldRecordImport, AShortRecordReadsZerosForTheRest) {
    OldRecordBytes bytes;
    bytes.Name("Ann Lee").Int16(0x06C, 4).Later(2, {1'100'000'000, 90, 20, 1, 0, 0, 0, 100, 0, 60});
    // Level 2's date starts at 0x0D6, so cutting at 0x0D8 leaves its low bytes 00 AB, which read
    // as 43776. That is not zero, so the level still gets a result, with its counts at zero.
    Import(bytes.Bytes().substr(0, 0x0D8));  // ends inside the date of level 2
    EXPECT_EQ(m_record.m_firstName, "Ann");
    EXPECT_EQ(m_record.m_suggestedLesson, 4);
    ASSERT_EQ(m_record.GetSkillCheckCount(2), 1);
    const CResultRec result = SkillCheck(2, 0);
    EXPECT_EQ(result.m_date, 1'100'000'000 & 0xFFFF) << "its upper half reads as zeros";
    EXPECT_EQ(result.m_accuracy, 0);
    EXPECT_EQ(result.m_seconds, 0);
}

// Fields set before loading show what emptying clears and what it leaves. An empty file gives -1,
// a missing one the platform's error.
TEST_F(OldRecordImport, LoadsFromAFileAndKeepsTheRestOfTheEmptiedRecord) {
    CurrentSettings().m_values.passwords = {2, 0};
    const std::string path = m_folder / "ann.dxs";
    OldRecordBytes bytes;
    bytes.Name("Ann Lee").Later(0, {1'100'000'000, 95, 30, 4, 0, 0, 0, 150, 0, 60});
    WriteFile(path, bytes.Bytes() + "trailing bytes are not read");
    m_record.m_className = "Room 4";
    m_record.m_noPassword = 1;
    ASSERT_EQ(LoadOldRecord(path, m_record), 0);
    EXPECT_EQ(m_record.m_firstName, "Ann");
    EXPECT_EQ(m_record.GetSkillCheckCount(0), 1);
    EXPECT_EQ(m_record.m_className, "") << "the record was emptied first";
    EXPECT_EQ(m_record.m_noPassword, 1) << "emptying keeps the password flag";
    EXPECT_FALSE(m_record.IsRecordOpen());

    WriteFile(path, "");
    EXPECT_EQ(LoadOldRecord(path, m_record), -1);
    EXPECT_EQ(LoadOldRecord(m_folder / "none.dxs", m_record), platform::kErrorFileNotFound);
}

// Both general readers recognise the old form by the file name, here in capitals, so their callers
// need no separate call.
TEST_F(OldRecordImport, TheRecordReadersTakeAnOldRecordByItsName) {
    CurrentSettings().m_values.passwords = {0, 0};
    const std::string path = m_folder / "BEN.DXS";
    OldRecordBytes bytes;
    bytes.Name("Ben Ode").Later(1, {1'100'000'000, 90, 25, 4, 1, 0, 0, 120, 1, 60});
    WriteFile(path, bytes.Bytes());

    ASSERT_EQ(m_record.LoadRecord(path), 0);
    EXPECT_EQ(m_record.m_firstName, "Ben");
    EXPECT_EQ(m_record.GetSkillCheckCount(1), 1);

    CDravimoxDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    EXPECT_EQ(opened.m_lastName, "Ode");
    EXPECT_EQ(opened.GetSkillCheckCount(1), 1);
}

TEST(OldRecordName, OnlyTwoSpellingsOfTheExtension) {
    struct Case {
        const char* path;
        bool old;
    };
    // The extension must be all small or all capital letters. The bare dxs shows that no dot is
    // required.
    const Case kCases[] = {{"/a/ann.dxs", true},  {"/a/ANN.DXS", true},  {"/a/ann.Dxs", false},
                           {"/a/ann.dXS", false}, {"/a/ann.dx4", false}, {"dxs", true}};
    for (const Case& c : kCases) EXPECT_EQ(IsOldRecordName(c.path), c.old) << c.path;
}

TEST_F(OldRecordImport, TruncatedOrRandomBytesNeverHarmTheImport) {
    OldRecordBytes sample;
    sample.Name("Ann Lee").Int16(0x06C, 4).Int32(0x064, 1'100'000'000);
    // The two blocks get different dates, so the undamaged sample gives two results for each level
    // in use, and level 19 fills the last slot of every array.
    for (int level = 0; level < 20; ++level) {
        sample.Earlier(level, {1'000 + level, 90, 20, 1, 0, 0, 0, 100, 0, 60});
        sample.Later(level, {2'000 + level, 95, 25, 2, 1, 1, 1, 120, 1, 60});
    }
    // The fixed seed lets a failing round be repeated with the same standard library.
    std::mt19937 random(20240612);
    // Both ends are included, so pick(n) can return n; an index therefore needs size() - 1.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = sample.Bytes();
        switch (pick(2)) {
            case 0:
                bytes.resize(pick(bytes.size() + 200), '\x7F');
                break;
            case 1:
                for (size_t n = pick(40); n > 0; --n) {
                    bytes[pick(bytes.size() - 1)] = static_cast<char>(pick(255));
                }
                break;
            default:
                bytes.resize(pick(1500));
                for (char& c : bytes) c = static_cast<char>(pick(255));
                break;
        }
        Import(bytes);
        // At most the two blocks of each level in use, and a name no longer than its field.
        for (int level = 0; level < kLevelCount; ++level) {
            ASSERT_LE(m_record.GetSkillCheckCount(level), 2) << "round " << round;
        }
        ASSERT_LE(m_record.m_identityFirstName.size(), 96u);
        // What was imported saves as a record of the current form and reads back.
        const std::string path = m_folder / "FILE1000.DX4";
        // Each save writes and reads back a file, so 40 of the 4000 rounds do it.
        if (round % 100 == 0) {
            ASSERT_EQ(m_record.SaveRecord(path), 0);
            CDravimoxDoc back;
            ASSERT_EQ(back.LoadRecord(path), 0);
            ASSERT_EQ(back.m_firstName, m_record.m_firstName) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace records
