// System error codes and file-error causes, in the numbering the program's data-file
// code and messages use, with the one mapping from errno.
#pragma once

namespace platform {

// System error codes reported to the user and returned as save results.
enum SysError : int {
    kErrorSuccess = 0,
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorTooManyOpenFiles = 4,
    kErrorAccessDenied = 5,
    kErrorInvalidHandle = 6,
    kErrorNotEnoughMemory = 8,
    kErrorInvalidData = 13,
    kErrorNotSameDevice = 17,
    kErrorWriteProtect = 19,
    kErrorWriteFault = 29,
    kErrorReadFault = 30,
    kErrorGenFailure = 31,
    kErrorSharingViolation = 32,
    kErrorLockViolation = 33,
    kErrorHandleEof = 38,
    kErrorFileExists = 80,
    kErrorInvalidParameter = 87,
    kErrorNegativeSeek = 131,
    kErrorDiskFull = 112,
    kErrorInvalidName = 123,
    kErrorDirNotEmpty = 145,
    kErrorAlreadyExists = 183,
    kErrorFilenameTooLong = 206,
};

// Causes of a failed file operation; the values are the ones stored and compared by callers.
enum class FileCause : int {
    kNone = 0,
    kGeneric = 1,
    kFileNotFound = 2,
    kBadPath = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidFile = 6,
    kRemoveCurrentDir = 7,
    kDirectoryFull = 8,
    kBadSeek = 9,
    kHardIO = 10,
    kSharingViolation = 11,
    kLockViolation = 12,
    kDiskFull = 13,
    kEndOfFile = 14,
};

// What a failed file operation reports: the cause and the system code (0 when none).
struct FileError {
    FileCause cause = FileCause::kNone;
    int sysCode = 0;

    bool IsError() const { return cause != FileCause::kNone || sysCode != 0; }
    void Clear() { *this = FileError{}; }
};

// errno -> system code. 0 stays 0; an errno with no closer code gives kErrorGenFailure.
// EIO counts as a write fault (29): it shows up when written data reaches the device.
int SysErrorFromErrno(int err);
// The same for a failed read: EIO is a read fault (30).
int SysErrorFromReadErrno(int err);

// System code -> cause (kGeneric for a code with no specific cause, kNone for 0).
FileCause CauseFromSysError(int sysCode);

// A FileError from an errno value, or from a system code.
FileError FileErrorFromErrno(int err);
FileError FileErrorFromSysError(int sysCode);

// Stores value in *error when error is given.
void SetError(FileError* error, const FileError& value);

}  // namespace platform
