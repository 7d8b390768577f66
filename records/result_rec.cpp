/*
 * Converts a typing result to and from a block of tagged lines, and builds one from the latest
 * test. One key enumeration drives both directions: the number table serves the integer fields,
 * while version, name, date and trouble chains have branches of their own. Lines with unknown keys
 * are gathered on reading and handed back on writing, so they survive a load and save.
 */
#include "records/result_rec.h"

#include <string_view>

#include "records/tagged_line.h"

namespace records {

namespace {

// The values index kKeys and also set the order in which lines are written, so a new key goes at
// the same place in both lists and before kEnd. For example, kLevel is 3 and kKeys[3] is "LEVEL".
enum Key {
    kBegin,
    kVersion,
    kName,
    kLevel,
    kDate,
    kTime,
    kAmount,
    kNonErrors,
    kReplaceErrors,
    kInsertErrors,
    kDeleteErrors,
    kTotalErrors,
    kWordErrors,
    kAccuracy,
    kSpeed,
    kComment,
    kTroubleChains,
    kEnd,
    kKeyCount
};

constexpr std::string_view kKeys[kKeyCount] = {
    "BEGIN",      "VERSION",   "NAME",          "LEVEL",        "DATE",          "TIME",
    "AMOUNT",     "NONERRORS", "REPLACEERRORS", "INSERTERRORS", "DELETEERRORS",  "TOTALERRORS",
    "WORDERRORS", "ACCURACY",  "SPEED",         "COMMENT",      "TROUBLECHAINS", "END"};

// A result's lines end in LF alone, also inside a student record whose own lines end in CR LF.
constexpr LineEnd kLineEnd = LineEnd::kLf;

// The decimal fields, by key.
struct NumberOfKey {
    Key key;
    int CResultRec::*field;
};

// An entry here is enough for a decimal field to be both read and written, since both directions
// look it up through NumberField.
constexpr NumberOfKey kNumberFields[] = {
    {kLevel, &CResultRec::m_level},
    {kTime, &CResultRec::m_seconds},
    {kAmount, &CResultRec::m_length},
    {kNonErrors, &CResultRec::m_nonErrors},
    {kReplaceErrors, &CResultRec::m_replaceErrors},
    {kInsertErrors, &CResultRec::m_insertErrors},
    {kDeleteErrors, &CResultRec::m_deleteErrors},
    {kTotalErrors, &CResultRec::m_totalErrors},
    {kWordErrors, &CResultRec::m_wordErrors},
    {kAccuracy, &CResultRec::m_accuracy},
    {kSpeed, &CResultRec::m_speed},
    {kComment, &CResultRec::m_comment},
};

// Returns null for a key that is not a plain number, which sends the caller on to its own handling
// of that key.
int* NumberField(CResultRec& result, int index) {
    for (const NumberOfKey& entry : kNumberFields) {
        if (entry.key == index) return &(result.*entry.field);
    }
    return nullptr;
}

}  // namespace

int CResultRec::Reset() {
    // Set aside because assigning a fresh object would wipe the version too.
    const std::array<int, 3> version = m_version;
    *this = CResultRec();
    m_version = version;
    return 1;
}

void CResultRec::CopyFrom(const CResultRec& other) {
    const std::array<int, 3> version = m_version;
    // Moved out before the assignment overwrites it and put back afterwards, which also keeps the
    // lines when other is this same object.
    std::string unknownLines = std::move(m_unknownLines);
    *this = other;
    m_version = version;
    m_unknownLines = std::move(unknownLines);
}

void CResultRec::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

void CResultRec::ReadTagged(Archive& archive) {
    Reset();
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_unknownLines,
                    [this](int index, std::string_view value) {
                        if (int* number = NumberField(*this, index)) {
                            *number = ParseInt(value);
                            return;
                        }
                        switch (index) {
                            case kVersion:
                                // Reset keeps the earlier version, so it is zeroed here; otherwise
                                // numbers the new value does not supply could linger. A block
                                // without a VERSION line leaves the earlier version standing.
                                m_version = {0, 0, 0};
                                ParseIntList(value, m_version);
                                break;
                            case kName:
                                m_name = value;
                                break;
                            case kDate:
                                m_date = ParseTimeValue(value);
                                break;
                            case kTroubleChains:
                                m_troubleChains = value;
                                break;
                            default:
                                break;
                        }
                    });
}

void CResultRec::WriteTagged(Archive& archive) {
    // Stops short of kEnd because the unknown lines must go out before the END line. BEGIN matches
    // no branch and is written with an empty value.
    for (int index = 0; index < kEnd; ++index) {
        std::string value;
        if (const int* number = NumberField(*this, index)) {
            value = std::to_string(*number);
        } else if (index == kVersion) {
            // Saving stamps the object itself, not just the text, whatever version was read.
            m_version = {1, 0, 0};
            value = FormatIntList(m_version);
        } else if (index == kName) {
            value = m_name;
        } else if (index == kDate) {
            value = FormatTimeValue(m_date);
        } else if (index == kTroubleChains) {
            value = m_troubleChains;
        }
        archive.WriteLine(TagOf(kKeys[index]) + value, kLineEnd);
    }
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

void LatestResult::Clear(int emptyLevel) {
    *this = LatestResult();
    level = emptyLevel;
}

// Leaves the version and unknown lines of result alone. The passage text, typed text and trouble
// counts are not carried over.
void FillResultFromLatest(const LatestResult& latest, CResultRec* result) {
    result->m_name = latest.passageName;
    result->m_level = latest.level;
    result->m_date = latest.date;
    result->m_seconds = latest.seconds;
    result->m_length = latest.length;
    result->m_nonErrors = latest.nonErrors;
    result->m_replaceErrors = latest.replaceErrors;
    result->m_insertErrors = latest.insertErrors;
    result->m_deleteErrors = latest.deleteErrors;
    result->m_totalErrors = latest.totalErrors;
    result->m_wordErrors = latest.wordErrors;
    result->m_accuracy = latest.accuracy;
    result->m_speed = latest.speed;
    result->m_troubleChains = latest.troubleChains;
    result->m_comment = 1;
}

}  // namespace records
