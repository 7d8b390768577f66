/*
 * Turns UTF-8 source texts into passages and writes passages out as a numbered set of files with
 * an index. ParsePassageSource does the checking, conversion and cleaning, while
 * InstallPassageLibrary stores the sources it is given unchanged. Installing goes folder,
 * passages, index, since the index is built by reading the new files back.
 */
#include "records/passage_library.h"

#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/passage_index.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// The value of a header line "<KEY>value", or nullopt when the line is another.
std::optional<std::string_view> HeaderValue(std::string_view line, std::string_view key) {
    const std::string tag = TagOf(key);
    if (line.substr(0, tag.size()) != tag) return std::nullopt;
    return line.substr(tag.size());
}

std::optional<std::string> EightBit(std::string_view utf8) {
    if (!platform::IsCp1252Representable(utf8)) return std::nullopt;
    return platform::Cp1252FromUtf8(utf8);
}

}  // namespace

std::optional<PassageSource> ParsePassageSource(std::string_view utf8) {
    std::vector<std::string_view> lines;
    // A source that ends in a line feed gives no extra empty line: for one letter and a line feed,
    // start becomes 2, the size, and the loop ends.
    for (size_t start = 0; start < utf8.size();) {
        size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    constexpr std::string_view kHeader[] = {"NAME", "NOTE", "LEVEL", "CONTENT"};
    if (lines.size() < std::size(kHeader)) return std::nullopt;
    std::string_view values[std::size(kHeader)];
    for (size_t i = 0; i < std::size(kHeader); ++i) {
        const std::optional<std::string_view> value = HeaderValue(lines[i], kHeader[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    std::string body;
    for (size_t i = std::size(kHeader); i < lines.size(); ++i) {
        body.append(lines[i]);
        body.append("\r\n");
    }
    PassageSource source;
    const std::optional<std::string> name = EightBit(values[0]);
    const std::optional<std::string> note = EightBit(values[1]);
    const std::optional<std::string> content = EightBit(body);
    if (!name || !note || !content) return std::nullopt;
    source.name = *name;
    source.note = *note;
    source.level = ParseInt(values[2]);
    source.content = *content;
    // Cleaning has to follow the conversion because it works on single bytes: a pound sign is 0xA3
    // in the 8-bit text, which is kept, but two bytes in UTF-8.
    CleanPassageText(source.content);
    if (source.content.find_first_not_of("\r\n ") == std::string::npos) return std::nullopt;
    return source;
}

int InstallPassageLibrary(PassageKind kind, const std::vector<PassageSource>& passages,
                          const std::string& folder, const std::string& indexFolder) {
    // The folder's existence is the only sign that a library is installed, whatever the folder
    // holds.
    if (folder.empty() || platform::DirectoryExists(folder)) return 0;
    platform::FileError error;
    if (!platform::CreateDirectory(folder, &error)) {
        return error.sysCode != 0 ? error.sysCode : -1;
    }
    for (const PassageSource& source : passages) {
        const std::unique_ptr<PassageDoc> passage = MakePassageDoc(kind);
        passage->m_name = source.name;
        passage->m_note = source.note;
        passage->m_level = source.level;
        passage->m_content = source.content;
        std::string fileName;
        // The folder is new, so the numbers follow the order of the sources: three skill checks
        // become skill100.dsc to skill102.dsc.
        if (const int result = passage->CreateNewFile(folder, fileName); result != 0) return result;
    }
    PassageIndex index(kind);
    // Rebuild gives every passage the offered state, so students may choose all of them.
    if (index.Rebuild(folder) < 0) return -1;
    return index.Save(indexFolder, std::string(InfoOf(kind).indexFileName));
}

}  // namespace records
