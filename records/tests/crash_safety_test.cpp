// A saving process killed at any moment leaves the record holding one complete version: the
// last one it reported saved, or the one it was saving. Shown at random moments of a writer
// that saves in a loop, and deterministically before each file-changing system call of one
// save, on every exchange route.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "crash_test_support.h"
#include "records/document_io.h"
#include "records/testing/scripted_records_ui.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::RecordText;
using testing::SaveVersion;
using testing::ScratchFolder;
using testing::VersionOf;
using testing::WriteFile;

class CrashSafety : public ::testing::TestWithParam<ExchangeRoute> {
  protected:
    void SetUp() override {
        ManagementSettings().m_workstation.logErrors = 0;
        SetExchangeRoute(GetParam());
        // A file left locked would fail at once rather than wait out the retries.
        m_ui.SetEscapeRule([](int64_t) { return true; });
    }

    // The version a reader finds now: kNotAVersion for a mixed or cut file, -2 for none.
    int VersionOnDisk() {
        std::string text;
        const LoadOutcome loaded = LoadTaggedFile(m_file, [&](Archive& a) { text = a.Bytes(); });
        if (loaded.result == platform::kErrorFileNotFound) return -2;
        EXPECT_EQ(loaded.result, 0);
        return VersionOf(text);
    }

    testing::RecordsState m_state;
    ScratchFolder m_folder;
    ScriptedRecordsUi m_ui;
    ScopedRecordsUi m_installed{&m_ui};
    std::string m_file = m_folder / "FILE1000.DX4";
};

// Waits for the writer's next report of a completed save; false when none came in a minute
// (the bound only ends a failing test).
bool WaitForReport(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 60'000) == 1;
}

// The last version the writer reported saved, from everything it wrote before it died.
int LastReported(int fd, int before) {
    int last = before;
    int version = 0;
    while (::read(fd, &version, sizeof version) == sizeof version) last = version;
    return last;
}

TEST_P(CrashSafety, AWriterKilledAtRandomLeavesTheLastReportedVersionOrTheNext) {
    ASSERT_EQ(SaveVersion(m_file, 0), 0);
    std::mt19937 random(20040229);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int onDisk = 0;
    constexpr int kKills = 60;
    for (int kill = 0; kill < kKills; ++kill) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(reports[0]);
            for (int version = onDisk + 1;; ++version) {
                if (SaveVersion(m_file, version) != 0) ::_exit(1);
                if (::write(reports[1], &version, sizeof version) != sizeof version) ::_exit(1);
            }
        }
        ::close(reports[1]);
        ASSERT_TRUE(WaitForReport(reports[0])) << "no save completed in a minute";
        // The moment of the kill is random; its outcome is checked exactly.
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed a save";
        const int reported = LastReported(reports[0], onDisk);
        ::close(reports[0]);

        const int version = VersionOnDisk();
        ASSERT_GE(version, reported) << "after kill " << kill;
        ASSERT_LE(version, reported + 1) << "after kill " << kill;
        onDisk = version;
    }
}

class DeterministicCrash : public CrashSafety {
  protected:
    void SetUp() override {
        CrashSafety::SetUp();
        testing::TracedChild probe([] { return 0; });
        if (!probe.Started()) GTEST_SKIP() << "this system does not let a process be traced";
    }

    void Empty() {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    // Each round starts from the files prepare makes; the save is killed before its first,
    // second, ... file-changing call, until a round lets it finish. After each kill the
    // version found must be one of allowed (-2: no record), and the next save must go through
    // and leave no stray file.
    void KillBeforeEachCall(const std::function<void()>& prepare, const std::set<int>& allowed,
                            const std::function<void()>& checkFinished) {
        for (int stopAt = 0;; ++stopAt) {
            prepare();
            testing::TracedChild child(m_save);
            ASSERT_TRUE(child.Started());
            bool held = true;
            for (int call = 0; call <= stopAt && held; ++call) held = child.RunToNextFileChange();
            if (!held) {
                ASSERT_EQ(child.ExitCode(), 0) << "the save itself failed";
                checkFinished();
                ASSERT_GT(stopAt, 5) << "a save makes more than a few file changes";
                return;
            }
            m_calls.insert(child.Call());
            child.Kill();
            // The record's own name holds an allowed version at once, before any reader
            // has put anything right.
            const int named = Exists(m_file) ? VersionOf(ReadFile(m_file)) : -2;
            ASSERT_TRUE(!m_nameAlwaysHolds || allowed.count(named))
                << "killed before call " << stopAt << " (system call " << child.Call()
                << "): the record's name holds " << named;
            const int version = VersionOnDisk();
            ASSERT_TRUE(allowed.count(version))
                << "killed before call " << stopAt << " (system call " << child.Call()
                << "): version " << version;
            ASSERT_EQ(SaveVersion(m_file, 3), 0) << "after a kill before call " << stopAt;
            ASSERT_EQ(VersionOf(ReadFile(m_file)), 3);
            const std::vector<std::string> names = Names(m_folder.Path());
            ASSERT_LE(names.size(), 2u)
                << "after a kill before call " << stopAt << ": " << names.back();
        }
    }

    // The record at version 1 with version 0 beside it, as two saves leave it.
    void SavedTwice() {
        Empty();
        WriteFile(m_file, RecordText(1));
        WriteFile(m_folder / "FILE1000.ZX4", RecordText(0));
    }

    // Version 2 saved over SavedTwice: the record holds 2, its side file 1.
    void ExpectSavedAgain() {
        EXPECT_EQ(VersionOf(ReadFile(m_file)), 2);
        EXPECT_EQ(VersionOf(ReadFile(m_folder / "FILE1000.ZX4")), 1);
    }

    bool ExchangedOrLinked() const {
        return std::any_of(m_calls.begin(), m_calls.end(), testing::RenamesOrLinks);
    }

    std::set<long> m_calls;  // the calls the save was killed before
    std::function<int()> m_save = [this] { return SaveVersion(m_file, 2); };
    bool m_nameAlwaysHolds = true;
};

// The exchange as earlier versions made it where the file system has no atomic exchange: the
// new version written to the side file, then three renames through the temporary name.
int SaveAsEarlierVersions(const std::string& path, int version) {
    const std::string side = MakeSideFileName(path);
    const std::string temporary = MakeSideFileName(side);
    const std::string text = RecordText(version);
    const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != ssize_t(text.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0) {
        return 1;
    }
    const bool renamed = ::rename(path.c_str(), temporary.c_str()) == 0 &&
                         ::rename(side.c_str(), path.c_str()) == 0 &&
                         ::rename(temporary.c_str(), side.c_str()) == 0;
    return renamed ? 0 : 1;
}

TEST_P(DeterministicCrash, AKillBeforeAnyCallOfASaveLeavesTheOldVersionOrTheNew) {
    KillBeforeEachCall([&] { SavedTwice(); }, {1, 2},
                       [&] {
                           ExpectSavedAgain();
                           EXPECT_EQ(Names(m_folder.Path()),
                                     (std::vector<std::string>{"FILE1000.DX4", "FILE1000.ZX4"}));
                       });
    EXPECT_TRUE(ExchangedOrLinked());
    EXPECT_TRUE(m_calls.count(SYS_fsync));
}

TEST_P(DeterministicCrash, AReaderCompletesWhatAnEarlierVersionsCutExchangeLeft) {
    // Such a save leaves no record between its first two renames; a reader puts it back.
    m_save = [this] { return SaveAsEarlierVersions(m_file, 2); };
    m_nameAlwaysHolds = false;
    KillBeforeEachCall([&] { SavedTwice(); }, {1, 2}, [&] { ExpectSavedAgain(); });
    EXPECT_TRUE(ExchangedOrLinked());
}

TEST_P(DeterministicCrash, AKillBeforeAnyCallOfAFirstSaveLeavesNoRecordOrAWholeOne) {
    KillBeforeEachCall([&] { Empty(); }, {-2, 2},
                       [&] {
                           EXPECT_EQ(VersionOf(ReadFile(m_file)), 2);
                           EXPECT_EQ(Names(m_folder.Path()),
                                     (std::vector<std::string>{"FILE1000.DX4"}));
                       });
    EXPECT_TRUE(ExchangedOrLinked());
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, CrashSafety,
                         ::testing::Values(ExchangeRoute::kAtomic, ExchangeRoute::kRenamesWithLink),
                         testing::ExchangeRouteName);
INSTANTIATE_TEST_SUITE_P(EveryRoute, DeterministicCrash,
                         ::testing::ValuesIn(testing::kExchangeRoutes), testing::ExchangeRouteName);

}  // namespace
}  // namespace records
