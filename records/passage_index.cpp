/*
 * Keeps a list of passages that can be built from a folder, read from a file, written back and
 * queried. A rebuild loads each passage file and inserts its entry in sorted place, while a load
 * fills the list in file order without sorting. Loading and saving both go through Serialize,
 * which picks ReadTagged or WriteTagged by the archive's direction. Unreadable passages and
 * unusable file names go to the report service as well as into the return value.
 */
#include "records/passage_index.h"

#include "platform/core/errors.h"
#include "platform/core/filesystem.h"
#include "records/document_io.h"
#include "records/index_support.h"
#include "records/tagged_line.h"

namespace records {

namespace {

// The values index kKeys and come back as the index given to the callback in ReadTagged, so a new
// key goes into both lists at the same place, before kKeyCount. A name left out at the end would
// still compile, as an empty one.
enum Key { kBegin, kVersion, kCount, kFileName, kTestName, kNote, kLevel, kState, kEnd, kKeyCount };

constexpr std::string_view kKeys[kKeyCount] = {"BEGIN", "VERSION", "COUNT", "FILENAME", "TESTNAME",
                                               "NOTE",  "LEVEL",   "STATE", "END"};

constexpr LineEnd kLineEnd = LineEnd::kLf;

// Lists write an empty text as one blank, which reads back as empty.
constexpr std::string_view kEmptyText = " ";

void Report(const std::string& path, int result) {
    const IndexServices& services = CurrentIndexServices();
    if (services.reportLoadFailure) services.reportLoadFailure(path, result);
}

}  // namespace

PassageIndex::PassageIndex(PassageKind kind) : m_kind(kind) { Reset(); }

void PassageIndex::Reset() {
    m_entries.clear();
    m_modified = 1;
}

// The scan relies on the entries being sorted already. An equal title does not move the position,
// so of two passages with the same level and title the one inserted later stands first. With (1,
// B), (2, A), (2, M) in the list, a new (2, C) passes the first two, does not pass M and gets
// position 2.
size_t PassageIndex::InsertPosition(const std::string& title, int level) const {
    // Levels compare as the unsigned values the file holds, so a passage without a level
    // (-1) goes after every level.
    const auto wanted = static_cast<unsigned>(level);
    size_t position = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const auto current = static_cast<unsigned>(m_entries[i].level);
        if (wanted < current) break;
        if (wanted > current || CompareIgnoringCase(title, m_entries[i].title) > 0) {
            position = i + 1;
        }
    }
    return position;
}

int PassageIndex::RebuildFromFolder(int state, const std::string& folder) {
    const PassageKindInfo& info = InfoOf(m_kind);
    const std::string scanned = IndexFolder(folder, info.defaultFolderKind);
    std::vector<std::string> names = ScanIndexFolder(scanned, std::string(info.pattern));
    m_entries.clear();
    const std::unique_ptr<PassageDoc> passage = MakePassageDoc(m_kind);
    for (const std::string& name : names) {
        // The pattern alone would let a name such as notes.dsc through, and GetPassagePath would
        // later refuse it.
        if (!IsPassageFileName(name, m_kind)) continue;
        const std::string path = platform::JoinPath(scanned, name);
        const int result = passage->Load(path);
        // One unreadable passage gives up the whole rebuild, so a list with gaps is never returned
        // with a good count.
        if (result != 0) {
            Report(path, result);
            m_entries.clear();
            return -1;
        }
        PassageIndexEntry entry{name, passage->m_name, passage->m_note, passage->m_level, state};
        // The position is found before the entry is moved below, because the move may empty the
        // title that is compared here.
        const size_t position = InsertPosition(entry.title, entry.level);
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position),
                         std::move(entry));
    }
    return GetCount();
}

int PassageIndex::FindFile(std::string_view fileName, int start) const {
    return FindEntry(m_entries, &PassageIndexEntry::fileName, fileName, start);
}

int PassageIndex::GetEntry(int index, std::string& title, std::string& note, int& level,
                           int& state) const {
    // The range test comes before the cast to size_t, where -1 would turn into a huge index. The
    // state given for an outside index is 0, the same as kPassageHidden.
    if (index < 0 || index >= GetCount()) {
        title.clear();
        note.clear();
        level = 0;
        state = 0;
        return -1;
    }
    const PassageIndexEntry& entry = m_entries[static_cast<size_t>(index)];
    title = entry.title;
    note = entry.note;
    level = entry.level;
    state = entry.state;
    return 0;
}

std::string& PassageIndex::GetFileName(int index, std::string& fileName) const {
    return EntryText(m_entries, index, &PassageIndexEntry::fileName, fileName);
}

bool PassageIndex::GetPassagePath(int index, const std::string& folder, std::string& path) const {
    std::string name;
    GetFileName(index, name);
    // An index outside the list gives an empty name, which has no prefix and fails here too, so no
    // separate range test is needed.
    if (!IsPassageFileName(name, m_kind)) {
        path.clear();
        Report(name, platform::kErrorInvalidName);
        return false;
    }
    path = platform::JoinPath(folder, name);
    return true;
}

void PassageIndex::Serialize(Archive& archive) {
    if (archive.IsLoading()) {
        ReadTagged(archive);
    } else {
        WriteTagged(archive);
    }
}

// COUNT sizes the list and the column keys then fill it by position, so COUNT must come before the
// columns, as WriteTagged puts it. A second COUNT would replace the entries and drop what the
// columns had filled in.
void PassageIndex::ReadTagged(Archive& archive) {
    Reset();
    auto readTexts = [&](std::string PassageIndexEntry::*member) {
        std::vector<std::string> texts;
        if (m_entries.empty() || !archive.ReadStringList(GetCount(), &texts)) return;
        for (size_t i = 0; i < texts.size(); ++i) {
            // One blank is how WriteTagged writes an empty text, so a title that really was a
            // single blank also comes back empty.
            m_entries[i].*member = texts[i] == kEmptyText ? std::string() : std::move(texts[i]);
        }
    };
    auto readNumbers = [&](std::string_view value, int PassageIndexEntry::*member) {
        std::vector<int> numbers(m_entries.size(), 0);
        ParseIntList(value, numbers);
        for (size_t i = 0; i < numbers.size(); ++i) m_entries[i].*member = numbers[i];
    };
    ReadTaggedLines(archive, kKeys, kBegin, -1, &m_unknownLines,
                    [&](int index, std::string_view value) {
                        switch (index) {
                            case kVersion:
                                m_version = {0, 0, 0};
                                ParseIntList(value, m_version);
                                break;
                            case kCount: {
                                // A negative count is taken as 0. With 300 bytes of data, a count
                                // of 300 passes the test below and 301 fails the archive.
                                const int count = std::max(ParseInt(value), 0);
                                // Each entry takes at least one byte in each text list, so a count
                                // the data cannot hold belongs to a damaged file; it is never
                                // allocated.
                                if (static_cast<size_t>(count) > archive.Bytes().size()) {
                                    archive.Fail(platform::kErrorHandleEof);
                                    break;
                                }
                                m_entries.assign(static_cast<size_t>(count), PassageIndexEntry{});
                                break;
                            }
                            case kFileName:
                                readTexts(&PassageIndexEntry::fileName);
                                break;
                            case kTestName:
                                readTexts(&PassageIndexEntry::title);
                                break;
                            case kNote:
                                readTexts(&PassageIndexEntry::note);
                                break;
                            case kLevel:
                                readNumbers(value, &PassageIndexEntry::level);
                                break;
                            case kState:
                                readNumbers(value, &PassageIndexEntry::state);
                                break;
                            default:  // "END" is ignored: the reading runs to the end of the data
                                break;
                        }
                    });
    // Entries read before the failure may be filled only in part, so none are kept.
    if (archive.Failed()) m_entries.clear();
}

// Writes the list column by column, not entry by entry: with two passages, FILENAME holds both
// file names, then TESTNAME both titles. COUNT goes before them because ReadTagged needs the size
// to place a column.
void PassageIndex::WriteTagged(Archive& archive) {
    auto line = [&](Key key, const std::string& value) {
        archive.WriteLine(TagOf(kKeys[key]) + value, kLineEnd);
    };
    auto texts = [&](Key key, std::string PassageIndexEntry::*member) {
        std::vector<std::string> column;
        column.reserve(m_entries.size());
        for (const PassageIndexEntry& entry : m_entries) {
            const std::string& text = entry.*member;
            column.push_back(text.empty() ? std::string(kEmptyText) : text);
        }
        archive.WriteStringList(TagOf(kKeys[key]) + " ", column, kLineEnd);
    };
    auto numbers = [&](Key key, int PassageIndexEntry::*member) {
        std::vector<int> column;
        column.reserve(m_entries.size());
        for (const PassageIndexEntry& entry : m_entries) column.push_back(entry.*member);
        line(key, FormatIntList(column));
    };
    // Set before the VERSION line is written from it, replacing the version a load had read.
    m_version = {1, 0, 0};
    line(kBegin, "");
    line(kVersion, FormatIntList(m_version));
    line(kCount, std::to_string(GetCount()));
    texts(kFileName, &PassageIndexEntry::fileName);
    texts(kTestName, &PassageIndexEntry::title);
    texts(kNote, &PassageIndexEntry::note);
    numbers(kLevel, &PassageIndexEntry::level);
    numbers(kState, &PassageIndexEntry::state);
    WriteEndOfDocument(archive, m_unknownLines, kKeys[kEnd], kLineEnd);
}

int PassageIndex::Load(const std::string& path) {
    // Runs before the open, so a failure leaves no entries of an earlier file. The modified mark
    // it sets to 1 is taken back only on success.
    Reset();
    const LoadOutcome outcome =
        LoadTaggedFile(path, [this](Archive& archive) { Serialize(archive); });
    if (outcome.result == 0) m_modified = 0;
    return outcome.result;
}

int PassageIndex::Save(const std::string& folder, const std::string& fileName) {
    return SaveTaggedFile(platform::JoinPath(folder, fileName), kSaveFlags,
                          [this](Archive& archive) { Serialize(archive); });
}

std::string& PassageIndex::GetCurrentPath(std::string& path) const {
    const std::string folder = IndexFolder("", kDirCurrentClassFolder);
    path = folder.empty() ? std::string()
                          : platform::JoinPath(folder, std::string(InfoOf(m_kind).indexFileName));
    return path;
}

int PassageIndex::LoadCurrent() {
    std::string path;
    if (GetCurrentPath(path).empty()) {
        // Drops entries loaded earlier, so they cannot be taken for those of a class folder that
        // is missing.
        Reset();
        return platform::kErrorPathNotFound;
    }
    return Load(path);
}

int PassageIndex::SaveCurrent() {
    const std::string folder = IndexFolder("", kDirCurrentClassFolder);
    if (folder.empty()) return platform::kErrorPathNotFound;
    return Save(folder, std::string(InfoOf(m_kind).indexFileName));
}

}  // namespace records
