/*
 * Turns a class object into the tagged text of its class file and back. Load and Save hand
 * Serialize to the shared tagged-file helpers as a callback, and the archive's direction picks
 * ReadTagged or WriteTagged. A save without a file name goes through CreateNewFile, which
 * serializes into memory first and then has the bytes stored under a free number. The name checks
 * near the top decide which file names can stand for a class folder. Loading works over the values
 * already held, so an object that is reused needs Reset first.
 */
#include "records/room_doc.h"

#include <string_view>

#include "platform/core/file.h"
#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/document_io.h"
#include "records/numbered_file.h"
#include "records/tagged_line.h"

namespace records {

namespace {

constexpr std::string_view kGeneralRecordsName = "GENERAL";
constexpr std::string_view kClassExtension = ".dxm";
// The management folder's own folders, which no class folder may be.
constexpr std::string_view kReservedFolders[] = {"GENERAL", "CHECKS", "TESTS", "DMOXMGMT"};

// The enumerators index kKeys, so both lists must keep the same order; kKeyCount sizes the table.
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

}  // namespace

bool IsUsableClassFileName(std::string_view fileName) {
    // Also keeps the subtraction below from wrapping: ".dxm" itself, four characters long, has no
    // stem and is refused here.
    if (fileName.size() <= kClassExtension.size()) return false;
    const std::string_view stem = fileName.substr(0, fileName.size() - kClassExtension.size());
    if (!platform::EqualsIgnoreCase(fileName.substr(stem.size()), kClassExtension)) return false;
    if (stem == "." || stem == "..") return false;
    for (const char c : stem) {
        // The cast matters where char is signed: a byte such as 0xE9 would be negative there and
        // count as a control character, while as 233 it is accepted.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    for (const std::string_view reserved : kReservedFolders) {
        if (platform::EqualsIgnoreCase(stem, reserved)) return false;
    }
    return true;
}

// The check comes first because the cut relies on a name longer than the extension. The stem keeps
// its letter case: "Class100.DXM" gives "Class100".
std::string ClassFolderName(std::string_view fileName) {
    if (!IsUsableClassFileName(fileName)) return {};
    return std::string(fileName.substr(0, fileName.size() - kClassExtension.size()));
}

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
    m_isGeneral = false;
    m_modified = false;
    // The next call of Settings builds a default block; references it returned earlier dangle from
    // here on.
    m_settings.reset();
    ClearReportData();
}

void CRoomDoc::UseAsGeneral() {
    m_name = kGeneralRecordsName;
    m_isGeneral = true;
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
                                // Cleared first, so that numbers the parser does not set read as 0
                                // instead of keeping those of an earlier load.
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
                                // The nested block is read from the same archive in the middle of
                                // the outer loop, over the settings already in memory if there are
                                // some.
                                ReadNestedSettings(archive, Settings());
                                break;
                            default:
                                break;
                        }
                    });
}

// Stamps the object itself with version 1, 0, 0, whatever version was read, and creates the
// settings block if there was none. The unknown lines go back in just before the end, so saving a
// class does not drop them.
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
    // A class file that is there but empty is unusable, as an empty record is.
    if (const auto status = platform::GetFileStatus(path);
        status && !status->isDirectory && status->size == 0)
        return -1;
    // A missing path or a folder passes the check above and gets its result from the open attempt
    // here.
    return LoadTaggedFile(path, [this](Archive& archive) { Serialize(archive); }).result;
}

// A save under a given name leaves m_fileName and m_folder alone; they change after a successful
// creation.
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

// The whole text is built before a file exists, so each number that is tried can use the same
// bytes. This method does not set m_fileName or m_folder; Save does that for its callers.
int CRoomDoc::CreateNewFile(const std::string& folder, std::string& fileName) {
    Archive archive = Archive::ForStoring();
    Serialize(archive);
    return CreateNumberedFile(folder, "class", ".dxm", kFirstClassNumber, kClassCreationFailures,
                              archive.Bytes(), fileName);
}

}  // namespace records
