#include "records/room_doc.h"

#include <climits>
#include <string_view>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/retry_file.h"
#include "records/tagged_line.h"

namespace records {

namespace {

enum Key {
    kBegin,
    kVersion,
    kName,
    kPasswordFlag,
    kPassword,
    kEnrollment,
    kOption,
    kEnd,
    kKeyCount
};

constexpr std::string_view kKeys[kKeyCount] = {"BEGIN",    "VERSION",    "NAME",   "PASSWORDFLAG",
                                               "PASSWORD", "ENROLLMENT", "OPTION", "END"};

constexpr LineEnd kLineEnd = LineEnd::kCrLf;

std::string ClassFileName(int number) { return "class" + std::to_string(number) + ".dxm"; }

bool FileExistsIgnoringCase(const std::string& folder, const std::string& name) {
    for (const platform::FoundFile& found : platform::FindFiles(folder, name)) {
        if (!found.isDirectory) return true;
    }
    return false;
}

constexpr unsigned kCreateNewFlags =
    platform::kModeCreateNew | platform::kModeWrite | platform::kShareExclusive;

}  // namespace

void CRoomDoc::Reset() {
    m_version = {0, 0, 0};
    m_name.clear();
    m_noPassword = 0;
    m_password.clear();
    m_enrollment = 1;
    // A class made after a reset must not carry the unknown lines of the class read before.
    m_unknownLines.clear();
    m_fileName.clear();
    m_folder.clear();
    m_passwordChanged = false;
    m_modified = false;
    m_settings.reset();
    ClearReportData();
}

void CRoomDoc::ClearReportData() {
    m_reportCount = 0;
    m_studentRecs.clear();
    m_postureCompleted = 0;
    m_fingersCompleted = 0;
    m_reportRows.fill(ClassReportRow{});
}

CConfigDoc& CRoomDoc::Settings() {
    if (!m_settings) m_settings = std::make_unique<CConfigDoc>();
    return *m_settings;
}

void CRoomDoc::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

void CRoomDoc::ReadTagged(Archive& archive) {
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_unknownLines,
                    [&](int index, std::string_view value) {
                        switch (index) {
                            case kVersion:
                                m_version = {0, 0, 0};
                                ParseIntList(value, m_version);
                                break;
                            case kName:
                                m_name = value;
                                break;
                            case kPasswordFlag:
                                m_noPassword = ParseInt(value);
                                break;
                            case kPassword:
                                m_password = value;
                                break;
                            case kEnrollment:
                                m_enrollment = ParseInt(value);
                                break;
                            case kOption:
                                ReadNestedSettings(archive, Settings());
                                break;
                            default:
                                break;
                        }
                    });
}

void CRoomDoc::WriteTagged(Archive& archive) {
    auto line = [&](Key key, const std::string& value) {
        archive.WriteLine(TagOf(kKeys[key]) + value, kLineEnd);
    };
    m_version = {1, 0, 0};
    line(kBegin, "");
    line(kVersion, FormatIntList(m_version));
    line(kName, m_name);
    line(kPasswordFlag, std::to_string(m_noPassword));
    line(kPassword, m_password);
    line(kEnrollment, std::to_string(m_enrollment));
    WriteNestedSettings(archive, Settings(), kLineEnd);
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

int CRoomDoc::Load(const std::string& path) {
    return LoadTaggedFile(path, [this](Archive& archive) { Serialize(archive); }).result;
}

int CRoomDoc::Save(const std::string& folder, std::string& fileName) {
    if (!fileName.empty()) {
        return SaveTaggedFile(platform::JoinPath(folder, fileName), kSaveFlags,
                              [this](Archive& archive) { Serialize(archive); });
    }
    const std::string savedFolder = folder;  // folder may be this class's own m_folder
    const int result = CreateNewFile(savedFolder, fileName);
    if (result == 0) {
        m_fileName = fileName;
        m_folder = savedFolder;
    }
    return result;
}

int CRoomDoc::CreateNewFile(const std::string& folder, std::string& fileName) {
    fileName.clear();
    if (!platform::DirectoryExists(folder)) platform::CreateDirectory(folder);
    int failures = 0;
    for (int number = kFirstClassNumber; number < INT_MAX; ++number) {
        const std::string name = ClassFileName(number);
        // The class lists ignore letter case, so CLASS101.DXM takes the number 101 too.
        if (FileExistsIgnoringCase(folder, name)) continue;
        // The new file is written under a side name and takes its own name only when
        // complete, and only while no other program has taken that name (80): then the next
        // number is tried, as after any failed creation.
        const std::string path = platform::JoinPath(folder, name);
        CRetryFile file;
        platform::FileError error;
        if (!file.OpenWithRetry(path, kCreateNewFlags, &error, true)) {
            if (error.sysCode == platform::kErrorDiskFull) return platform::kErrorDiskFull;
            if (++failures >= kClassCreationFailures) return kClassCreationFailures;
            continue;
        }
        Archive archive = Archive::ForStoring();
        Serialize(archive);
        if (!file.File().WriteString(archive.Bytes(), &error)) {
            file.Abort();
            return SaveResultFromFileError(error);
        }
        if (!file.Close(&error)) {
            if (error.sysCode != platform::kErrorFileExists) return SaveResultFromFileError(error);
            if (++failures >= kClassCreationFailures) return kClassCreationFailures;
            continue;
        }
        fileName = name;
        return 0;
    }
    return kClassCreationFailures;
}

}  // namespace records
