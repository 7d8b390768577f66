/*
 * Rebuilds the stored passage indexes of a management folder on disk and checks which marks
 * survive. The fixture writes passages, classes and outdated indexes, a test makes one call to
 * UpdateIndexesOfKind, and IndexOf reads each index back as lines of file name, title and mark.
 * The general index is updated first and the classes follow in order, so a failure leaves earlier
 * targets updated and later ones as they were. IndexUpdateFailure names the target at which the
 * update stopped.
 */
#include "management/directory/index_update.h"

#include <gtest/gtest.h>

#include "directory_fixture.h"
#include "records/retry_file.h"

namespace management {
namespace {

using records::PassageIndexEntry;
using records::PassageKind;
using testing::Names;

// A management folder whose skill checks changed since the indexes were written: Alpha is
// unchanged, Beta was retitled from "Old Beta", Gamma is new and "Removed" is gone.
class IndexUpdate : public testing::DirectoryFixture {
  protected:
    IndexUpdate() : m_folder(Folder("school")) {
        const std::string checks = m_folder + "CHECKS";
        AddPassage(checks, PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill101.dsc", {"Beta"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill102.dsc", {"Gamma"});
        AddIndex(m_folder, PassageKind::kSkillCheck, StoredMarks(0));
        AddClass(m_folder, "class100.dxm", "Room 1");
        AddIndex(m_folder + "class100", PassageKind::kSkillCheck, StoredMarks(1));
        AddClass(m_folder, "class101.dxm", "Room 2");  // its folder holds no index
        AddClass(m_folder, "class102.dxm", "Room 3");
        AddIndex(m_folder + "class102", PassageKind::kSkillCheck, StoredMarks(0));
        // A class file whose name cannot name a class folder is no target.
        AddClass(m_folder, "TESTS.dxm", "Not a class");
    }

    // Each group's marks: Alpha's file name as an older system spelt it, and one mark left
    // unlike the others so that it shows which marks were kept.
    static std::vector<PassageIndexEntry> StoredMarks(int alphaMark) {
        // The old Beta gets 1 - alphaMark, so a mark wrongly carried over would show: with
        // alphaMark 1 it holds 0 and a choice of 1 must replace it, with alphaMark 0 it holds 1
        // and a choice of 0 must replace it.
        return {{"SKILL100.DSC", "Alpha", "", 1, alphaMark},
                {"skill101.dsc", "Old Beta", "", 1, 1 - alphaMark},
                {"skill199.dsc", "Removed", "", 1, 1}};
    }
    // Alpha keeps its group's mark although the stored file name differs in case, and takes the
    // spelling found in the folder. Beta has the same file name but a new title, so it counts as
    // new and gets the choice, as Gamma does. Expected(1, 0) is therefore Alpha 1, Beta 0, Gamma
    // 0, with Removed gone.
    static Names Expected(int alphaMark, int choice) {
        const std::string c = std::to_string(choice);
        return {"skill100.dsc Alpha " + std::to_string(alphaMark), "skill101.dsc Beta " + c,
                "skill102.dsc Gamma " + c};
    }

    std::string m_folder;
};

// Room 3's stored index as IndexOf shows it. A rewrite would lose both the upper-case file name
// and the Removed entry, so finding them proves that the index was left alone.
const Names kUntouchedRoom3 = {"SKILL100.DSC Alpha 0", "skill101.dsc Old Beta 1",
                               "skill199.dsc Removed 1"};

struct UpdateCase {
    const char* name;
    int choice;
    UnreadableClassIndex unreadable;
    int result;
    // Empty on success, otherwise the class name followed by its class file in brackets.
    std::string label;
    Names room2;  // the class without an index, afterwards
    // False when the update stops at Room 2, because Room 3 comes after it.
    bool reachesRoom3;
};

const UpdateCase kUpdateCases[] = {
    {"MakeAvailableGivesAMissingClassIndex",
     1,
     UnreadableClassIndex::kRefreshAsEmpty,
     0,
     "",
     {"skill100.dsc Alpha 1", "skill101.dsc Beta 1", "skill102.dsc Gamma 1"},
     true},
    {"DontMakeAvailableGivesAMissingClassIndex",
     0,
     UnreadableClassIndex::kRefreshAsEmpty,
     0,
     "",
     {"skill100.dsc Alpha 0", "skill101.dsc Beta 0", "skill102.dsc Gamma 0"},
     true},
    {"AMissingClassIndexStopsTheUpdateThere",
     1,
     UnreadableClassIndex::kFail,
     2,
     "Room 2 [class101.dxm]",
     {"unreadable"},
     false},
};

class Updates : public IndexUpdate, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(Updates, KeepEachGroupsMarksAndGiveNewPassagesTheChoice) {
    const UpdateCase& c = GetParam();
    IndexUpdateFailure failure;
    EXPECT_EQ(
        UpdateIndexesOfKind(PassageKind::kSkillCheck, m_folder, c.choice, c.unreadable, failure),
        c.result);
    // The code is both returned and stored in failure, and the two must agree on success too.
    EXPECT_EQ(failure.code, c.result);
    EXPECT_EQ(failure.label, c.label);
    // This and the next check hold in every case: the general folder and Room 1 come before Room
    // 2, and they keep their new indexes even when the update fails there.
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck), Expected(0, c.choice));
    EXPECT_EQ(IndexOf(m_folder + "class100", PassageKind::kSkillCheck), Expected(1, c.choice));
    EXPECT_EQ(IndexOf(m_folder + "class101", PassageKind::kSkillCheck), c.room2);
    EXPECT_EQ(IndexOf(m_folder + "class102", PassageKind::kSkillCheck),
              c.reachesRoom3 ? Expected(0, c.choice) : kUntouchedRoom3);
    EXPECT_FALSE(platform::FileExists(m_folder + "TESTS/SKILLIDX.DXI"));
    // A missing class index is not an unreadable passage, so nothing is reported for it.
    EXPECT_TRUE(m_reported.empty());
}

INSTANTIATE_TEST_SUITE_P(Choices, Updates, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An unreadable passage ends the update before the first index is written. An index built without
// that passage would drop its entry and its mark. The choice to refresh unreadable class indexes
// as empty does not extend to passages.
TEST_F(IndexUpdate, AnUnreadablePassageReplacesNoIndex) {
    const auto before = Contents(m_folder);
    const auto held = Hold(m_folder + "CHECKS/skill101.dsc");
    IndexUpdateFailure failure;
    EXPECT_EQ(UpdateIndexesOfKind(PassageKind::kSkillCheck, m_folder, 1,
                                  UnreadableClassIndex::kRefreshAsEmpty, failure),
              -1);
    // The general folder has no class name, so its label begins with the space that otherwise
    // separates name and brackets.
    EXPECT_EQ(failure.label, " [General]");
    EXPECT_EQ(m_reported, (Names{"skill101.dsc 32"}));
    EXPECT_EQ(Contents(m_folder), before);
}

// With no free space the save fails with 112. The general index is saved first, so unchanged
// contents show both that its old version survived and that no class was updated.
TEST_F(IndexUpdate, AGeneralIndexThatCannotBeSavedStopsWithTheGeneralLabel) {
    const auto before = Contents(m_folder);
    records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(0); });
    IndexUpdateFailure failure;
    EXPECT_EQ(UpdateIndexesOfKind(PassageKind::kSkillCheck, m_folder, 1,
                                  UnreadableClassIndex::kRefreshAsEmpty, failure),
              112);
    EXPECT_EQ(failure.label, " [General]");
    EXPECT_EQ(Contents(m_folder), before);
}

// The general folder has no typing-test index at first, so Speed is new there and gets the choice
// of 1. Room 1 has Speed stored with 0 and keeps it.
TEST_F(IndexUpdate, TypingTestIndexesAreUpdatedFromTheirOwnFolder) {
    AddPassage(m_folder + "TESTS", PassageKind::kTypingTest, "test100.dtt", {"Speed"});
    AddIndex(m_folder + "class100", PassageKind::kTypingTest, {{"test100.dtt", "Speed", "", 1, 0}});
    IndexUpdateFailure failure;
    EXPECT_EQ(UpdateIndexesOfKind(PassageKind::kTypingTest, m_folder, 1,
                                  UnreadableClassIndex::kRefreshAsEmpty, failure),
              0);
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kTypingTest), (Names{"test100.dtt Speed 1"}));
    EXPECT_EQ(IndexOf(m_folder + "class100", PassageKind::kTypingTest),
              (Names{"test100.dtt Speed 0"}));
    // The skill-check indexes are not touched.
    EXPECT_EQ(IndexOf(m_folder + "class102", PassageKind::kSkillCheck), kUntouchedRoom3);
}

}  // namespace
}  // namespace management
