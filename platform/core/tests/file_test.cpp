/*
 * Exercises File against real files in a scratch folder: share modes within and between processes,
 * error codes of failed opens, creation flags, reading, writing and moving. Tests of locking need
 * a second holder, which is either another File in the same process or a Child process that keeps
 * its own open. Many tests end by reading the file back, because a refused open must also leave
 * the contents untouched.
 */
#include "platform/core/file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/filesystem.h"
#include "platform/core/tests/test_support.h"

namespace platform {
namespace {

using testing::Child;
using testing::InChild;
using testing::ReadTextFile;
using testing::ScratchFolder;
using testing::WriteTextFile;

constexpr unsigned kLoad = kModeRead | kShareDenyNone;
// Without kModeNoTruncate this empties the file once the open succeeds, so tests that need the
// contents afterwards add that flag.
constexpr unsigned kSave = kModeCreate | kModeWrite | kShareExclusive;

// Each test starts with its own file holding "keep"; finding that text later proves that nothing
// truncated or overwrote it.
class FileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_path = m_folder / "record.dx4";
        WriteTextFile(m_path, "keep");
    }
    ScratchFolder m_folder;
    std::string m_path;
};

struct ShareCase {
    const char* name;
    unsigned first;
    unsigned second;
    bool secondOpens;
};

// Each row opens the same file twice, first and then second. The save rows add kModeNoTruncate so
// that the check for "keep" after the loop holds for the whole table.
const ShareCase kShareCases[] = {
    {"save blocks load", kSave | kModeNoTruncate, kLoad, false},
    {"save blocks save", kSave | kModeNoTruncate, kSave | kModeNoTruncate, false},
    {"load blocks save", kLoad, kSave | kModeNoTruncate, false},
    {"load beside load", kLoad, kLoad, true},
    {"deny-write readers share", kModeRead | kShareDenyWrite, kModeRead | kShareDenyWrite, true},
    {"deny-write reader beside load", kModeRead | kShareDenyWrite, kLoad, true},
    {"read-write exclusive blocks compat read", kModeReadWrite | kShareExclusive,
     kModeRead | kShareCompat, false},
    {"compat writer blocks load", kModeWrite | kShareCompat, kLoad, false},
    {"exclusive reader blocks load", kModeRead | kShareExclusive, kLoad, false},
    {"deny-read blocks load", kModeRead | kShareDenyRead, kLoad, false},
    {"write deny-none beside load", kModeWrite | kShareDenyNone, kLoad, true},
};

TEST_F(FileTest, ShareModesConflictWithinOneProcess) {
    for (const ShareCase& c : kShareCases) {
        SCOPED_TRACE(c.name);
        File first;
        // ASSERT is used because without the first open there is no conflict to test.
        ASSERT_TRUE(first.Open(m_path, c.first));
        File second;
        FileError error;
        EXPECT_EQ(second.Open(m_path, c.second, &error), c.secondOpens);
        if (!c.secondOpens) {
            EXPECT_EQ(error.sysCode, kErrorSharingViolation);
            EXPECT_EQ(error.cause, FileCause::kSharingViolation);
            // Closing the first holder and retrying with the same File shows two things: the
            // refusal came from that holder alone, and a failed open leaves the object usable.
            first.Close();
            EXPECT_TRUE(second.Open(m_path, c.second, &error)) << error.sysCode;
        }
    }
    EXPECT_EQ(ReadTextFile(m_path), "keep");
}

TEST_F(FileTest, ExclusiveOpenInAnotherProcessBlocksUntilClosed) {
    Child holder([&] {
        static File held;  // stays open in the child until it is let go
        return held.Open(m_path, kSave | kModeNoTruncate);
    });
    ASSERT_TRUE(holder.SetupSucceeded());

    // Both a shared and an exclusive request must fail against an exclusive holder.
    for (unsigned flags : {kLoad, kSave}) {
        File file;
        FileError error;
        EXPECT_FALSE(file.Open(m_path, flags, &error));
        EXPECT_EQ(error.sysCode, kErrorSharingViolation);
        EXPECT_EQ(error.cause, FileCause::kSharingViolation);
    }
    EXPECT_EQ(ReadTextFile(m_path), "keep");  // the refused save did not empty the file

    holder.Finish();
    File file;
    FileError error;
    // This open does empty the file, so it has to come after the check that the contents survived.
    EXPECT_TRUE(file.Open(m_path, kSave, &error)) << error.sysCode;
}

TEST_F(FileTest, SharedReadsInTwoProcessesBothOpen) {
    Child reader([&] {
        // Static for the same reason as in the test above: a local File would be closed when the
        // lambda returns, before the parent tries its own open.
        static File held;
        return held.Open(m_path, kLoad);
    });
    ASSERT_TRUE(reader.SetupSucceeded());
    File file;
    EXPECT_TRUE(file.Open(m_path, kLoad));
    FileError error;
    // A save needs the file to itself, so it is refused while readers hold it, although the
    // readers do not block each other.
    EXPECT_FALSE(File().Open(m_path, kSave, &error));
    EXPECT_EQ(error.sysCode, kErrorSharingViolation);
}

TEST_F(FileTest, FailedOpensReportTheirSystemCode) {
    // The cases that open a folder as if it were a file need it to exist.
    ASSERT_TRUE(CreateDirectory(m_folder / "folder"));
    struct Case {
        const char* name;
        std::string path;
        unsigned flags;
        int code;
        FileCause cause;
    };
    // A missing file and a missing folder must stay distinguishable, for reading and for creating.
    // The name, path and flags of each row are followed by the expected system code and cause.
    const Case kCases[] = {
        {"missing file", m_folder / "missing.dx4", kLoad, kErrorFileNotFound,
         FileCause::kFileNotFound},
        {"missing folder", m_folder / "nowhere/missing.dx4", kLoad, kErrorPathNotFound,
         FileCause::kBadPath},
        {"missing folder on create", m_folder / "nowhere/new.dx4", kSave, kErrorPathNotFound,
         FileCause::kBadPath},
        {"file as folder", m_path + "/x", kLoad, kErrorPathNotFound, FileCause::kBadPath},
        {"folder as file", m_folder / "folder", kLoad, kErrorAccessDenied,
         FileCause::kAccessDenied},
        {"folder as file for writing", m_folder / "folder", kSave, kErrorAccessDenied,
         FileCause::kAccessDenied},
        {"create-new over a file", m_path, kModeCreateNew | kModeWrite | kShareExclusive,
         kErrorFileExists, FileCause::kGeneric},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        File file;
        FileError error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error));
        // A failed open must not leave a descriptor behind in the object.
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.sysCode, c.code);
        EXPECT_EQ(error.cause, c.cause);
    }
    // The create-new case and the path below the file both name m_path, and neither may change it.
    EXPECT_EQ(ReadTextFile(m_path), "keep");
}

TEST_F(FileTest, UnreadableFileIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not deny root";
    // Mode 0 takes away even the owner's read permission.
    ASSERT_EQ(::chmod(m_path.c_str(), 0), 0);
    File file;
    FileError error;
    EXPECT_FALSE(file.Open(m_path, kLoad, &error));
    EXPECT_EQ(error.sysCode, kErrorAccessDenied);
    EXPECT_EQ(error.cause, FileCause::kAccessDenied);
}

TEST_F(FileTest, ReadOnlyFileOpensForExclusiveReading) {
    // The exclusive lock wants write access, which a read-only file does not give.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not deny root";
    ASSERT_EQ(::chmod(m_path.c_str(), 0444), 0);
    File file;
    FileError error;
    // The open must succeed even though the owner has no write permission, because only reading
    // was asked for.
    ASSERT_TRUE(file.Open(m_path, kModeRead | kShareExclusive, &error)) << error.sysCode;
    std::string all;
    EXPECT_TRUE(file.ReadAll(&all));
    EXPECT_EQ(all, "keep");
}

TEST_F(FileTest, CreateFlagsDecideWhatHappensToContents) {
    struct Case {
        const char* name;
        unsigned flags;
        bool exists;
        const char* after;
    };
    const Case kCases[] = {
        {"create empties", kSave, true, ""},
        {"create without truncate keeps", kSave | kModeNoTruncate, true, "keep"},
        {"create makes a missing file", kSave, false, ""},
        {"create-new makes a missing file", kModeCreateNew | kModeWrite | kShareExclusive, false,
         ""},
        {"plain open keeps", kModeReadWrite | kShareExclusive, true, "keep"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The previous case may have emptied, removed or created the file, so each one sets up its
        // own starting state.
        if (c.exists) {
            WriteTextFile(m_path, "keep");
        } else {
            ::unlink(m_path.c_str());
        }
        File file;
        FileError error;
        ASSERT_TRUE(file.Open(m_path, c.flags, &error)) << error.sysCode;
        // The file is closed before it is read back by name, so the exclusive open is over by
        // then.
        EXPECT_TRUE(file.Close());
        EXPECT_EQ(ReadTextFile(m_path), c.after);
    }
}

TEST_F(FileTest, ReadsWritesSeeksAndResizes) {
    File file;
    ASSERT_TRUE(file.Open(m_path, kModeCreate | kModeReadWrite | kShareExclusive));
    ASSERT_TRUE(file.WriteString("0123456789"));
    EXPECT_EQ(file.Length(), 10);
    // Four bytes before the end of ten is offset 6, which leaves "6789" to read.
    EXPECT_EQ(file.Seek(-4, SeekFrom::kEnd), 6);
    char buffer[8] = {};
    // Eight bytes are asked for and four remain; a short count is a normal result, and the next
    // read gives 0 for the end of the file.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);  // at the end
    EXPECT_EQ(file.Seek(2, SeekFrom::kBegin), 2);
    // Relative to offset 2, so the result is 3.
    EXPECT_EQ(file.Seek(1, SeekFrom::kCurrent), 3);
    // Cuts the ten bytes down to "01234", which is what both later reads expect.
    ASSERT_TRUE(file.SetLength(5));
    EXPECT_EQ(file.Seek(0, SeekFrom::kBegin), 0);
    std::string all;
    ASSERT_TRUE(file.ReadAll(&all));
    EXPECT_EQ(all, "01234");
    EXPECT_TRUE(file.Flush());

    FileError error;
    // A target before the start of the file is refused with -1 and a cause of its own.
    EXPECT_EQ(file.Seek(-1, SeekFrom::kBegin, &error), -1);
    EXPECT_EQ(error.cause, FileCause::kBadSeek);
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadTextFile(m_path), "01234");
}

TEST_F(FileTest, AccessIsKeptToWhatWasAsked) {
    File reader;
    ASSERT_TRUE(reader.Open(m_path, kModeRead | kShareExclusive));
    FileError error;
    // Other tests write to this same file, so the refusal comes from the mode it was opened with,
    // not from its permissions.
    EXPECT_FALSE(reader.WriteString("x", &error));
    EXPECT_EQ(error.sysCode, kErrorAccessDenied);
    reader.Close();

    File writer;
    // Creating without kModeNoTruncate would empty the file and break the final check.
    ASSERT_TRUE(writer.Open(m_path, kModeWrite | kShareDenyNone | kModeCreate | kModeNoTruncate));
    char byte;
    EXPECT_EQ(writer.Read(&byte, 1, &error), -1);
    EXPECT_EQ(error.sysCode, kErrorAccessDenied);
    writer.Close();
    EXPECT_EQ(ReadTextFile(m_path), "keep");
}

TEST_F(FileTest, ShortWriteOnAFullVolumeIsDiskFull) {
    // A file-size limit makes the volume "full" after 10 bytes, in a child of its own.
    EXPECT_TRUE(InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 10, and an unprivileged process cannot raise a hard limit
        // again, so it must not be set in the test process itself. SIGXFSZ is ignored first,
        // because its default action would end the child before the write could report an error.
        struct rlimit limit = {10, 10};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        File file;
        FileError error;
        if (!file.Open(m_path, kSave)) return false;
        // Of the 100 bytes only 10 fit. WriteString must report the incomplete write as a failure
        // rather than accept the part that was stored.
        return !file.WriteString(std::string(100, 'x'), &error) &&
               error.sysCode == kErrorDiskFull && error.cause == FileCause::kDiskFull;
    }));
}

TEST_F(FileTest, DescriptorIsCloseOnExecAndMovesWithItsLock) {
    File file;
    ASSERT_TRUE(file.Open(m_path, kSave | kModeNoTruncate));
    // Without this flag a program started by this process would inherit the open descriptor.
    EXPECT_NE(::fcntl(file.Handle(), F_GETFD) & FD_CLOEXEC, 0);

    File moved(std::move(file));
    // The moved-from object is read on purpose: File promises that it is closed afterwards, so
    // that its destructor cannot close the descriptor now owned by moved.
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_EQ(moved.Path(), m_path);
    EXPECT_FALSE(File().Open(m_path, kLoad));  // the lock went with the descriptor
    moved.Abort();
    // Opening succeeds only once Abort has given up the lock along with the descriptor.
    EXPECT_TRUE(File().Open(m_path, kLoad));
}

TEST_F(FileTest, ClosedFileRefusesWork) {
    File file;
    FileError error;
    char byte;
    // Each operation on a File that was never opened fails with its own marker, -1 or false, while
    // Close counts as success because there is nothing to do.
    EXPECT_EQ(file.Read(&byte, 1, &error), -1);
    EXPECT_EQ(error.sysCode, kErrorInvalidHandle);
    EXPECT_FALSE(file.WriteString("x", &error));
    EXPECT_EQ(file.Length(&error), -1);
    EXPECT_TRUE(file.Close());
}

}  // namespace
}  // namespace platform
