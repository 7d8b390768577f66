/*
 * Moves two groups of settings between memory and two tagged text files. A load goes through
 * LoadPart and a save through SavePart; both end in the part's Serialize method, which picks the
 * reader or the writer by the archive's direction. The two files share one key table but use
 * separate index ranges of it. Reading the manager file can also fill workstation values and raise
 * the forced-save flags of both parts. A workstation load after that replaces the migrated values
 * with those its file holds, or writes them out when that file is missing.
 */
#include "records/mconfig_doc.h"

#include <cstdlib>
#include <memory>

#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/manager_password.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// Positions in kKeys. Entries 0 to 11 belong to the manager file and 13 to 35 to the workstation
// file, so inserting a name shifts the enumerators, kMigrationOffset and the indexes in
// kWorkstationKeys together.
enum Key {
    kBegin = 0,
    kVersion1 = 1,
    kNewMom = 2,
    kHome = 3,
    kFirstMigrated = 4,
    kLastMigrated = 10,  // ENROLLMENT to BROWSER, moved to DRAVIMOX.DXP
    kEnd = 11,
    kBegin2 = 13,
    kVersion2 = 14,
    kManager = 15,
    kDatName = 16,
    kPText = 19,
    kUnnamed = 34,
    kEnd2 = 35,
    kKeyCount = 36
};

// Entries 12 and 34 are empty: the empty tag "<>" of DRAVIMOX.DXP is entry 34.
constexpr std::string_view kKeys[kKeyCount] = {
    "BEGIN",      "VERSION1",      "NEWMOM",     "HOME",         "ENROLLMENT",
    "ENROLLFLAG", "SHORTFNAMES",   "LISTFNAMES", "LOGERRORS",    "SHOWFILENAMES",
    "BROWSER",    "END",           "",           "BEGIN2",       "VERSION2",
    "MANAGER",    "DATNAME",       "PFLAG",      "PINIT",        "PTEXT",
    "ACCSHOW",    "ACCCHAR",       "ACCFLAG",    "ACCSHIFT",     "ACCCTRL",
    "ACCALT",     "ENROLLMENT",    "ENROLLFLAG", "SHORTFNAMES",  "LISTFNAMES",
    "LOGERRORS",  "SHOWFILENAMES", "BROWSER",    "NTPLAYSOUNDS", "",
    "END2"};

// The keys moved from MANAGER.DXC sit this many entries later in DRAVIMOX.DXP's range.
constexpr int kMigrationOffset = 22;

constexpr LineEnd kLineEnd = LineEnd::kCrLf;

// DRAVIMOX.DXP entries 15 to 34, in file order: a text or a number of WorkstationValues.
struct WorkstationKey {
    // Exactly one of text and number is set; the reader and the writer test text and otherwise
    // follow number without a check.
    int index;
    std::string WorkstationValues::*text;
    int WorkstationValues::*number;
};

// The writer walks this table from top to bottom, so its order is the order of lines in the file.
// Each index must name the matching entry of kKeys.
constexpr WorkstationKey kWorkstationKeys[] = {
    {15, &WorkstationValues::manager, nullptr},
    {16, &WorkstationValues::datName, nullptr},
    {17, nullptr, &WorkstationValues::pFlag},
    {18, nullptr, &WorkstationValues::pInit},
    {19, &WorkstationValues::pText, nullptr},
    {20, nullptr, &WorkstationValues::accShow},
    {21, nullptr, &WorkstationValues::accChar},
    {22, nullptr, &WorkstationValues::accFlag},
    {23, nullptr, &WorkstationValues::accShift},
    {24, nullptr, &WorkstationValues::accCtrl},
    {25, nullptr, &WorkstationValues::accAlt},
    {26, nullptr, &WorkstationValues::enrollment},
    {27, nullptr, &WorkstationValues::enrollFlag},
    {28, nullptr, &WorkstationValues::shortFNames},
    {29, nullptr, &WorkstationValues::listFNames},
    {30, nullptr, &WorkstationValues::logErrors},
    {31, nullptr, &WorkstationValues::showFileNames},
    {32, nullptr, &WorkstationValues::browser},
    {33, nullptr, &WorkstationValues::ntPlaySounds},
    {34, nullptr, &WorkstationValues::unnamedValue},
};

// Gives null for an index outside 15 to 34, such as those of the BEGIN2 and END2 tags, which lets
// ReadWorkstation pass over them.
const WorkstationKey* FindWorkstationKey(int index) {
    for (const WorkstationKey& entry : kWorkstationKeys) {
        if (entry.index == index) return &entry;
    }
    return nullptr;
}

std::array<int, 3> ParseVersion(std::string_view value) {
    std::array<int, 3> version{0, 0, 0};
    ParseIntList(value, version);
    return version;
}

void WriteKeyLine(Archive& archive, int index, const std::string& value) {
    archive.WriteLine(TagOf(kKeys[index]) + value, kLineEnd);
}

// Resolves links and relative parts. realpath allocates its result when given a null buffer, hence
// the release through free; when it fails, for instance on a path that does not exist, the path is
// returned as given.
std::string FullPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

// The load of one part: the load procedure, then the part's marks as both files want them.
// Only a missing file is written from the values in memory; a file that is there but could
// not be read (held by another program, unreadable) is never overwritten with them.
int LoadPart(const std::string& path, const SerializeFunction& serialize, bool* modified,
             int* unreadResult, const bool* forcedSave, const std::function<int()>& saveMissing) {
    const LoadOutcome outcome = LoadTaggedFile(path, serialize);
    // Stored before saveMissing can run, because that save checks the same member. A missing file
    // stores 0 and lets the save through; a file that exists but would not open stores its error
    // code and blocks later saves.
    int result = outcome.result;
    *unreadResult = outcome.opened || IsMissingFileResult(result) ? 0 : result;
    if (outcome.opened) {
        // After a failed read the mark stays as it was, so earlier unsaved changes are not
        // forgotten.
        if (result == 0) *modified = false;
    } else if (IsMissingFileResult(result)) {
        *modified = true;
        // The mark has to be set first, or SavePart would return without writing. The save's
        // result replaces the missing-file code, so a file created here counts as a good load.
        result = saveMissing();
    }
    // Looked at last, and through a pointer, because the reader may raise the flag during the load
    // and a successful save of a missing file clears it again.
    if (*forcedSave) *modified = true;
    return result;
}

// Writes a part marked modified or forced, unless its last load could not read it: then that
// load's result, and the file keeps what it holds.
int SavePart(const std::string& path, const SerializeFunction& serialize, bool* modified,
             int unreadResult, bool* forcedSave) {
    // Tested before the unread result, so a part with nothing to write reports 0 even when its
    // file could not be read.
    if (!*modified && !*forcedSave) return 0;
    if (unreadResult != 0) return unreadResult;
    const int result = SaveTaggedFile(path, kSaveFlags, serialize);
    // Both marks survive a failed write, so the next save tries again.
    if (result == 0) *modified = *forcedSave = false;
    return result;
}

}  // namespace

CMConfigDoc::CMConfigDoc() { SetModified(false); }

void CMConfigDoc::SerializeManager(Archive& archive) {
    if (archive.IsLoading()) {
        ReadManager(archive);
    } else {
        WriteManager(archive);
    }
}

void CMConfigDoc::SerializeWorkstation(Archive& archive) {
    if (archive.IsLoading()) {
        ReadWorkstation(archive);
    } else {
        WriteWorkstation(archive);
    }
}

// Values go straight into the members as tags are met, so a key absent from the file leaves its
// member unchanged.
void CMConfigDoc::ReadManager(Archive& archive) {
    auto apply = [this](int index, std::string_view value) {
        if (index == kVersion1) {
            m_managerVersion = ParseVersion(value);
        } else if (index == kNewMom) {
            m_manager.newMom = ParseInt(value);
        } else if (index == kHome) {
            m_manager.home = value;
        } else if (index >= kFirstMigrated && index <= kLastMigrated) {
            // Index 4 (ENROLLMENT) becomes 26 and index 10 (BROWSER) becomes 32. Entries 26 to 32
            // all exist in kWorkstationKeys and are numbers, so neither the lookup nor the number
            // pointer can be null here.
            m_workstation.*FindWorkstationKey(index + kMigrationOffset)->number = ParseInt(value);
            ForcedSaveFlags& forced = ForcedSave();
            // Both files need rewriting: the workstation file to receive the value, the manager
            // file to lose the old key, which WriteManager does not write.
            forced.manager = forced.workstation = true;
        }
    };
    // Names such as ENROLLMENT stand twice in the table, so the range decides the index: 4 here,
    // 26 in the workstation file.
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_managerUnknownLines, apply, kBegin, kEnd);
}

// Writes the current version whatever version was read, and hands back the unknown lines the
// reader collected, so a rewrite does not drop them.
void CMConfigDoc::WriteManager(Archive& archive) {
    m_managerVersion = {1, 0, 0};
    WriteKeyLine(archive, kBegin, "");
    WriteKeyLine(archive, kVersion1, FormatIntList(m_managerVersion));
    WriteKeyLine(archive, kNewMom, std::to_string(m_manager.newMom));
    WriteKeyLine(archive, kHome, m_manager.home);
    WriteEndOfDocument(archive, m_managerUnknownLines, kKeys[kEnd], kLineEnd);
}

void CMConfigDoc::ReadWorkstation(Archive& archive) {
    auto apply = [this](int index, std::string_view value) {
        if (index == kVersion2) {
            m_workstationVersion = ParseVersion(value);
        } else if (const WorkstationKey* entry = FindWorkstationKey(index)) {
            if (entry->text) {
                m_workstation.*entry->text = value;
            } else {
                // Reached only for entries without a text pointer. Members whose keys are absent
                // keep their defaults or the values migrated from the manager file.
                m_workstation.*entry->number = ParseInt(value);
            }
        }
    };
    ReadTaggedLines(archive, kKeys, kBegin2, kEnd2, &m_workstationUnknownLines, apply, kBegin2,
                    kEnd2);
}

// Writing can change memory: a clear-text password is hashed in the member itself, so memory and
// file hold the same form. A value already hashed is left alone, so repeated saves do not hash it
// again.
void CMConfigDoc::WriteWorkstation(Archive& archive) {
    // A password an older version stored in clear text is replaced by its hash.
    if (!m_workstation.pText.empty() && !IsHashedPassword(m_workstation.pText)) {
        m_workstation.pText = HashPassword(m_workstation.pText);
    }
    m_workstationVersion = {1, 0, 0};
    WriteKeyLine(archive, kBegin2, "");
    WriteKeyLine(archive, kVersion2, FormatIntList(m_workstationVersion));
    for (const WorkstationKey& entry : kWorkstationKeys) {
        WriteKeyLine(
            archive, entry.index,
            entry.text ? m_workstation.*entry.text : std::to_string(m_workstation.*entry.number));
    }
    WriteEndOfDocument(archive, m_workstationUnknownLines, kKeys[kEnd2], kLineEnd);
}

int CMConfigDoc::LoadManagerFile(const std::string& path) {
    return LoadPart(
        path, [this](Archive& a) { SerializeManager(a); }, &m_managerModified, &m_managerUnread,
        &ForcedSave().manager, [&] { return SaveManagerFile(path); });
}

int CMConfigDoc::SaveManagerFile(const std::string& path) {
    return SavePart(
        path, [this](Archive& a) { SerializeManager(a); }, &m_managerModified, m_managerUnread,
        &ForcedSave().manager);
}

int CMConfigDoc::LoadWorkstationFile(const std::string& path) {
    const int result = LoadPart(
        path, [this](Archive& a) { SerializeWorkstation(a); }, &m_workstationModified,
        &m_workstationUnread, &ForcedSave().workstation, [&] { return SaveWorkstationFile(path); });
    // Also reached when the missing file has just been created. The path is resolved only now
    // because realpath needs an existing file; a failed load keeps the path of the last good one.
    if (result == 0) m_workstationPath = FullPath(path);
    return result;
}

int CMConfigDoc::SaveWorkstationFile(const std::string& path) {
    return SavePart(
        path, [this](Archive& a) { SerializeWorkstation(a); }, &m_workstationModified,
        m_workstationUnread, &ForcedSave().workstation);
}

int CMConfigDoc::LoadRemoteWorkstationFile(const std::string& base) {
    const std::string folder =
        platform::ResolveCaseInsensitive(platform::JoinPath(base, kManagementFolderName));
    // Checked before the load because loading a missing file creates it; a wrong base must not
    // lead to a new settings file.
    if (base.empty() || base.front() != '/' || !platform::DirectoryExists(folder)) {
        return platform::kErrorPathNotFound;
    }
    return LoadWorkstationFile(
        platform::ResolveCaseInsensitive(platform::JoinPath(folder, kWorkstationFileName)));
}

bool CMConfigDoc::VerifyManagerPassword(const std::string& typed) const {
    return VerifyPassword(m_workstation.pText, typed);
}

// Leaves the modified mark alone, so a caller that wants the password on disk must call
// SetWorkstationModified before SaveWorkstationFile, which otherwise may return 0 without writing.
void CMConfigDoc::SetManagerPassword(const std::string& password) {
    m_workstation.pText = password.empty() ? std::string() : HashPassword(password);
}

}  // namespace records
