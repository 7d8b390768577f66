/*
 * Exercises reserving, moving and deleting record files in real scratch folders, so each result is
 * read back from the file system and not from a mock. A reserved record is an empty file that
 * holds its number, and the same search for a free number decides where a moved record lands. Side
 * files share the record's number and travel or vanish with it. Failures are provoked with folders
 * in the way of names, a hook that steps in during a move, and two forked processes that compete
 * for numbers.
 */
#include "management/roster/roster_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"
#include "records/dravimox_doc.h"

namespace management {
namespace {

using platform::testing::ReadTextFile;
using platform::testing::ScratchFolder;
using platform::testing::WriteTextFile;

// Returns names in the order the search yields them, so a test that expects more than one name has
// to sort the result first.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const platform::FoundFile& found : platform::FindFiles(folder, "*")) {
        names.push_back(found.name);
    }
    return names;
}

// With 1000 and 1002 present, the first call gets 1001. The second finds 1001 taken by the first
// call's file and 1002 by the old one, and gets 1003. The lower-case file1002.dx4 counts as taken,
// so names are compared without regard to letter case.
TEST(RosterFiles, ReservationFillsGapsFromOneThousand) {
    ScratchFolder folder;
    WriteTextFile(folder / "FILE1000.DX4", "a");
    WriteTextFile(folder / "file1002.dx4", "b");
    // The question belongs only to a long run of failed creations; being asked here is itself a
    // failure.
    const auto never = [] {
        ADD_FAILURE() << "asked";
        return false;
    };
    std::string path;
    ASSERT_EQ(ReserveRecordFile(folder.Path(), never, &path), 0);
    EXPECT_EQ(path, folder / "FILE1001.DX4");
    ASSERT_EQ(ReserveRecordFile(folder.Path(), never, &path), 0);
    EXPECT_EQ(path, folder / "FILE1003.DX4");
    // The reservation leaves an empty file behind. That file is what keeps the next caller off the
    // number.
    EXPECT_EQ(ReadTextFile(path), "");
    EXPECT_EQ(ReadTextFile(folder / "FILE1000.DX4"), "a");
}

TEST(RosterFiles, ReservationAsksAfterFiftyFailedCreations) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn);
        ScratchFolder folder;
        // A folder under a record's name makes its creation fail.
        for (int n = 1000; n <= 1051; ++n) {
            // 1000 to 1051 are 52 blocked names, so FILE1052 is the first that can be created.
            // Fifty failures pass silently, then each further one asks.
            ASSERT_TRUE(platform::CreateDirectory(folder / ("FILE" + std::to_string(n) + ".DX4")));
        }
        int asked = 0;
        std::string path;
        const int result = ReserveRecordFile(
            folder.Path(),
            [&] {
                ++asked;
                // True tries the next number, false gives up with kReservationAbandoned and leaves
                // the path empty.
                return goOn;
            },
            &path);
        if (goOn) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(path, folder / "FILE1052.DX4");
            EXPECT_EQ(asked, 2);  // after the 51st and the 52nd failure
        } else {
            EXPECT_EQ(result, kReservationAbandoned);
            EXPECT_EQ(path, "");
            EXPECT_EQ(asked, 1);
        }
    }
}

TEST(RosterFiles, MoveTakesFirstFreeNameAndSideFilesGoAlong) {
    ScratchFolder root;
    const std::string from = root / "class";
    const std::string to = root / "GENERAL";
    ASSERT_TRUE(platform::CreateDirectory(from));
    ASSERT_TRUE(platform::CreateDirectory(to));
    WriteTextFile(from + "/FILE1004.DX4", "record");
    WriteTextFile(from + "/FILE1004.ZX4", "side");
    WriteTextFile(from + "/FILE1004.XX4", "second side");
    WriteTextFile(to + "/FILE1000.DX4", "other");
    // A side file without its record still occupies the number: 1000 is held by a record and 1001
    // by this file alone, so the move lands on 1002.
    WriteTextFile(to + "/FILE1001.ZX4", "a save in progress");
    std::string name;
    ASSERT_TRUE(MoveRecordFile(from + "/FILE1004.DX4", to, &name));
    EXPECT_EQ(name, "FILE1002.DX4");
    EXPECT_EQ(ReadTextFile(to + "/FILE1002.DX4"), "record");
    EXPECT_EQ(ReadTextFile(to + "/FILE1002.ZX4"), "side");
    EXPECT_EQ(ReadTextFile(to + "/FILE1002.XX4"), "second side");
    EXPECT_EQ(NamesIn(from), std::vector<std::string>{});
    EXPECT_EQ(ReadTextFile(to + "/FILE1000.DX4"), "other");
}

TEST(RosterFiles, MoveTakesTheNextNumberWhenTheNameIsTakenMeanwhile) {
    ScratchFolder root;
    WriteTextFile(root / "FILE1000.DX4", "moving");
    ASSERT_TRUE(platform::CreateDirectory(root / "GENERAL"));
    std::vector<std::string> targets;
    // The hook runs after a target is chosen and before the file is moved there, once per attempt.
    // Writing the target at that moment makes the attempt lose.
    SetMoveRaceHookForTesting([&](const std::string& target) {
        targets.push_back(target);
        // Another program creates a record under the chosen name, twice.
        if (targets.size() <= 2) WriteTextFile(target, "theirs");
    });
    std::string name;
    const bool moved = MoveRecordFile(root / "FILE1000.DX4", root / "GENERAL", &name);
    // The hook refers to the local vector, so it is removed before any ASSERT can leave the test
    // early.
    SetMoveRaceHookForTesting(nullptr);
    ASSERT_TRUE(moved);
    EXPECT_EQ(name, "FILE1002.DX4");
    // Two lost attempts, at 1000 and 1001, and the one that succeeds at 1002. The files written
    // meanwhile must keep their contents.
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_EQ(ReadTextFile(root / "GENERAL/FILE1000.DX4"), "theirs");
    EXPECT_EQ(ReadTextFile(root / "GENERAL/FILE1001.DX4"), "theirs");
    EXPECT_EQ(ReadTextFile(root / "GENERAL/FILE1002.DX4"), "moving");
}

TEST(RosterFiles, MoveOfAMissingRecordFails) {
    ScratchFolder root;
    std::string name;
    platform::FileError error;
    EXPECT_FALSE(MoveRecordFile(root / "FILE1000.DX4", root.Path(), &name, &error));
    EXPECT_EQ(error.sysCode, platform::kErrorFileNotFound);
}

TEST(RosterFiles, DeleteRemovesBothSideFilesAndMissingOnesAreNoError) {
    ScratchFolder folder;
    WriteTextFile(folder / "FILE1001.DX4", "r");
    WriteTextFile(folder / "FILE1001.ZX4", "s");
    WriteTextFile(folder / "FILE1001.XX4", "t");
    WriteTextFile(folder / "FILE1002.DX4", "r");
    EXPECT_TRUE(DeleteRecordFiles(folder / "FILE1001.DX4", SideFiles::kWithTheRecord));
    // FILE1002 has no side files at all, and the deletion still reports success.
    EXPECT_TRUE(DeleteRecordFiles(folder / "FILE1002.DX4", SideFiles::kAlways));
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string>{});
}

TEST(RosterFiles, SideFilesOfARecordThatIsNotDeletedGoOnlyWhenAlwaysAsked) {
    const struct {
        SideFiles sides;
        std::vector<std::string> left;
    } cases[] = {{SideFiles::kWithTheRecord, {"FILE1003.XX4", "FILE1003.ZX4"}},
                 {SideFiles::kAlways, {}}};
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteTextFile(folder / "FILE1003.ZX4", "s");
        WriteTextFile(folder / "FILE1003.XX4", "t");
        // The record itself does not exist, so the result is false in both cases; the choice of
        // sides only decides whether the two side files survive.
        EXPECT_FALSE(DeleteRecordFiles(folder / "FILE1003.DX4", c.sides));
        std::vector<std::string> left = NamesIn(folder.Path());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
    }
}

// Two programs enrolling into one class at once: every record gets a number of its own and
// every record is kept.
TEST(RosterFiles, TwoProcessesReservingAtOnceGetDistinctNumbers) {
    ScratchFolder folder;
    constexpr int kEach = 25;
    int go[2];
    // The pipe serves as a starting gate. Nothing is ever written to it; a read ends when the last
    // write end is closed.
    ASSERT_EQ(::pipe(go), 0);
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            ::close(go[1]);
            char start;
            // A result of 0 means end of file, which comes only after the parent and both children
            // have closed their write ends. The child therefore closes its own copy first, or it
            // would wait for itself.
            if (::read(go[0], &start, 1) != 0) ::_exit(3);  // waits for the parent's close
            for (int i = 0; i < kEach; ++i) {
                std::string path;
                // Leaving through _exit skips destructors, so a child never destroys its copy of
                // the scratch folder while the other process still works in it.
                if (ReserveRecordFile(
                        folder.Path(), [] { return false; }, &path) != 0) {
                    ::_exit(1);
                }
                records::CDravimoxDoc doc;
                // Child and loop number together make each name unique, from "P0 0" to "P1 24", so
                // a lost record can be noticed later.
                doc.m_firstName = "P" + std::to_string(child);
                doc.m_lastName = std::to_string(i);
                if (doc.SaveRecord(path) != 0) ::_exit(2);
            }
            ::_exit(0);
        }
    }
    ::close(go[0]);
    ::close(go[1]);  // both children start now
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status tells which step failed: 1 for the reservation, 2 for the save, 3 for
        // the start.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::set<std::string> students;
    int records = 0;
    for (const platform::FoundFile& found : platform::FindFiles(folder.Path(), "FILE*.DX4")) {
        ++records;
        records::CDravimoxDoc doc;
        ASSERT_EQ(doc.LoadRecord(folder / found.name), 0) << found.name;
        students.insert(doc.m_firstName + " " + doc.m_lastName);
    }
    EXPECT_EQ(records, 2 * kEach);
    // A number handed out twice would let one save replace the other, leaving fewer than 50 files
    // and fewer than 50 distinct names.
    EXPECT_EQ(students.size(), static_cast<size_t>(2 * kEach));
}

}  // namespace
}  // namespace management
