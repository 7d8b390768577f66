/*
 * Handles record files on disk for the student's commands: it reserves a numbered file, deletes a
 * record together with its side file, compares paths, builds a name for a copy and translates
 * write failures into system codes. The helpers keep no state of their own. Reading a record aside
 * is the exception in reach, since it touches the shared settings and voice link and puts them
 * back before returning.
 */
#include "management/student/record_files.h"

#include <sys/stat.h>

#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "records/numbered_file.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/side_file.h"

namespace management {

namespace {

constexpr const char* kEmptyCopyName = "Record";

// The ranges are plain ASCII and independent of the locale, so the bytes of accented letters are
// dropped.
bool IsCopyNameCharacter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ' ';
}

}  // namespace

std::string RecordFileName(int number) { return "FILE" + std::to_string(number) + ".DX4"; }

int ReserveRecordFile(const std::string& folder, const std::function<bool()>& askGoOn,
                      std::string* path) {
    // Cleared first, so that the path is empty after every result but 0.
    path->clear();
    std::string name;
    records::NumberedFileOptions options;
    // Failures 1 to 50 go on without a question; from the 51st on, askGoOn decides each time.
    options.keepTrying = [&askGoOn](int failures) {
        return failures <= kSilentCreationFailures || askGoOn();
    };
    const int result = records::CreateNumberedFile(folder, "FILE", ".DX4", kFirstRecordNumber, 0,
                                                   {}, name, options);
    if (result == records::kNumberedFileGivenUp) return kReservationAbandoned;
    if (result == 0) *path = platform::JoinPath(folder, name);
    return result;
}

void RemoveRecordFiles(const std::string& path) {
    platform::RemoveFile(path);
    platform::RemoveFile(records::MakeSideFileName(path));
}

bool IsSameFile(const std::string& a, const std::string& b) {
    // Files are compared by device and inode, so two spellings of a path or a link and its target
    // count as the same. A path that cannot be examined gives false, even when compared with
    // itself.
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string ProposedCopyName(const std::string& firstName, const std::string& lastName) {
    std::string name;
    for (const char c : firstName + " " + lastName) {
        if (IsCopyNameCharacter(static_cast<unsigned char>(c))) name += c;
    }
    // The blank joining the names is always kept, so two empty names give " " and not an empty
    // string; hence the search for something other than a blank. "Al" and "O'Neil" give "Al
    // ONeil".
    if (name.find_first_not_of(' ') == std::string::npos) return kEmptyCopyName;
    return name;
}

int ReadRecordAside(const std::string& path, records::CDravimoxDoc& doc) {
    records::CConfigDoc& inForce = records::CurrentSettings();
    // These are copies, while inForce refers to the live object that is written back below. The
    // restoring runs whatever LoadRecord returns, so a failed load is covered too.
    const records::SettingsValues values = inForce.m_values;
    const int level = inForce.m_currentLevel;
    const uint32_t tint = inForce.m_tintColour;
    const records::VoiceLink voice = records::CurrentVoiceLink();
    records::SetVoiceLink({});
    const int result = doc.LoadRecord(path);
    records::SetVoiceLink(voice);
    inForce.m_values = values;
    inForce.m_currentLevel = level;
    inForce.m_tintColour = tint;
    return result;
}

int ReportedCodeOfCause(int cause) {
    switch (static_cast<platform::FileCause>(cause)) {
        case platform::FileCause::kFileNotFound:
            return platform::kErrorFileNotFound;
        case platform::FileCause::kBadPath:
            return platform::kErrorPathNotFound;
        case platform::FileCause::kAccessDenied:
            return platform::kErrorAccessDenied;
        case platform::FileCause::kSharingViolation:
            return platform::kErrorSharingViolation;
        case platform::FileCause::kLockViolation:
            return platform::kErrorLockViolation;
        case platform::FileCause::kDiskFull:
            return platform::kErrorDiskFull;
        default:
            return platform::kErrorWriteFault;
    }
}

}  // namespace management
