// The class list: the class files of a folder, read afresh at every build and kept in
// alphabetical order for the choice screens, management screens and list dialogs. No index
// file is written for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace records {

// The entry that stands for the records outside any class.
inline constexpr std::string_view kGeneralClassName = "GENERAL";

class CRoomIndex {
  public:
    // The classes of folder (empty: the management folder), sorted by class name; withGeneral
    // puts "GENERAL" first. A class file that cannot be loaded is reported and left out, so
    // the other classes stay available; so is a file whose name is not a usable class file
    // name (IsUsableClassFileName), which is never read. Returns the number of entries.
    int Build(const std::string& folder, bool withGeneral);
    // As Build, for lists shown to the user, sorted by display name: a class file that reads
    // as unusable (-1), or whose name is not usable, is listed as " Unusable file" with its
    // file name in brackets, other
    // unreadable files are left out, and file names are shown beside the class names for
    // managers when SHOWFILENAMES is on. Never reports.
    int BuildForDisplay(const std::string& folder, bool withGeneral);
    // Empties the list; returns 1.
    int Reset();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // Entry index's display name in text; returns 0. An index outside the list gives "".
    int GetDisplayName(int index, std::string& text) const;
    // Entry index's file name (as found) or class name in text, and returns text.
    std::string& GetFileName(int index, std::string& text) const;
    std::string& GetRoomName(int index, std::string& text) const;
    // The first entry whose class name equals name exactly, or -1.
    int FindRoomName(std::string_view name) const;

  private:
    struct Entry {
        std::string fileName;
        std::string roomName;
        std::string displayName;
    };
    int Fill(const std::string& folder, bool withGeneral, bool forDisplay);

    std::vector<Entry> m_entries;
};

}  // namespace records
