// The byte stream a document reads or writes: lines ended by LF or CR LF, and the
// length-prefixed strings of text bodies and string lists. A loading archive reads bytes
// already in memory; a storing archive collects the bytes that the save then writes at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

enum class LineEnd { kCrLf, kLf };

std::string_view LineEndBytes(LineEnd end);

class Archive {
  public:
    static Archive ForLoading(std::string bytes);
    static Archive ForStoring();

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    // Loading. The next line without its line end (LF or CR LF); false at the end of the data
    // when nothing is left to read.
    bool ReadLine(std::string* line);
    // A length-prefixed string. False, with the archive failed (end of file), when the data
    // ends inside it or its prefix is the wide-character mark this program never writes.
    bool ReadCountedString(std::string* text);
    // count length-prefixed strings. A count that the remaining data cannot hold fails the
    // archive before anything is read; a negative count reads nothing.
    bool ReadStringList(int count, std::vector<std::string>* items);
    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // 0, or the save result of an archive failure (38, the data ended too early).
    int Status() const { return m_status; }
    bool Failed() const { return m_status != 0; }
    void Fail(int status);

    // Storing. A line's CR and LF characters are written as blanks, so it stays one line.
    void WriteLine(std::string_view text, LineEnd end);
    void WriteRaw(std::string_view bytes) { m_bytes.append(bytes); }
    void WriteCountedString(std::string_view text);
    // A text body: the tag line, the string, then an empty line.
    void WriteTextBody(std::string_view tagLine, std::string_view text, LineEnd end);
    // A string list: the tag line, each string, then an empty line.
    void WriteStringList(std::string_view tagLine, const std::vector<std::string>& items,
                         LineEnd end);

    // Everything written so far (storing), or the data read from (loading).
    const std::string& Bytes() const { return m_bytes; }

  private:
    explicit Archive(bool loading, std::string bytes)
        : m_loading(loading), m_bytes(std::move(bytes)) {}
    bool Take(size_t count, std::string_view* out);
    bool TakeLittleEndian(size_t count, uint64_t* value);

    bool m_loading;
    std::string m_bytes;
    size_t m_pos = 0;
    int m_status = 0;
};

}  // namespace records
