/*
 * Drives the index-update commands through scripted dialogs and checks the indexes left on disk.
 * UpdateAllIndexes asks about one kind of passage and gives a class without an index a new one,
 * while UpdateClassIndexes asks once for both kinds after a merge and stops at such a class. The
 * expected dialogs and button presses have to be queued in m_script before the command is called.
 * The Make available choice is shared state: a dialog closed with OK sets what the next one
 * offers.
 */
#include "management/directory/index_updates.h"

#include <gtest/gtest.h>

#include "command_fixture.h"
#include "records/retry_file.h"
#include "resources/ids/dialogs.h"

namespace management {
namespace {

using platform::kIdCancel;
using platform::kIdOk;
using records::PassageKind;
using testing::Names;

// The management directory in use with a skill check and a typing test new to every index, a
// class with both indexes and a class with none.
class IndexUpdates : public testing::CommandFixture {
  protected:
    IndexUpdates() : m_folder(Folder("program")) {
        AddPassage(m_folder + "CHECKS", PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(m_folder + "CHECKS", PassageKind::kSkillCheck, "skill101.dsc", {"Beta"});
        AddPassage(m_folder + "TESTS", PassageKind::kTypingTest, "test100.dtt", {"Speed"});
        AddClass(m_folder, "class100.dxm", "Room 1");
        AddClass(m_folder, "class101.dxm", "Room 2");
        for (const std::string& folder : {m_folder, m_folder + "class100"}) {
            // Alpha is stored with 0, so it can be told from a new passage that receives the
            // default choice of 1. The typing-test index on the next line exists but is empty,
            // unlike Room 2, where there is no index file at all.
            AddIndex(folder, PassageKind::kSkillCheck, {{"skill100.dsc", "Alpha", "", 1, 0}});
            AddIndex(folder, PassageKind::kTypingTest, {});
        }
    }

    std::string m_folder;
};

TEST_F(IndexUpdates, UpdateAllRemembersTheChoiceForTheNextDialog) {
    // The first dialog offers Make available; the choice made is offered by the next.
    m_script.OnDialog(kIddUpdateSkillIndexes).Check(kIdcChoiceFirst).Press(kIdOk);
    // No choice is checked here, so the 0 found for Speed below can only come from the choice made
    // in the skill-check dialog.
    m_script.OnDialog(kIddUpdateTestIndexes).Press(kIdOk);
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kSkillCheck, nullptr), 0);
    EXPECT_EQ(MakeAvailableChoice(), kDontMakeAvailable);
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kTypingTest, nullptr), 0);
    for (const std::string& folder : {m_folder, m_folder + "class100", m_folder + "class101"}) {
        EXPECT_EQ(IndexOf(folder, PassageKind::kTypingTest), (Names{"test100.dtt Speed 0"}))
            << folder;
    }
    // Room 2 had no index: Update All gives it one.
    EXPECT_EQ(IndexOf(m_folder + "class101", PassageKind::kSkillCheck),
              (Names{"skill100.dsc Alpha 0", "skill101.dsc Beta 0"}));
}

// With no choice checked the dialog stands on Make available, so the new Beta gets 1 while Alpha
// keeps its stored 0.
TEST_F(IndexUpdates, TheFirstDialogOffersMakeAvailable) {
    m_script.OnDialog(kIddUpdateSkillIndexes).Press(kIdOk);
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kSkillCheck, nullptr), 0);
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck),
              (Names{"skill100.dsc Alpha 0", "skill101.dsc Beta 1"}));
}

TEST_F(IndexUpdates, CancelTouchesNoIndex) {
    const auto before = Contents(m_folder);
    m_script.OnDialog(kIddUpdateSkillIndexes).Check(kIdcChoiceFirst).Press(kIdCancel);
    m_script.OnDialog(kIddUpdateIndexes).Press(kIdCancel);
    // UpdateAllIndexes returns an empty optional for Cancel, so callers can tell it from a
    // finished update. UpdateClassIndexes returns 0 for both.
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kSkillCheck, nullptr), std::nullopt);
    EXPECT_EQ(UpdateClassIndexes(nullptr, m_folder, 1, 1), 0);
    EXPECT_EQ(Contents(m_folder), before);
    // The other choice was checked before Cancel was pressed, yet it is not remembered.
    EXPECT_EQ(MakeAvailableChoice(), kMakeAvailable);
}

// After a merge a missing class index is an error, where Update All would fill it as if it were
// empty. The two counts of 1 ask for both kinds, and the skill checks go first.
TEST_F(IndexUpdates, AClassWithoutAnIndexStopsTheUpdateAfterAMergeNamingTheClass) {
    m_script.OnDialog(kIddUpdateIndexes).Press(kIdOk);
    m_script.OnText("The index in Room 2 [class101.dxm] could not be updated at this time.")
        .Press(kIdOk);
    EXPECT_EQ(UpdateClassIndexes(nullptr, m_folder, 1, 1), platform::kErrorFileNotFound);
    // The targets before it were updated; the typing tests were not reached.
    EXPECT_EQ(IndexOf(m_folder + "class100", PassageKind::kSkillCheck),
              (Names{"skill100.dsc Alpha 0", "skill101.dsc Beta 1"}));
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kTypingTest), Names{});
    // The failed target is not given an index, so running the same update again would stop at the
    // same class.
    EXPECT_FALSE(platform::FileExists(m_folder + "class101/SKILLIDX.DXI"));
}

TEST_F(IndexUpdates, OnlyTheKindsWithAddedPassagesAreUpdated) {
    // Room 2 needs a typing-test index here, or the update would stop there. Its missing
    // skill-check index does not matter, because a count of 0 skips that kind altogether.
    AddIndex(m_folder + "class101", PassageKind::kTypingTest, {});
    m_script.OnDialog(kIddUpdateIndexes).Press(kIdOk);
    EXPECT_EQ(UpdateClassIndexes(nullptr, m_folder, 0, 1), 0);
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kSkillCheck), (Names{"skill100.dsc Alpha 0"}));
    EXPECT_EQ(IndexOf(m_folder, PassageKind::kTypingTest), (Names{"test100.dtt Speed 1"}));
}

TEST_F(IndexUpdates, AGeneralIndexThatCannotBeWrittenIsNamedByTheGeneralLabel) {
    // A directory is put where the index file belongs, so that the index cannot be written. The
    // file has to be removed first, since both would have the same name.
    platform::RemoveFile(m_folder + "SKILLIDX.DXI");
    platform::CreateDirectories(m_folder + "SKILLIDX.DXI");
    m_script.OnDialog(kIddUpdateSkillIndexes).Press(kIdOk);
    // One of the two spaces belongs to the sentence and the other opens the general label, which
    // has no class name in front of its brackets.
    m_script.OnText("The index in  [General] could not be updated").Press(kIdOk);
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kSkillCheck, nullptr), platform::kErrorAccessDenied);
    // Room 1 still lacks Beta, so the failure at the general folder ended the update before any
    // class.
    EXPECT_EQ(IndexOf(m_folder + "class100", PassageKind::kSkillCheck),
              (Names{"skill100.dsc Alpha 0"}));
}

// A full disk is shown in the message dialog instead of the text used for other failures. The
// label goes into the bracketed tag with its leading space, followed by 112, the number behind
// kErrorDiskFull.
TEST_F(IndexUpdates, AFullDiskIsTheDiskFullReportWithTheLabelAsTag) {
    records::SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(0); });
    m_script.OnDialog(kIddUpdateTestIndexes).Press(kIdOk);
    m_script.OnDialog(kIddMessageOk).Press(kIdOk);
    EXPECT_EQ(UpdateAllIndexes(PassageKind::kTypingTest, nullptr), platform::kErrorDiskFull);
    EXPECT_TRUE(m_script.WasShownText("[Process:  [General] -- Error: 112]"));
}

}  // namespace
}  // namespace management
