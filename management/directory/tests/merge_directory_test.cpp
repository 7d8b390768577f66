/*
 * Merges one management folder into another and compares both folder trees afterwards. A flag of
 * its own decides about the settings files, and the mode decides about the rest: nothing, the
 * libraries, a copy of everything, or a merge that leaves out what the destination already has.
 * Passages and the records without a class come before the classes, so an early failure can keep
 * the classes from being reached. The merge itself leaves the source as it was and lists the
 * records it moved; they leave the source when RemoveMovedRecords is given that outcome.
 */
#include "management/directory/merge_directory.h"

#include <gtest/gtest.h>

#include "directory_fixture.h"
#include "records/retry_file.h"

namespace management {
namespace {

using records::PassageKind;
using records::testing::ReadFile;
using records::testing::WriteFile;
using testing::Names;
using testing::PassageSpec;

class Merge : public testing::DirectoryFixture {
  protected:
    // Both folders start without files, so what a test finds in the destination came from the
    // merge or from the test's own setup.
    Merge() : m_source(Folder("old")), m_destination(Folder("new")) {}

    // The folder in use: settings files, both libraries, records without a class, a class
    // with its records and index, and files a scan passes over (hidden, a class file whose
    // name cannot name a class folder).
    void FillSource() {
        WriteFile(m_source + "DRAVIMOX.DXC", "general settings\r\n");
        WriteFile(m_source + "DRAVIMOX.DXP", "workstation values\r\n");
        WriteFile(m_source + "SKILLIDX.DXI", "skill index\n");
        WriteFile(m_source + "TESTIDX.DXI", "test index\n");
        AddPassage(m_source + "CHECKS", PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(m_source + "CHECKS", PassageKind::kSkillCheck, "skill101.dsc", {"Beta"});
        WriteFile(m_source + "CHECKS/.skill102.dsc", "hidden");
        AddPassage(m_source + "TESTS", PassageKind::kTypingTest, "test100.dtt", {"Speed"});
        AddRecord(m_source + "GENERAL", "FILE1000.DX4", "Ann", "Lee");
        AddRecord(m_source + "GENERAL", "FILE1001.DX4", "Bob", "Ray");
        // The .ZX4 file holds the previous version of the .DX4 record with the same number, so the
        // two have to travel as a pair.
        WriteFile(m_source + "GENERAL/FILE1001.ZX4", "Bob's previous version");
        AddClass(m_source, "class100.dxm", "Room 1");
        AddRecord(m_source + "class100", "FILE1000.DX4", "Cy", "Doe");
        WriteFile(m_source + "class100/SKILLIDX.DXI", "class index\n");
        AddClass(m_source, "GENERAL.dxm", "Not a class");
    }

    std::string m_source;
    std::string m_destination;
};

// The names are in the order in which Tree returns them, capitals before small letters. Whole
// lists are compared, so a name in the wrong place fails the test as a missing one would.
const Names kLibraryFiles = {"CHECKS/skill100.dsc", "CHECKS/skill101.dsc", "SKILLIDX.DXI",
                             "TESTIDX.DXI", "TESTS/test100.dtt"};
// The settings files are absent because their flag is off in this case. The hidden passage and
// GENERAL.dxm are absent because the scan passes over them.
const Names kEverything = {"CHECKS/skill100.dsc",   "CHECKS/skill101.dsc",  "GENERAL/FILE1000.DX4",
                           "GENERAL/FILE1001.DX4",  "GENERAL/FILE1001.ZX4", "SKILLIDX.DXI",
                           "TESTIDX.DXI",           "TESTS/test100.dtt",    "class100.dxm",
                           "class100/FILE1000.DX4", "class100/SKILLIDX.DXI"};

struct CopyCase {
    const char* name;
    int mode;
    // Independent of mode: when true, both settings files are copied even if the mode asks for
    // nothing more.
    bool settingsFiles;
    Names copied;  // what the new folder holds afterwards, each the same bytes as the source's
};

const CopyCase kCopyCases[] = {
    {"SettingsFilesOnly", kMergeNothingMore, true, {"DRAVIMOX.DXC", "DRAVIMOX.DXP"}},
    {"NothingAtAll", kMergeNothingMore, false, {}},
    {"LibrariesOnly", kMergeLibrariesOnly, false, kLibraryFiles},
    {"Everything", kMergeCopyAll, false, kEverything},
};

class CopyModes : public Merge, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyModes, CopyWhatTheirModeNamesAndLeaveTheSourceAsItWas) {
    FillSource();
    // Serves twice: it holds the bytes that each copy must have, and it shows at the end that the
    // source did not change.
    const auto before = Contents(m_source);
    const MergeOutcome outcome = MergeManagementDirectory(
        m_source, m_destination, GetParam().settingsFiles, GetParam().mode, nullptr);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(Tree(m_destination), GetParam().copied);
    for (const std::string& name : GetParam().copied) {
        EXPECT_EQ(ReadFile(m_destination + name), before.at(name)) << name;
    }
    EXPECT_EQ(Contents(m_source), before);
    // Copying moves nothing, so this outcome gives RemoveMovedRecords no record to take from the
    // source.
    EXPECT_TRUE(outcome.moved.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, CopyModes, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Merge, SettingsFilesReplaceTheDestinationsKeepingItsPreviousVersion) {
    WriteFile(m_source + "DRAVIMOX.DXC", "remote settings");
    WriteFile(m_source + "DRAVIMOX.DXP", "remote values");
    WriteFile(m_destination + "DRAVIMOX.DXC", "local settings");
    WriteFile(m_destination + "DRAVIMOX.DXP", "local values");
    EXPECT_EQ(MergeManagementDirectory(m_source, m_destination, true, 0, nullptr).result, 0);
    EXPECT_EQ(ReadFile(m_destination + "DRAVIMOX.DXC"), "remote settings");
    EXPECT_EQ(ReadFile(m_destination + "DRAVIMOX.DXP"), "remote values");
    // The replaced file is kept under the same name with Z as the first letter of its extension,
    // just as a .DX4 record has its previous version in a .ZX4 file.
    EXPECT_EQ(ReadFile(m_destination + "DRAVIMOX.ZXC"), "local settings");
}

// The flag asks for both files, so one that is missing gives result 1. Nothing is rolled back: the
// file that could be copied stays in the destination.
TEST_F(Merge, AMissingSettingsFileFailsTheCopyButTheOtherIsCopied) {
    WriteFile(m_source + "DRAVIMOX.DXC", "remote settings");
    const MergeOutcome outcome =
        MergeManagementDirectory(m_source, m_destination, true, 0, nullptr);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(Tree(m_destination), (Names{"DRAVIMOX.DXC"}));
}

TEST_F(Merge, CopiedRecordsNeverReplaceARecordThatIsThere) {
    FillSource();
    AddRecord(m_destination + "GENERAL", "FILE1000.DX4", "Zed", "Zee");
    EXPECT_EQ(MergeManagementDirectory(m_source, m_destination, false, 1, nullptr).result, 0);
    // Zed Zee holds FILE1000, so the copied records move on to the next free numbers. Ann Lee goes
    // from FILE1000 to FILE1001, which pushes Bob Ray from FILE1001 to FILE1002, and his previous
    // version has to be renamed with him.
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1000.DX4"), "Zed Zee");
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1001.DX4"), "Ann Lee");
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1002.DX4"), "Bob Ray");
    EXPECT_EQ(ReadFile(m_destination + "GENERAL/FILE1002.ZX4"), "Bob's previous version");
}

TEST_F(Merge, AFailedPassageCopyFailsTheCopyAndNoClassIsCopied) {
    FillSource();
    const auto held = Hold(m_source + "CHECKS/skill101.dsc");
    const MergeOutcome outcome =
        MergeManagementDirectory(m_source, m_destination, false, 1, nullptr);
    EXPECT_EQ(outcome.result, 1);
    // The failure does not stop the merge at once: the typing test, both index files and the
    // records in GENERAL are still copied. Besides the held passage, only class100.dxm and its
    // folder are missing, because the classes are skipped after an earlier failure.
    EXPECT_EQ(Tree(m_destination),
              (Names{"CHECKS/skill100.dsc", "GENERAL/FILE1000.DX4", "GENERAL/FILE1001.DX4",
                     "GENERAL/FILE1001.ZX4", "SKILLIDX.DXI", "TESTIDX.DXI", "TESTS/test100.dtt"}));
}

TEST_F(Merge, TheStagesAreToldInOrder) {
    struct Recorder : MergeObserver {
        void OnStage(MergeStage stage, const std::string& detail) override {
            // Number and detail are joined into one string, so a stage without a detail is
            // recorded as its number alone and one comparison checks order and details together.
            stages.push_back(std::to_string(static_cast<int>(stage)) + detail);
        }
        Names stages;
    } recorder;
    FillSource();
    MergeManagementDirectory(m_source, m_destination, false, 1, &recorder);
    // The first four stages carry no detail. The class stage is told with the name of the class
    // folder, which gives 4 followed by class100.
    EXPECT_EQ(recorder.stages, (Names{"0", "1", "2", "3", "4class100"}));
}

// The merge into a folder that already holds passages, records and classes.
class Combine : public Merge {
  protected:
    // A passage is already present when title, text and level match, whatever its file name:
    // skill100 and skill106 are both the Alpha that is there. The source's Beta differs in text,
    // Delta in level, and Gamma has no counterpart. Classes are matched by name, so Room 1 is
    // class100 in the source and class105 in the destination.
    void FillBoth() {
        const std::string checks = m_source + "CHECKS";
        AddPassage(checks, PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill101.dsc", {"Beta", "Other text.\r\n"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill104.dsc", {"Gamma"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill106.dsc", {"Alpha"});
        AddPassage(checks, PassageKind::kSkillCheck, "skill107.dsc", {"Delta", "Same.\r\n", 2});
        AddPassage(m_source + "TESTS", PassageKind::kTypingTest, "test100.dtt", {"Speed"});
        AddRecord(m_source + "GENERAL", "FILE1000.DX4", "Ann", "Lee");
        AddRecord(m_source + "GENERAL", "FILE1001.DX4", "Bob", "Ray");
        WriteFile(m_source + "GENERAL/FILE1001.ZX4", "Bob's previous version");
        AddRecord(m_source + "GENERAL", "FILE1002.DX4", "Cy", "Doe");
        // Cy Doe is in the source twice and not in the destination. Both records are moved, so a
        // record that has just arrived does not turn the next one into a duplicate.
        AddRecord(m_source + "GENERAL", "FILE1003.DX4", "Cy", "Doe");
        AddClass(m_source, "class100.dxm", "Room 1");
        AddRecord(m_source + "class100", "FILE1000.DX4", "Dee", "Poe");
        AddRecord(m_source + "class100", "FILE1001.DX4", "Eve", "Fox");
        AddClass(m_source, "class101.dxm", "Room 2");
        AddRecord(m_source + "class101", "FILE1000.DX4", "Gil", "Ho");
        WriteFile(m_source + "class101/SKILLIDX.DXI", "class index\n");

        const std::string present = m_destination + "CHECKS";
        AddPassage(present, PassageKind::kSkillCheck, "skill100.dsc", {"Alpha"});
        AddPassage(present, PassageKind::kSkillCheck, "skill101.dsc", {"Beta"});
        AddPassage(present, PassageKind::kSkillCheck, "skill102.dsc", {"Delta", "Same.\r\n", 1});
        AddPassage(present, PassageKind::kSkillCheck, "skill105.dsc", {"Omega"});
        AddRecord(m_destination + "GENERAL", "FILE1000.DX4", "Ann", "Lee");
        AddClass(m_destination, "class105.dxm", "Room 1");
        AddRecord(m_destination + "class105", "FILE1000.DX4", "Dee", "Poe");
        // A folder left by a class whose file is gone: a new class never takes its number.
        platform::CreateDirectories(m_destination + "class100");
    }
};

TEST_F(Combine, TakesWhatTheDestinationLacksAndMovesOnlyOnceAsked) {
    FillBoth();
    // A passage of the destination that cannot be read makes no source passage new.
    const auto held = Hold(m_destination + "CHECKS/skill105.dsc");
    const auto before = Contents(m_source);
    // The count has to be set afresh by each merge. If it were only added to, the check below
    // would find 9 instead of 2.
    MergeDuplicateCount() = 7;
    const MergeOutcome outcome =
        MergeManagementDirectory(m_source, m_destination, false, 2, nullptr);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.addedSkillChecks, 3);  // Beta with other text, Gamma, Delta at level 2
    EXPECT_EQ(outcome.addedTypingTests, 1);
    EXPECT_EQ(MergeDuplicateCount(), 2);  // Ann Lee, and Dee Poe of Room 1
    EXPECT_EQ(Tree(m_destination),
              (Names{"CHECKS/skill100.dsc", "CHECKS/skill101.dsc", "CHECKS/skill102.dsc",
                     "CHECKS/skill103.dsc", "CHECKS/skill104.dsc", "CHECKS/skill105.dsc",
                     "CHECKS/skill106.dsc", "GENERAL/FILE1000.DX4", "GENERAL/FILE1001.DX4",
                     "GENERAL/FILE1001.ZX4", "GENERAL/FILE1002.DX4", "GENERAL/FILE1003.DX4",
                     "TESTS/test100.dtt", "class101.dxm", "class101/FILE1000.DX4",
                     "class101/SKILLIDX.DXI", "class105.dxm", "class105/FILE1000.DX4",
                     "class105/FILE1001.DX4"}));
    // New passages take the lowest free number and not their old one. 100 to 102 are in use, so
    // Beta becomes skill103; Gamma gets 104; 105 belongs to Omega, so Delta becomes skill106.
    EXPECT_EQ(ReadFile(m_destination + "CHECKS/skill103.dsc"), before.at("CHECKS/skill101.dsc"));
    EXPECT_EQ(ReadFile(m_destination + "CHECKS/skill104.dsc"), before.at("CHECKS/skill104.dsc"));
    EXPECT_EQ(ReadFile(m_destination + "CHECKS/skill106.dsc"), before.at("CHECKS/skill107.dsc"));
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1001.DX4"), "Bob Ray");
    EXPECT_EQ(ReadFile(m_destination + "GENERAL/FILE1001.ZX4"), "Bob's previous version");
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1002.DX4"), "Cy Doe");
    EXPECT_EQ(StudentOf(m_destination + "GENERAL/FILE1003.DX4"), "Cy Doe");
    // Eve Fox follows the class name from class100 to class105. Room 2 is new, and because the
    // leftover folder bars number 100, it becomes class101.
    EXPECT_EQ(StudentOf(m_destination + "class105/FILE1001.DX4"), "Eve Fox");
    EXPECT_EQ(StudentOf(m_destination + "class101/FILE1000.DX4"), "Gil Ho");

    // Nothing leaves the source until the moved records are removed.
    EXPECT_EQ(Contents(m_source), before);
    EXPECT_EQ(RemoveMovedRecords(outcome), 0);
    // Bob Ray with his previous version, both Cy Doe records and Eve Fox are gone. Ann Lee and Dee
    // Poe stay because duplicates are not moved. The passages and all of Room 2 stay because they
    // were copied.
    EXPECT_EQ(Tree(m_source),
              (Names{"CHECKS/skill100.dsc", "CHECKS/skill101.dsc", "CHECKS/skill104.dsc",
                     "CHECKS/skill106.dsc", "CHECKS/skill107.dsc", "GENERAL/FILE1000.DX4",
                     "TESTS/test100.dtt", "class100.dxm", "class100/FILE1000.DX4", "class101.dxm",
                     "class101/FILE1000.DX4", "class101/SKILLIDX.DXI"}));
}

// What stops the merge, or a part of it.
struct StopCase {
    const char* name;
    // Called after FillBoth and before the merge, to put one obstacle into the source or the
    // destination.
    void (*prepare)(Combine& test, const std::string& source, const std::string& destination);
    int result;
    Names movedFromGeneral;  // source record names moved out of GENERAL
    bool classesMerged;      // Eve Fox moved into Room 1 and Room 2 added
};

// An empty file cannot be read as a record. FILE1004 is the last name in the folder, and the three
// records before it still count as moved although the merge fails.
void MakeEmptyRecord(Combine&, const std::string& source, const std::string&) {
    WriteFile(source + "GENERAL/FILE1004.DX4", "");
}
// class105.dxm stays, so Room 1 is still found by its name, but there is no folder to receive Eve
// Fox. The merge fails there and Room 2 is not added either.
void RemoveClassFolder(Combine&, const std::string&, const std::string& destination) {
    std::filesystem::remove_all(destination + "class105");
}
// Directories take the names FILE1001 to FILE1021, which makes 21 failed creations, one more than
// the 20 that are tolerated. Bob Ray's record is still moved, and both Cy Doe records then stay in
// the source.
void BlockRecordNames(Combine&, const std::string&, const std::string& destination) {
    for (int n = 1001; n <= 1021; ++n) {
        platform::CreateDirectories(destination + "GENERAL/FILE" + std::to_string(n) + ".DX4");
    }
}

const StopCase kStopCases[] = {
    {"AnUnreadableRecordFailsTheMergeAndSkipsTheClasses",
     MakeEmptyRecord,
     1,
     {"FILE1001.DX4", "FILE1002.DX4", "FILE1003.DX4"},
     false},
    {"AFoundClassWithoutItsFolderFailsTheMerge",
     RemoveClassFolder,
     1,
     {"FILE1001.DX4", "FILE1002.DX4", "FILE1003.DX4"},
     false},
    // After more than 20 failed creations the rest of the folder stays; the result is 0.
    {"TooManyFailedCreationsStopTheFolder", BlockRecordNames, 0, {"FILE1001.DX4"}, true},
};

class Stops : public Combine, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stops, EndTheirPartOfTheMerge) {
    FillBoth();
    GetParam().prepare(*this, m_source, m_destination);
    const MergeOutcome outcome =
        MergeManagementDirectory(m_source, m_destination, false, 2, nullptr);
    EXPECT_EQ(outcome.result, GetParam().result);
    Names moved;
    for (const MovedRecord& record : outcome.moved) {
        // Records moved out of classes are in the same list, so the source path is used to pick
        // those that came from GENERAL.
        if (record.sourcePath.find("/GENERAL/") != std::string::npos) {
            moved.push_back(platform::FileNameOf(record.sourcePath));
        }
    }
    EXPECT_EQ(moved, GetParam().movedFromGeneral);
    EXPECT_EQ(platform::FileExists(m_destination + "class101.dxm"), GetParam().classesMerged);
    // Merged classes add exactly one move, Eve Fox. Gil Ho belongs to a new class, which is
    // copied, so his record is not in the list.
    EXPECT_EQ(outcome.moved.size(), moved.size() + (GetParam().classesMerged ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Rules, Stops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Combine, AFullDiskStopsTheRecordsOfAFolderWithoutFailingTheMerge) {
    FillBoth();
    const std::string general = m_destination + "GENERAL";
    // Free space is 0 for paths under the destination's GENERAL and plentiful elsewhere, so
    // passages and classes can still be written.
    records::SetFreeSpaceProbe([general](const std::string& path) -> std::optional<uint64_t> {
        return path.starts_with(general) ? 0 : 1'000'000'000;
    });
    const MergeOutcome outcome =
        MergeManagementDirectory(m_source, m_destination, false, 2, nullptr);
    // The result stays 0, so a caller cannot learn from it that records were left behind. Those
    // records are not listed as moved, and RemoveMovedRecords would therefore leave them in the
    // source.
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(Tree(general), (Names{"FILE1000.DX4"}));
    EXPECT_EQ(outcome.moved.size(), 1u);  // Eve Fox into Room 1
}

}  // namespace
}  // namespace management
