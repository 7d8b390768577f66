// Records of the previous product generation (".dxs"): a fixed 1210-byte little-endian layout
// of names, guidance values, lesson progress and, per skill-check level, an earlier and a later
// result. Import reads one into a freshly emptied student record, which is then saved in the
// current form; nothing writes the old form.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/core/local_time.h"

namespace records {

class CDravimoxDoc;

inline constexpr size_t kOldRecordSize = 1210;

// True when path ends in "dxs" or "DXS" (those two spellings only).
bool IsOldRecordName(std::string_view path);

// Fills the emptied record from the first 1210 bytes of bytes (a shorter record reads zeros
// for the rest): names, posture and finger dates, guidance values, lesson progress and the
// skill-check results of each level, the earlier before the later one. The identity names are
// the full name and "", the identity stamp now; nothing else of the record changes.
void ReadOldRecord(std::string_view bytes, CDravimoxDoc& record, time_t now = platform::Now());

// Empties the record and imports the old record at path: 0, -1 for an existing empty file, or
// the system code of a failed read.
int LoadOldRecord(const std::string& path, CDravimoxDoc& record);

}  // namespace records
