// The roster of a class: the student records of a folder, read afresh (their headers only) at
// every build and kept in alphabetical order of the student name (last name, ", ", first
// name). No index file is written for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace records {

class CRosterIndex {
  public:
    // The records of folder (empty: the current class folder); a record whose header cannot
    // be read is left out. Returns the number of entries.
    int Build(const std::string& folder);
    // As Build, for lists shown to the user: an existing empty record is listed as
    // " Unusable file" with its file name in brackets, and file names are shown beside the
    // names for managers when SHOWFILENAMES is on.
    int BuildForDisplay(const std::string& folder);
    // Empties the list; returns 1.
    int Reset();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // Entry index's display name (first name, " ", last name) in text; returns 0. An index
    // outside the list gives "".
    int GetDisplayName(int index, std::string& text) const;
    // Entry index's file name or student name in text, and returns text.
    std::string& GetFileName(int index, std::string& text) const;
    std::string& GetStudentName(int index, std::string& text) const;
    // The identity stamp in decimal, then the identity first and last names.
    std::string& GetIdentityKey(int index, std::string& text) const;
    // The first entry from start on whose student name equals name exactly, or -1.
    int FindStudentName(std::string_view name, int start = 0) const;

  private:
    struct Entry {
        std::string fileName;
        std::string studentName;
        std::string displayName;
        std::string identityKey;
    };
    int Fill(const std::string& folder, bool forDisplay);

    std::vector<Entry> m_entries;
};

}  // namespace records
