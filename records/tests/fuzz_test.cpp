// Truncated, oversized and randomly changed variations of every file kind the records core
// reads: each must load without a crash or a hang, give a save result, and whatever it read
// must write out and read back to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "records/config_doc.h"
#include "records/document_io.h"
#include "records/manager_password.h"
#include "records/mconfig_doc.h"
#include "records/tagged_line.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// A document of the shape later records take: a name, a nested settings block, a counted
// string list and a text body.
constexpr std::string_view kRecordKeys[] = {"BEGIN", "NAME",    "OPTION", "COUNT",
                                            "LIST",  "CONTENT", "END"};

// One Serialize serves both directions. Writing lays the parts out in the order of kRecordKeys,
// and reading takes the counted parts from the same archive as the tagged lines, so both branches
// must change together.
struct SampleRecord {
    std::string name;
    CConfigDoc settings;
    // Used only while reading, to carry the number from the COUNT line to the LIST line. Writing
    // ignores it and stores list.size(), so an absurd count read from damaged bytes does not reach
    // the output.
    int count = 0;
    std::vector<std::string> list;
    std::string content;
    // Lines whose key is not in kRecordKeys. They are written back just before the END line, so
    // they survive a rewrite.
    std::string unknown;

    void Serialize(Archive& archive) {
        if (archive.IsStoring()) {
            archive.WriteLine("<BEGIN>", LineEnd::kLf);
            archive.WriteLine("<NAME>" + name, LineEnd::kLf);
            WriteNestedSettings(archive, settings, LineEnd::kLf);
            archive.WriteLine("<COUNT>" + std::to_string(list.size()), LineEnd::kLf);
            archive.WriteStringList("<LIST>", list, LineEnd::kLf);
            archive.WriteTextBody("<CONTENT>", content, LineEnd::kLf);
            WriteEndOfDocument(archive, unknown, "END", LineEnd::kLf);
            return;
        }
        // 0 and 6 are the positions of BEGIN and END in kRecordKeys, and the index given to the
        // callback counts the same way: 1 is NAME, 5 is CONTENT. Reordering the table means
        // renumbering the cases.
        ReadTaggedLines(archive, kRecordKeys, 0, 6, &unknown,
                        [&](int index, std::string_view value) {
                            switch (index) {
                                case 1:
                                    name = value;
                                    break;
                                case 2:
                                    // Reads on from the same archive, so the lines of the nested
                                    // block are consumed here and do not come back as keys of the
                                    // record.
                                    ReadNestedSettings(archive, settings);
                                    break;
                                case 3:
                                    count = ParseInt(value);
                                    break;
                                case 4:
                                    // Uses the count of the latest COUNT line as it stands, which
                                    // may be negative or huge in a varied file. With no COUNT line
                                    // before it, the count is 0.
                                    archive.ReadStringList(count, &list);
                                    break;
                                case 5:
                                    archive.ReadCountedString(&content);
                                    break;
                            }
                        });
    }
};

std::string Stored(const std::function<void(Archive&)>& serialize) {
    Archive archive = Archive::ForStoring();
    serialize(archive);
    return archive.Bytes();
}

void Loaded(const std::string& bytes, const std::function<void(Archive&)>& serialize) {
    Archive archive = Archive::ForLoading(bytes);
    serialize(archive);
}

// Hashing a clear-text password on every write would make thousands of cases slow: a value
// read in clear text is replaced by one cheap hash before writing.
void WithCheapHash(CMConfigDoc& doc) {
    static const std::string cheap = HashPasswordWithSalt("fuzz", std::string(16, 'f'), 1);
    // A value already hashed stays as it is, so the second write of RewriteTwice gives the same
    // text as the first. An empty password is not in hashed form either and is replaced too.
    if (!IsHashedPassword(doc.m_workstation.pText)) doc.m_workstation.pText = cheap;
}

// The loader takes a path and goes through the file system, while rewrite works on bytes in
// memory, so each variation is tried both ways.
struct FileKind {
    const char* name;
    std::string sample;
    // Loads the file at path the way the program does and gives the save result.
    std::function<int(const std::string& path)> load;
    // Reads bytes into a fresh object, writes it, reads that back, writes again: the two
    // writes must be equal. Returns them.
    std::function<std::pair<std::string, std::string>(const std::string& bytes)> rewrite;
};

// Reads bytes into a fresh Doc, writes it, reads that back and writes again.
template <class Doc>
std::pair<std::string, std::string> RewriteTwice(const std::string& bytes,
                                                 void (*serialize)(Doc&, Archive&),
                                                 void (*beforeWrite)(Doc&) = nullptr) {
    auto write = [&](Doc& doc) {
        if (beforeWrite) beforeWrite(doc);
        return Stored([&](Archive& a) { serialize(doc, a); });
    };
    Doc first;
    Loaded(bytes, [&](Archive& a) { serialize(first, a); });
    // This may differ from the input, since damaged lines can be dropped or put in normal form.
    // Only the two writes are compared with each other, which asks that one pass through the
    // reader and writer settles the text.
    const std::string once = write(first);
    Doc second;
    Loaded(once, [&](Archive& a) { serialize(second, a); });
    return {once, write(second)};
}

void SerializeSettings(CConfigDoc& doc, Archive& a) { doc.Serialize(a); }
void SerializeManager(CMConfigDoc& doc, Archive& a) { doc.SerializeManager(a); }
void SerializeWorkstation(CMConfigDoc& doc, Archive& a) { doc.SerializeWorkstation(a); }
void SerializeRecord(SampleRecord& doc, Archive& a) { doc.Serialize(a); }

std::vector<FileKind> Kinds() {
    std::vector<FileKind> kinds;

    CConfigDoc settings;
    settings.m_values.levels[1].name = "Fast";
    settings.m_values.seqFlags = {1, 1, 1, 0, 1, 0, 0};
    // One line with an unknown key and one with no key at all, the two sorts of line that must be
    // kept without being understood.
    settings.m_unknownLines = "<FUTURE>1,2\r\nplain words\r\n";
    kinds.push_back(
        {"settings", Stored([&](Archive& a) { settings.WriteTagged(a); }),
         [](const std::string& path) { return CConfigDoc().Load(path); },
         [](const std::string& bytes) { return RewriteTwice(bytes, SerializeSettings); }});

    // One object supplies both the manager and the workstation sample. Each sample is a finished
    // string when it is pushed, so the workstation values set later do not change the manager's.
    CMConfigDoc management;
    management.m_manager = {1, "/srv/share/"};
    management.m_managerUnknownLines = "<OLD>3\r\n";
    kinds.push_back(
        {"manager", Stored([&](Archive& a) { management.SerializeManager(a); }),
         [](const std::string& path) { return CMConfigDoc().LoadManagerFile(path); },
         [](const std::string& bytes) { return RewriteTwice(bytes, SerializeManager); }});

    management.m_workstation.manager = "Ann Lee";
    management.m_workstation.pText = "Abcd";
    management.m_workstation.unnamedValue = 7;
    management.m_workstationUnknownLines = "<NEWER>x\r\n";
    // Must come before the sample is stored: the sample then holds the cheap hash, and reading and
    // rewriting it gives the same bytes. A clear-text password would be replaced on the way.
    WithCheapHash(management);
    kinds.push_back(
        {"workstation", Stored([&](Archive& a) { management.SerializeWorkstation(a); }),
         [](const std::string& path) { return CMConfigDoc().LoadWorkstationFile(path); },
         [](const std::string& bytes) {
             return RewriteTwice(bytes, SerializeWorkstation, WithCheapHash);
         }});

    SampleRecord record;
    record.name = "Lee, Ann";
    // An empty entry and one of 300 characters, more than a single length byte can express.
    record.list = {"one", "", std::string(300, 'w')};
    // The body holds brackets and line breaks, so it can only be read back by its count and not by
    // looking for the next tag.
    record.content = "A passage <with> brackets\r\nand two lines.\r\n";
    kinds.push_back(
        {"record", Stored([&](Archive& a) { record.Serialize(a); }),
         [](const std::string& path) {
             SampleRecord doc;
             return LoadTaggedFile(path, [&](Archive& a) { doc.Serialize(a); }).result;
         },
         [](const std::string& bytes) { return RewriteTwice(bytes, SerializeRecord); }});
    return kinds;
}

// One variation of a sample, chosen by the random source.
std::string Vary(const std::string& sample, std::mt19937& random) {
    // Both ends are included: pick(7) gives eight outcomes, the last of which goes to default.
    // pick(bytes.size()) is a valid insertion point, the end included, while indexing a byte needs
    // size() - 1 and a string that is not empty.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
    std::string bytes = sample;
    switch (pick(7)) {
        case 0:  // truncated anywhere
            bytes.resize(pick(bytes.size()));
            break;
        case 1: {  // a very long line
            bytes.insert(pick(bytes.size()),
                         std::string(20'000 + pick(80'000), "<9>,x\r"[pick(5)]));
            break;
        }
        case 2: {  // oversized numbers and lists
            static const char* const kValues[] = {
                "99999999999999999999",
                "-99999999999999999999",
                "2147483647,2147483647",
                "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                "2147483647",
                "-1",
                ""};
            // The search starts at a random place, so any tag may be hit. With none after it the
            // sample stays unchanged.
            const size_t at = bytes.find('>', pick(bytes.size()));
            if (at != std::string::npos) {
                const size_t end = bytes.find('\n', at);
                // Replaces the value up to the line feed, carriage return included. In
                // "<COUNT>3\r\n" the bracket is at 6 and the line feed at 9, so 9 - 6 - 1 = 2
                // characters go and the line then ends in a bare line feed. On a last line with no
                // line feed, the value is inserted and nothing is removed.
                bytes.replace(at + 1, end == std::string::npos ? 0 : end - at - 1,
                              kValues[pick(6)]);
            }
            break;
        }
        case 3: {  // an oversized length prefix or count
            // The last entry promises 2147483647 strings and supplies none, so a reader that
            // reserved room by the count alone would fail here.
            static const std::string kPrefixes[] = {std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7),
                                                    std::string("\xFF\xFE\xFF", 3), "\xFE",
                                                    "<COUNT>2147483647\n<LIST>\n"};
            bytes.insert(pick(bytes.size()), kPrefixes[pick(3)]);
            break;
        }
        case 4: {  // random byte changes
            const size_t changes = 1 + pick(8);
            for (size_t i = 0; i < changes && !bytes.empty(); ++i) {
                bytes[pick(bytes.size() - 1)] = static_cast<char>(pick(255));
            }
            break;
        }
        case 5: {  // bytes inserted and deleted
            // The bound is drawn again on each pass, giving at least one edit and at most seven.
            for (size_t i = 0; i < 1 + pick(6); ++i) {
                if (pick(1) == 0) {
                    // The literal has eight characters, one of them a zero byte, so index 7 is the
                    // minus sign.
                    bytes.insert(pick(bytes.size()), 1, "<>\r\n\xFF\0,-"[pick(7)]);
                } else if (!bytes.empty()) {
                    bytes.erase(pick(bytes.size() - 1), 1 + pick(10));
                }
            }
            break;
        }
        case 6: {  // lines repeated elsewhere
            const size_t from = pick(bytes.size());
            // substr cuts the length at the end of the string, and a start equal to the size gives
            // an empty piece.
            const std::string piece = bytes.substr(from, pick(200));
            bytes.insert(pick(bytes.size()), piece);
            break;
        }
        default: {  // noise
            bytes.resize(pick(600));
            for (char& c : bytes) c = static_cast<char>(pick(255));
            break;
        }
    }
    return bytes;
}

TEST(RecordsFuzz, EveryVariationLoadsWithASaveResultAndRewritesStably) {
    testing::RecordsState state;
    testing::ScratchFolder folder;
    // With logging off, the thousands of damaged files add no lines to the log.
    ManagementSettings().m_workstation.logErrors = 0;
    const std::vector<FileKind> kinds = Kinds();
    // The fixed seed makes a failing case number repeatable. All kinds draw from one sequence, so
    // adding a kind or changing the case count shifts the variations that follow.
    std::mt19937 random(1988);
    constexpr int kCasesPerKind = 1000;
    for (const FileKind& kind : kinds) {
        int partial = 0;
        for (int i = 0; i < kCasesPerKind; ++i) {
            SCOPED_TRACE(std::string(kind.name) + " case " + std::to_string(i));
            // The flags are global. A manager file with a migrated key would set them and so
            // affect the cases after it.
            ForcedSave() = {};
            const std::string bytes = i == 0 ? kind.sample : Vary(kind.sample, random);
            const std::string path = folder / "DATA.DXC";
            WriteFile(path, bytes);
            const int result = kind.load(path);
            // 0 is a complete load and 38 one that ran out of bytes inside counted data. Another
            // code, such as one for a missing or busy file, would mean the case did not test the
            // reader.
            ASSERT_TRUE(result == 0 || result == 38) << result;
            if (result == 38) ++partial;
            const auto [once, twice] = kind.rewrite(bytes);
            ASSERT_EQ(once, twice);
        }
        // Only the record is required to reach the partial result, as its sample holds a counted
        // list and a counted body that a cut can fall into.
        if (std::string(kind.name) == "record") {
            EXPECT_GT(partial, 0) << "some variations end inside counted data";
        }
    }
}

// Stricter than the test above: the first write must equal the sample itself, so a field that is
// read but not written, or written in another place, shows up here.
TEST(RecordsFuzz, TheSamplesThemselvesReadBackUnchanged) {
    for (const FileKind& kind : Kinds()) {
        EXPECT_EQ(kind.rewrite(kind.sample).first, kind.sample) << kind.name;
    }
}

}  // namespace
}  // namespace records
