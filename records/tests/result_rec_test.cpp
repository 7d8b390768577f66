/*
 * Checks how CResultRec is stored as a block of tagged lines and read back. Written and Read run a
 * result through an in-memory Archive, so a test can compare exact bytes or change a block before
 * reading it. kExampleBlock and ExampleResult describe the same result as text and as fields and
 * must be changed together. The remaining tests cover copying between records and filling one from
 * a LatestResult.
 */
#include "records/result_rec.h"

#include <gtest/gtest.h>

#include "records/tagged_line.h"
#include "student_record_support.h"

namespace records {
namespace {

// Takes the result by non-const reference because WriteTagged also sets its m_version to the
// current version.
std::string Written(CResultRec& result) {
    Archive archive = Archive::ForStoring();
    result.WriteTagged(archive);
    return archive.Bytes();
}

CResultRec Read(const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    CResultRec result;
    result.ReadTagged(archive);
    return result;
}

// One block as a record holds it: every line ends in LF alone.
const char* const kExampleBlock =
    "<BEGIN>\n<VERSION>1,0,0\n<NAME>Harbour Lights\n<LEVEL>3\n<DATE>2005,03,14,10,22,05\n"
    "<TIME>60\n<AMOUNT>4\n<NONERRORS>190\n<REPLACEERRORS>3\n<INSERTERRORS>1\n"
    "<DELETEERRORS>0\n<TOTALERRORS>4\n<WORDERRORS>4\n<ACCURACY>97\n<SPEED>37\n<COMMENT>1\n"
    "<TROUBLECHAINS>thed\n<END>\n";

CResultRec ExampleResult() {
    CResultRec r;
    r.m_name = "Harbour Lights";
    r.m_level = 3;
    r.m_date = DateFromFields(2005, 3, 14, 10, 22, 5);
    r.m_seconds = 60;
    r.m_length = 4;
    r.m_nonErrors = 190;
    r.m_replaceErrors = 3;
    r.m_insertErrors = 1;
    r.m_totalErrors = 4;
    r.m_wordErrors = 4;
    r.m_accuracy = 97;
    r.m_speed = 37;
    r.m_comment = 1;
    r.m_troubleChains = "thed";
    return r;
}

TEST(CResultRec, WritesEveryKeyInOrderWithLfAndReadsItBack) {
    // The zone is fixed so that turning the date into calendar fields and back does not depend on
    // the machine's setting.
    testing::ScopedTimeZone zone("Europe/London");
    CResultRec result = ExampleResult();
    EXPECT_EQ(Written(result), kExampleBlock);
    testing::ExpectSameResult(Read(kExampleBlock), ExampleResult());
}

TEST(CResultRec, KeepsUnknownLinesInsideItsOwnBlock) {
    std::string block = kExampleBlock;
    // Lines the reader does not know are collected with CR LF ends and written back after the last
    // known key, before the end tag. They keep CR LF there, while the known lines end in LF.
    block.insert(block.find("<LEVEL>"), "<STARS>5\nno brackets\n");
    CResultRec read = Read(block);
    EXPECT_EQ(read.m_unknownLines, "<STARS>5\r\nno brackets\r\n");
    const std::string again = Written(read);
    EXPECT_NE(again.find("<TROUBLECHAINS>thed\n<STARS>5\r\nno brackets\r\n<END>\n"),
              std::string::npos)
        << again;
}

TEST(CResultRec, ReadsAnyVersionAndWritesTheCurrentOne) {
    std::string block = kExampleBlock;
    block.replace(block.find("1,0,0"), 5, "2,5,1");
    CResultRec read = Read(block);
    EXPECT_EQ(read.m_version, (std::array<int, 3>{2, 5, 1}));
    // Writing puts 1,0,0 in the block and in the record itself, so the 2,5,1 that was read is gone
    // afterwards.
    EXPECT_NE(Written(read).find("<VERSION>1,0,0\n"), std::string::npos);
    EXPECT_EQ(read.m_version, (std::array<int, 3>{1, 0, 0}));
}

TEST(CResultRec, MissingKeysAndBadNumbersTakeTheResetValues) {
    // A level that is absent stays at -1, while the unreadable accuracy "ninety" gives 0.
    CResultRec read = Read("<BEGIN>\n<NAME>Short\n<ACCURACY>ninety\n<END>\n");
    EXPECT_EQ(read.m_name, "Short");
    EXPECT_EQ(read.m_level, -1);
    EXPECT_EQ(read.m_accuracy, 0);
    EXPECT_EQ(read.m_date, 0);
    EXPECT_EQ(read.m_comment, 0);
}

TEST(CResultRec, BlockWithoutEndReadsOnToTheNextEnd) {
    // A second begin tag does not close the first block: its name overwrites First, but level 2
    // stays. The next read starts after that end tag, and Third shows that the end of the data
    // also ends a block.
    Archive archive = Archive::ForLoading(
        "<BEGIN>\n<NAME>First\n<LEVEL>2\n<BEGIN>\n<NAME>Second\n<END>\n<BEGIN>\n<NAME>Third\n");
    CResultRec first;
    first.ReadTagged(archive);
    EXPECT_EQ(first.m_name, "Second");
    EXPECT_EQ(first.m_level, 2);
    CResultRec next;
    next.ReadTagged(archive);
    EXPECT_EQ(next.m_name, "Third");
}

TEST(CResultRec, CopyKeepsTheTargetsVersionAndUnknownLines) {
    CResultRec source = ExampleResult();
    source.m_version = {3, 3, 3};
    source.m_unknownLines = "<SOURCE>1\r\n";
    CResultRec target;
    target.m_version = {2, 0, 0};
    target.m_unknownLines = "<TARGET>1\r\n";
    target.CopyFrom(source);
    // This passes although version and unknown lines differ, so the helper does not compare those
    // two; the checks below do.
    testing::ExpectSameResult(target, source);
    EXPECT_EQ(target.m_version, (std::array<int, 3>{2, 0, 0}));
    EXPECT_EQ(target.m_unknownLines, "<TARGET>1\r\n");
}

TEST(CResultRec, LatestResultBecomesAResultMadeByTheProgram) {
    LatestResult latest;
    latest.level = 7;
    latest.passageName = "Tides";
    latest.accuracy = 91;
    latest.nonErrors = 120;
    latest.wordErrors = 2;
    latest.troubleChains = "ou";
    CResultRec result;
    FillResultFromLatest(latest, &result);
    EXPECT_EQ(result.m_name, "Tides");
    EXPECT_EQ(result.m_level, 7);
    EXPECT_EQ(result.m_accuracy, 91);
    EXPECT_EQ(result.m_nonErrors, 120);
    EXPECT_EQ(result.m_wordErrors, 2);
    EXPECT_EQ(result.m_troubleChains, "ou");
    // The comment is 1 although nothing sets one on latest here.
    EXPECT_EQ(result.m_comment, 1);
}

}  // namespace
}  // namespace records
