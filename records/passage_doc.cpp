/*
 * Cleans passage text, recognises passage file names and keeps passages in tagged files. Serialize
 * serves both directions: Load reads through it, and Save writes through it either over a named
 * file or, for a passage without a file name, into memory for a newly numbered file. Text set
 * through SetText is cleaned first, while text read from a file is taken as it stands. The passage
 * kind selects the prefix, extension and folder.
 */
#include "records/passage_doc.h"

#include <algorithm>

#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"
#include "records/document_io.h"
#include "records/index_support.h"
#include "records/numbered_file.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// The enumerators index kKeys, so both lists must keep the same order.
enum Key { kBegin, kVersion, kName, kNote, kLevel, kContent, kEnd, kKeyCount };

constexpr std::string_view kKeys[kKeyCount] = {"BEGIN", "VERSION", "NAME", "NOTE",
                                               "LEVEL", "CONTENT", "END"};

constexpr LineEnd kLineEnd = LineEnd::kLf;

constexpr PassageKindInfo kSkillCheckInfo{"skill", ".dsc", "*.dsc", kDirChecksFolder,
                                          "SKILLIDX.DXI"};
constexpr PassageKindInfo kTypingTestInfo{"test", ".dtt", "*.dtt", kDirTestsFolder, "TESTIDX.DXI"};

// Keeps 0x20 to 0x7E, CR, LF and the single byte 0xA3. The parameter is unsigned because a plain
// char may be signed, and 0xA3 would then be negative and never match.
bool IsKept(unsigned char c) {
    return c == 0xA3 || (c >= 0x20 && c <= 0x7E) || c == '\r' || c == '\n';
}

bool EndsWithCrLf(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           CompareIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

const PassageKindInfo& InfoOf(PassageKind kind) {
    return kind == PassageKind::kSkillCheck ? kSkillCheckInfo : kTypingTestInfo;
}

// Turns tabs into blanks, drops bytes that IsKept refuses and tidies the line ends. For example
// "a", blank, tab, CR LF, CR LF, "b" becomes "a" CR LF "b" CR LF.
void CleanPassageText(std::string& text) {
    std::string kept;
    kept.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\t') c = ' ';
        if (IsKept(static_cast<unsigned char>(c))) kept.push_back(c);
    }
    // Text that already ends in CR LF gets a second one here, which the next pass removes again.
    // Empty text stays empty.
    if (!kept.empty() && kept.back() != '\r') kept.append("\r\n");
    // One pass does what replacing " " CR LF and then CR LF CR LF by CR LF until none is left
    // does: a line end takes the blanks before it, and a line end right after another goes.
    std::string cleaned;
    cleaned.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n') {
            while (!cleaned.empty() && cleaned.back() == ' ') cleaned.pop_back();
            // The blanks are taken off before this test, so a line holding nothing but blanks
            // disappears: CR LF, blank, CR LF leaves one CR LF.
            if (!EndsWithCrLf(cleaned)) cleaned.append("\r\n");
            ++i;
            continue;
        }
        cleaned.push_back(kept[i]);
    }
    text = std::move(cleaned);
}

bool IsPassageFileName(std::string_view name, PassageKind kind) {
    const PassageKindInfo& info = InfoOf(kind);
    // Demands at least one character between prefix and extension and keeps the lengths below from
    // going negative. "skill.dsc" has 9 characters and fails; "skill101.dsc" has 12 and leaves
    // "101" to be checked.
    if (name.size() <= info.prefix.size() + info.extension.size()) return false;
    if (!StartsWithIgnoringCase(name, info.prefix)) return false;
    const std::string_view extension = name.substr(name.size() - info.extension.size());
    if (CompareIgnoringCase(extension, info.extension) != 0) return false;
    const std::string_view digits =
        name.substr(info.prefix.size(), name.size() - info.prefix.size() - info.extension.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PassageBufferText(std::string_view content) {
    const size_t room = kPassageBufferBytes - 1;
    if (content.size() <= room) return std::string(content);
    // The search starts at the last byte that fits, so the cut keeps whole lines. With room for 10
    // bytes, a last LF at index 7 gives 8 bytes.
    const size_t lastLineEnd = content.rfind('\n', room - 1);
    if (lastLineEnd != std::string_view::npos)
        return std::string(content.substr(0, lastLineEnd + 1));
    // Without a line end to cut at, two bytes are given up for the CR LF, so the result fills the
    // room exactly.
    return std::string(content.substr(0, room - 2)) + "\r\n";
}

PassageDoc::PassageDoc(PassageKind kind)
    : m_level(ManagementSettings().NewPassageLevel()), m_kind(kind) {}

// The level becomes -1 rather than the level of a new passage, and the file name, version and
// unknown lines are not touched.
bool PassageDoc::Clear() {
    m_name.clear();
    m_note.clear();
    m_content.clear();
    m_level = -1;
    m_modified = 1;
    return true;
}

void PassageDoc::SetText(std::string& stored, std::string_view text) {
    // Handing back the stored text is no change, so it neither cleans again nor sets the mark.
    if (stored == text) return;
    stored = text;
    CleanPassageText(stored);
    m_modified = 1;
}

std::string& PassageDoc::GetContentDoubleSpaced(std::string& out) const {
    out = m_content;
    if (out.empty() || out.back() != '\n') return out;
    // The final line end comes off so that the loop does not double it, and one is put back at the
    // end: "a" CR LF "b" CR LF becomes "a" CR LF CR LF "b" CR LF. The minimum covers content that
    // is a lone LF.
    out.erase(out.size() - std::min<size_t>(2, out.size()));
    std::string doubled;
    doubled.reserve(out.size() * 2 + 2);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "\r\n") == 0) {
            doubled.append("\r\n\r\n");
            ++i;
        } else {
            doubled.push_back(out[i]);
        }
    }
    doubled.append("\r\n");
    return out = std::move(doubled);
}

void PassageDoc::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

void PassageDoc::ReadTagged(Archive& archive) {
    // Keys absent from the file thus read as empty text and level -1 instead of keeping the
    // previous passage's values.
    Clear();
    ReadTaggedLines(archive, kKeys, kBegin, kEnd, &m_unknownLines,
                    [&](int index, std::string_view value) {
                        switch (index) {
                            case kVersion:
                                m_version = {0, 0, 0};
                                ParseIntList(value, m_version);
                                break;
                            case kName:
                                m_name = value;
                                break;
                            case kNote:
                                m_note = value;
                                break;
                            case kLevel:
                                m_level = ParseInt(value);
                                break;
                            case kContent:
                                // The content can span several lines, so it is read from the
                                // archive itself and not from value, which holds only the tag's
                                // own line.
                                archive.ReadCountedString(&m_content);
                                break;
                            default:
                                break;
                        }
                    });
}

void PassageDoc::WriteTagged(Archive& archive) {
    auto line = [&](Key key, const std::string& value) {
        archive.WriteLine(TagOf(kKeys[key]) + value, kLineEnd);
    };
    m_version = {1, 0, 0};
    line(kBegin, "");
    line(kVersion, FormatIntList(m_version));
    line(kName, m_name);
    line(kNote, m_note);
    line(kLevel, std::to_string(m_level));
    archive.WriteTextBody(TagOf(kKeys[kContent]) + " ", m_content, kLineEnd);
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

int PassageDoc::Load(const std::string& path) {
    const LoadOutcome outcome =
        LoadTaggedFile(path, [this](Archive& archive) { Serialize(archive); });
    // Clear has marked the passage modified during the read, so a good load must reset the mark;
    // after a failed one it stays set.
    m_modified = outcome.result == 0 ? 0 : 1;
    return outcome.result;
}

int PassageDoc::Save(const std::string& folder, std::string& fileName) {
    // A passage without a file of its own gets a new number, and fileName returns the name chosen.
    // Otherwise fileName is input and must name the file to write.
    if (m_fileName.empty()) {
        const int result = CreateNewFile(folder, fileName);
        // Remembered only on success, so a failed creation is tried again as a new file, while
        // later saves write to an existing name.
        if (result == 0) m_fileName = fileName;
        return result;
    }
    const int result = SaveTaggedFile(platform::JoinPath(folder, fileName), kSaveFlags,
                                      [this](Archive& archive) { Serialize(archive); });
    if (result == 0) m_modified = 0;
    return result;
}

int PassageDoc::CreateNewFile(const std::string& folder, std::string& fileName) {
    const PassageKindInfo& info = InfoOf(m_kind);
    // Serialized in memory first, because the number is found only during creation and the same
    // bytes serve whichever number is free.
    Archive archive = Archive::ForStoring();
    Serialize(archive);
    return CreateNumberedFile(folder, info.prefix, info.extension, kFirstPassageNumber,
                              kPassageCreationFailures, archive.Bytes(), fileName);
}

bool PassageDoc::DiffersFromFile(const std::string& path) {
    const std::unique_ptr<PassageDoc> stored = MakePassageDoc(m_kind);
    const int result = stored->Load(path);
    // A file that cannot be read counts as different, and the failure is reported if a handler is
    // set.
    if (result != 0) {
        const IndexServices& services = CurrentIndexServices();
        if (services.reportLoadFailure) services.reportLoadFailure(path, result);
        return true;
    }
    // Only name, content, note and level are compared; a different version or unknown lines do not
    // count.
    return stored->m_name != m_name || stored->m_content != m_content || stored->m_note != m_note ||
           stored->m_level != m_level;
}

std::unique_ptr<PassageDoc> MakePassageDoc(PassageKind kind) {
    if (kind == PassageKind::kSkillCheck) return std::make_unique<CSkillCheckDoc>();
    return std::make_unique<CTestDoc>();
}

}  // namespace records
