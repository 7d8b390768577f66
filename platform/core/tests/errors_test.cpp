/*
 * Pins the two-step translation of errors: errno to a system code, then system code to a
 * FileCause. The first two tests check each step on its own with a table, and the last checks that
 * FileErrorFromErrno joins them.
 */
#include "platform/core/errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace platform {
namespace {

TEST(ErrorsTest, ErrnoMapsToSystemCodes) {
    struct Case {
        int err;
        int code;
    };
    // Several errno values share one code, so the mapping cannot be reversed: EACCES, EPERM, EROFS
    // and EISDIR all become access denied.
    const Case kCases[] = {
        {0, kErrorSuccess},
        {ENOENT, kErrorFileNotFound},
        {ENOTDIR, kErrorPathNotFound},
        {EMFILE, kErrorTooManyOpenFiles},
        {ENFILE, kErrorTooManyOpenFiles},
        {EACCES, kErrorAccessDenied},
        {EPERM, kErrorAccessDenied},
        {EROFS, kErrorAccessDenied},
        {EISDIR, kErrorAccessDenied},
        {EAGAIN, kErrorSharingViolation},
        {EWOULDBLOCK, kErrorSharingViolation},
        {ENOSPC, kErrorDiskFull},
        {EDQUOT, kErrorDiskFull},
        {EEXIST, kErrorFileExists},
        {ENAMETOOLONG, kErrorFilenameTooLong},
        {EIO, kErrorWriteFault},
        {ENOTEMPTY, kErrorDirNotEmpty},
        {EINVAL, kErrorInvalidParameter},
        {EHOSTDOWN, kErrorGenFailure},  // nothing closer
    };
    // EXPECT lets the loop go on after a mismatch, so the message has to name the errno that
    // failed.
    for (const Case& c : kCases) EXPECT_EQ(SysErrorFromErrno(c.err), c.code) << "errno " << c.err;
    // EIO alone does not tell reading from writing: the general mapping reports a write fault, the
    // read variant a read fault. ENOENT comes out the same from both.
    EXPECT_EQ(SysErrorFromReadErrno(EIO), kErrorReadFault);
    EXPECT_EQ(SysErrorFromReadErrno(ENOENT), kErrorFileNotFound);
}

TEST(ErrorsTest, SystemCodesMapToCauses) {
    struct Case {
        int code;
        FileCause cause;
    };
    // Two different codes, path not found and file name too long, lead to the same kBadPath cause.
    const Case kCases[] = {
        {kErrorSuccess, FileCause::kNone},
        {kErrorFileNotFound, FileCause::kFileNotFound},
        {kErrorPathNotFound, FileCause::kBadPath},
        {kErrorTooManyOpenFiles, FileCause::kTooManyOpenFiles},
        {kErrorAccessDenied, FileCause::kAccessDenied},
        {kErrorSharingViolation, FileCause::kSharingViolation},
        {kErrorLockViolation, FileCause::kLockViolation},
        {kErrorHandleEof, FileCause::kEndOfFile},
        {kErrorDiskFull, FileCause::kDiskFull},
        {kErrorFilenameTooLong, FileCause::kBadPath},
        {kErrorFileExists, FileCause::kGeneric},  // retrying a create-new cannot help
        {kErrorGenFailure, FileCause::kGeneric},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(CauseFromSysError(c.code), c.cause) << "code " << c.code;
    }
}

TEST(ErrorsTest, FileErrorCarriesCauseAndCode) {
    FileError error = FileErrorFromErrno(EAGAIN);
    EXPECT_EQ(error.cause, FileCause::kSharingViolation);
    EXPECT_EQ(error.sysCode, kErrorSharingViolation);
    EXPECT_TRUE(error.IsError());
    // Clear must make the object reusable, as callers may pass the same FileError to several
    // calls.
    error.Clear();
    EXPECT_FALSE(error.IsError());
    // An errno of 0 must give an error object that reports no error.
    EXPECT_FALSE(FileErrorFromErrno(0).IsError());
}

}  // namespace
}  // namespace platform
