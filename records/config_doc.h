// The settings record: every option of the program, one group of values per key of the
// general settings file DRAVIMOX.DXC. The same record is the general settings of the
// installation, the settings in force for the run, the options window's working copy and the
// settings block nested in every class file and student record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "records/archive.h"

namespace records {

constexpr const char* kSettingsFileName = "DRAVIMOX.DXC";

// One challenge level (LEVELS1 to LEVELS4; the fourth is "Set Your Own").
struct ChallengeLevel {
    int offered = 1;
    int accuracyRequired = 1;
    int speedRequired = 1;
    int accuracy = 92;  // per cent
    int speed = 10;     // words per minute
    int practice = 1;   // practice amount
    std::string name;   // stored on the line after the key

    bool operator==(const ChallengeLevel&) const = default;
};

// The stored values, by key; each array holds the key's values in file order, so position
// n of a key (1-based in the file) is element n - 1 here.
struct SettingsValues {
    std::array<int, 5> sound{1, 1, 1, 1, 1};
    std::array<int, 1> sound2{1};
    std::array<int, 2> speech{2, 1};
    std::array<int, 2> speechAlert{1, 1};
    std::array<int, 5> kbdDisplay{1, 1, 1, 1, 1};
    std::array<int, 2> kbdLayout{0, 0};
    std::array<int, 2> screenFonts{0, 1};
    std::array<int, 6> skinTones{255, 255, 255, 255, 0, 1};
    std::array<int, 1> printouts{1};
    std::array<int, 2> spaces{0, 0};
    std::array<int, 2> practice{2, 0};
    std::array<int, 6> speedCalc{0, 5, 2, 0, 0, 0};
    std::array<int, 5> passLevel{1, 0, 97, 20, 0};
    std::array<int, 3> whatsBetter{25, 98, 0};
    std::array<int, 2> editing{0, 1};
    std::array<int, 2> timeBar{1, 1};
    std::array<int, 3> caseOption{0, 6, 0};
    std::array<int, 3> kpdOptions{1, 0, 0};
    int sequenceExtra = 0;  // the second SEQUENCE value
    // Sequence rules: posture and fingers before lessons, lessons and skill checks in order,
    // lesson steps in order, each skill check passed before the next, skill check 9 before
    // the challenge checks, all skill checks before typing tests, free typing unavailable.
    std::array<int, 7> seqFlags{0, 0, 1, 0, 0, 0, 0};
    std::array<int, 3> fileNames{0, 0, 0};
    std::array<int, 2> passwords{1, 0};
    std::array<int, 2> autoSave{0, 1};
    std::array<int, 2> webAccess{1, 0};
    std::array<ChallengeLevel, 4> levels{
        ChallengeLevel{1, 1, 1, 92, 10, 1, {}}, ChallengeLevel{1, 1, 1, 95, 20, 1, {}},
        ChallengeLevel{1, 1, 1, 97, 30, 1, {}}, ChallengeLevel{1, 1, 1, 95, 20, 1, {}}};
    // The lengths offered (1 to 3 paragraphs, the entire passage, 1 to 5 minutes), 0 or 1.
    std::array<uint8_t, 9> skillLengths{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 9> testLengths{1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 9> freeLengths{1, 1, 1, 1, 1, 1, 1, 1, 1};
    int resultSaved = 0;
    uint8_t resultSavedExtra = 0;
    std::array<int, 6> fileIo{1, 1, 0, 1, 1, 1};  // the third is written, never read back

    bool operator==(const SettingsValues&) const = default;
};

// The skin tone as a colour value: red in the low byte, then green, then blue.
uint32_t MakeTintColour(int red, int green, int blue);

// A font the record describes; the user interface makes the real font from it.
struct FontSpec {
    std::string face;
    int height;  // negative: character height, positive: cell height
    int weight = 400;
    int pitchAndFamily = 0;  // pitch in the low bits (1 fixed, 2 variable), family above
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec&) const = default;
};

enum class FontRole { kLargeScreen, kPrinting, kStandardScreen, kDialog, kList, kPassage };

class CConfigDoc {
  public:
    CConfigDoc();
    virtual ~CConfigDoc() = default;
    CConfigDoc(const CConfigDoc&) = delete;
    CConfigDoc& operator=(const CConfigDoc&) = delete;

    void Serialize(Archive& archive);
    void ReadTagged(Archive& archive);
    void WriteTagged(Archive& archive);

    // Copies every stored value, the tint colour and the levels into target, and gives the
    // target this record's level in force when that level is offered, else the first offered
    // level (-1 when none is). Fonts, run-time flags, the unknown lines and the modified mark
    // are not copied.
    void CopyTo(CConfigDoc& target) const;
    void CopyFrom(const CConfigDoc& source) { source.CopyTo(*this); }
    // CopyFrom the settings in force.
    void CopyFromCurrent();
    // Copies into target every group whose allow-user-control flag is 1 in target, and
    // always values 2 to 6 of "Set Your Own".
    void OverlayUserGroups(CConfigDoc& target) const;

    // DRAVIMOX.DXC in the management folder given.
    int LoadSettingsFile(const std::string& managementFolder);
    int SaveSettingsFile(const std::string& managementFolder);
    // Loads the file; a missing file (or folder) is written at once from the values in
    // memory, and removed again when that write fails; the result is then the save's. A file
    // that exists but could not be read (held by another program, unreadable) is left as it
    // is: the values in memory are not what it holds.
    int Load(const std::string& path);
    // Writes the file only while the record is marked modified; the mark is cleared as soon
    // as the file is open. After a load that could not read an existing file, nothing is
    // written (that load's result is returned) until a load succeeds.
    int Save(const std::string& path);

    bool IsModified() const { return m_modified != 0; }
    void SetModified(bool modified = true) { m_modified = modified ? 1 : 0; }

    const FontSpec& Font(FontRole role) const { return m_fonts[static_cast<int>(role)]; }
    // Replaces a font for the rest of the run (fonts are never stored or copied).
    void SetFont(FontRole role, FontSpec font) {
        m_fonts[static_cast<int>(role)] = std::move(font);
    }
    // The screen font in use: the standard or the large screen font.
    FontRole ScreenFontRole() const { return m_screenFont; }
    void SetScreenFontRole(FontRole role) { m_screenFont = role; }

    SettingsValues m_values;
    std::array<int, 3> m_version{0, 0, 0};
    std::string m_unknownLines;  // lines of keys this version does not know, each with CR LF

    // Run-time values, in no file.
    uint32_t m_tintColour = MakeTintColour(255, 255, 255);
    int m_currentLevel = 0;  // the challenge level in use, 0 to 3 (-1 none offered)
    int m_levelIndex = 0;    // the level choice command's working index and name
    std::string m_levelName;
    int m_speechAvailable = 0;
    int m_webPagesAllowed = 1;

  private:
    void ApplyKey(int index, std::string_view value, Archive& archive);

    int m_modified = 0;
    int m_unreadResult = 0;  // the result of a load that found the file but could not read it
    std::array<FontSpec, 6> m_fonts;
    FontRole m_screenFont = FontRole::kStandardScreen;
};

// A settings block inside another file: "<OPTION>" followed on the same line by the record's
// own lines (ending in CR LF), closed by a line "<END><OPTION>" with the outer file's end.
void WriteNestedSettings(Archive& archive, CConfigDoc& settings, LineEnd outerLineEnd);
// Read on the key OPTION (the rest of that line is the record's BEGIN): the record's reader,
// then the closing line is dropped.
void ReadNestedSettings(Archive& archive, CConfigDoc& settings);

}  // namespace records
