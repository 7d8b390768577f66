// The passage indexes: "SKILLIDX.DXI" lists the skill checks, "TESTIDX.DXI" the typing tests
// that a group of students (those without a class, or one class) may see, each passage with
// its file name, title, note, level and a state that says whether students may choose it, so
// that the choice screens can list passages without opening every file. Tagged lines ended
// by LF; the three text columns are string lists, the level and state columns integer lists.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/archive.h"
#include "records/passage_doc.h"

namespace records {

// States of an index entry.
inline constexpr int kPassageHidden = 0;
inline constexpr int kPassageOffered = 1;

struct PassageIndexEntry {
    std::string fileName;  // no folder
    std::string title;     // the passage's name
    std::string note;
    int level = 0;
    int state = 0;
};

class PassageIndex {
  public:
    explicit PassageIndex(PassageKind kind);
    virtual ~PassageIndex() = default;
    PassageIndex(const PassageIndex&) = delete;
    PassageIndex& operator=(const PassageIndex&) = delete;

    PassageKind Kind() const { return m_kind; }

    // No entries, modified 1.
    void Reset();
    // Indexes the passage files of folder (empty: the kind's default folder) with the given
    // state, sorted by level and then by title ignoring case. Only files named as the kind's
    // passages are taken, so every entry can be opened again. Returns the count, or -1 after
    // reporting a passage that cannot be read (the index is then empty). Does not save.
    int RebuildFromFolder(int state, const std::string& folder);
    int Rebuild(const std::string& folder) { return RebuildFromFolder(kPassageOffered, folder); }

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // The first entry from start on whose file name equals fileName exactly, or -1.
    int FindFile(std::string_view fileName, int start) const;
    // Entry index's values: 0, or -1 with the outputs emptied for an index outside the list.
    int GetEntry(int index, std::string& title, std::string& note, int& level, int& state) const;
    // Entry index's file name ("" outside the list), returned.
    std::string& GetFileName(int index, std::string& fileName) const;
    // folder + entry index's file name when that is a bare passage file name of this kind;
    // otherwise the name is reported as unusable (invalid name, 123) and false is returned,
    // so a name changed in the file can never open a file elsewhere.
    bool GetPassagePath(int index, const std::string& folder, std::string& path) const;

    void Serialize(Archive& archive);
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);

    // Reads an index file: 0 (modified 0), 38 for data that ends early or holds a count its
    // lists cannot have (the index is then empty), or the system code of a failed open (-1
    // when none); a failed load leaves the index empty and modified.
    int Load(const std::string& path);
    // Writes folder + fileName through its side file: 0, 112 or the system code. The
    // modified mark is not changed.
    int Save(const std::string& folder, const std::string& fileName);
    // The same on the current class folder's index; a missing folder gives 3.
    int LoadCurrent();
    int SaveCurrent();
    // The current class folder + the index file name ("" when there is no such folder).
    std::string& GetCurrentPath(std::string& path) const;

    void SetModifiedFlag(int modified) { m_modified = modified; }
    int IsModified() const { return m_modified; }

    std::array<int, 3> m_version{0, 0, 0};
    // Callers change entries (a state, say) directly and then mark the index modified.
    std::vector<PassageIndexEntry> m_entries;
    std::string m_unknownLines;  // lines of keys this version does not know, each with CR LF
    int m_modified = 1;

  private:
    // Where an entry of (title, level) goes among the entries: after every entry of a lower
    // level and after those of its level whose titles are smaller.
    size_t InsertPosition(const std::string& title, int level) const;

    PassageKind m_kind;
};

class CSkillIndex : public PassageIndex {
  public:
    CSkillIndex() : PassageIndex(PassageKind::kSkillCheck) {}
};

class CTestIndex : public PassageIndex {
  public:
    CTestIndex() : PassageIndex(PassageKind::kTypingTest) {}
};

}  // namespace records
