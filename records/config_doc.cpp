/*
 * Turns the settings values into tagged text lines and back. Both directions are driven by the Key
 * enum: keys that are plain integer lists go through the kIntListKeys table, and the others have a
 * case of their own in ApplyKey and WriteTagged, which must stay in step. Load and Save wrap this
 * in file handling and share two marks, one for unsaved changes and one for an existing file that
 * could not be read, so that such a file is not overwritten. CopyTo and OverlayUserGroups move
 * values between records in memory.
 */
#include "records/config_doc.h"

#include <span>

#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// The order matters three times: it indexes kKeys, it is the order in which the keys are written,
// and the LEVELS keys must be consecutive because the level is found as index - kLevels1. kEnd
// must follow every key that is to be written.
enum Key {
    kBegin,
    kVersion,
    kName,
    kSound,
    kSound2,
    kSpeech,
    kSpeechAlert,
    kKbdDisplay,
    kKbdLayout,
    kScreenFonts,
    kSkinTones,
    kPrintouts,
    kSpaces,
    kPractice,
    kSpeedCalc,
    kPassLevel,
    kWhatsBetter,
    kEditing,
    kTimeBar,
    kCaseOption,
    kKpdOptions,
    kSequence,
    kSeqPos,
    kSeqFlags,
    kFileNames,
    kPasswords,
    kAutoSave,
    kWebAccess,
    kLevels1,
    kLevels2,
    kLevels3,
    kLevels4,
    kWFontName,
    kWFontSize,
    kSkillLengths,
    kTestLengths,
    kFreeLengths,
    kResultSaved,
    kFileIo,
    kEnd,
    kKeyCount
};

constexpr std::string_view kKeys[kKeyCount] = {
    "BEGIN",       "VERSION",     "NAME",       "SOUND",       "SOUND2",       "SPEECH",
    "SPEECHALERT", "KBDDISPLAY",  "KBDLAYOUT",  "SCREENFONTS", "SKINTONES",    "PRINTOUTS",
    "SPACES",      "PRACTICE",    "SPEEDCALC",  "PASSLEVEL",   "WHATSBETTER",  "EDITING",
    "TIMEBAR",     "CASEOPTION",  "KPDOPTIONS", "SEQUENCE",    "SEQPOS",       "SEQFLAGS",
    "FILENAMES",   "PASSWORDS",   "AUTOSAVE",   "WEBACCESS",   "LEVELS1",      "LEVELS2",
    "LEVELS3",     "LEVELS4",     "WFONTNAME",  "WFONTSIZE",   "SKILLLENGTHS", "TESTLENGTHS",
    "FREELENGTHS", "RESULTSAVED", "FILEIO",     "END"};

constexpr LineEnd kLineEnd = LineEnd::kCrLf;

// A key whose values are a plain integer list: all of them are written; the first readCount
// are read back, a missing one taking its value from missing.
struct IntListKey {
    // readCount may exceed neither the length of the array in SettingsValues nor the six elements
    // of missing, since ApplyKey indexes both up to it.
    Key key;
    std::span<int> (*values)(SettingsValues&);
    int readCount;
    std::array<int, 6> missing;
};

// Arrays of different lengths have different types; taking the member pointer as a template
// argument gives each an accessor of the same signature, so that all fit in one table.
template <auto Field>
std::span<int> ValuesOf(SettingsValues& values) {
    return std::span<int>(values.*Field);
}

// The missing values are not always the initial values of SettingsValues: a SOUND line cut short
// fills up with 0 and an empty PRINTOUTS gives 0, though both start as 1. Where readCount is below
// the array length, as for SPACES, the remaining elements are written but keep their value in
// memory on reading.
constexpr IntListKey kIntListKeys[] = {
    {kSound, ValuesOf<&SettingsValues::sound>, 5, {0, 0, 0, 0, 0}},
    {kSound2, ValuesOf<&SettingsValues::sound2>, 1, {1}},
    {kSpeech, ValuesOf<&SettingsValues::speech>, 2, {2, 1}},
    {kSpeechAlert, ValuesOf<&SettingsValues::speechAlert>, 2, {1, 1}},
    {kKbdDisplay, ValuesOf<&SettingsValues::kbdDisplay>, 5, {1, 1, 1, 1, 1}},
    {kKbdLayout, ValuesOf<&SettingsValues::kbdLayout>, 2, {0, 0}},
    {kScreenFonts, ValuesOf<&SettingsValues::screenFonts>, 2, {0, 1}},
    {kSkinTones, ValuesOf<&SettingsValues::skinTones>, 6, {255, 255, 255, 255, 0, 1}},
    {kPrintouts, ValuesOf<&SettingsValues::printouts>, 1, {0}},
    {kSpaces, ValuesOf<&SettingsValues::spaces>, 1, {0}},
    {kPractice, ValuesOf<&SettingsValues::practice>, 1, {2}},
    {kSpeedCalc, ValuesOf<&SettingsValues::speedCalc>, 5, {0, 5, 2, 0, 0}},
    {kPassLevel, ValuesOf<&SettingsValues::passLevel>, 4, {1, 0, 97, 20}},
    {kWhatsBetter, ValuesOf<&SettingsValues::whatsBetter>, 2, {25, 98}},
    {kEditing, ValuesOf<&SettingsValues::editing>, 2, {0, 1}},
    {kTimeBar, ValuesOf<&SettingsValues::timeBar>, 2, {1, 1}},
    {kCaseOption, ValuesOf<&SettingsValues::caseOption>, 2, {0, 6}},
    {kKpdOptions, ValuesOf<&SettingsValues::kpdOptions>, 2, {1, 0}},
    {kFileNames, ValuesOf<&SettingsValues::fileNames>, 2, {0, 0}},
    {kPasswords, ValuesOf<&SettingsValues::passwords>, 1, {1}},
    {kAutoSave, ValuesOf<&SettingsValues::autoSave>, 2, {0, 1}},
    {kWebAccess, ValuesOf<&SettingsValues::webAccess>, 1, {1}},
};

// A null result means that the key needs a case of its own in the caller's switch.
const IntListKey* FindIntListKey(int index) {
    for (const IntListKey& entry : kIntListKeys) {
        if (entry.key == index) return &entry;
    }
    return nullptr;
}

// Parses up to N values of text over the defaults given.
template <size_t N>
std::array<int, N> ParseOver(std::string_view text, std::array<int, N> defaults) {
    ParseIntList(text, defaults);
    return defaults;
}

// Any index other than the first two yields the free typing lengths, so call this only for the
// three length keys.
std::array<uint8_t, 9>* LengthFlags(SettingsValues& values, int index) {
    if (index == kSkillLengths) return &values.skillLengths;
    if (index == kTestLengths) return &values.testLengths;
    return &values.freeLengths;
}

// The bytes are widened to int for FormatIntList. The buffer holds nine values, so no longer span
// may be passed.
std::string FormatBytes(std::span<const uint8_t> bytes) {
    std::array<int, 9> values{};
    for (size_t i = 0; i < bytes.size() && i < values.size(); ++i) values[i] = bytes[i];
    return FormatIntList(std::span<const int>(values.data(), bytes.size()));
}

// The SEQUENCE summary of older files: 2 when the first four rules are on, 1 when the first
// three are, else 0.
int SequenceSummary(const std::array<int, 7>& flags) {
    // Rules 5 to 7 do not show in the summary, and a partly set group counts as 0: the starting
    // flags 0, 0, 1, 0 give 0.
    const bool firstThree = flags[0] != 0 && flags[1] != 0 && flags[2] != 0;
    if (firstThree && flags[3] != 0) return 2;
    return firstThree ? 1 : 0;
}

// Rule 3 alone is on, as in a new record; both older forms start from this and add rules.
constexpr std::array<int, 7> kSequenceBase{0, 0, 1, 0, 0, 0, 0};

// Summary 1 gives 1, 1, 1, 0 for the first four rules and 2 gives 1, 1, 1, 1. Any other number
// leaves the base.
std::array<int, 7> SequenceFromSummary(int summary) {
    std::array<int, 7> flags = kSequenceBase;
    if (summary == 1 || summary == 2) flags[0] = flags[1] = 1;
    if (summary == 2) flags[3] = 1;
    return flags;
}

// SEQPOS holds rules 2, 1, 5 and 4; its first value on means rules 2 and 3 are on.
std::array<int, 7> SequenceFromPositions(std::string_view text) {
    const std::array<int, 4> positions = ParseOver(text, std::array<int, 4>{1, 1, 1, 1});
    std::array<int, 7> flags = kSequenceBase;
    // The values 1, 0, 1, 1 give the flags 0, 1, 1, 1, 1, 0, 0. When the first value is not 1 the
    // other three are ignored and only rule 3 stays on.
    if (positions[0] == 1) {
        flags[1] = 1;
        flags[0] = positions[1];
        flags[4] = positions[2];
        flags[3] = positions[3];
    }
    return flags;
}

// Built on first use and then shared; it supplies the fallbacks of the LEVELS keys, whose numbers
// differ from level to level.
const SettingsValues& DefaultValues() {
    static const SettingsValues defaults;
    return defaults;
}

// This is the order of the values on a LEVELS line, and SetLevelValues must take them in the same
// order. The name is left out because it has a line of its own.
std::array<int, 6> LevelValues(const ChallengeLevel& level) {
    return {level.offered, level.accuracyRequired, level.speedRequired, level.accuracy,
            level.speed,   level.practice};
}

void SetLevelValues(ChallengeLevel& level, const std::array<int, 6>& values) {
    level.offered = values[0];
    level.accuracyRequired = values[1];
    level.speedRequired = values[2];
    level.accuracy = values[3];
    level.speed = values[4];
    level.practice = values[5];
}

// Pitch and family of the fonts: variable-pitch Swiss faces (Arial) and fixed-pitch modern
// ones (Courier New).
constexpr int kVariableSwiss = 0x22;
constexpr int kFixedModern = 0x31;

}  // namespace

// Each part is cut to its low byte so that it cannot spill into the next: 300 becomes 44. Red 255,
// green 128 and blue 0 give 0x0080FF.
uint32_t MakeTintColour(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16);
}

// The fonts stand in the order of FontRole, because Font and SetFont use the role's number as the
// index; kPassage, the sixth, is the Courier New entry.
CConfigDoc::CConfigDoc()
    : m_fonts{FontSpec{"Arial", -22}, FontSpec{"Arial", -22, 400, kVariableSwiss},
              FontSpec{"Arial", -19}, FontSpec{"SYSTEM", 14},
              FontSpec{"Arial", -12}, FontSpec{"Courier New", -21, 400, kFixedModern}} {}

void CConfigDoc::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

void CConfigDoc::ReadTagged(Archive& archive) {
    // The archive is passed on with each value because a LEVELS key has to read one more line from
    // it.
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_unknownLines,
                    [&](int index, std::string_view value) { ApplyKey(index, value, archive); });
}

void CConfigDoc::ApplyKey(int index, std::string_view value, Archive& archive) {
    SettingsValues& v = m_values;
    if (const IntListKey* entry = FindIntListKey(index)) {
        // The line is parsed over a copy of the missing values, so old values in memory do not
        // fill its gaps. A PASSLEVEL line with only 1 and 95 gives 1, 95, 97, 20, and the fifth
        // element stays as it was.
        std::array<int, 6> read = entry->missing;
        ParseIntList(value, std::span<int>(read).first(entry->readCount));
        std::span<int> field = entry->values(v);
        for (int i = 0; i < entry->readCount; ++i) field[i] = read[i];
        // The tint is in no file, so it has to be derived again whenever the skin tones are read.
        if (index == kSkinTones) m_tintColour = MakeTintColour(field[0], field[1], field[2]);
        return;
    }
    switch (index) {
        case kVersion:
            m_version = ParseOver(value, std::array<int, 3>{0, 0, 0});
            break;
        case kSequence:
            // SEQUENCE, SEQPOS and SEQFLAGS each replace all seven flags, so the last one in the
            // file decides. The writer puts SEQFLAGS after the other two, as it alone holds every
            // rule.
            v.seqFlags = SequenceFromSummary(ParseInt(value));
            break;
        case kSeqPos:
            v.seqFlags = SequenceFromPositions(value);
            break;
        case kSeqFlags:
            v.seqFlags = ParseOver(value, std::array<int, 7>{1, 1, 1, 1, 0, 0, 0});
            break;
        case kLevels1:
        case kLevels2:
        case kLevels3:
        case kLevels4: {
            const int level = index - kLevels1;
            // Missing numbers come from this level's own defaults, not from the values in memory:
            // an empty LEVELS2 gives accuracy 95 and speed 20.
            SetLevelValues(v.levels[level],
                           ParseOver(value, LevelValues(DefaultValues().levels[level])));
            std::string name;
            // The name has to be taken here, or the tagged reader would meet it as a line of its
            // own. At the end of the data nothing is read and the name becomes empty.
            archive.ReadLine(&name);
            v.levels[level].name = name;
            break;
        }
        case kSkillLengths:
        case kTestLengths:
        case kFreeLengths: {
            const std::array<int, 9> read =
                ParseOver(value, std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1});
            std::array<uint8_t, 9>& flags = *LengthFlags(v, index);
            // Every value other than 0 is stored as 1, which keeps the flags to 0 or 1.
            for (size_t i = 0; i < flags.size(); ++i) flags[i] = read[i] != 0 ? 1 : 0;
            break;
        }
        case kResultSaved:
            v.resultSaved = ParseInt(value);
            break;
        case kFileIo: {
            const std::array<int, 6> read = ParseOver(value, std::array<int, 6>{1, 1, 1, 1, 1, 1});
            // Index 2 is left out, so the third value in memory survives whatever the file holds.
            for (int i : {0, 1, 3, 4, 5}) v.fileIo[i] = read[i];
            break;
        }
        default:  // NAME, WFONTNAME, WFONTSIZE: kept for older programs, meaning nothing here
            break;
    }
}

void CConfigDoc::WriteTagged(Archive& archive) {
    SettingsValues& v = m_values;
    auto line = [&](int index, const std::string& value) {
        archive.WriteLine(TagOf(kKeys[index]) + value, kLineEnd);
    };
    // The loop stops before kEnd, because the unknown lines have to be placed ahead of the closing
    // tag.
    for (int index = 0; index < kEnd; ++index) {
        if (const IntListKey* entry = FindIntListKey(index)) {
            line(index, FormatIntList(entry->values(v)));
            continue;
        }
        switch (index) {
            case kVersion:
                // Writing also sets the version in memory, so after a save the record no longer
                // shows the version it was read with.
                m_version = {1, 0, 0};
                line(index, FormatIntList(m_version));
                break;
            case kSequence:
                line(index, FormatIntList(
                                std::array<int, 2>{SequenceSummary(v.seqFlags), v.sequenceExtra}));
                break;
            case kSeqPos: {
                auto bit = [&](int rule) { return v.seqFlags[rule] != 0 ? 1 : 0; };
                // The order mirrors SequenceFromPositions: rules 2, 1, 5 and 4, at indexes 1, 0, 4
                // and 3.
                line(index, FormatIntList(std::array<int, 4>{bit(1), bit(0), bit(4), bit(3)}));
                break;
            }
            case kSeqFlags:
                line(index, FormatIntList(v.seqFlags));
                break;
            case kLevels1:
            case kLevels2:
            case kLevels3:
            case kLevels4: {
                const ChallengeLevel& level = v.levels[index - kLevels1];
                line(index, FormatIntList(LevelValues(level)));
                // WriteLine turns line breaks in the name into blanks, so the name fills exactly
                // the one line that ApplyKey reads back.
                archive.WriteLine(level.name, kLineEnd);
                break;
            }
            case kSkillLengths:
            case kTestLengths:
            case kFreeLengths:
                line(index, FormatBytes(*LengthFlags(v, index)));
                break;
            case kResultSaved:
                line(index, FormatIntList(std::array<int, 2>{v.resultSaved, v.resultSavedExtra}));
                break;
            case kFileIo:
                line(index, FormatIntList(v.fileIo));
                break;
            default:  // BEGIN, and the keys written empty
                line(index, "");
                break;
        }
    }
    // Lines collected under unknown keys are handed over here, so they are not dropped when the
    // record is written again.
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

void CConfigDoc::CopyTo(CConfigDoc& target) const {
    target.m_values = m_values;
    target.m_tintColour = m_tintColour;
    const auto offered = [&](int level) { return m_values.levels[level].offered != 0; };
    // The range is tested before offered uses the level as an index, since m_currentLevel may be
    // -1.
    if (m_currentLevel >= 0 && m_currentLevel <= 3 && offered(m_currentLevel)) {
        target.m_currentLevel = m_currentLevel;
        return;
    }
    target.m_currentLevel = -1;
    // If level 2 is in use but not offered, and levels 1 and 3 are, the target gets 1.
    for (int level = 0; level < 4; ++level) {
        if (offered(level)) {
            target.m_currentLevel = level;
            return;
        }
    }
}

void CConfigDoc::CopyFromCurrent() { CopyFrom(CurrentSettings()); }

// The permission is read from the target, and the flag itself is never copied, so a group the
// target closes to the user stays closed. Values without a flag of their own follow a related
// group: sound2 goes with sound, speechAlert with speech, and the tint colour with the skin tones.
void CConfigDoc::OverlayUserGroups(CConfigDoc& target) const {
    const SettingsValues& from = m_values;
    SettingsValues& to = target.m_values;
    if (to.sound[4] == 1) {
        std::copy_n(from.sound.begin(), 4, to.sound.begin());
        to.sound2 = from.sound2;
    }
    if (to.speech[1] == 1) {
        to.speech[0] = from.speech[0];
        to.speechAlert = from.speechAlert;
    }
    if (to.kbdDisplay[2] == 1) {
        for (int i : {0, 1, 3, 4}) to.kbdDisplay[i] = from.kbdDisplay[i];
    }
    if (to.screenFonts[1] == 1) to.screenFonts[0] = from.screenFonts[0];
    if (to.skinTones[5] == 1) {
        target.m_tintColour = m_tintColour;
        std::copy_n(from.skinTones.begin(), 5, to.skinTones.begin());
    }
    if (to.editing[1] == 1) to.editing[0] = from.editing[0];
    if (to.timeBar[1] == 1) to.timeBar[0] = from.timeBar[0];
    if (to.autoSave[1] == 1) to.autoSave[0] = from.autoSave[0];
    if (to.webAccess[1] == 1) to.webAccess[0] = from.webAccess[0];
    // For the fourth level, whether it is offered and its name stay the target's; only the five
    // numbers are taken over, with no flag asked.
    const ChallengeLevel& own = from.levels[3];
    ChallengeLevel& ownTarget = to.levels[3];
    ownTarget.accuracyRequired = own.accuracyRequired;
    ownTarget.speedRequired = own.speedRequired;
    ownTarget.accuracy = own.accuracy;
    ownTarget.speed = own.speed;
    ownTarget.practice = own.practice;
}

int CConfigDoc::LoadSettingsFile(const std::string& managementFolder) {
    return Load(
        platform::ResolveCaseInsensitive(platform::JoinPath(managementFolder, kSettingsFileName)));
}

int CConfigDoc::SaveSettingsFile(const std::string& managementFolder) {
    return Save(
        platform::ResolveCaseInsensitive(platform::JoinPath(managementFolder, kSettingsFileName)));
}

int CConfigDoc::Load(const std::string& path) {
    const LoadOutcome outcome = LoadTaggedFile(path, [this](Archive& a) { Serialize(a); });
    // Once the file was opened, its result is returned as it is, even for a failure while reading,
    // and later saves are not held back.
    if (outcome.opened) {
        m_unreadResult = 0;
        return outcome.result;
    }
    if (!IsMissingFileResult(outcome.result)) {
        // Keeping this result is what makes Save refuse to write over a file whose contents never
        // reached memory.
        m_unreadResult = outcome.result;
        return outcome.result;
    }
    // Both marks have to be set before the call: Save returns 0 without writing for an unmodified
    // record, and returns early while an unread result is kept.
    m_unreadResult = 0;
    m_modified = 1;
    return Save(path);
}

int CConfigDoc::Save(const std::string& path) {
    // This test comes first, so an unchanged record reports success even after a load that could
    // not read the file.
    if (m_modified == 0) return 0;
    if (m_unreadResult != 0) return m_unreadResult;
    return SaveTaggedFile(
        path, platform::kModeCreate | platform::kShareExclusive | platform::kModeReadWrite,
        [this](Archive& a) { Serialize(a); }, [this] { m_modified = 0; });
}

void WriteNestedSettings(Archive& archive, CConfigDoc& settings, LineEnd outerLineEnd) {
    // Written without a line end, so that the record's BEGIN tag follows on the same line.
    archive.WriteRaw(TagOf("OPTION"));
    settings.WriteTagged(archive);
    archive.WriteLine(TagOf("END") + TagOf("OPTION"), outerLineEnd);
}

void ReadNestedSettings(Archive& archive, CConfigDoc& settings) {
    // ReadTagged handles the record's own lines up to its END. The closing line after it belongs
    // to the nesting and must be consumed, or the outer reader would take its END tag as the next
    // key.
    settings.ReadTagged(archive);
    std::string closingLine;
    archive.ReadLine(&closingLine);
}

}  // namespace records
