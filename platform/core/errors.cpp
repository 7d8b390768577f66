/*
 * Turns errno values into system error codes, and those codes into the broader causes that a
 * FileError carries. Both steps search a constant table from the top and fall back to a general
 * value when no row matches. FileErrorFromErrno chains the two, so its result keeps the exact code
 * beside the cause.
 */
#include "platform/core/errors.h"

#include <cerrno>

namespace platform {

namespace {

struct ErrnoCode {
    int err;
    int sysCode;
};

// The one errno -> system code table. EAGAIN here is the answer of a non-blocking lock (or
// another open) that would have to wait: the file is held by someone else.
constexpr ErrnoCode kErrnoCodes[] = {
    {ENOENT, kErrorFileNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {ELOOP, kErrorPathNotFound},
    {EMFILE, kErrorTooManyOpenFiles},
    {ENFILE, kErrorTooManyOpenFiles},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {EROFS, kErrorAccessDenied},
    {EISDIR, kErrorAccessDenied},
    {EBADF, kErrorInvalidHandle},
    {ENOMEM, kErrorNotEnoughMemory},
    {EIO, kErrorWriteFault},
    {EAGAIN, kErrorSharingViolation},
    {EWOULDBLOCK, kErrorSharingViolation},
    {ETXTBSY, kErrorSharingViolation},
    {EDEADLK, kErrorLockViolation},
    {ENOLCK, kErrorLockViolation},
    {EEXIST, kErrorFileExists},
    {EINVAL, kErrorInvalidParameter},
    {ESPIPE, kErrorNegativeSeek},
    {ENOSPC, kErrorDiskFull},
    {EDQUOT, kErrorDiskFull},
    {EFBIG, kErrorDiskFull},
    {ENOTEMPTY, kErrorDirNotEmpty},
    {ENAMETOOLONG, kErrorFilenameTooLong},
    {EXDEV, kErrorNotSameDevice},
};

struct CodeCause {
    int sysCode;
    FileCause cause;
};

// A code that callers may retry (access denied, sharing or lock violation) keeps that
// meaning here; everything without a closer cause is kGeneric.
constexpr CodeCause kCodeCauses[] = {
    {kErrorFileNotFound, FileCause::kFileNotFound},
    {kErrorPathNotFound, FileCause::kBadPath},
    {kErrorTooManyOpenFiles, FileCause::kTooManyOpenFiles},
    {kErrorAccessDenied, FileCause::kAccessDenied},
    {kErrorInvalidHandle, FileCause::kInvalidFile},
    {kErrorWriteProtect, FileCause::kAccessDenied},
    {kErrorNotSameDevice, FileCause::kBadPath},
    {kErrorWriteFault, FileCause::kHardIO},
    {kErrorReadFault, FileCause::kHardIO},
    {kErrorSharingViolation, FileCause::kSharingViolation},
    {kErrorLockViolation, FileCause::kLockViolation},
    {kErrorHandleEof, FileCause::kEndOfFile},
    {kErrorNegativeSeek, FileCause::kBadSeek},
    {kErrorDiskFull, FileCause::kDiskFull},
    {kErrorInvalidName, FileCause::kBadPath},
    {kErrorDirNotEmpty, FileCause::kRemoveCurrentDir},
    {kErrorFilenameTooLong, FileCause::kBadPath},
};

}  // namespace

int SysErrorFromErrno(int err) {
    if (err == 0) return kErrorSuccess;
    // The first match wins, so a repeated key does no harm: on Linux EAGAIN and EWOULDBLOCK are
    // the same number, and both rows give the same code.
    for (const ErrnoCode& entry : kErrnoCodes) {
        if (entry.err == err) return entry.sysCode;
    }
    return kErrorGenFailure;
}

// The table counts EIO as a write fault, so failed reads must come through here to be reported as
// read faults. Both codes still lead to kHardIO.
int SysErrorFromReadErrno(int err) { return err == EIO ? kErrorReadFault : SysErrorFromErrno(err); }

FileCause CauseFromSysError(int sysCode) {
    if (sysCode == kErrorSuccess) return FileCause::kNone;
    for (const CodeCause& entry : kCodeCauses) {
        if (entry.sysCode == sysCode) return entry.cause;
    }
    // EEXIST, for example, becomes kErrorFileExists, which has no row above, so its cause is
    // kGeneric and only the code tells what happened.
    return FileCause::kGeneric;
}

FileError FileErrorFromSysError(int sysCode) {
    return FileError{CauseFromSysError(sysCode), sysCode};
}

FileError FileErrorFromErrno(int err) { return FileErrorFromSysError(SysErrorFromErrno(err)); }

// A null pointer means the caller wants no details, so the value is dropped.
void SetError(FileError* error, const FileError& value) {
    if (error) *error = value;
}

}  // namespace platform
