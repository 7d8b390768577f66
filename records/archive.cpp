/*
 * One string and one read position serve both directions: the loading methods move the position
 * through bytes given at the start, and the storing methods append to the string. Counted strings
 * and lists are read through Take, which checks the remaining length first; a shortage sets a
 * lasting status that makes later reads return false. ReadLine scans by itself and reports the end
 * of the data without failing the archive.
 */
#include "records/archive.h"

#include <cstdint>

#include "platform/core/errors.h"

namespace records {

namespace {

// Prefix forms of a length-prefixed string.
constexpr unsigned char kLongPrefix = 0xFF;
constexpr uint32_t kShortLimit = 0xFF;   // lengths below fit in one byte
constexpr uint32_t kWideMark = 0xFFFE;   // a wide-character string follows
constexpr uint32_t kLongLimit = 0xFFFF;  // 16-bit value meaning: 32-bit length follows

}  // namespace

std::string_view LineEndBytes(LineEnd end) { return end == LineEnd::kCrLf ? "\r\n" : "\n"; }

Archive Archive::ForLoading(std::string bytes) { return Archive(true, std::move(bytes)); }

Archive Archive::ForStoring() { return Archive(false, {}); }

// The first failure is the one kept. Moving the position to the end makes AtEnd true, so a loop
// that tests only for the end stops too.
void Archive::Fail(int status) {
    if (m_status == 0) m_status = status;
    m_pos = m_bytes.size();
}

bool Archive::ReadLine(std::string* line) {
    if (Failed() || AtEnd()) return false;
    const size_t lf = m_bytes.find('\n', m_pos);
    // A last line without LF runs to the end of the data. For the bytes a, CR, LF read from
    // position 0, lf is 2, end drops to 1 and next is 3.
    size_t end = lf == std::string::npos ? m_bytes.size() : lf;
    const size_t next = lf == std::string::npos ? m_bytes.size() : lf + 1;
    if (lf != std::string::npos && end > m_pos && m_bytes[end - 1] == '\r') --end;
    line->assign(m_bytes, m_pos, end - m_pos);
    m_pos = next;
    return true;
}

// The view handed out points into m_bytes, so it holds only until those bytes change.
bool Archive::Take(size_t count, std::string_view* out) {
    // m_pos never passes the size, so this subtraction cannot wrap, while m_pos + count could for
    // a huge count.
    if (Failed() || m_bytes.size() - m_pos < count) {
        Fail(platform::kErrorHandleEof);
        return false;
    }
    *out = std::string_view(m_bytes).substr(m_pos, count);
    m_pos += count;
    return true;
}

bool Archive::TakeLittleEndian(size_t count, uint64_t* value) {
    std::string_view bytes;
    if (!Take(count, &bytes)) return false;
    *value = 0;
    // The last byte is the most significant and goes in first: 2C 01 gives 0x012C, which is 300.
    for (size_t i = count; i-- > 0;) {
        *value = (*value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return true;
}

bool Archive::ReadCountedString(std::string* text) {
    uint64_t length = 0;
    if (!TakeLittleEndian(1, &length)) return false;
    // A length of 200 is stored as C8, 300 as FF 2C 01, and 70000 as FF FF FF 70 11 01 00.
    if (length == kLongPrefix) {
        if (!TakeLittleEndian(2, &length)) return false;
        if (length == kWideMark) {
            Fail(platform::kErrorHandleEof);
            return false;
        }
        if (length == kLongLimit && !TakeLittleEndian(4, &length)) return false;
    }
    std::string_view body;
    if (!Take(static_cast<size_t>(length), &body)) return false;
    text->assign(body);
    return true;
}

bool Archive::ReadStringList(int count, std::vector<std::string>* items) {
    items->clear();
    if (count <= 0) return !Failed();
    // Every string takes at least its one-byte prefix.
    if (Failed() || m_bytes.size() - m_pos < static_cast<size_t>(count)) {
        Fail(platform::kErrorHandleEof);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        std::string item;
        // Items read before a failure stay in the list.
        if (!ReadCountedString(&item)) return false;
        items->push_back(std::move(item));
    }
    return true;
}

void Archive::WriteLine(std::string_view text, LineEnd end) {
    // A line break inside a value would end the line early and make the rest read as lines
    // of their own (a name could then set any key): each CR or LF is written as a blank.
    const size_t start = m_bytes.size();
    m_bytes.append(text);
    for (size_t i = start; i < m_bytes.size(); ++i) {
        if (m_bytes[i] == '\r' || m_bytes[i] == '\n') m_bytes[i] = ' ';
    }
    m_bytes.append(LineEndBytes(end));
}

void Archive::WriteCountedString(std::string_view text) {
    const uint64_t length = text.size();
    auto put = [this](uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    // 255 already needs the longer form, since FF is the prefix itself. From 0xFFFE up the 32-bit
    // form is used, because as 16-bit values those lengths would read as one of the two marks.
    if (length < kShortLimit) {
        put(length, 1);
    } else if (length < kWideMark) {
        put(kLongPrefix, 1);
        put(length, 2);
    } else {
        put(kLongPrefix, 1);
        put(kLongLimit, 2);
        put(length, 4);
    }
    m_bytes.append(text);
}

void Archive::WriteTextBody(std::string_view tagLine, std::string_view text, LineEnd end) {
    WriteLine(tagLine, end);
    WriteCountedString(text);
    WriteLine("", end);
}

void Archive::WriteStringList(std::string_view tagLine, const std::vector<std::string>& items,
                              LineEnd end) {
    WriteLine(tagLine, end);
    for (const std::string& item : items) WriteCountedString(item);
    WriteLine("", end);
}

}  // namespace records
