/*
 * Converts a student record between its fields and a file of tagged lines. One key enum drives
 * both directions: reading turns each tag into an index that ApplyKey stores, and writing walks
 * the indexes in order, both through the same field tables. Keys with nested lines, counts or side
 * effects fall through the tables to a switch. Reading can also change state outside the record,
 * namely the level in force and the voice in use. Lines with unknown keys are collected in
 * m_unknownLines and handed back when the end of the document is written.
 */
#include "records/dravimox_doc.h"

#include <algorithm>
#include <string_view>

#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/old_record.h"
#include "records/record_session.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// The order here is the order of the lines in a written record, because WriteTagged counts from
// kBegin up to kEnd. Each value also indexes kKeys, so a new key needs its text at the same
// position there. kSTime follows the four names because a header read stops at it.
enum Key {
    kBegin,
    kVersion,
    kFirstName,
    kLastName,
    kSFirst,
    kSLast,
    kSTime,
    kClassName,
    kPwFlag,
    kPassword,
    kOptionLevel,
    kOption,
    kSuggestedLesson,
    kSuggestedStep,
    kRemedialLesson,
    kRemedialStep,
    kLessonMessage,
    kSuggestedSkill,
    kRemedialSkill,
    kSkillMessage,
    kPostureDate,
    kFingerDate,
    kLessonDate,
    kSkillChecks,
    kSkillCheckLast,
    kTypingForums,
    kTypingForumLast,
    kCheckedOut,
    kCoTime,
    kWinVoice,
    kWinGuidVoice,
    kMacVoice,
    kLock1,
    kLock2,
    kLock3,
    kEnd,
    kKeyCount
};

// The size is fixed by kKeyCount: one text too many does not compile, but one too few leaves an
// empty text at the end and shifts nothing into place.
constexpr std::string_view kKeys[kKeyCount] = {
    "BEGIN",           "VERSION",       "FIRSTNAME",
    "LASTNAME",        "SFIRST",        "SLAST",
    "STIME",           "CLASSNAME",     "PWFLAG",
    "PASSWORD",        "OPTIONLEVEL",   "OPTION",
    "SUGGESTEDLESSON", "SUGGESTEDSTEP", "REMEDIALLESSON",
    "REMEDIALSTEP",    "LESSONMESSAGE", "SUGGESTEDSKILL",
    "REMEDIALSKILL",   "SKILLMESSAGE",  "POSTUREDATE",
    "FINGERDATE",      "LESSONDATE",    "SKILLCHECKS",
    "SKILLCHECK_LAST", "TYPINGFORUMS",  "TYPINGFORUM_LAST",
    "CHECKEDOUT",      "COTIME",        "WINVOICE",
    "WINGUIDVOICE",    "MACVOICE",      "LOCK1",
    "LOCK2",           "LOCK3",         "END"};

constexpr LineEnd kLineEnd = LineEnd::kCrLf;

// The plain fields, by key: texts, decimal numbers, time values, lock flags and latest tests.
template <typename T>
struct FieldOfKey {
    // Holds a pointer to a member instead of an address, so one constant table serves every record
    // object.
    Key key;
    T CDravimoxDoc::*field;
};

constexpr FieldOfKey<std::string> kTextFields[] = {
    {kFirstName, &CDravimoxDoc::m_firstName},      {kLastName, &CDravimoxDoc::m_lastName},
    {kSFirst, &CDravimoxDoc::m_identityFirstName}, {kSLast, &CDravimoxDoc::m_identityLastName},
    {kClassName, &CDravimoxDoc::m_className},      {kPassword, &CDravimoxDoc::m_password},
    {kWinVoice, &CDravimoxDoc::m_voiceName},       {kMacVoice, &CDravimoxDoc::m_otherVoice},
};

constexpr FieldOfKey<int> kNumberFields[] = {
    {kPwFlag, &CDravimoxDoc::m_noPassword},
    {kSuggestedLesson, &CDravimoxDoc::m_suggestedLesson},
    {kSuggestedStep, &CDravimoxDoc::m_suggestedStep},
    {kRemedialLesson, &CDravimoxDoc::m_remedialLesson},
    {kRemedialStep, &CDravimoxDoc::m_remedialStep},
    {kLessonMessage, &CDravimoxDoc::m_lessonMessage},
    {kSuggestedSkill, &CDravimoxDoc::m_suggestedSkill},
    {kRemedialSkill, &CDravimoxDoc::m_remedialSkill},
    {kSkillMessage, &CDravimoxDoc::m_skillMessage},
    {kCheckedOut, &CDravimoxDoc::m_checkedOut},
};

constexpr FieldOfKey<time_t> kTimeFields[] = {
    {kSTime, &CDravimoxDoc::m_identityStamp},
    {kPostureDate, &CDravimoxDoc::m_postureDate},
    {kFingerDate, &CDravimoxDoc::m_fingerDate},
    {kCoTime, &CDravimoxDoc::m_checkOutStamp},
};

constexpr FieldOfKey<bool> kLockFields[] = {
    {kLock1, &CDravimoxDoc::m_nameLock},
    {kLock2, &CDravimoxDoc::m_passwordLock},
    {kLock3, &CDravimoxDoc::m_levelLock},
};

constexpr FieldOfKey<LatestResult> kLatestFields[] = {
    {kSkillCheckLast, &CDravimoxDoc::m_lastSkillCheck},
    {kTypingForumLast, &CDravimoxDoc::m_lastTypingTest},
};

// Gives the address of the field that belongs to the key, or null when the key is not in this
// table. ApplyKey and WriteTagged count on the null to go on to the next table and finally to
// their switch, so a key listed in no table needs a case in both.
template <typename T, size_t N>
T* FieldFor(CDravimoxDoc& doc, const FieldOfKey<T> (&table)[N], int index) {
    for (const FieldOfKey<T>& entry : table) {
        if (entry.key == index) return &(doc.*entry.field);
    }
    return nullptr;
}

// The level, date line and two texts that a latest-test key reads.
void ReadLatest(Archive& archive, std::string_view value, LatestResult* latest) {
    // The level stands on the tag line itself; the date and the two counted texts follow it. When
    // the archive runs out, the fields not yet reached keep their earlier values.
    latest->level = ParseInt(value);
    std::string date;
    if (!archive.ReadLine(&date)) return;
    latest->date = ParseTimeValue(date);
    if (!archive.ReadCountedString(&latest->passageText)) return;
    archive.ReadCountedString(&latest->typedText);
}

void WriteLatest(Archive& archive, std::string_view tag, const LatestResult& latest) {
    archive.WriteLine(std::string(tag) + std::to_string(latest.level), kLineEnd);
    archive.WriteLine(FormatTimeValue(latest.date), kLineEnd);
    archive.WriteCountedString(latest.passageText);
    archive.WriteCountedString(latest.typedText);
    // ReadLatest does not consume this blank line; it is left to the tagged-line reader.
    archive.WriteLine("", kLineEnd);
}

// A path without a status, or a folder, does not count as empty, so the load goes on and the open
// gives its own result.
bool IsEmptyFile(const std::string& path) {
    const auto status = platform::GetFileStatus(path);
    return status && !status->isDirectory && status->size == 0;
}

}  // namespace

// Inside a constructor the virtual Clear functions that DeleteContents calls run in this class's
// version, never in a derived override.
CDravimoxDoc::CDravimoxDoc() { DeleteContents(); }

CConfigDoc& CDravimoxDoc::Settings() {
    if (!m_settings) m_settings = std::make_unique<CConfigDoc>();
    return *m_settings;
}

void CDravimoxDoc::SetChallengeLevel(int level) {
    m_challengeLevel = level;
    if (m_followsSettingsInForce) CurrentSettings().m_currentLevel = level;
}

// Clearing m_recordOpen first keeps SetModifiedFlag from saving a half-emptied record over its
// file. The path and the modified mark are not touched here; OnNewDocument resets them itself.
void CDravimoxDoc::DeleteContents() {
    m_recordOpen = false;
    m_firstName.clear();
    m_lastName.clear();
    m_className.clear();
    m_password.clear();
    m_identityFirstName.clear();
    m_identityLastName.clear();
    m_voiceName.clear();
    m_voiceIdText.clear();
    m_otherVoice.clear();
    m_identityStamp = 0;
    m_checkOutStamp = 0;
    m_checkedOut = 0;
    m_nameLock = m_passwordLock = m_levelLock = false;
    m_challengeLevel = 0;
    Settings().CopyFromCurrent();
    m_suggestedLesson = m_suggestedStep = m_remedialLesson = m_remedialStep = 0;
    m_lessonMessage = m_suggestedSkill = m_remedialSkill = m_skillMessage = 0;
    m_postureDate = 0;
    m_fingerDate = 0;
    ClearLessonProgress();
    ClearSkillCheckResults();
    ClearTypingTestResults();
    m_lastFreeTyping.Clear(-1);
    m_unknownLines.clear();
    // An empty record is the one a student is about to fill: it follows the settings in force.
    m_followsSettingsInForce = true;
}

void CDravimoxDoc::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

void CDravimoxDoc::ReadTagged(Archive& archive) {
    // The callback passes the archive on because some keys, such as SKILLCHECKS, go on to read the
    // lines that follow their own.
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_unknownLines,
                    [&](int index, std::string_view value) { ApplyKey(index, value, archive); });
}

// Plain keys are stored through the tables and return at once, so a repeated key overwrites the
// earlier value. Result lists are appended to instead, which is why a full load has to start from
// an emptied record.
void CDravimoxDoc::ApplyKey(int index, std::string_view value, Archive& archive) {
    if (std::string* text = FieldFor(*this, kTextFields, index)) {
        *text = value;
        return;
    }
    if (int* number = FieldFor(*this, kNumberFields, index)) {
        *number = ParseInt(value);
        return;
    }
    if (bool* lock = FieldFor(*this, kLockFields, index)) {
        *lock = ParseInt(value) != 0;
        return;
    }
    if (time_t* time = FieldFor(*this, kTimeFields, index)) {
        *time = ParseTimeValue(value);
        if (index == kSTime && m_headerOnly) {
            // A header read takes nothing after the identity stamp.
            std::string rest;
            // Reading the archive to its end leaves ReadTaggedLines no further key to pass on.
            while (archive.ReadLine(&rest)) {
            }
        }
        return;
    }
    if (LatestResult* latest = FieldFor(*this, kLatestFields, index)) {
        ReadLatest(archive, value, latest);
        return;
    }
    CConfigDoc& inForce = CurrentSettings();
    switch (index) {
        case kVersion:
            // Zeroed first, so a value with fewer than three numbers leaves nothing of an earlier
            // version behind.
            m_version = {0, 0, 0};
            ParseIntList(value, m_version);
            break;
        case kOptionLevel: {
            m_challengeLevel = ParseInt(value);
            const int level = m_challengeLevel;
            // The record keeps whatever level the file gives, but the level in force follows only
            // when it is 0 to 3 and offered there. A 5, for example, is stored in m_challengeLevel
            // and leaves m_currentLevel alone. The range is tested before the level is used as an
            // index.
            if (level >= 0 && level <= 3 && inForce.m_values.levels[level].offered != 0) {
                inForce.m_currentLevel = level;
            }
            break;
        }
        case kOption:
            ReadNestedSettings(archive, Settings());
            // The overlay comes after the nested block, so that reading the block cannot undo it.
            Settings().OverlayUserGroups(inForce);
            break;
        case kLessonDate: {
            const int count = ParseInt(value);
            std::string line;
            // The count in the file decides how many lines are consumed, kLessonCount how many are
            // kept. With a count of 14, slots 0 to 11 are filled and the last two lines are read
            // and dropped, so the next tag is still found where it is expected. With a count of
            // 10, slots 10 and 11 keep their values.
            for (int i = 0; i < count && archive.ReadLine(&line); ++i) {
                if (i < kLessonCount) m_lessonProgress[i] = ParseTimeValue(line);
            }
            break;
        }
        case kSkillChecks: {
            const int levels = ParseInt(value);
            std::string line;
            // Each level is one line with its number of results, followed by the results. Levels
            // from 13 up are read into a list that is thrown away, because their results must be
            // consumed before the next tag can be read. A negative number counts as 0.
            for (int level = 0; level < levels && archive.ReadLine(&line); ++level) {
                std::vector<CResultRec> dropped;
                ReadResults(archive, std::max(0, ParseInt(line)),
                            level < kLevelCount ? &m_skillChecks[level] : &dropped);
            }
            break;
        }
        case kTypingForums:
            ReadResults(archive, ParseInt(value), &m_typingTests);
            break;
        case kWinGuidVoice: {
            const std::string text(value);
            // Text that is not a GUID is ignored and the earlier value stays. A valid one is also
            // passed to the voice link, when it has a handler for it.
            if (!IsGuidText(text)) break;
            m_voiceIdText = text;
            if (CurrentVoiceLink().useIdText) CurrentVoiceLink().useIdText(text);
            break;
        }
        default:
            break;
    }
}

// Appends to the list without emptying it. The AtEnd test stops a count larger than the data from
// filling the list with blank results.
void CDravimoxDoc::ReadResults(Archive& archive, int count, std::vector<CResultRec>* list) {
    for (int i = 0; i < count && !archive.AtEnd(); ++i) {
        CResultRec result;
        result.Serialize(archive);
        list->push_back(std::move(result));
    }
}

// The list is not const because the one CResultRec::Serialize serves both reading and writing.
void CDravimoxDoc::WriteResults(Archive& archive, std::vector<CResultRec>& list) {
    for (CResultRec& result : list) result.Serialize(archive);
}

void CDravimoxDoc::TakeSettingsInForce() {
    const CConfigDoc& inForce = CurrentSettings();
    m_challengeLevel = inForce.m_currentLevel;
    Settings().CopyFrom(inForce);
    const VoiceLink& voice = CurrentVoiceLink();
    // Without a handler the stored voice text stays as it is; with one, anything that is not a
    // GUID is stored as empty.
    if (voice.currentIdText) {
        const std::string text = voice.currentIdText();
        m_voiceIdText = IsGuidText(text) ? text : std::string();
    }
}

void CDravimoxDoc::WriteTagged(Archive& archive) {
    // Taken before the first line is written, so that the level, the settings block and the voice
    // in the file come from the same moment.
    if (m_followsSettingsInForce) TakeSettingsInForce();
    auto line = [&](int index, const std::string& value) {
        archive.WriteLine(TagOf(kKeys[index]) + value, kLineEnd);
    };
    // Stops before kEnd: the closing tag is written after the loop, together with the unknown
    // lines.
    for (int index = 0; index < kEnd; ++index) {
        if (std::string* text = FieldFor(*this, kTextFields, index)) {
            line(index, *text);
        } else if (int* number = FieldFor(*this, kNumberFields, index)) {
            line(index, std::to_string(*number));
        } else if (bool* lock = FieldFor(*this, kLockFields, index)) {
            line(index, *lock ? "1" : "0");
        } else if (time_t* time = FieldFor(*this, kTimeFields, index)) {
            line(index, FormatTimeValue(*time));
        } else if (LatestResult* latest = FieldFor(*this, kLatestFields, index)) {
            WriteLatest(archive, TagOf(kKeys[index]), *latest);
        } else {
            switch (index) {
                case kVersion:
                    m_version = {1, 0, 0};
                    line(index, FormatIntList(m_version));
                    break;
                case kOptionLevel:
                    line(index, std::to_string(m_challengeLevel));
                    break;
                case kOption:
                    WriteNestedSettings(archive, Settings(), kLineEnd);
                    break;
                case kLessonDate:
                    // Only the 12 lessons in use are written, not all 20 slots, and the count line
                    // tells the reader so.
                    line(index, std::to_string(kLessonCount));
                    for (int lesson = 0; lesson < kLessonCount; ++lesson) {
                        archive.WriteLine(FormatTimeValue(m_lessonProgress[lesson]), kLineEnd);
                    }
                    archive.WriteLine("", kLineEnd);
                    break;
                case kSkillChecks:
                    line(index, std::to_string(kLevelCount));
                    // A level without results still writes its 0, because the reader knows a level
                    // only by its position.
                    for (int level = 0; level < kLevelCount; ++level) {
                        archive.WriteLine(std::to_string(m_skillChecks[level].size()), kLineEnd);
                        WriteResults(archive, m_skillChecks[level]);
                    }
                    archive.WriteLine("", kLineEnd);
                    break;
                case kTypingForums:
                    line(index, std::to_string(m_typingTests.size()));
                    WriteResults(archive, m_typingTests);
                    archive.WriteLine("", kLineEnd);
                    break;
                case kWinGuidVoice:
                    line(index, m_voiceIdText);
                    break;
                default:  // BEGIN
                    line(index, "");
                    break;
            }
        }
    }
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

// The record is emptied before the test for an empty file, so a -1 from that test leaves a blank
// record that follows the settings in force. Once the file was opened the record stops following
// them, even when the read then failed.
int CDravimoxDoc::LoadRecord(const std::string& path) {
    if (IsOldRecordName(path)) return LoadOldRecord(path, *this);
    DeleteContents();
    if (IsEmptyFile(path)) return -1;
    const LoadOutcome outcome = LoadTaggedFile(path, [this](Archive& a) { Serialize(a); });
    if (outcome.opened) m_followsSettingsInForce = false;
    return outcome.result;
}

int CDravimoxDoc::LoadHeader(const std::string& path) {
    if (IsEmptyFile(path)) return -1;
    // Set only for the duration of the load, so that a later LoadRecord on the same object reads
    // every key.
    m_headerOnly = true;
    const LoadOutcome outcome = LoadTaggedFile(path, [this](Archive& a) { Serialize(a); });
    m_headerOnly = false;
    if (outcome.opened) m_followsSettingsInForce = false;
    return outcome.result;
}

// Unlike OnSaveDocument, this ignores practice mode and leaves the modified mark and the side file
// alone.
int CDravimoxDoc::SaveRecord(const std::string& path) {
    return SaveTaggedFile(path, kSaveFlags, [this](Archive& a) { Serialize(a); });
}

}  // namespace records
