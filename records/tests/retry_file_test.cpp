/*
 * Checks saving and loading of record files when the file is missing, held by another open, short
 * of space or lost halfway. SaveText and LoadText pass plain text through SaveTaggedFile and
 * LoadTaggedFile, which return 0 or an error code. Waiting runs on the clock of ScriptedRecordsUi,
 * so minutes of retries take little real time, and its wait hook lets a test release the file at a
 * chosen moment. Tests then compare the result with the file contents, the names left in the
 * folder, the notices shown and the log. A save that succeeds over an existing file leaves the
 * previous contents in a ZX4 side file.
 */
#include "records/retry_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/testing/scripted_records_ui.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::WriteFile;

int SaveText(const std::string& path, const std::string& text) {
    return SaveTaggedFile(path, kSaveFlags, [&](Archive& a) { a.WriteRaw(text); });
}

struct Loaded {
    int result;
    std::string text;
};

// The text is filled by the load callback and otherwise stays empty, so tests check the result
// code as well.
Loaded LoadText(const std::string& path) {
    Loaded loaded{0, {}};
    loaded.result = LoadTaggedFile(path, [&](Archive& a) { loaded.text = a.Bytes(); }).result;
    return loaded;
}

// The log's event lines (header lines dropped): "kind\tpath\tcode\tmessage".
std::vector<std::string> LogEvents(const std::string& log) {
    std::vector<std::string> events;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find("\r\n", start);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        const size_t tab = line.find('\t');
        // An event line starts with a 19-character date and time, with a slash at position 4,
        // followed by a tab. Cutting 20 characters removes the stamp, which changes from run to
        // run.
        if (line.size() > 20 && line[4] == '/' && tab == 19) events.push_back(line.substr(20));
        // Steps over CR LF. For a last line without one, end is the log size, so start lands past
        // it and the loop stops.
        start = end + 2;
    }
    return events;
}

// Member order matters: m_ui must exist before m_installed takes its address and must outlive it,
// and m_file is built from m_folder.
class RetryFileTest : public ::testing::Test {
  protected:
    testing::RecordsState m_state;
    ScratchFolder m_folder;
    ScriptedRecordsUi m_ui;
    ScopedRecordsUi m_installed{&m_ui};
    std::string m_file = m_folder / "FILE1000.DX4";
};

TEST_F(RetryFileTest, SaveResultOfAFileError) {
    using platform::FileCause;
    struct Case {
        platform::FileError error;
        int result;
    };
    // A system code other than 0 is returned as it is. Without one the cause supplies it, 38 for
    // end of file and 112 for a full disk, and anything else here becomes -1, so that a failure
    // cannot look like the 0 of success.
    const Case kCases[] = {
        {{FileCause::kNone, 0}, -1},  // no cause and no code is never success
        {{FileCause::kGeneric, 0}, -1},   {{FileCause::kEndOfFile, 38}, 38},
        {{FileCause::kEndOfFile, 0}, 38}, {{FileCause::kDiskFull, 0}, 112},
        {{FileCause::kNone, 112}, 112},   {{FileCause::kSharingViolation, 32}, 32},
        {{FileCause::kHardIO, 29}, 29},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(SaveResultFromFileError(c.error), c.result)
            << static_cast<int>(c.error.cause) << "/" << c.error.sysCode;
    }
}

class SaveTwiceTest : public RetryFileTest, public ::testing::WithParamInterface<ExchangeRoute> {};

TEST_P(SaveTwiceTest, KeepsThePreviousVersionInTheSideFile) {
    SetExchangeRoute(GetParam());
    ASSERT_EQ(SaveText(m_file, "first"), 0);
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4"}))
        << "a first save creates no side file";
    ASSERT_EQ(SaveText(m_file, "second"), 0);
    // A leftover under the temporary name must neither stop the next save nor survive it. The
    // third save also replaces "first" in the side file with "second", so one previous version is
    // kept.
    WriteFile(m_folder / "FILE1000.XX4", "left by an interrupted save");
    ASSERT_EQ(SaveText(m_file, "third"), 0);
    EXPECT_EQ(ReadFile(m_file), "third");
    EXPECT_EQ(ReadFile(m_folder / "FILE1000.ZX4"), "second");
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4", "FILE1000.ZX4"}))
        << "no temporary XX4 file remains";
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, SaveTwiceTest, ::testing::ValuesIn(testing::kExchangeRoutes),
                         testing::ExchangeRouteName);

TEST_F(RetryFileTest, ReadingNeverTouchesTheSideFile) {
    WriteFile(m_file, "current");
    WriteFile(m_folder / "FILE1000.ZX4", "previous");
    const Loaded loaded = LoadText(m_file);
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.text, "current");
    EXPECT_EQ(ReadFile(m_folder / "FILE1000.ZX4"), "previous");
    EXPECT_EQ(Names(m_folder.Path()).size(), 2u);
}

TEST_F(RetryFileTest, AReadOnlyRecordIsSavedAndIsNoLongerReadOnly) {
    WriteFile(m_file, "old");
    ::chmod(m_file.c_str(), 0444);
    // The read-only mode must neither block the save nor carry over to the saved file.
    ASSERT_EQ(SaveText(m_file, "new"), 0);
    EXPECT_EQ(ReadFile(m_file), "new");
    struct stat status {};
    ASSERT_EQ(::stat(m_file.c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IWUSR, 0u);
}

TEST_F(RetryFileTest, AMissingFileIsReportedAtOnceAndLogged) {
    // A missing file gives 2 and a missing folder 3. Waiting would not help with either, so the
    // scripted clock must still stand at 0 and no notice may appear.
    EXPECT_EQ(LoadText(m_file).result, 2);
    EXPECT_EQ(LoadText(m_folder / "nofolder/FILE1000.DX4").result, 3);
    EXPECT_TRUE(m_ui.Notices().empty());
    EXPECT_EQ(m_ui.Elapsed(), 0) << "nothing was retried";
    EXPECT_EQ(LogEvents(m_state.LogText()),
              (std::vector<std::string>{
                  "read\t" + m_file + "\t2\tMissing File",
                  "read\t" + m_folder.Path() + "/nofolder/FILE1000.DX4\t3\tMissing File"}));
    EXPECT_FALSE(Exists(m_file)) << "a read creates nothing";
}

TEST_F(RetryFileTest, TheWaitCursorAndInputFlushSurroundEveryOpen) {
    WriteFile(m_file, "x");
    LoadText(m_file);
    EXPECT_EQ(m_ui.WaitCursorShows(), 1);
    EXPECT_FALSE(m_ui.WaitCursorOn());
    // Input is flushed twice for a single open, so keys struck during the access are not left for
    // the program to act on.
    EXPECT_EQ(m_ui.FlushCount(), 2);
}

// Another open holds m_file exclusively until the scripted clock reaches releaseAt.
class BlockedFileTest : public RetryFileTest {
  protected:
    void HoldUntil(int64_t releaseAtMs) {
        // Tests write m_file before calling this, since it opens that file. A failed assertion
        // here leaves just this helper, not the calling test.
        ASSERT_TRUE(m_holder.Open(m_file, platform::kModeReadWrite | platform::kShareExclusive));
        // The hook runs during the waits between attempts, so the attempt after the release time
        // finds the file free.
        m_ui.SetWaitHook([this, releaseAtMs](int64_t now) {
            if (now >= releaseAtMs) m_holder.Close();
        });
    }
    platform::File m_holder;
};

TEST_F(BlockedFileTest, TheDelayNoticeAppearsAfterFourSecondsAndCountsUp) {
    WriteFile(m_file, "contents");
    // Release at 7.5 seconds falls between two notice updates. That gives a show at 5 seconds,
    // updates at 6 and 7, and a hide: four notices.
    HoldUntil(7'500);
    const Loaded loaded = LoadText(m_file);
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.text, "contents");

    const auto& notices = m_ui.Notices();
    ASSERT_EQ(notices.size(), 4u);
    // The notice names just the last folder and the file, not the full path.
    const std::string first =
        "Delay encountered while accessing: " + platform::FileNameOf(m_folder.Path()) +
        "/FILE1000.DX4 [reading]...";
    EXPECT_EQ(notices[0].kind, ScriptedRecordsUi::NoticeEvent::kShow);
    EXPECT_GE(notices[0].atMilliseconds, 5'000);
    EXPECT_LT(notices[0].atMilliseconds, 5'100);
    EXPECT_EQ(notices[0].firstText, first);
    EXPECT_EQ(notices[0].secondText,
              "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  5 seconds");
    EXPECT_EQ(notices[1].kind, ScriptedRecordsUi::NoticeEvent::kUpdate);
    EXPECT_EQ(notices[1].secondText,
              "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  6 seconds");
    EXPECT_EQ(notices[2].secondText,
              "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  7 seconds");
    EXPECT_EQ(notices[3].kind, ScriptedRecordsUi::NoticeEvent::kHide);
    EXPECT_LE(m_ui.LongestWait(), 100) << "attempts are a short moment apart";
    EXPECT_GT(m_ui.LongestWait(), 0) << "attempts do not spin";

    // Many attempts fail in between, but only the first error and the final outcome are logged.
    EXPECT_EQ(LogEvents(m_state.LogText()),
              (std::vector<std::string>{"read\t" + m_file + "\t32\tInitial Error",
                                        "read\t" + m_file + "\t0\tsuccess"}));
}

TEST_F(BlockedFileTest, EscapeHeldEndsTheWaitWithTheSharingViolation) {
    WriteFile(m_file, "contents");
    HoldUntil(60'000);
    // The hold lasts far longer than the escape time, so only the key can end the wait. The limit
    // of 6,400 ms below means the key must be noticed within 200 ms.
    m_ui.SetEscapeRule([](int64_t now) { return now >= 6'200; });
    EXPECT_EQ(LoadText(m_file).result, 32);
    EXPECT_LT(m_ui.Elapsed(), 6'400);
    ASSERT_FALSE(m_ui.Notices().empty());
    EXPECT_EQ(m_ui.Notices().back().kind, ScriptedRecordsUi::NoticeEvent::kHide);
    EXPECT_EQ(LogEvents(m_state.LogText()),
              (std::vector<std::string>{"read\t" + m_file + "\t32\tInitial Error",
                                        "read\t" + m_file + "\t32\tfailure"}));
}

TEST_F(BlockedFileTest, TheWaitGivesUpAfterFiveMinutes) {
    WriteFile(m_file, "contents");
    // An hour's hold outlasts the limit of 300 seconds, so the save must give up by itself.
    HoldUntil(3'600'000);
    EXPECT_EQ(SaveText(m_file, "new"), 32);
    EXPECT_GE(m_ui.Elapsed(), 300'000);
    EXPECT_LT(m_ui.Elapsed(), 301'000);
    const auto& notices = m_ui.Notices();
    ASSERT_GE(notices.size(), 2u);
    EXPECT_NE(notices[0].firstText.find(" [writing]..."), std::string::npos);
    // The last notice is the hide, so the one before it carries the final count.
    EXPECT_EQ(notices[notices.size() - 2].secondText,
              "Do not reset computer. Strike ESC to cancel.\r\nTotal delay:  300 seconds");
    EXPECT_EQ(ReadFile(m_file), "contents");
    // No side file may remain, because the save did not get as far as replacing anything.
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4"}));
}

TEST_F(BlockedFileTest, WithLoggingOffNothingIsLogged) {
    ManagementSettings().m_workstation.logErrors = 0;
    WriteFile(m_file, "contents");
    // A delayed load and a missing file would both be logged normally. With logging off, even the
    // log file must not be created.
    HoldUntil(1'000);
    EXPECT_EQ(LoadText(m_file).result, 0);
    EXPECT_EQ(LoadText(m_folder / "missing.DX4").result, 2);
    EXPECT_FALSE(Exists(m_state.LogPath()));
}

TEST_F(RetryFileTest, TooLittleFreeSpaceFailsASaveBeforeAnythingIsOpened) {
    struct Case {
        uint64_t freeBytes;
        int result;
    };
    // The limit is exclusive: exactly 50,000 free bytes still fails, and one byte more succeeds.
    const Case kCases[] = {{40'000, 112}, {50'000, 112}, {50'001, 0}};
    for (const Case& c : kCases) {
        WriteFile(m_file, "kept");
        SetFreeSpaceProbe([&](const std::string&) { return std::optional<uint64_t>(c.freeBytes); });
        EXPECT_EQ(SaveText(m_file, "replacement"), c.result) << c.freeBytes;
        EXPECT_EQ(ReadFile(m_file), c.result == 0 ? "replacement" : "kept") << c.freeBytes;
        // Clears the side file made by a successful case; removing one that is not there is no
        // error.
        std::filesystem::remove(m_folder / "FILE1000.ZX4");
    }
    SetFreeSpaceProbe([](const std::string&) { return std::optional<uint64_t>(); });
    EXPECT_EQ(SaveText(m_file, "replacement"), 112) << "a failed query means no space";
    // The first event belongs to the case with 40,000 bytes.
    EXPECT_EQ(LogEvents(m_state.LogText())[0],
              "write\t" + m_file + "\t112\tToo little available storage space");
}

TEST_F(RetryFileTest, ASideFileThatCannotBeOpenedFailsTheSave) {
    WriteFile(m_file, "kept");
    // A folder under the side file's name makes it impossible to open as a file. The exact code is
    // left open, but the log must show the same one the save returned.
    std::filesystem::create_directory(m_folder / "FILE1000.ZX4");
    const int result = SaveText(m_file, "new");
    EXPECT_NE(result, 0);
    EXPECT_EQ(ReadFile(m_file), "kept");
    const std::vector<std::string> events = LogEvents(m_state.LogText());
    ASSERT_EQ(events.size(), 1u);
    // The slash binds tighter than the plus signs, so the path is joined before the text is put
    // together.
    EXPECT_EQ(events[0], "write\t" + m_folder / "FILE1000.ZX4" + "\t" + std::to_string(result) +
                             "\t(temp) failure");
}

class ExchangeFailureTest : public RetryFileTest,
                            public ::testing::WithParamInterface<ExchangeRoute> {};

TEST_P(ExchangeFailureTest, AFailedExchangeReports29AndKeepsTheNewContentsAside) {
    SetExchangeRoute(GetParam());
    WriteFile(m_file, "old");
    // The file disappears while the save is writing its side file.
    const int result = SaveTaggedFile(m_file, kSaveFlags, [&](Archive& a) {
        // By now the save has found an existing file to replace, so its removal makes the exchange
        // of names fail. The new text must survive in the side file, as it is then the only copy.
        std::filesystem::remove(m_file);
        a.WriteRaw("new");
    });
    EXPECT_EQ(result, 29);
    EXPECT_EQ(ReadFile(m_folder / "FILE1000.ZX4"), "new");
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, ExchangeFailureTest,
                         ::testing::ValuesIn(testing::kExchangeRoutes), testing::ExchangeRouteName);

// A real small volume: a 64 KB tmpfs, mounted where the test may (root, mount allowed).
class SmallVolumeTest : public RetryFileTest {
  protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs, which is why
        // m_mounted records whether there is anything to unmount.
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
        m_mount = m_folder / "volume";
        std::filesystem::create_directory(m_mount);
        if (::mount("tmpfs", m_mount.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            GTEST_SKIP() << "tmpfs cannot be mounted here";
        }
        m_mounted = true;
    }
    void TearDown() override {
        // Detaching works even if something on the volume is still open. It has to happen before
        // m_folder is destroyed, as the mount point lies inside it.
        if (m_mounted) ::umount2(m_mount.c_str(), MNT_DETACH);
    }
    uint64_t FreeBytes() { return platform::FreeBytesAvailable(m_mount).value_or(0); }

    std::string m_mount;
    bool m_mounted = false;
};

TEST_F(SmallVolumeTest, AFullVolumeFailsTheSaveWith112AndLeavesTheFileUntouched) {
    const std::string file = m_mount + "/FILE1000.DX4";
    ASSERT_EQ(SaveText(file, "kept"), 0);
    // Leave less than 50,000 bytes free.
    WriteFile(m_mount + "/filler", std::string(FreeBytes() - 40'000, 'f'));
    // Checks an upper bound rather than 40,000 exactly, because tmpfs hands out whole pages and
    // the filler takes up slightly more than its length.
    ASSERT_LE(FreeBytes(), 50'000u);
    EXPECT_EQ(SaveText(file, "replacement"), 112);
    EXPECT_EQ(ReadFile(file), "kept");
    EXPECT_EQ(Names(m_mount), (std::vector<std::string>{"FILE1000.DX4", "filler"}));
}

TEST_F(SmallVolumeTest, ARecordLargerThanTheFreeSpaceFailsWith112AndLeavesNoSideFile) {
    const std::string file = m_mount + "/FILE1000.DX4";
    ASSERT_EQ(SaveText(file, "kept"), 0);
    // More than 50,000 bytes are free, so the check made in advance passes and the 200,000 bytes
    // run out of room during the write. The partly written side file must then be removed.
    ASSERT_GT(FreeBytes(), 50'000u);
    EXPECT_EQ(SaveText(file, std::string(200'000, 'r')), 112);
    EXPECT_EQ(ReadFile(file), "kept");
    EXPECT_EQ(Names(m_mount), (std::vector<std::string>{"FILE1000.DX4"}));
}

// Another process holds the file exclusively until the wait has lasted 7.5 seconds on the
// scripted clock; then it lets go and says so, and the next attempt succeeds.
TEST_F(RetryFileTest, ALoadWaitsForAnotherProcessAndSucceeds) {
    WriteFile(m_file, "contents");
    // One pipe for each direction: the child reports that it holds the file, waits for the go
    // signal and reports the release.
    int toHolder[2];
    int fromHolder[2];
    ASSERT_EQ(::pipe(toHolder), 0);
    ASSERT_EQ(::pipe(fromHolder), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends with _exit so that it does not run the rest of the test or the destructors,
    // which would remove the folder the parent still uses.
    if (child == 0) {
        platform::File holder;
        const char held =
            holder.Open(m_file, platform::kModeReadWrite | platform::kShareExclusive) ? 'y' : 'n';
        char go = 0;
        const bool told = ::write(fromHolder[1], &held, 1) == 1 && ::read(toHolder[0], &go, 1) == 1;
        // The file is closed before the release is reported, so once the parent has read the reply
        // the next attempt cannot meet the old hold.
        holder.Close();
        const char released = 'r';
        ::_exit(told && ::write(fromHolder[1], &released, 1) == 1 ? 0 : 1);
    }
    char reply = 0;
    // Waits until the child really has the file; otherwise the load could succeed at once and show
    // no notice.
    ASSERT_EQ(::read(fromHolder[0], &reply, 1), 1);
    ASSERT_EQ(reply, 'y');
    bool released = false;
    m_ui.SetWaitHook([&](int64_t now) {
        // The exchange with the child takes place once. A second go signal would have no reader,
        // and the hook would wait for an answer that does not come.
        if (now < 7'500 || released) return;
        char answer = 0;
        released = ::write(toHolder[1], "g", 1) == 1 && ::read(fromHolder[0], &answer, 1) == 1 &&
                   answer == 'r';
    });

    const Loaded loaded = LoadText(m_file);
    int status = 0;
    // Collects the child before the checks, so that no ended process is left behind if one of them
    // fails.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int fd : {toHolder[0], toHolder[1], fromHolder[0], fromHolder[1]}) ::close(fd);

    EXPECT_TRUE(released);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.text, "contents");
    const auto& notices = m_ui.Notices();
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[0].kind, ScriptedRecordsUi::NoticeEvent::kShow);
    EXPECT_GE(notices[0].atMilliseconds, 5'000);
    EXPECT_LT(notices[0].atMilliseconds, 5'100);
    // The show and the two updates must read 5, 6 and 7 seconds, the same course as when the hold
    // is inside this process.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(notices[i].secondText, DelayNoticeSecondText(5 + i)) << i;
    }
    EXPECT_EQ(notices[3].kind, ScriptedRecordsUi::NoticeEvent::kHide);
    EXPECT_EQ(LogEvents(m_state.LogText()),
              (std::vector<std::string>{"read\t" + m_file + "\t32\tInitial Error",
                                        "read\t" + m_file + "\t0\tsuccess"}));
}

}  // namespace
}  // namespace records
