#include "records/result_rec.h"

#include <string_view>

#include "records/tagged_line.h"

namespace records {

namespace {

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
    "BEGIN",        "VERSION",      "NAME",        "LEVEL",        "DATE",       "TIME",
    "AMOUNT",       "NONERRORS",    "REPLACEERRORS", "INSERTERRORS", "DELETEERRORS",
    "TOTALERRORS",  "WORDERRORS",   "ACCURACY",    "SPEED",        "COMMENT",    "TROUBLECHAINS",
    "END"};

// A result's lines end in LF alone, also inside a student record whose own lines end in CR LF.
constexpr LineEnd kLineEnd = LineEnd::kLf;

// The decimal fields, by key.
int* NumberField(CResultRec& r, int index) {
    switch (index) {
        case kLevel: return &r.m_level;
        case kTime: return &r.m_seconds;
        case kAmount: return &r.m_length;
        case kNonErrors: return &r.m_nonErrors;
        case kReplaceErrors: return &r.m_replaceErrors;
        case kInsertErrors: return &r.m_insertErrors;
        case kDeleteErrors: return &r.m_deleteErrors;
        case kTotalErrors: return &r.m_totalErrors;
        case kWordErrors: return &r.m_wordErrors;
        case kAccuracy: return &r.m_accuracy;
        case kSpeed: return &r.m_speed;
        case kComment: return &r.m_comment;
        default: return nullptr;
    }
}

}  // namespace

int CResultRec::Reset() {
    m_name.clear();
    m_level = -1;
    m_date = 0;
    m_seconds = 0;
    m_length = 0;
    m_nonErrors = 0;
    m_replaceErrors = 0;
    m_insertErrors = 0;
    m_deleteErrors = 0;
    m_totalErrors = 0;
    m_wordErrors = 0;
    m_accuracy = 0;
    m_speed = 0;
    m_comment = 0;
    m_troubleChains.clear();
    m_unknownLines.clear();
    return 1;
}

void CResultRec::CopyFrom(const CResultRec& other) {
    const std::array<int, 3> version = m_version;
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
    for (int index = 0; index < kEnd; ++index) {
        std::string value;
        if (const int* number = NumberField(*this, index)) {
            value = std::to_string(*number);
        } else if (index == kVersion) {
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

void LatestResult::Clear(int emptyLevel) { *this = LatestResult{.level = emptyLevel}; }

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
