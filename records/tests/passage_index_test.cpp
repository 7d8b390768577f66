/*
 * Checks the index that lists a folder's passages with file name, title, note, level and state.
 * The Index fixture writes small passage files for the rebuild tests, or fills m_entries directly
 * for those on saving, lookup and paths. Services stands in for the layers above: it supplies the
 * class and default folders and collects the errors the index reports. Because the services are
 * set globally, they are installed when the fixture is built and removed when it goes.
 */
#include "records/passage_index.h"

#include <gtest/gtest.h>

#include "platform/core/filesystem.h"
#include "records/index_support.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// One byte holds the length, so "Ants" becomes the byte 4 and four letters; longer text than a
// byte can count does not fit this form.
std::string Counted(const std::string& text) { return std::string(1, char(text.size())) + text; }

// What the index asked of the layers above.
struct Services {
    std::string classFolder;
    std::string checksFolder;
    std::vector<std::string> reported;  // "file result"

    // The callbacks hold this object's address and read its folders at each call. A test can
    // therefore change a folder midway, but the object must stay where it was built.
    Services() {
        SetIndexServices({{},
                          [this](int kind) {
                              return kind == kDirCurrentClassFolder ? classFolder
                                     : kind == kDirChecksFolder     ? checksFolder
                                                                    : std::string();
                          },
                          [this](const std::string& path, int result) {
                              reported.push_back(platform::FileNameOf(path) + " " +
                                                 std::to_string(result));
                          }});
    }
    // Without this, later calls would reach callbacks into a destroyed object.
    ~Services() { SetIndexServices({}); }
};

class Index : public ::testing::Test {
  protected:
    // The title and note are written as plain lines, so neither may contain a line break.
    void AddPassage(const std::string& fileName, int level, const std::string& title,
                    const std::string& note = "") {
        WriteFile(m_folder / fileName, "<BEGIN>\n<NAME>" + title + "\n<NOTE>" + note + "\n<LEVEL>" +
                                           std::to_string(level) + "\n<CONTENT> \n" +
                                           Counted("text\r\n") + "\n<END>\n");
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const PassageIndexEntry& entry : m_index.m_entries) titles.push_back(entry.title);
        return titles;
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_index.GetCount(); ++i) {
            std::string name;
            names.push_back(m_index.GetFileName(i, name));
        }
        return names;
    }

    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
    // Declared before the index, so the services are in place before it is built and are removed
    // after it is destroyed.
    Services m_services;
    CSkillIndex m_index;
};

using Texts = std::vector<std::string>;

// Byte order would put "Beta" before "alpha", so the expected order shows that case is ignored.
// Level -1 sorts after the real levels, not before them. The state passed in goes to the entries,
// and the index is marked as modified.
TEST_F(Index, ARebuildSortsByLevelThenByTitleIgnoringCase) {
    AddPassage("skill101.dsc", 2, "Beta");
    AddPassage("skill100.dsc", 2, "alpha");
    AddPassage("skill102.dsc", 1, "Zed");
    AddPassage("skill103.dsc", -1, "No level");
    EXPECT_EQ(m_index.RebuildFromFolder(kPassageHidden, m_folder.Path()), 4);
    EXPECT_EQ(Titles(), (Texts{"Zed", "alpha", "Beta", "No level"}));
    EXPECT_EQ(FileNames(), (Texts{"skill102.dsc", "skill100.dsc", "skill101.dsc", "skill103.dsc"}));
    EXPECT_EQ(m_index.m_entries[0].level, 1);
    EXPECT_EQ(m_index.m_entries[0].state, kPassageHidden);
    EXPECT_EQ(m_index.IsModified(), 1);
    EXPECT_TRUE(m_services.reported.empty());
}

// Among equals the newcomer is placed in front, so skill101 precedes skill100. Rebuild without a
// state marks passages as offered.
TEST_F(Index, ALaterPassageOfTheSameLevelAndTitleGoesFirst) {
    AddPassage("skill100.dsc", 3, "Same");
    AddPassage("skill101.dsc", 3, "same");
    ASSERT_EQ(m_index.Rebuild(m_folder.Path()), 2);
    EXPECT_EQ(FileNames(), (Texts{"skill101.dsc", "skill100.dsc"}));
    EXPECT_EQ(m_index.m_entries[0].state, kPassageOffered);
}

TEST_F(Index, ARebuildTakesOnlyVisiblePassageFilesOfItsKind) {
    AddPassage("skill100.dsc", 0, "Shown");
    AddPassage(".skill101.dsc", 0, "Hidden");
    AddPassage("notes.dsc", 0, "Not a passage name");
    AddPassage("test100.dtt", 0, "A typing test");
    // A folder with a valid passage name must not be listed either.
    platform::CreateDirectory(m_folder / "skill102.dsc");
    EXPECT_EQ(m_index.Rebuild(m_folder.Path()), 1);
    EXPECT_EQ(Titles(), Texts{"Shown"});
}

// An empty argument falls back on the checks folder from the services; if that is empty too, the
// result is 0 and not an error.
TEST_F(Index, ARebuildWithoutAFolderUsesTheDefaultOne) {
    m_services.checksFolder = m_folder.Path();
    AddPassage("skill100.dsc", 0, "Default");
    EXPECT_EQ(m_index.Rebuild(""), 1);
    m_services.checksFolder.clear();
    EXPECT_EQ(m_index.Rebuild(""), 0) << "no folder at all lists nothing";
}

TEST_F(Index, APassageThatCannotBeReadStopsTheRebuild) {
    AddPassage("skill100.dsc", 0, "Good");
    // The length byte says 0x40 = 64 but four bytes follow. One such file discards the good entry
    // as well, so the count is 0 and not 1.
    WriteFile(m_folder / "skill101.dsc", "<BEGIN>\n<CONTENT> \n\x40 cut");
    EXPECT_EQ(m_index.Rebuild(m_folder.Path()), -1);
    EXPECT_EQ(m_index.GetCount(), 0);
    EXPECT_EQ(m_services.reported, Texts{"skill101.dsc 38"});
}

TEST_F(Index, IsWrittenInItsTaggedFormAndReadBackWithItsUnknownLines) {
    m_index.m_entries = {{"skill100.dsc", "Ants", "", 0, 1},
                         {"skill105.dsc", "Bees", "Buzz", 4, 0}};
    m_index.m_unknownLines = "<LATER>1\r\n";
    ASSERT_EQ(m_index.Save(m_folder.Path(), "SKILLIDX.DXI"), 0);
    const std::string bytes = ReadFile(m_folder / "SKILLIDX.DXI");
    // Entries are stored by column: all file names, then all titles, then all notes, with levels
    // and states as comma lists. An empty note is written as one blank, which loading turns back
    // into an empty one.
    EXPECT_EQ(bytes, "<BEGIN>\n<VERSION>1,0,0\n<COUNT>2\n<FILENAME> \n" + Counted("skill100.dsc") +
                         Counted("skill105.dsc") + "\n<TESTNAME> \n" + Counted("Ants") +
                         Counted("Bees") + "\n<NOTE> \n" + Counted(" ") + Counted("Buzz") +
                         "\n<LEVEL>0,4\n<STATE>1,0\n<LATER>1\r\n<END>\n");

    CSkillIndex read;
    ASSERT_EQ(read.Load(m_folder / "SKILLIDX.DXI"), 0);
    EXPECT_EQ(read.IsModified(), 0);
    ASSERT_EQ(read.GetCount(), 2);
    std::string title, note;
    int level = -5, state = -5;
    EXPECT_EQ(read.GetEntry(0, title, note, level, state), 0);
    EXPECT_EQ(title, "Ants");
    EXPECT_EQ(note, "") << "a blank note reads back empty";
    EXPECT_EQ(level, 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(read.m_entries[1].note, "Buzz");
    EXPECT_EQ(read.m_unknownLines, "<LATER>1\r\n");
    Archive rewritten = Archive::ForStoring();
    read.Serialize(rewritten);
    EXPECT_EQ(rewritten.Bytes(), bytes);
}

TEST_F(Index, CountsAndNumberListsAreHeldToTheDataPresent) {
    struct Case {
        std::string what;
        std::string bytes;
        int result;
        int count;
        std::vector<int> levels;
    };
    const std::string names =
        "<FILENAME> \n" + Counted("skill1.dsc") + Counted("skill2.dsc") + "\n";
    // The count alone is never believed. Number lists are cut or filled with zeros to match it,
    // but if the counted strings are missing, as with 9 announced and two present, loading fails
    // and leaves no entries.
    const Case kCases[] = {
        {"longer lists are cut",
         "<BEGIN>\n<COUNT>2\n" + names + "<LEVEL>1,2,3,4\n<END>\n",
         0,
         2,
         {1, 2}},
        {"shorter lists leave zeros",
         "<BEGIN>\n<COUNT>2\n" + names + "<LEVEL>7\n<END>\n",
         0,
         2,
         {7, 0}},
        {"a negative count is none", "<BEGIN>\n<COUNT>-4\n<LEVEL>1\n<END>\n", 0, 0, {}},
        {"a huge count is never allocated", "<BEGIN>\n<COUNT>2000000000\n<END>\n", 38, 0, {}},
        {"a list the data cannot hold", "<BEGIN>\n<COUNT>9\n" + names + "<END>\n", 38, 0, {}},
    };
    for (const Case& c : kCases) {
        WriteFile(m_folder / "SKILLIDX.DXI", c.bytes);
        CSkillIndex index;
        EXPECT_EQ(index.Load(m_folder / "SKILLIDX.DXI"), c.result) << c.what;
        ASSERT_EQ(index.GetCount(), c.count) << c.what;
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(index.m_entries[i].level, c.levels[i]) << c.what;
    }
}

TEST_F(Index, LooksUpEntriesAndChecksTheirIndex) {
    m_index.m_entries = {{"skill100.dsc", "A", "", 0, 1},
                         {"skill101.dsc", "B", "", 0, 1},
                         {"skill102.dsc", "C", "", 0, 1},
                         {"skill103.dsc", "D", "note", 2, 1}};
    // The second argument is where the search starts; 4 is just past the last entry and finds
    // nothing.
    EXPECT_EQ(m_index.FindFile("skill103.dsc", 0), 3);
    EXPECT_EQ(m_index.FindFile("skill103.dsc", 4), -1);
    EXPECT_EQ(m_index.FindFile("SKILL103.DSC", 0), -1) << "exact names only";

    // Starting from values other than empty and zero shows that a bad index clears every output
    // and does not just return -1.
    std::string title = "x", note = "x", name = "x";
    int level = 9, state = 9;
    for (int outside : {-1, 4, 1000}) {
        EXPECT_EQ(m_index.GetEntry(outside, title, note, level, state), -1);
        EXPECT_EQ(title + note, "");
        EXPECT_EQ(level + state, 0);
        EXPECT_EQ(m_index.GetFileName(outside, name), "");
    }
}

// File names in an index come from a file, so each is checked before a path is built from it. A
// name with a folder part or of the other kind gives an empty path and a report, as does index 7,
// which has no entry and so reports an empty name.
TEST_F(Index, OnlyBarePassageNamesOpenAPassage) {
    m_index.m_entries = {{"skill100.dsc", "Good", "", 0, 1},
                         {"../../etc/skill1.dsc", "Escapes", "", 0, 1},
                         {"sub/skill2.dsc", "Elsewhere", "", 0, 1},
                         {"test100.dtt", "Wrong kind", "", 0, 1}};
    std::string path;
    EXPECT_TRUE(m_index.GetPassagePath(0, m_folder.Path(), path));
    EXPECT_EQ(path, m_folder / "skill100.dsc");
    for (int i : {1, 2, 3, 7}) {
        EXPECT_FALSE(m_index.GetPassagePath(i, m_folder.Path(), path)) << i;
        EXPECT_EQ(path, "");
    }
    EXPECT_EQ(m_services.reported,
              (Texts{"skill1.dsc 123", "skill2.dsc 123", "test100.dtt 123", " 123"}));
}

TEST_F(Index, TheCurrentIndexLivesInTheCurrentClassFolder) {
    std::string path;
    EXPECT_EQ(m_index.GetCurrentPath(path), "");
    EXPECT_EQ(m_index.SaveCurrent(), platform::kErrorPathNotFound);
    EXPECT_EQ(m_index.LoadCurrent(), platform::kErrorPathNotFound);

    // The trailing slash must not end up doubled in the path.
    m_services.classFolder = m_folder.Path() + "/";
    EXPECT_EQ(m_index.GetCurrentPath(path), m_folder / "SKILLIDX.DXI");
    // Loading a missing index still leaves a usable empty one, marked as modified.
    EXPECT_EQ(m_index.LoadCurrent(), platform::kErrorFileNotFound);
    EXPECT_EQ(m_index.GetCount(), 0);
    EXPECT_EQ(m_index.IsModified(), 1) << "a missing index is to be written";

    m_index.m_entries = {{"skill100.dsc", "Kept", "", 1, 1}};
    ASSERT_EQ(m_index.SaveCurrent(), 0);
    CSkillIndex read;
    ASSERT_EQ(read.LoadCurrent(), 0);
    EXPECT_EQ(read.m_entries[0].title, "Kept");

    CTestIndex tests;
    EXPECT_EQ(tests.GetCurrentPath(path), m_folder / "TESTIDX.DXI");
}

}  // namespace
}  // namespace records
