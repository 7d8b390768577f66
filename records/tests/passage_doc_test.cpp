/*
 * Checks how passage texts are cleaned, held, written to tagged files and read back, through the
 * two kinds CSkillCheckDoc and CTestDoc. The first tests work in memory on cleaning, setters,
 * double spacing, the run buffer and file names. The PassageFile tests use a scratch folder and
 * follow a passage through Save, Load and DiffersFromFile, comparing exact bytes where the form
 * matters. Setters clean their text while direct writes to the fields do not, so a test picks one
 * or the other according to the bytes it expects.
 */
#include "records/passage_doc.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records/side_file.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::WriteFile;

// The length-prefixed form of a short string.
std::string Counted(const std::string& text) { return std::string(1, char(text.size())) + text; }

// Each line in keys must bring its own line feed, and content must be short enough for the single
// length byte that Counted writes.
std::string PassageBytes(const std::string& keys, const std::string& content) {
    return "<BEGIN>\n<VERSION>1,0,0\n" + keys + "<CONTENT> \n" + Counted(content) + "\n<END>\n";
}

// Cleaning as the rules read: replace until nothing is left to replace.
std::string CleanedByReplacing(std::string text) {
    std::string kept;
    for (char c : text) {
        if (c == '\t') c = ' ';
        // Where char is signed, 0xA3 would be negative and fail both comparisons, so the byte is
        // compared unsigned.
        const auto u = static_cast<unsigned char>(c);
        if (u == 0xA3 || (u >= 0x20 && u <= 0x7E) || c == '\r' || c == '\n') kept.push_back(c);
    }
    // Text already ending in CR LF gets a second pair here, which the replacing below folds back
    // into one. A lone CR at the end is left as it is, and empty text stays empty.
    if (!kept.empty() && kept.back() != '\r') kept += "\r\n";
    // Blanks go first, because removing them can bring two line ends together: "a \r\n \r\nb"
    // becomes "a\r\n\r\nb" and then "a\r\nb". Every replacement shortens the text, so the loops
    // end.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{" \r\n", "\r\n"},
                                   std::pair<std::string, std::string>{"\r\n\r\n", "\r\n"}}) {
        for (size_t at; (at = kept.find(from)) != std::string::npos;)
            kept.replace(at, from.size(), to);
    }
    return kept;
}

TEST(CleanPassageText, KeepsPrintableTextAndTidiesLineEnds) {
    struct Case {
        std::string text;
        std::string cleaned;
    };
    // The literal after \xA3 is split because a hex escape would take the following 5 as another
    // digit. A leading line break is kept, and text with nothing printable becomes empty without
    // gaining a line end.
    const Case kCases[] = {
        {"ab\tc  \r\n\r\n\r\nd", "ab c\r\nd\r\n"},
        {"\xA3"
         "5 and caf\xE9",
         "\xA3"
         "5 and caf\r\n"},
        {"", ""},
        {"\x01\x02\xE9", ""},
        {"one\r\n", "one\r\n"},
        {"a \r\n \r\nb  ", "a\r\nb\r\n"},
        {"last\r\n\r\n", "last\r\n"},
        {"ends in cr\r", "ends in cr\r"},
        {"\r\nfirst", "\r\nfirst\r\n"},
    };
    for (const Case& c : kCases) {
        std::string text = c.text;
        CleanPassageText(text);
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
}

TEST(CleanPassageText, GivesWhatReplacingUntilNothingIsLeftGives) {
    std::mt19937 random(17);
    // Mostly blanks, tabs and line-end characters, plus one high byte that is kept and one that is
    // dropped, so that short texts often hit the tidying rules.
    const std::string alphabet = "ab \t\r\n\xA3\xE9";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = int(random() % 24); n > 0; --n) text += alphabet[random() % alphabet.size()];
        std::string cleaned = text;
        CleanPassageText(cleaned);
        ASSERT_EQ(cleaned, CleanedByReplacing(text)) << ::testing::PrintToString(text);
    }
}

// The setters compare after cleaning: "Frogs\r\n" equals the stored name and leaves the flag
// alone. SetLevel does not set the flag even when the level changes.
TEST(PassageText, SettersCleanAndMarkOnlyAChange) {
    CTestDoc passage;
    EXPECT_EQ(passage.GetLevel(), 1) << "a new passage has the new-passage level";
    EXPECT_EQ(passage.IsModified(), 0);
    passage.SetContent("ab\tc  \r\n\r\n\r\nd");
    EXPECT_EQ(passage.m_content, "ab c\r\nd\r\n");
    EXPECT_EQ(passage.IsModified(), 1);

    passage.SetName("Frogs");
    EXPECT_EQ(passage.m_name, "Frogs\r\n") << "a name set here ends in CR LF until reloaded";
    passage.SetModified(0);
    passage.SetName("Frogs\r\n");
    passage.SetLevel(4);
    EXPECT_EQ(passage.IsModified(), 0) << "an equal name and a level change nothing";
    passage.SetNote("Pond life");
    EXPECT_EQ(passage.IsModified(), 1);
    std::string out;
    EXPECT_EQ(passage.GetNote(out), "Pond life\r\n");
}

TEST(PassageText, DoubleSpacingDoublesEveryLineBreak) {
    struct Case {
        std::string content;
        std::string doubled;
    };
    // A line break is doubled where text follows it; the one that ends the passage stays single.
    const Case kCases[] = {
        {"a\r\nb\r\n", "a\r\n\r\nb\r\n"},
        {"one line\r\n", "one line\r\n"},
        {"no end", "no end"},
        {"", ""},
    };
    for (const Case& c : kCases) {
        CSkillCheckDoc passage;
        passage.m_content = c.content;
        std::string out;
        EXPECT_EQ(passage.GetContentDoubleSpaced(out), c.doubled) << c.content;
    }
}

TEST(PassageText, TheRunBufferTakesWholeLinesOnly) {
    std::string lines;
    while (lines.size() < 6000) lines += "The quick fox jumps over the lazy dog.\r\n";
    const std::string cut = PassageBufferText(lines);
    // The result stays at least one byte below the buffer size. A line here is 40 bytes with its
    // CR LF, so less than one line's worth of room may be lost, which the margin of 45 allows for.
    ASSERT_LT(cut.size(), kPassageBufferBytes);
    EXPECT_EQ(cut.substr(cut.size() - 2), "\r\n");
    EXPECT_EQ(lines.compare(0, cut.size(), cut), 0);
    EXPECT_GT(cut.size(), kPassageBufferBytes - 45) << "as much as fits";

    // With no line end to cut at, the text is cut hard: buffer size less 3 characters plus CR LF,
    // one byte short of the buffer. Text of exactly that length passes unchanged.
    const std::string oneLine(7000, 'x');
    const std::string cutLine = PassageBufferText(oneLine);
    EXPECT_EQ(cutLine.size(), kPassageBufferBytes - 1);
    EXPECT_EQ(cutLine, std::string(kPassageBufferBytes - 3, 'x') + "\r\n");

    const std::string fits = std::string(kPassageBufferBytes - 3, 'y') + "\r\n";
    EXPECT_EQ(PassageBufferText(fits), fits);
}

TEST(PassageText, OnlyBarePassageNamesOfTheKindAreFileNames) {
    struct Case {
        std::string name;
        PassageKind kind;
        bool accepted;
    };
    // A name needs the kind's own prefix, at least one digit, nothing but digits up to the kind's
    // extension, and no folder part. Case does not matter.
    const Case kCases[] = {
        {"skill100.dsc", PassageKind::kSkillCheck, true},
        {"SKILL7.DSC", PassageKind::kSkillCheck, true},
        {"test4021.dtt", PassageKind::kTypingTest, true},
        {"test100.dtt", PassageKind::kSkillCheck, false},
        {"skill100.dtt", PassageKind::kTypingTest, false},
        {"skill.dsc", PassageKind::kSkillCheck, false},
        {"skill1a.dsc", PassageKind::kSkillCheck, false},
        {"../skill100.dsc", PassageKind::kSkillCheck, false},
        {"skill100.dsc/..", PassageKind::kSkillCheck, false},
        {"skill1/../../x.dsc", PassageKind::kSkillCheck, false},
        {"/etc/skill1.dsc", PassageKind::kSkillCheck, false},
        {"notes.dtt", PassageKind::kTypingTest, false},
        {"", PassageKind::kTypingTest, false},
    };
    for (const Case& c : kCases) EXPECT_EQ(IsPassageFileName(c.name, c.kind), c.accepted) << c.name;
}

class PassageFile : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_folder / name; }

    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
};

TEST_F(PassageFile, IsWrittenInItsTaggedFormAndReadBackByteForByte) {
    CSkillCheckDoc passage;
    // Written to the fields directly, since SetName would add CR LF to the name and change the
    // bytes compared below.
    passage.m_name = "Home Row Fun";
    passage.m_note = "";
    passage.m_level = 0;
    passage.m_content = "a sad lad\r\nask dad\r\n";
    passage.m_unknownLines = "<FUTURE>7\r\n";
    std::string fileName;
    ASSERT_EQ(passage.Save(m_folder.Path(), fileName), 0);
    EXPECT_EQ(fileName, "skill100.dsc");
    EXPECT_EQ(passage.m_fileName, "skill100.dsc");

    const std::string bytes = ReadFile(Path(fileName));
    // The content is preceded by its length, here one byte of value 20. Unknown lines go just
    // before the end tag with their own CR LF, so saving does not lose lines this form does not
    // know.
    EXPECT_EQ(bytes, "<BEGIN>\n<VERSION>1,0,0\n<NAME>Home Row Fun\n<NOTE>\n<LEVEL>0\n<CONTENT> \n" +
                         Counted("a sad lad\r\nask dad\r\n") + "\n<FUTURE>7\r\n<END>\n");

    CSkillCheckDoc again;
    ASSERT_EQ(again.Load(Path(fileName)), 0);
    EXPECT_EQ(again.m_name, "Home Row Fun");
    EXPECT_EQ(again.m_content, passage.m_content);
    EXPECT_EQ(again.m_unknownLines, "<FUTURE>7\r\n");
    Archive rewritten = Archive::ForStoring();
    again.Serialize(rewritten);
    EXPECT_EQ(rewritten.Bytes(), bytes);
}

TEST_F(PassageFile, LoadingLeavesNothingOfThePassageReadBefore) {
    WriteFile(Path("first.dtt"),
              PassageBytes("<NAME>First\n<NOTE>A note\n<LEVEL>3\n", "first text\r\n") + "<X>1\n");
    // Leaves out the note, level and content, so values from the first file would show. A missing
    // level reads -1, unlike the 1 of a new passage.
    WriteFile(Path("second.dtt"), "<BEGIN>\n<NAME>Second\n<END>\n");
    CTestDoc passage;
    ASSERT_EQ(passage.Load(Path("first.dtt")), 0);
    EXPECT_EQ(passage.GetLevel(), 3);
    ASSERT_EQ(passage.Load(Path("second.dtt")), 0);
    EXPECT_EQ(passage.m_name, "Second");
    EXPECT_EQ(passage.m_note, "");
    EXPECT_EQ(passage.m_content, "");
    EXPECT_EQ(passage.GetLevel(), -1) << "no LEVEL reads -1";
    EXPECT_EQ(passage.m_unknownLines, "");
    EXPECT_EQ(passage.IsModified(), 0);
}

TEST_F(PassageFile, AFailedLoadGivesItsCodeAndMarksThePassage) {
    // The length byte promises 0x30 = 48 bytes but only five follow, so reading runs into the end
    // of the file.
    WriteFile(Path("cut.dsc"), "<BEGIN>\n<NAME>Cut\n<CONTENT> \n\x30short");
    struct Case {
        std::string name;
        int result;
    };
    const Case kCases[] = {{"missing.dsc", platform::kErrorFileNotFound},
                           {"cut.dsc", platform::kErrorHandleEof}};
    for (const Case& c : kCases) {
        CSkillCheckDoc passage;
        EXPECT_EQ(passage.Load(Path(c.name)), c.result) << c.name;
        EXPECT_EQ(passage.IsModified(), 1) << c.name;
    }
}

// Numbers start at 100 and the first gap is taken: with 100 and 102 present the next is 101. Each
// kind and each folder is counted on its own.
TEST_F(PassageFile, NewFilesTakeTheFirstFreeNumberOfTheirKind) {
    WriteFile(Path("skill100.dsc"), "x");
    WriteFile(Path("skill102.dsc"), "x");
    WriteFile(Path("test100.dtt"), "x");
    CSkillCheckDoc check;
    std::string name;
    ASSERT_EQ(check.CreateNewFile(m_folder.Path(), name), 0);
    EXPECT_EQ(name, "skill101.dsc");
    CTestDoc test;
    ASSERT_EQ(test.CreateNewFile(m_folder.Path(), name), 0);
    EXPECT_EQ(name, "test101.dtt");
    ASSERT_EQ(test.CreateNewFile(m_folder / "new", name), 0) << "a missing folder is made";
    EXPECT_EQ(name, "test100.dtt");
    EXPECT_EQ(ReadFile(Path("skill100.dsc")), "x") << "an existing file is never overwritten";
}

TEST_F(PassageFile, ASecondSaveKeepsTheNameAndWritesThroughTheSideFile) {
    CTestDoc passage;
    passage.SetContent("first\r\n");
    std::string fileName;
    ASSERT_EQ(passage.Save(m_folder.Path(), fileName), 0);
    const std::string firstBytes = ReadFile(Path(fileName));
    // The second save must replace test100.dtt instead of taking 101; the bytes it replaces stay
    // behind in test100.Ztt.
    passage.SetContent("second\r\n");
    ASSERT_EQ(passage.Save(m_folder.Path(), fileName), 0);
    EXPECT_EQ(fileName, "test100.dtt");
    EXPECT_EQ(passage.m_fileName, "test100.dtt");
    EXPECT_EQ(passage.IsModified(), 0);
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"test100.Ztt", "test100.dtt"}));
    EXPECT_EQ(ReadFile(Path("test100.Ztt")), firstBytes) << "the side file keeps the first";
    CTestDoc read;
    ASSERT_EQ(read.Load(Path(fileName)), 0);
    EXPECT_EQ(read.m_content, "second\r\n");
}

TEST_F(PassageFile, DiffersFromFileComparesNameNoteContentAndLevel) {
    std::vector<std::string> reported;
    SetIndexServices({{}, {}, [&](const std::string& path, int result) {
                          reported.push_back(platform::FileNameOf(path) + " " +
                                             std::to_string(result));
                      }});
    WriteFile(Path("skill100.dsc"), PassageBytes("<NAME>N\n<NOTE>T\n<LEVEL>2\n", "text\r\n"));
    struct Case {
        std::string what;
        void (*change)(PassageDoc&);
        bool differs;
    };
    // The comparison is exact: a change of case, a trailing blank or a missing line end counts as
    // a difference.
    const Case kCases[] = {
        {"nothing", [](PassageDoc&) {}, false},
        {"name", [](PassageDoc& p) { p.m_name = "n"; }, true},
        {"note", [](PassageDoc& p) { p.m_note = "T "; }, true},
        {"content", [](PassageDoc& p) { p.m_content = "text"; }, true},
        {"level", [](PassageDoc& p) { p.m_level = 3; }, true},
    };
    for (const Case& c : kCases) {
        CSkillCheckDoc passage;
        ASSERT_EQ(passage.Load(Path("skill100.dsc")), 0);
        c.change(passage);
        EXPECT_EQ(passage.DiffersFromFile(Path("skill100.dsc")), c.differs) << c.what;
    }
    EXPECT_TRUE(reported.empty());

    CSkillCheckDoc passage;
    EXPECT_TRUE(passage.DiffersFromFile(Path("skill404.dsc")))
        << "a file that cannot be read never counts as holding the edit";
    EXPECT_EQ(reported, std::vector<std::string>{"skill404.dsc 2"});
    // The report service refers to the local vector, so it is removed before the vector goes away.
    SetIndexServices({});
}

}  // namespace
}  // namespace records
