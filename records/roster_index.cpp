#include "records/roster_index.h"

#include <algorithm>

#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"

namespace records {

namespace {

// What a header read gives for an existing empty record.
constexpr int kUnusableResult = -1;

}  // namespace

int CRosterIndex::Build(const std::string& folder) { return Fill(folder, false); }

int CRosterIndex::BuildForDisplay(const std::string& folder) { return Fill(folder, true); }

int CRosterIndex::Reset() {
    m_entries.clear();
    return 1;
}

int CRosterIndex::Fill(const std::string& folder, bool forDisplay) {
    Reset();
    const std::string scanned = IndexFolder(folder, kDirCurrentClassFolder);
    const bool showFileNames = forDisplay && ShowsFileNames();
    CDravimoxDoc record;
    for (const std::string& fileName : ScanIndexFolder(scanned, "*.dx4")) {
        // Emptied before every header read: a header without SFIRST, SLAST or STIME must not
        // take the identity of the record read before it.
        record.DeleteContents();
        const int result = record.LoadHeader(platform::JoinPath(scanned, fileName));
        if (result != 0) {
            if (!forDisplay || result != kUnusableResult) continue;
            record.m_firstName = kUnusableFileName;
            record.m_lastName.clear();
        }
        Entry entry;
        entry.fileName = fileName;
        entry.studentName = record.m_lastName + ", " + record.m_firstName;
        entry.displayName = record.m_firstName + " " + record.m_lastName;
        if (result != 0 || showFileNames) {
            entry.displayName = WithFileName(entry.displayName, fileName);
        }
        entry.identityKey = std::to_string(record.m_identityStamp) + record.m_identityFirstName +
                            record.m_identityLastName;
        const size_t position =
            SortedPosition(m_entries, entry.studentName,
                           [](const Entry& e) -> const std::string& { return e.studentName; });
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position),
                         std::move(entry));
    }
    return GetCount();
}

const CRosterIndex::Entry* CRosterIndex::At(int index) const {
    return index >= 0 && index < GetCount() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

int CRosterIndex::GetDisplayName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->displayName : std::string();
    return 0;
}

std::string& CRosterIndex::GetFileName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->fileName : std::string();
    return text;
}

std::string& CRosterIndex::GetStudentName(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->studentName : std::string();
    return text;
}

std::string& CRosterIndex::GetIdentityKey(int index, std::string& text) const {
    const Entry* entry = At(index);
    text = entry ? entry->identityKey : std::string();
    return text;
}

int CRosterIndex::FindStudentName(std::string_view name, int start) const {
    for (int i = std::max(start, 0); i < GetCount(); ++i) {
        if (m_entries[static_cast<size_t>(i)].studentName == name) return i;
    }
    return -1;
}

}  // namespace records
