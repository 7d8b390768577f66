// A management directory shared by two programs (a second folder on this machine standing
// for the network share): both merge their own directories into it at the same moment, each
// with its own program and runtime folders, and every class and record arrives once, under a
// name of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

#include "directory_fixture.h"
#include "management/directory/merge_directory.h"
#include "platform/core/tests/test_support.h"
#include "records/room_index.h"

namespace management {
namespace {

using testing::Names;

class SharedDirectory : public testing::DirectoryFixture {
  protected:
    // A workstation's own directory: 15 records without a class, a class of its own and 5
    // students of the class both workstations share.
    std::string Workstation(const std::string& who) {
        const std::string folder = Folder(who + "/program");
        for (int i = 0; i < 15; ++i) {
            AddRecord(folder + "GENERAL", "FILE" + std::to_string(1000 + i) + ".DX4", who,
                      std::to_string(i));
        }
        AddClass(folder, "class100.dxm", "Room " + who);
        AddClass(folder, "class101.dxm", "Shared room");
        for (int i = 0; i < 5; ++i) {
            const std::string file = "FILE" + std::to_string(1000 + i) + ".DX4";
            AddRecord(folder + "class100", file, who, "own " + std::to_string(i));
            AddRecord(folder + "class101", file, who, "shared " + std::to_string(i));
        }
        return folder;
    }

    // The students of every record under folder, by their folder's class name or GENERAL.
    std::multiset<std::string> Students(const std::string& folder) {
        std::multiset<std::string> students;
        for (const std::string& name : Tree(folder)) {
            if (!name.ends_with(".DX4")) continue;
            students.insert(platform::FolderOf(name) + ": " + StudentOf(folder + name));
        }
        return students;
    }
};

TEST_F(SharedDirectory, TwoProgramsMergingAtOnceEachGiveEveryRecordANameOfItsOwn) {
    const std::string shared = Folder("server/share");
    AddClass(shared, "class100.dxm", "Shared room");
    const std::string workstations[] = {Workstation("Ann"), Workstation("Bob")};

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child != 0) {
            children.push_back(child);
            continue;
        }
        // Each program has its own program and runtime folders, and starts at the go.
        const std::string home =
            platform::FolderOf(workstations[w].substr(0, workstations[w].size() - 1));
        ::setenv("DRAVIMOX_HOME", home.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        // A file the other program holds for a moment is waited for, as on a real share.
        records::ScriptedRecordsUi patient(records::ScriptedRecordsUi::Clock::kReal);
        records::InstallRecordsUi(&patient);
        ::close(go[1]);
        char byte = 0;
        const bool started = ::read(go[0], &byte, 1) == 0;  // the parent closes: everyone goes
        const MergeOutcome outcome =
            MergeManagementDirectory(workstations[w], shared, false, kMergeCombine, nullptr);
        const bool merged = started && outcome.result == 0 && outcome.moved.size() == 20 &&
                            RemoveMovedRecords(outcome) == 0;
        ::_exit(merged ? 0 : 1);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // The shared class got both workstations' students; each workstation's own class is a
    // class file of its own.
    records::CRoomIndex classes;
    ASSERT_EQ(classes.Build(shared, false), 3);
    std::map<std::string, std::string> folders;  // class name -> folder
    for (int i = 0; i < classes.GetCount(); ++i) {
        std::string name, file;
        classes.GetRoomName(i, name);
        classes.GetFileName(i, file);
        folders[name] = file.substr(0, file.size() - 4);
    }
    ASSERT_EQ(folders.size(), 3u);
    std::multiset<std::string> expected;
    for (const std::string who : {"Ann", "Bob"}) {
        for (int i = 0; i < 15; ++i) expected.insert("GENERAL: " + who + " " + std::to_string(i));
        for (int i = 0; i < 5; ++i) {
            expected.insert(folders["Room " + who] + ": " + who + " own " + std::to_string(i));
            expected.insert(folders["Shared room"] + ": " + who + " shared " + std::to_string(i));
        }
    }
    EXPECT_EQ(Students(shared), expected);
    // What moved left the workstations; the copied classes' records stayed.
    for (const std::string& workstation : workstations) {
        EXPECT_EQ(Tree(workstation + "GENERAL"), Names{});
        EXPECT_EQ(Tree(workstation + "class101"), Names{});
        EXPECT_EQ(Tree(workstation + "class100").size(), 5u);
    }
}

}  // namespace
}  // namespace management
