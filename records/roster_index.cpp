/*
 * Builds the sorted student list of a folder from the record headers. Fill does the work for both
 * builds: it loads a header, derives the names and the identity key from it, and inserts the entry
 * in order of student name. The getters and FindStudentName then address entries by position,
 * which holds until the next build or Reset.
 */
#include "records/roster_index.h"

#include "platform/core/filesystem.h"
#include "records/dravimox_doc.h"
#include "records/index_support.h"

namespace records {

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
            // Going on past this line means an unusable record in a display list, which gets the
            // marker text in place of a name.
            if (!forDisplay || result != kUnusableResult) continue;
            record.m_firstName = kUnusableFileName;
            record.m_lastName.clear();
        }
        Entry entry;
        entry.fileName = fileName;
        // The sort and search form puts the last name first, "Lee, Ann", while the display form is
        // "Ann Lee". The list is therefore not in order of the text shown.
        entry.studentName = record.m_lastName + ", " + record.m_firstName;
        entry.displayName = record.m_firstName + " " + record.m_lastName;
        if (result != 0 || showFileNames) {
            entry.displayName = WithFileName(entry.displayName, fileName);
        }
        // Joined without separators: stamp 12 with Ann and Lee gives "12AnnLee".
        entry.identityKey = std::to_string(record.m_identityStamp) + record.m_identityFirstName +
                            record.m_identityLastName;
        InsertSorted(m_entries, std::move(entry), &Entry::studentName);
    }
    return GetCount();
}

int CRosterIndex::GetDisplayName(int index, std::string& text) const {
    EntryText(m_entries, index, &Entry::displayName, text);
    return 0;
}

std::string& CRosterIndex::GetFileName(int index, std::string& text) const {
    return EntryText(m_entries, index, &Entry::fileName, text);
}

std::string& CRosterIndex::GetStudentName(int index, std::string& text) const {
    return EntryText(m_entries, index, &Entry::studentName, text);
}

std::string& CRosterIndex::GetIdentityKey(int index, std::string& text) const {
    return EntryText(m_entries, index, &Entry::identityKey, text);
}

// To step through students of the same name, pass the previous result plus 1 as start.
int CRosterIndex::FindStudentName(std::string_view name, int start) const {
    return FindEntry(m_entries, &Entry::studentName, name, start);
}

}  // namespace records
