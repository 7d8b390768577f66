/*
 * Checks the starter passages first as data and then as installed files. The first two tests take
 * them straight from StarterPassages and hold their characters against the keys that TaughtKeys
 * collects for the passage's level. The StarterInstall tests put the libraries into the fixture's
 * program folder, once through a full start-up and once by calling InstallStarterLibrary directly,
 * and read the indexes back from disk. Program state is global, so that fixture resets it before
 * and after each test.
 */
#include "shell/app/starter_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/core/filesystem.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/passage_index.h"
#include "records/records_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/tests/app_test_support.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/vocabulary.h"

namespace shell {
namespace {

using records::PassageKind;
using records::PassageSource;

// The keys taught up to a level: a blank, the new keys of every level up to it (the last
// level, all keys, adds none of its own), and the small form of every capital among them.
std::set<char> TaughtKeys(int level) {
    std::string keys = " ";
    // With 13 levels the loop ends at index 11, so level 12 yields the same set as level 11.
    for (int i = 0; i <= level && i < LevelCount() - 1; ++i) keys += LevelKeys(i);
    std::set<char> taught(keys.begin(), keys.end());
    for (char c : keys) {
        if (c >= 'A' && c <= 'Z') taught.insert(static_cast<char>(c - 'A' + 'a'));
    }
    return taught;
}

// Counts line feeds, not blocks of text: "a\r\nb" gives 1, so a last paragraph counts only when a
// line break closes it.
int Paragraphs(const PassageSource& passage) {
    return static_cast<int>(std::count(passage.content.begin(), passage.content.end(), '\n'));
}

TEST(StarterLibrary, EveryLevelHasSkillChecksThatUseOnlyItsTaughtKeys) {
    ASSERT_EQ(LevelCount(), 13);
    const std::vector<PassageSource> checks = StarterPassages(PassageKind::kSkillCheck);
    // Capitals need the Shift key, which its own lesson teaches.
    const int shiftLevel = records::CurrentSettings().m_values.caseOption[1] - 1;
    std::vector<int> perLevel(13, 0);
    for (const PassageSource& check : checks) {
        // These two stop the test instead of just reporting, because the level indexes perLevel
        // next and a value outside 0 to 12 would write outside the vector.
        ASSERT_GE(check.level, 0);
        ASSERT_LT(check.level, 13);
        ++perLevel[size_t(check.level)];
        const std::set<char> taught = TaughtKeys(check.level);
        for (char c : check.content) {
            if (c == '\r' || c == '\n') continue;
            EXPECT_TRUE(taught.count(c))
                << check.name << ": '" << c << "' is not taught by level " << check.level;
            // The taught set may already hold capitals at a level below shiftLevel, so this second
            // check is needed to keep them out. The setting counts levels from 1 and check.level
            // from 0: a setting of 5 gives shiftLevel 4, and levels 0 to 3 must be free of
            // capitals.
            if (check.level < shiftLevel) {
                EXPECT_FALSE(c >= 'A' && c <= 'Z') << check.name;
            }
        }
        EXPECT_GE(Paragraphs(check), 3) << check.name << " offers every paragraph length";
    }
    for (int level = 0; level < 13; ++level) EXPECT_GE(perLevel[size_t(level)], 2) << level;
}

TEST(StarterLibrary, HasTypingTestsOfSeveralLengthsAndLevels) {
    const std::vector<PassageSource> tests = StarterPassages(PassageKind::kTypingTest);
    EXPECT_GE(tests.size(), 12u);
    std::set<int> levels;
    std::set<int> paragraphs;
    std::set<std::string> titles;
    size_t shortest = SIZE_MAX;
    size_t longest = 0;
    for (const PassageSource& test : tests) {
        levels.insert(test.level);
        paragraphs.insert(Paragraphs(test));
        titles.insert(test.name);
        shortest = std::min(shortest, test.content.size());
        longest = std::max(longest, test.content.size());
        const std::set<char> taught = TaughtKeys(test.level);
        for (char c : test.content) {
            if (c == '\r' || c == '\n') continue;
            EXPECT_TRUE(taught.count(c)) << test.name << ": " << c;
        }
    }
    EXPECT_GE(levels.size(), 4u);
    EXPECT_GE(paragraphs.size(), 4u);
    EXPECT_TRUE(paragraphs.count(2)) << "a test of two paragraphs withdraws the longer lengths";
    // The set drops repeats, so equal sizes mean that no two tests share a title.
    EXPECT_EQ(titles.size(), tests.size());
    // Sizes are in bytes with line breaks included: a shortest test of 500 asks for a longest of
    // 2001 to 4989.
    EXPECT_GT(longest, 4 * shortest);
    EXPECT_LT(longest, 4990u);
}

class StarterInstall : public ::testing::Test {
  protected:
    void SetUp() override { testing::ResetProgramState(); }
    void TearDown() override { testing::ResetProgramState(); }

    // Built before SetUp and destroyed after TearDown, so the folder is there during both resets.
    testing::ProgramFolder m_folder;
};

TEST_F(StarterInstall, StartUpWritesTheLibrariesAndTheirIndexesIntoTheManagementFolder) {
    platform::testing::ModalScript script;
    script.OnText("is being run for the first").Press(platform::kIdOk);
    testing::FakeMediaBackend media;
    CDravimoxApp app({}, &media);
    ASSERT_EQ(app.InitInstance(), 1);
    app.ExitInstance();

    const std::string management = m_folder.ManagementFolder();
    records::CSkillIndex checks;
    ASSERT_EQ(checks.Load(management + "SKILLIDX.DXI"), 0);
    EXPECT_EQ(checks.GetCount(), int(StarterPassages(PassageKind::kSkillCheck).size()));
    records::CTestIndex tests;
    ASSERT_EQ(tests.Load(management + "TESTIDX.DXI"), 0);
    EXPECT_EQ(tests.GetCount(), int(StarterPassages(PassageKind::kTypingTest).size()));
    EXPECT_EQ(checks.m_entries.front().level, 0) << "sorted by level";

    std::string path;
    ASSERT_TRUE(tests.GetPassagePath(0, management + "TESTS", path));
    records::CTestDoc first;
    ASSERT_EQ(first.Load(path), 0);
    EXPECT_EQ(first.m_name, tests.m_entries[0].title);
    EXPECT_FALSE(first.m_content.empty());
}

TEST_F(StarterInstall, AnExistingLibraryIsNeverWrittenOver) {
    ASSERT_TRUE(platform::CreateDirectory(m_folder.ManagementFolder()));
    ASSERT_EQ(InstallStarterLibrary(), 0);
    const std::string checks = GetDirectoryPath(kDirChecks);
    const std::string management = GetDirectoryPath(kDirManagementData);
    // One passage file is removed and the index is cut to one entry. Both are marks: a second
    // install that wrote these again would bring back the file or the full count.
    ASSERT_TRUE(platform::RemoveFile(checks + "skill100.dsc"));
    records::CSkillIndex index;
    ASSERT_EQ(index.Load(management + "SKILLIDX.DXI"), 0);
    index.m_entries.resize(1);
    ASSERT_EQ(index.Save(management, "SKILLIDX.DXI"), 0);

    ASSERT_EQ(InstallStarterLibrary(), 0);
    EXPECT_FALSE(platform::FileExists(checks + "skill100.dsc"));
    ASSERT_EQ(index.Load(management + "SKILLIDX.DXI"), 0);
    EXPECT_EQ(index.GetCount(), 1);
}

}  // namespace
}  // namespace shell
