/*
 * Converts a fixed binary record into a student record. LoadOldRecord empties the target, turns
 * away an empty file and passes the raw bytes to ReadOldRecord, which copies them into a
 * zero-filled buffer of the full record size. The values are then picked out at the offsets in the
 * constants and tables below, through helpers that assemble little-endian numbers. Short input
 * therefore yields zeros, and a zero date means that a level has no result.
 */
#include "records/old_record.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/dravimox_doc.h"

namespace records {

namespace {

using OldBytes = std::array<unsigned char, kOldRecordSize>;

// The name field fills 96 bytes, from 0x004 up to the posture date at 0x064.
constexpr size_t kNameOffset = 0x004;
constexpr size_t kNameSize = 96;
constexpr size_t kPostureDateOffset = 0x064;
constexpr size_t kFingerDateOffset = 0x068;
// Four-byte entries up to the next value used, at 0x0C6: 76 bytes, room for 19 lessons.
constexpr size_t kLessonProgressOffset = 0x07A;

// The guidance values, each a signed 16-bit number.
struct GuidanceField {
    size_t offset;
    int CDravimoxDoc::*field;
};
constexpr GuidanceField kGuidanceFields[] = {
    {0x06C, &CDravimoxDoc::m_suggestedLesson}, {0x06E, &CDravimoxDoc::m_suggestedStep},
    {0x070, &CDravimoxDoc::m_remedialLesson},  {0x072, &CDravimoxDoc::m_remedialStep},
    {0x074, &CDravimoxDoc::m_lessonMessage},   {0x0C6, &CDravimoxDoc::m_suggestedSkill},
    {0x0C8, &CDravimoxDoc::m_remedialSkill},   {0x0CC, &CDravimoxDoc::m_skillMessage},
};

// One result block: an array of 20 entries per value, indexed by skill-check level. Dates and
// seconds are 32-bit, the other values signed 16-bit.
struct ResultBlock {
    size_t date;
    size_t accuracy;
    size_t speed;
    size_t length;
    size_t replaceErrors;
    size_t insertErrors;
    size_t deleteErrors;
    size_t nonErrors;
    size_t wordErrors;
    size_t seconds;
};
// The dates take 80 bytes and end at 0x11E, but accuracy starts at 0x146. The earlier block has no
// such gap, so one block's offsets cannot be derived from the other's by a fixed shift.
constexpr ResultBlock kLaterBlock{0x0CE, 0x146, 0x16E, 0x196, 0x1BE,
                                  0x1E6, 0x20E, 0x236, 0x25E, 0x286};
constexpr ResultBlock kEarlierBlock{0x2D6, 0x326, 0x34E, 0x376, 0x39E,
                                    0x3C6, 0x3EE, 0x416, 0x43E, 0x466};

// The cast restores the sign: bytes FF FF combine to 65535 and come out as -1.
int Int16At(const OldBytes& bytes, size_t offset) {
    return static_cast<int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Assembled unsigned, because a top byte of 0x80 or more shifted left by 24 does not fit a signed
// int.
int32_t Int32At(const OldBytes& bytes, size_t offset) {
    const uint32_t value = static_cast<uint32_t>(bytes[offset]) |
                           static_cast<uint32_t>(bytes[offset + 1]) << 8 |
                           static_cast<uint32_t>(bytes[offset + 2]) << 16 |
                           static_cast<uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<int32_t>(value);
}

// Entry level of an int16 or int32 array starting at offset.
int Int16Entry(const OldBytes& bytes, size_t offset, int level) {
    // Level 3 of the later accuracy array, for example, is at 0x146 + 6 = 0x14C.
    return Int16At(bytes, offset + 2 * static_cast<size_t>(level));
}
int32_t Int32Entry(const OldBytes& bytes, size_t offset, int level) {
    return Int32At(bytes, offset + 4 * static_cast<size_t>(level));
}

CResultRec ResultOf(const OldBytes& bytes, const ResultBlock& block, int level) {
    CResultRec result;
    result.m_level = level;
    result.m_date = Int32Entry(bytes, block.date, level);
    result.m_seconds = Int32Entry(bytes, block.seconds, level);
    result.m_length = Int16Entry(bytes, block.length, level);
    result.m_nonErrors = Int16Entry(bytes, block.nonErrors, level);
    result.m_replaceErrors = Int16Entry(bytes, block.replaceErrors, level);
    result.m_insertErrors = Int16Entry(bytes, block.insertErrors, level);
    result.m_deleteErrors = Int16Entry(bytes, block.deleteErrors, level);
    // The old layout has no total among the values read, so it is summed here; word errors are
    // counted separately and stay out of it.
    result.m_totalErrors = result.m_replaceErrors + result.m_insertErrors + result.m_deleteErrors;
    result.m_wordErrors = Int16Entry(bytes, block.wordErrors, level);
    result.m_accuracy = Int16Entry(bytes, block.accuracy, level);
    result.m_speed = Int16Entry(bytes, block.speed, level);
    result.m_comment = 1;
    return result;
}

// False for a missing file or a folder, so those go on to the normal load and return its error
// code.
bool IsEmptyFile(const std::string& path) {
    const auto status = platform::GetFileStatus(path);
    return status && !status->isDirectory && status->size == 0;
}

}  // namespace

bool IsOldRecordName(std::string_view path) {
    return path.ends_with("dxs") || path.ends_with("DXS");
}

void ReadOldRecord(std::string_view data, CDravimoxDoc& record, time_t now) {
    OldBytes bytes{};
    // Bytes beyond the record size are ignored, and missing ones stay zero.
    std::copy_n(data.begin(), std::min(data.size(), bytes.size()), bytes.begin());

    const auto* name = reinterpret_cast<const char*>(&bytes[kNameOffset]);
    // Ends at the first zero byte, or after all 96 bytes when the field has no terminator.
    std::string fullName(name, std::find(name, name + kNameSize, '\0'));
    // A line break in a name would end its line in the record written from it, and the rest
    // would be read as keys of their own.
    std::erase_if(fullName, [](char c) { return c == '\r' || c == '\n'; });
    const size_t blank = fullName.find(' ');
    // Split at the first blank only: "A B C" gives "A" and "B C". Without a blank the whole name
    // becomes the first name and the last name is empty.
    record.m_firstName = fullName.substr(0, blank);
    record.m_lastName = blank == std::string::npos ? std::string() : fullName.substr(blank + 1);

    record.m_postureDate = Int32At(bytes, kPostureDateOffset);
    record.m_fingerDate = Int32At(bytes, kFingerDateOffset);
    for (const GuidanceField& guidance : kGuidanceFields) {
        record.*guidance.field = Int16At(bytes, guidance.offset);
    }
    for (int lesson = 0; lesson < kLessonCount; ++lesson) {
        record.m_lessonProgress[static_cast<size_t>(lesson)] =
            Int32Entry(bytes, kLessonProgressOffset, lesson);
    }

    for (int level = 0; level < kLevelCount; ++level) {
        const int32_t earlierDate = Int32Entry(bytes, kEarlierBlock.date, level);
        const int32_t laterDate = Int32Entry(bytes, kLaterBlock.date, level);
        // Equal dates mean that both blocks hold the same result, which is then added once, from
        // the later block. With dates 500 and 0 only the earlier result is added; with 500 and 600
        // both are, in that order.
        if (earlierDate != 0 && earlierDate != laterDate) {
            record.AddSkillCheckResult(level, ResultOf(bytes, kEarlierBlock, level));
        }
        if (laterDate != 0) record.AddSkillCheckResult(level, ResultOf(bytes, kLaterBlock, level));
    }

    record.m_identityFirstName = fullName;
    record.m_identityLastName.clear();
    record.m_identityStamp = now;
    record.m_checkOutStamp = 0;
}

int LoadOldRecord(const std::string& path, CDravimoxDoc& record) {
    // Done before any check, so the record is left empty when the file is empty or cannot be
    // opened.
    record.DeleteContents();
    if (IsEmptyFile(path)) return -1;
    const LoadOutcome outcome = LoadTaggedFile(
        path, [&record](Archive& archive) { ReadOldRecord(archive.Bytes(), record); });
    if (outcome.opened) record.SetFollowsSettingsInForce(false);
    return outcome.result;
}

}  // namespace records
