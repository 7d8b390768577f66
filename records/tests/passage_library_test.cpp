/*
 * Checks how tagged passage text becomes a PassageSource, and how a list of such sources is
 * installed on disk. ParsePassageSource either returns a whole passage or nothing.
 * InstallPassageLibrary writes numbered passage files and an index beside their folder, which the
 * tests read back through the document and index classes. The passage folder decides what happens:
 * if it is missing, passages and index are written, and if it exists, both stay as they are.
 */
#include "records/passage_library.h"

#include <gtest/gtest.h>

#include "platform/core/filesystem.h"
#include "records/passage_index.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::WriteFile;

TEST(PassageSourceText, IsReadIntoAPassage) {
    // The two UTF-8 bytes C2 A3 must come out as the single byte A3. Trailing blanks and the empty
    // line go, and line ends become CR LF. The literals are split before the 9 because a hex
    // escape would otherwise take that digit in.
    const std::optional<PassageSource> source = ParsePassageSource(
        "<NAME>Counting Birds\n<NOTE>Adds 3 1 9 and \xC2\xA3\n<LEVEL>9\n<CONTENT>\n"
        "We saw 31 birds.  \r\n\nWe raised \xC2\xA3"
        "9.\n");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name, "Counting Birds");
    EXPECT_EQ(source->note, "Adds 3 1 9 and \xA3");
    EXPECT_EQ(source->level, 9);
    EXPECT_EQ(source->content,
              "We saw 31 birds.\r\nWe raised \xA3"
              "9.\r\n");
}

TEST(PassageSourceText, RefusesWhatIsNotAPassage) {
    // In turn: empty text, keys out of order, content of blanks alone, a character with no 8-bit
    // form, and no content key.
    const char* kCases[] = {
        "",
        "<NAME>A\n<LEVEL>1\n<NOTE>B\n<CONTENT>\ntext\n",
        "<NAME>A\n<NOTE>B\n<LEVEL>1\n<CONTENT>\n\n  \n",
        "<NAME>A\n<NOTE>B\n<LEVEL>1\n<CONTENT>\nno 8-bit form: \xE4\xB8\xAD\n",
        "<NAME>A\n<NOTE>B\n<LEVEL>1\n",
    };
    for (const char* text : kCases) EXPECT_FALSE(ParsePassageSource(text)) << text;
}

class Library : public ::testing::Test {
  protected:
    std::vector<PassageSource> Sources() const {
        // The names are deliberately unsorted: files are numbered from 100 in source order, so Zed
        // gets skill100 and Beta skill102.
        return {{"Zed", "", 1, "z\r\n"}, {"alpha", "first", 2, "a\r\n"}, {"Beta", "", 2, "b\r\n"}};
    }
    // Gives the path alone; the folder exists once a test or an install has made it.
    std::string Checks() const { return m_folder / "CHECKS"; }

    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
};

TEST_F(Library, IsInstalledIntoAMissingFolderWithItsIndex) {
    ASSERT_EQ(InstallPassageLibrary(PassageKind::kSkillCheck, Sources(), Checks(), m_folder.Path()),
              0);
    EXPECT_EQ(Names(Checks()),
              (std::vector<std::string>{"skill100.dsc", "skill101.dsc", "skill102.dsc"}));
    CSkillCheckDoc first;
    ASSERT_EQ(first.Load(Checks() + "/skill100.dsc"), 0);
    EXPECT_EQ(first.m_name, "Zed");
    EXPECT_EQ(first.m_content, "z\r\n");

    CSkillIndex index;
    ASSERT_EQ(index.Load(m_folder / "SKILLIDX.DXI"), 0);
    ASSERT_EQ(index.GetCount(), 3);
    EXPECT_EQ(index.m_entries[0].title, "Zed");
    EXPECT_EQ(index.m_entries[1].title, "alpha");
    EXPECT_EQ(index.m_entries[1].note, "first");
    EXPECT_EQ(index.m_entries[2].fileName, "skill102.dsc");
    EXPECT_EQ(index.m_entries[2].state, kPassageOffered);
}

TEST_F(Library, NeverTouchesAnExistingFolder) {
    // One foreign file in the folder is enough to keep the whole install away, and the result is
    // still 0.
    platform::CreateDirectory(Checks());
    WriteFile(Checks() + "/skill100.dsc", "mine");
    WriteFile(m_folder / "SKILLIDX.DXI", "my index");
    ASSERT_EQ(InstallPassageLibrary(PassageKind::kSkillCheck, Sources(), Checks(), m_folder.Path()),
              0);
    EXPECT_EQ(Names(Checks()), std::vector<std::string>{"skill100.dsc"});
    EXPECT_EQ(ReadFile(Checks() + "/skill100.dsc"), "mine");
    EXPECT_EQ(ReadFile(m_folder / "SKILLIDX.DXI"), "my index");
}

TEST_F(Library, ReplacesAnIndexWhosePassagesAreGone) {
    WriteFile(m_folder / "TESTIDX.DXI", "stale");
    const std::string tests = m_folder / "TESTS";
    ASSERT_EQ(InstallPassageLibrary(PassageKind::kTypingTest, Sources(), tests, m_folder.Path()),
              0);
    CTestIndex index;
    ASSERT_EQ(index.Load(m_folder / "TESTIDX.DXI"), 0);
    EXPECT_EQ(index.GetCount(), 3);
    EXPECT_EQ(index.m_entries[0].fileName, "test100.dtt");
    EXPECT_TRUE(Exists(m_folder / "TESTIDX.ZXI")) << "the old index stays as its side file";
}

TEST_F(Library, AFolderThatCannotBeMadeIsReported) {
    // The parent folder "no" is missing. The index must not appear either, or it would list
    // passages that were not installed.
    EXPECT_EQ(InstallPassageLibrary(PassageKind::kTypingTest, Sources(), m_folder / "no/TESTS",
                                    m_folder.Path()),
              platform::kErrorPathNotFound);
    EXPECT_FALSE(Exists(m_folder / "TESTIDX.DXI"));
}

}  // namespace
}  // namespace records
