/*
 * Creates files in a management folder out of files from elsewhere, either by a direct copy that
 * stops at an existing target or by reading the source whole and writing its bytes. Record and
 * class copies try the direct way first when the name may be kept, and fall back to a numbered
 * name; passages go straight to a numbered name. The numbered ways move the caller's nextNumber
 * past the number just used, so a run of copies does not try used numbers again.
 */
#include "management/directory/directory_files.h"

#include <charconv>
#include <string_view>

#include "platform/core/errors.h"
#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/document_io.h"
#include "records/numbered_file.h"
#include "records/passage_doc.h"
#include "records/retry_file.h"
#include "records/room_doc.h"
#include "records/side_file.h"

namespace management {

namespace {

constexpr std::string_view kRecordPrefix = "FILE";
constexpr std::string_view kRecordExtension = ".DX4";
constexpr std::string_view kClassPrefix = "class";
constexpr std::string_view kClassExtension = ".dxm";
// The management folder's own folders, which no class folder may be.
constexpr std::string_view kReservedFolders[] = {"GENERAL", "CHECKS", "TESTS", "DMOXMGMT"};

int ResultOf(const platform::FileError& error) { return records::SaveResultFromFileError(error); }

// The number in a name made by CreateNumberedFile, so the next creation starts after it.
int NumberAfter(const std::string& name, std::string_view prefix, int fallback) {
    // Parsing stops at the first non-digit, so "FILE12.DX4" after the prefix "FILE" reads 12 and
    // gives 13. With no digits there, or a number too big for int, the fallback comes back. The
    // name must be at least as long as the prefix.
    int number = 0;
    const char* first = name.data() + prefix.size();
    const auto [end, error] = std::from_chars(first, name.data() + name.size(), number);
    return error == std::errc() && end != first ? number + 1 : fallback;
}

bool ClassFolderExists(const std::string& destination, const std::string& fileName) {
    const std::string folder = ClassFolderOfFile(fileName);
    return !folder.empty() && platform::DirectoryExists(platform::ResolveCaseInsensitive(
                                  platform::JoinPath(destination, folder)));
}

}  // namespace

std::vector<std::string> ScanFolder(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    for (const platform::FoundFile& found : platform::FindFiles(folder, pattern)) {
        if (!found.isDirectory && !found.isHidden) names.push_back(found.name);
    }
    return names;
}

std::string PathIn(const std::string& folder, const std::string& name) {
    return platform::ResolveCaseInsensitive(platform::JoinPath(folder, name));
}

void MakeFolderIfMissing(const std::string& folder) {
    if (!platform::DirectoryExists(folder)) platform::CreateDirectory(folder);
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    records::CRetryFile file;
    platform::FileError error;
    if (!file.OpenWithRetry(path, records::kLoadFlags, &error, true)) return ResultOf(error);
    const bool read = file.File().ReadAll(&bytes, &error);
    // Closed without the error argument, so the code returned below is still the read's own.
    file.Close();
    return read ? 0 : ResultOf(error);
}

int CopyToNewFile(const std::string& from, const std::string& to) {
    platform::FileError error;
    if (!platform::CopyFile(from, to, false, &error)) return ResultOf(error);
    // A read-only source can pass its attribute on to the copy, which would then refuse later
    // saves.
    platform::SetReadOnly(to, false);
    return 0;
}

int CopyReplacing(const std::string& from, const std::string& to) {
    std::string bytes;
    // The source is read completely before the target is opened for saving, so an unreadable
    // source leaves the target as it was.
    if (const int read = ReadWholeFile(from, bytes); read != 0) return read;
    records::CRetryFile file;
    platform::FileError error;
    if (!file.OpenWithRetry(to, records::kSaveFlags, &error, true)) return ResultOf(error);
    if (!file.File().WriteString(bytes, &error)) {
        file.Abort();
        return ResultOf(error);
    }
    // A write that went through is not yet a success: closing can fail too, and its code is then
    // the result.
    return file.Close(&error) ? 0 : ResultOf(error);
}

RecordCopy CopyRecord(const std::string& sourcePath, const std::string& folder, bool keepName,
                      int maxFailures, int& nextNumber) {
    RecordCopy copy;
    if (keepName) {
        copy.path = platform::JoinPath(folder, platform::FileNameOf(sourcePath));
        // PathIn also finds the name in another letter case, which an exclusive copy on a
        // case-sensitive disk would let through as a second file.
        copy.result = platform::FileExists(PathIn(folder, platform::FileNameOf(sourcePath)))
                          ? platform::kErrorFileExists
                          : CopyToNewFile(sourcePath, copy.path);
    }
    // Reached for a name found taken above and for one that appeared between that test and the
    // copy. Other failures, such as a full disk, skip this branch and return below. With
    // nextNumber 3 and FILE3.DX4 taken, the record becomes FILE4.DX4 and nextNumber 5.
    if (!keepName || copy.result == platform::kErrorFileExists) {
        std::string bytes;
        copy.result = ReadWholeFile(sourcePath, bytes);
        if (copy.result != 0) return copy;
        std::string name;
        records::NumberedFileOptions options;
        options.failures = &copy.failedCreations;
        copy.result = records::CreateNumberedFile(folder, kRecordPrefix, kRecordExtension,
                                                  nextNumber, maxFailures, bytes, name, options);
        if (copy.result != 0) return copy;
        nextNumber = NumberAfter(name, kRecordPrefix, nextNumber);
        copy.path = platform::JoinPath(folder, name);
    }
    if (copy.result != 0) return copy;
    // The side file holds the record's previous version; it moves with the record.
    const std::string side = records::MakeSideFileName(sourcePath);
    if (platform::FileExists(side)) {
        // The name is built from the copy's path, so it follows a renumbered record. A failure
        // here leaves sideCopied false but the record still counts as copied.
        copy.sideCopied = CopyToNewFile(side, records::MakeSideFileName(copy.path)) == 0;
    }
    return copy;
}

int CopyClassFile(const std::string& sourcePath, const std::string& destination, bool keepName,
                  std::string& fileName, int& nextNumber) {
    fileName = platform::FileNameOf(sourcePath);
    // An existing class folder makes the name taken even without a class file beside it; otherwise
    // the new class would take over that folder's contents.
    const bool nameFree = !platform::FileExists(PathIn(destination, fileName)) &&
                          !ClassFolderExists(destination, fileName);
    if (keepName && nameFree) {
        const int copied = CopyToNewFile(sourcePath, platform::JoinPath(destination, fileName));
        if (copied != platform::kErrorFileExists) return copied;
    }
    std::string bytes;
    if (const int read = ReadWholeFile(sourcePath, bytes); read != 0) return read;
    records::NumberedFileOptions options;
    // Passes over numbers whose class folder exists: with nextNumber 4, no class4.dxm but a folder
    // class4, the file becomes class5.dxm if that is free.
    options.skip = [&](const std::string& name) { return ClassFolderExists(destination, name); };
    const int result =
        records::CreateNumberedFile(destination, kClassPrefix, kClassExtension, nextNumber,
                                    records::kClassCreationFailures, bytes, fileName, options);
    if (result == 0) nextNumber = NumberAfter(fileName, kClassPrefix, nextNumber);
    return result;
}

int CopyPassageFile(const std::string& sourcePath, const std::string& folder,
                    const std::string& prefix, const std::string& extension, int& nextNumber) {
    std::string bytes;
    if (const int read = ReadWholeFile(sourcePath, bytes); read != 0) return read;
    std::string name;
    const int result = records::CreateNumberedFile(folder, prefix, extension, nextNumber,
                                                   records::kPassageCreationFailures, bytes, name);
    // Moved on only after a success, so a failed copy leaves the caller's number where it was.
    if (result == 0) nextNumber = NumberAfter(name, prefix, nextNumber);
    return result;
}

std::string ClassFolderOfFile(const std::string& fileName) {
    const std::string_view name = fileName;
    // Must come before the subtraction below, which would wrap around for a shorter name. It also
    // refuses a bare ".dxm", so the stem has at least one character.
    if (name.size() <= kClassExtension.size()) return {};
    const std::string_view stem = name.substr(0, name.size() - kClassExtension.size());
    if (!platform::EqualsIgnoreCase(name.substr(stem.size()), kClassExtension)) return {};
    // "..dxm" and "...dxm" have these stems, which would mean the management folder itself and its
    // parent.
    if (stem == "." || stem == "..") return {};
    for (const char c : stem) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters, refusing names with accented letters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return {};
    }
    for (const std::string_view reserved : kReservedFolders) {
        if (platform::EqualsIgnoreCase(stem, reserved)) return {};
    }
    return std::string(stem);
}

}  // namespace management
