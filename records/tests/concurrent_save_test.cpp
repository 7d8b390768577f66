// Two programs saving one record while a third reads it (workstations on a shared class
// folder): saves take turns, none that reported success is lost, and a reader never meets an
// empty, mixed or outdated version. Shown with processes running freely, and with one save
// held before its exchange.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "crash_test_support.h"
#include "records/document_io.h"
#include "records/testing/scripted_records_ui.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::kNotAVersion;
using testing::ReadFile;
using testing::RecordText;
using testing::SaveVersion;
using testing::ScratchFolder;
using testing::VersionOf;

struct Loaded {
    int result = 0;
    std::string text;
};

Loaded Load(const std::string& path) {
    Loaded loaded;
    loaded.result = LoadTaggedFile(path, [&](Archive& a) { loaded.text = a.Bytes(); }).result;
    return loaded;
}

class ConcurrentSave : public ::testing::TestWithParam<ExchangeRoute> {
  protected:
    void SetUp() override {
        ManagementSettings().m_workstation.logErrors = 0;
        SetExchangeRoute(GetParam());
    }
    testing::RecordsState m_state;
    ScratchFolder m_folder;
    std::string m_file = m_folder / "FILE1000.DX4";
    std::string m_side = m_folder / "FILE1000.ZX4";
};

// What the writers share: every save stamps its version while it holds the record, so the
// versions follow the order in which saves took the record.
struct Shared {
    std::atomic<int> nextStamp{0};
    std::atomic<int> lastReported{0};  // the highest version a save reported saved
    std::atomic<int> saved{0};
    std::atomic<int> blocked{0};  // saves that failed with 32
    std::atomic<int> failed{0};   // saves that failed otherwise
    std::atomic<int> reads{0};    // reads the reader has completed
};

// A writer never gets more than this many saves ahead of the reader's reads: back-to-back
// saves of two writers would otherwise keep the reader waiting for the whole run.
constexpr int kSavesPerRead = 4;

[[noreturn]] void SaveRepeatedly(const std::string& path, Shared& shared, int saves) {
    for (int i = 0; i < saves; ++i) {
        while (shared.reads.load() < i / kSavesPerRead) ::usleep(500);
        int stamp = 0;
        const int result = SaveTaggedFile(path, kSaveFlags, [&](Archive& a) {
            stamp = ++shared.nextStamp;
            a.WriteRaw(RecordText(stamp));
        });
        if (result == 0) {
            int seen = shared.lastReported.load();
            while (stamp > seen && !shared.lastReported.compare_exchange_weak(seen, stamp)) {
            }
            ++shared.saved;
        } else if (result == platform::kErrorSharingViolation) {
            ++shared.blocked;
        } else {
            ++shared.failed;
        }
    }
    ::_exit(0);
}

TEST_P(ConcurrentSave, TwoWritersAndAReaderLoseNothingAndSeeNoHalfVersion) {
    ASSERT_EQ(SaveVersion(m_file, 0), 0);
    void* memory =
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Shared& shared = *new (memory) Shared;
    constexpr int kSavesEach = 150;
    pid_t writers[2];
    for (pid_t& writer : writers) {
        writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveRepeatedly(m_file, shared, kSavesEach);
    }

    int reads = 0;
    int failedReads = 0;
    int mixed = 0;
    int outdated = 0;
    int running = 2;
    while (running > 0) {
        const int mustSee = shared.lastReported.load();
        const Loaded loaded = Load(m_file);
        ++reads;
        ++shared.reads;
        const int version = VersionOf(loaded.text);
        if (loaded.result != 0) {
            ++failedReads;
        } else if (version == kNotAVersion) {
            ++mixed;
        } else if (version < mustSee) {
            ++outdated;
        }
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                writer = 0;
                --running;
            }
        }
    }

    EXPECT_GE(reads, (kSavesEach - 1) / kSavesPerRead);
    EXPECT_EQ(failedReads, 0);
    EXPECT_EQ(mixed, 0) << "a reader met an empty or mixed version";
    EXPECT_EQ(outdated, 0) << "a reader met a version older than one reported saved";
    EXPECT_EQ(shared.failed.load(), 0);
    EXPECT_EQ(shared.saved + shared.blocked, 2 * kSavesEach);
    EXPECT_GT(shared.saved.load(), 0);
    EXPECT_EQ(VersionOf(ReadFile(m_file)), shared.lastReported.load())
        << "the last save reported is the one on disk";
    ::munmap(memory, sizeof(Shared));
}

TEST_P(ConcurrentSave, ASaveHeldBeforeItsExchangeKeepsOtherSavesAndReadersOut) {
    ASSERT_EQ(SaveVersion(m_file, 1), 0);
    testing::TracedChild first([&] { return SaveVersion(m_file, 2); });
    if (!first.Started()) GTEST_SKIP() << "this system does not let a process be traced";
    while (first.RunToNextFileChange() && !testing::RenamesOrLinks(first.Call())) {
    }
    ASSERT_TRUE(testing::RenamesOrLinks(first.Call())) << "the save reached its exchange";
    ASSERT_EQ(VersionOf(ReadFile(m_side)), 2) << "the new version is written in full";
    {
        // Escape is held: a wait ends at once with the sharing violation.
        ScriptedRecordsUi ui;
        ui.SetEscapeRule([](int64_t) { return true; });
        ScopedRecordsUi installed(&ui);
        EXPECT_EQ(Load(m_file).result, platform::kErrorSharingViolation)
            << "a reader waits for the save";
        EXPECT_EQ(SaveVersion(m_file, 3), platform::kErrorSharingViolation)
            << "a second save waits for the first";
        EXPECT_EQ(VersionOf(ReadFile(m_file)), 1);
        EXPECT_EQ(VersionOf(ReadFile(m_side)), 2) << "the held save's side file is untouched";
    }
    EXPECT_EQ(first.RunToEnd(), 0);
    EXPECT_EQ(VersionOf(ReadFile(m_file)), 2);
    ASSERT_EQ(SaveVersion(m_file, 3), 0);
    EXPECT_EQ(VersionOf(ReadFile(m_file)), 3);
    EXPECT_EQ(VersionOf(ReadFile(m_side)), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, ConcurrentSave, ::testing::ValuesIn(testing::kExchangeRoutes),
                         testing::ExchangeRouteName);

}  // namespace
}  // namespace records
