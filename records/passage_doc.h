// Skill-check and typing-test passages: the text a student types, with its title, a note and
// the level whose keys it uses. Each passage is a file of its own ("skill" + number + ".dsc"
// in CHECKS, "test" + number + ".dtt" in TESTS, or in a class folder), in the tagged-line
// form with lines ended by LF and the content as a text body. The two kinds share everything
// but their file names and default folders.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "records/archive.h"

namespace records {

// Directory kinds of the passage folders.
inline constexpr int kDirTestsFolder = 4;
inline constexpr int kDirChecksFolder = 5;

// A new passage file takes the first free number from this one on.
inline constexpr int kFirstPassageNumber = 100;
// CreateNewFile gives up, with this result, after this many failed exclusive creations.
inline constexpr int kPassageCreationFailures = 51;

// The passage buffer of a run holds this many bytes, its end zero included.
inline constexpr std::size_t kPassageBufferBytes = 5000;

enum class PassageKind { kSkillCheck, kTypingTest };

// What tells the two kinds apart.
struct PassageKindInfo {
    std::string_view prefix;     // "skill", "test"
    std::string_view extension;  // ".dsc", ".dtt"
    std::string_view pattern;    // "*.dsc", "*.dtt"
    int defaultFolderKind;       // CHECKS, TESTS
    std::string_view indexFileName;
};
const PassageKindInfo& InfoOf(PassageKind kind);

// Tabs become blanks; every byte but printable ASCII, 0xA3, CR and LF is dropped; a text that
// does not end in CR gets CR LF; blanks before a line end and empty lines go. The result ends
// in CR LF unless it is empty.
void CleanPassageText(std::string& text);

// True when name is a bare passage file name of the kind: its prefix, one or more digits and
// its extension (letter case ignored), so that it can name no other folder or file kind.
bool IsPassageFileName(std::string_view name, PassageKind kind);

// The content as the passage buffer of a run takes it: whole when it fits, else cut after
// the last line end that fits, so a line is never cut in the middle (a first line too long
// for the buffer is cut where the buffer ends and closed with CR LF).
std::string PassageBufferText(std::string_view content);

class PassageDoc {
  public:
    explicit PassageDoc(PassageKind kind);
    virtual ~PassageDoc() = default;
    PassageDoc(const PassageDoc&) = delete;
    PassageDoc& operator=(const PassageDoc&) = delete;

    PassageKind Kind() const { return m_kind; }

    // Name, note and content empty, level -1, modified 1; returns true.
    bool Clear();

    std::string& GetName(std::string& out) const { return out = m_name; }
    std::string& GetNote(std::string& out) const { return out = m_note; }
    int GetLevel() const { return m_level; }
    // Does not mark the passage modified.
    void SetLevel(int level) { m_level = level; }
    // A text that differs from the stored one is stored, cleaned (CleanPassageText) and marks
    // the passage modified; an equal text changes nothing.
    void SetName(std::string_view text) { SetText(m_name, text); }
    void SetNote(std::string_view text) { SetText(m_note, text); }
    void SetContent(std::string_view text) { SetText(m_content, text); }
    void SetModified(int modified) { m_modified = modified; }
    int IsModified() const { return m_modified; }

    // The content with every line break doubled (a content that does not end in LF is
    // returned as it is).
    std::string& GetContentDoubleSpaced(std::string& out) const;

    void Serialize(Archive& archive);
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);

    // Reads the passage file: 0 (modified 0), 38, or the system code of a failed open (-1
    // when none; modified 1, the rest as it was).
    int Load(const std::string& path);
    // Writes the passage into folder: with no file name of its own yet as a new numbered file
    // (CreateNewFile; the new name becomes its own and is given in fileName), else as folder
    // + fileName through its side file (modified 0 on success). 0, 112, 51 or the system code.
    int Save(const std::string& folder, std::string& fileName);
    // Creates the first free numbered file of the kind in folder (from 100 on; the folder is
    // made when missing) and writes the passage into it: 0 with the name in fileName, 112 or
    // the system code when the write fails (the new file is removed), 51 after 51 failed
    // creations.
    int CreateNewFile(const std::string& folder, std::string& fileName);
    // Whether the file's passage differs in name, note, content or level. A file that cannot
    // be read is reported and counts as different, so an edit is never taken as saved.
    bool DiffersFromFile(const std::string& path);

    std::array<int, 3> m_version{0, 0, 0};
    std::string m_name;
    std::string m_note;
    int m_level = 1;
    std::string m_content;       // lines ended by CR LF
    std::string m_unknownLines;  // lines of keys this version does not know, each with CR LF

    // Not stored.
    int m_modified = 0;
    std::string m_fileName;  // empty until the first save
    std::string m_folder;    // the folder the editors save into

  private:
    void SetText(std::string& stored, std::string_view text);

    PassageKind m_kind;
};

class CSkillCheckDoc : public PassageDoc {
  public:
    CSkillCheckDoc() : PassageDoc(PassageKind::kSkillCheck) {}
};

class CTestDoc : public PassageDoc {
  public:
    CTestDoc() : PassageDoc(PassageKind::kTypingTest) {}
};

// A new, empty passage of the kind.
std::unique_ptr<PassageDoc> MakePassageDoc(PassageKind kind);

}  // namespace records
