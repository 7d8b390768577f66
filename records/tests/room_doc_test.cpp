/*
 * Checks how a class record is written, read back, named and numbered. Tests that care only about
 * the text go through Written and Read, which run Serialize on an in-memory archive; the others
 * use Save, Load and CreateNewFile on files in a scratch folder that belongs to the fixture. Much
 * of it pins down what must survive a rewrite: unknown lines, the nested settings block and values
 * whose keys are absent. Two tests fork, one to confine a process-wide limit and one to let two
 * processes compete for the same file numbers.
 */
#include "records/room_doc.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <set>

#include "platform/core/filesystem.h"
#include "records/records_globals.h"
#include "records/tagged_line.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::WriteFile;

class ClassFile : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return m_folder / name; }

    testing::RecordsState m_state;
    testing::ScratchFolder m_folder;
};

// Serialize works in both directions and the archive's mode decides which, so this and Read drive
// the same method. No file is involved, which leaves m_fileName and m_folder out of the
// comparison.
std::string Written(CRoomDoc& room) {
    Archive archive = Archive::ForStoring();
    room.Serialize(archive);
    return archive.Bytes();
}

// Reads on top of whatever the room already holds; a key that is absent from bytes leaves its
// member as it was.
void Read(CRoomDoc& room, const std::string& bytes) {
    Archive archive = Archive::ForLoading(bytes);
    room.Serialize(archive);
}

// The settings block a class with default settings writes, from its "<OPTION>" on.
std::string DefaultBlock() {
    CConfigDoc settings;
    Archive archive = Archive::ForStoring();
    WriteNestedSettings(archive, settings, LineEnd::kCrLf);
    return archive.Bytes();
}

// Runs body in a child process of its own; true when it returned true there.
bool InChild(const std::function<bool()>& body) {
    // The child leaves through _exit, so no destructors or exit handlers run there and the
    // parent's scratch folder is not removed under it. A gtest failure recorded in the child would
    // be lost, which is why body reports by its return value. A failed fork gives -1 and counts as
    // false.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(ClassFile, RoundTripsWithItsNestedSettingsBlock) {
    CRoomDoc room;
    room.m_name = "Room 4";
    room.m_noPassword = 0;
    room.m_password = "Tulip";
    room.m_enrollment = 0;
    room.Settings().m_values.levels[1].name = "Fast";
    room.Settings().m_values.autoSave = {1, 0};
    // Unknown lines are kept per level: this one belongs to the nested block and must come back
    // before the block's own end, while those of the room come back after the block.
    room.Settings().m_unknownLines = "<INNER>5\r\n";
    room.m_unknownLines = "<FUTURE>1,2\r\nplain words\r\n";
    std::string fileName = "class100.dxm";
    ASSERT_EQ(room.Save(m_folder.Path(), fileName), 0);

    const std::string bytes = ReadFile(Path("class100.dxm"));
    // Only the part before the nested block is compared literally, which fixes the order of the
    // keys and the CR LF line ends without repeating all the settings here.
    EXPECT_EQ(bytes.substr(0, bytes.find("<OPTION>")),
              "<BEGIN>\r\n<VERSION>1,0,0\r\n<NAME>Room 4\r\n<PASSWORDFLAG>0\r\n"
              "<PASSWORD>Tulip\r\n<ENROLLMENT>0\r\n");
    EXPECT_NE(bytes.find("<OPTION><BEGIN>\r\n"), std::string::npos);
    // The tail shows both levels closing: the settings' unknown line, the settings' own <END>, the
    // <END><OPTION> line that closes the block, then the room's unknown lines and its final <END>.
    EXPECT_TRUE(
        bytes.ends_with("<INNER>5\r\n<END>\r\n<END><OPTION>\r\n"
                        "<FUTURE>1,2\r\nplain words\r\n<END>\r\n"));

    CRoomDoc loaded;
    ASSERT_EQ(loaded.Load(Path("class100.dxm")), 0);
    EXPECT_EQ(loaded.m_name, "Room 4");
    EXPECT_EQ(loaded.m_password, "Tulip");
    EXPECT_EQ(loaded.m_noPassword, 0);
    EXPECT_EQ(loaded.m_enrollment, 0);
    EXPECT_EQ(loaded.m_version, (std::array<int, 3>{1, 0, 0}));
    ASSERT_TRUE(loaded.HasSettings());
    EXPECT_EQ(loaded.Settings().m_values, room.Settings().m_values);
    EXPECT_EQ(loaded.Settings().m_unknownLines, "<INNER>5\r\n");
    EXPECT_EQ(loaded.m_unknownLines, room.m_unknownLines);
    // Rewriting the loaded copy also covers members that are not compared one by one above.
    EXPECT_EQ(Written(loaded), bytes) << "a rewrite changes nothing";
}

TEST_F(ClassFile, SavingAgainKeepsThePreviousVersionInTheSideFile) {
    CRoomDoc room;
    room.m_name = "First";
    // An empty name asks Save for a new file, and the name it picks comes back through this
    // argument. A name that is already set, as in the second save below, is written again under
    // the same number.
    std::string fileName;
    ASSERT_EQ(room.Save(m_folder.Path(), fileName), 0);
    ASSERT_EQ(fileName, "class100.dxm");
    EXPECT_EQ(room.m_fileName, "class100.dxm") << "the class remembers its new file";
    EXPECT_EQ(room.m_folder, m_folder.Path());

    room.m_name = "Second";
    ASSERT_EQ(room.Save(room.m_folder, room.m_fileName), 0);
    // The side file keeps the number and changes only the extension. It is listed first because
    // 'Z' comes before 'd' in byte order.
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"class100.Zxm", "class100.dxm"}));
    CRoomDoc now, before;
    now.Load(Path("class100.dxm"));
    before.Load(Path("class100.Zxm"));
    EXPECT_EQ(now.m_name, "Second");
    EXPECT_EQ(before.m_name, "First");
}

TEST_F(ClassFile, AFileWithoutOptionGetsDefaultSettingsAtItsFirstSave) {
    WriteFile(Path("class100.dxm"), "<BEGIN>\r\n<NAME>Plain\r\n<PASSWORDFLAG>1\r\n<END>\r\n");
    CRoomDoc room;
    ASSERT_EQ(room.Load(Path("class100.dxm")), 0);
    EXPECT_FALSE(room.HasSettings());
    EXPECT_EQ(room.m_noPassword, 1);
    EXPECT_EQ(room.m_password, "") << "no password is asked";
    EXPECT_EQ(room.m_enrollment, 1);
    // Writing is what brings the settings into being: HasSettings was still false after the load,
    // yet the text now holds a full default block between <ENROLLMENT> and the final <END>.
    const std::string bytes = Written(room);
    EXPECT_NE(bytes.find("<ENROLLMENT>1\r\n" + DefaultBlock() + "<END>\r\n"), std::string::npos)
        << bytes;
}

TEST_F(ClassFile, AMissingClosingLineLosesTheLineAfterTheBlock) {
    std::string block = DefaultBlock();
    // The closing line is the last one of the block, so erasing from its start to the end of the
    // string removes just that line.
    block.erase(block.find("<END><OPTION>\r\n"));
    CRoomDoc room;
    // After the nested block the reader consumes one more line without checking what it says. Here
    // that line is <NAME>Lost, so the name stays empty, and normal reading resumes at <PASSWORD>.
    Read(room, "<BEGIN>\r\n" + block + "<NAME>Lost\r\n<PASSWORD>kept\r\n<END>\r\n");
    EXPECT_EQ(room.m_name, "") << "the NAME line was taken as the closing line";
    EXPECT_EQ(room.m_password, "kept");
}

TEST_F(ClassFile, LoadKeepsValuesOfMissingKeysAndAFailedOpenChangesNothing) {
    CRoomDoc room;
    room.m_name = "Before";
    room.m_password = "old";
    // The file has neither <BEGIN> nor <END>, so this also shows that loading does not depend on
    // them.
    WriteFile(Path("class100.dxm"), "<PASSWORD>new\n");
    EXPECT_EQ(room.Load(Path("class100.dxm")), 0);
    EXPECT_EQ(room.m_name, "Before");
    EXPECT_EQ(room.m_password, "new") << "LF line ends read as CR LF";

    EXPECT_EQ(room.Load(Path("class999.dxm")), platform::kErrorFileNotFound);
    EXPECT_EQ(room.m_password, "new");
    // An empty file opens without error, so it needs a result of its own, different from that of a
    // missing file. Both leave the room's earlier values in place.
    WriteFile(Path("class101.dxm"), "");
    EXPECT_EQ(room.Load(Path("class101.dxm")), -1) << "an empty class file is unusable";
    EXPECT_EQ(room.m_password, "new");
}

struct ClassNameCase {
    const char* fileName;
    const char* folder;  // "" when the name cannot name a class folder
};
// The extension matches in any case and the rest keeps its spelling. "..dxm" and "...dxm" would
// leave "." and "..", which mean the folder itself and its parent. Reserved names are refused in
// any case but only as a whole, so "general2" passes while "GENERAL" does not. Separators and
// control characters are refused too.
const ClassNameCase kClassNames[] = {
    {"class100.dxm", "class100"},
    {"CLASS7.DXM", "CLASS7"},
    {"Room 5.Dxm", "Room 5"},
    {"a.b.dxm", "a.b"},
    {"general2.dxm", "general2"},
    {".dxm", ""},
    {"..dxm", ""},
    {"...dxm", ""},
    {"GENERAL.dxm", ""},
    {"general.DXM", ""},
    {"Checks.dxm", ""},
    {"TESTS.dxm", ""},
    {"dmoxmgmt.dxm", ""},
    {"a/b.dxm", ""},
    {"a\\b.dxm", ""},
    {"tab\there.dxm", ""},
    {"line\nend.dxm", ""},
    {"class100.txt", ""},
    {"dxm", ""},
    {"", ""},
};

TEST_F(ClassFile, OnlyAPlainNameOfItsOwnNamesAClassFolder) {
    for (const ClassNameCase& c : kClassNames) {
        // An empty expected folder marks a name that must be refused, so one table drives both
        // functions and keeps their answers in step.
        EXPECT_EQ(IsUsableClassFileName(c.fileName), *c.folder != 0) << c.fileName;
        EXPECT_EQ(ClassFolderName(c.fileName), c.folder) << c.fileName;
    }
    // DEL is a control character that lies above the printable ASCII range, so a check for bytes
    // below the space alone would let it through.
    EXPECT_FALSE(IsUsableClassFileName(std::string("a\x7F.dxm")));
}

TEST_F(ClassFile, TheGeneralRecordsAreKnownByHowTheyWereChosen) {
    CRoomDoc room;
    room.m_name = "General";
    EXPECT_FALSE(room.m_isGeneral) << "a class named General is a class";
    // The flag is set by this call and not derived from the name, so a class that happens to be
    // called General keeps its own records.
    room.UseAsGeneral();
    EXPECT_EQ(room.m_name, "GENERAL");
    EXPECT_TRUE(room.m_isGeneral);
    room.Reset();
    EXPECT_FALSE(room.m_isGeneral);
}

TEST_F(ClassFile, ResetEmptiesTheClassAndItsReportData) {
    CRoomDoc room;
    // <ODD> is an unknown key, which fills m_unknownLines, and the default block makes HasSettings
    // true. Reset therefore has something to clear in both.
    Read(room, "<NAME>A\r\n<PASSWORDFLAG>1\r\n<PASSWORD>p\r\n<ENROLLMENT>0\r\n<ODD>1\r\n" +
                   DefaultBlock());
    room.m_fileName = "class100.dxm";
    room.m_folder = m_folder.Path();
    room.m_passwordChanged = true;
    room.m_reportCount = 1;
    room.m_studentRecs.emplace_back();
    room.m_postureCompleted = 2;
    // Values other than zero and an empty text are needed here, or the checks after
    // ClearReportData would pass without anything being cleared.
    room.m_reportRows[3] = {1, 2, 3, 4, 5, 6, 7, 8, "x"};

    room.ClearReportData();
    EXPECT_EQ(room.m_name, "A") << "only the report data goes";
    EXPECT_TRUE(room.m_studentRecs.empty());
    EXPECT_EQ(room.m_reportCount, 0);
    EXPECT_EQ(room.m_postureCompleted, 0);
    EXPECT_EQ(room.m_reportRows[3].passed, 0);
    EXPECT_EQ(room.m_reportRows[3].text, "");

    // ClearReportData has just emptied the list, so it gets an entry again to show that Reset
    // clears the report data as well.
    room.m_studentRecs.emplace_back();
    room.Reset();
    EXPECT_EQ(room.m_name, "");
    EXPECT_EQ(room.m_password, "");
    EXPECT_EQ(room.m_noPassword, 0);
    EXPECT_EQ(room.m_enrollment, 1);
    EXPECT_EQ(room.m_fileName, "");
    EXPECT_EQ(room.m_folder, "");
    EXPECT_FALSE(room.m_passwordChanged);
    EXPECT_FALSE(room.HasSettings());
    EXPECT_TRUE(room.m_studentRecs.empty());
    EXPECT_EQ(room.m_unknownLines, "") << "a new class must not inherit the old one's lines";
}

TEST_F(ClassFile, CurrentClassIsOneObjectForTheRun) {
    CurrentClass().m_name = "Room 9";
    EXPECT_EQ(&CurrentClass(), &CurrentClass());
    EXPECT_EQ(CurrentClass().m_name, "Room 9");
    // The object outlives this test, so the name is cleared before other tests in the same process
    // can see it.
    CurrentClass().Reset();
}

TEST_F(ClassFile, NewFilesTakeTheFirstFreeNumber) {
    CRoomDoc room;
    room.m_name = "Third";
    WriteFile(Path("class100.dxm"), "<NAME>a\r\n");
    // Class files copied from elsewhere may be spelt in capitals; the lists ignore case.
    WriteFile(Path("CLASS101.DXM"), "<NAME>b\r\n");
    // Leaves a gap at 102. The first creation fills it, and the second has to step over 102 and
    // 103 to reach 104. On a file system that tells case apart, class101.dxm could be created
    // beside CLASS101.DXM, so the search must compare names without regard to case.
    WriteFile(Path("class103.dxm"), "<NAME>c\r\n");
    std::string fileName = "stale";
    ASSERT_EQ(room.CreateNewFile(m_folder.Path(), fileName), 0);
    EXPECT_EQ(fileName, "class102.dxm");
    CRoomDoc loaded;
    ASSERT_EQ(loaded.Load(Path("class102.dxm")), 0);
    EXPECT_EQ(loaded.m_name, "Third");
    ASSERT_EQ(room.CreateNewFile(m_folder.Path(), fileName), 0);
    EXPECT_EQ(fileName, "class104.dxm");
}

TEST_F(ClassFile, CreatingMakesAMissingFolder) {
    CRoomDoc room;
    std::string fileName;
    // The folder does not exist yet; Save has to make it before it can pick a number in it.
    const std::string folder = Path("DMOXMGMT");
    ASSERT_EQ(room.Save(folder, fileName), 0);
    EXPECT_EQ(fileName, "class100.dxm");
    EXPECT_TRUE(Exists(folder + "/class100.dxm"));
}

TEST_F(ClassFile, CreationGivesUpAfter51Failures) {
    // A folder of the class file's name is not a file, but it cannot be created either.
    for (int number = 100; number < 151; ++number) {
        // Blocks the numbers 100 to 150, which is 51 names and so as many as the search tries. The
        // result is then 51 and the caller's old file name is emptied, so it cannot be mistaken
        // for a created file.
        ASSERT_TRUE(platform::CreateDirectory(Path("class" + std::to_string(number) + ".dxm")));
    }
    CRoomDoc room;
    std::string fileName = "stale";
    EXPECT_EQ(room.CreateNewFile(m_folder.Path(), fileName), 51);
    EXPECT_EQ(fileName, "");
    EXPECT_EQ(room.Save(m_folder.Path(), fileName), 51);

    // Fifty failures leave one more try, which succeeds.
    ASSERT_TRUE(platform::RemoveDirectory(Path("class150.dxm")));
    EXPECT_EQ(room.CreateNewFile(m_folder.Path(), fileName), 0);
    EXPECT_EQ(fileName, "class150.dxm");
}

TEST_F(ClassFile, ANewFileWhoseWritingFailsIsRemoved) {
    // A file-size limit makes the volume "full" after 100 bytes, in a child of its own.
    EXPECT_TRUE(InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are lowered, and an unprivileged process cannot raise a
        // hard limit again. That is why this runs in a child. With SIGXFSZ ignored, a write beyond
        // the limit returns an error; by default the signal would end the process.
        struct rlimit limit = {100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        CRoomDoc room;
        std::string fileName = "stale";
        return room.CreateNewFile(m_folder.Path(), fileName) == platform::kErrorDiskFull &&
               fileName.empty();
    }));
    EXPECT_TRUE(Names(m_folder.Path()).empty()) << "no empty class file is left";
}

TEST_F(ClassFile, TwoProcessesCreatingAtOnceGetDifferentNumbers) {
    constexpr int kEach = 15;
    // The child blocks on reading this pipe until the parent writes a byte. The order in which the
    // two get there does not matter, since the byte waits in the pipe.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    auto createAll = [&](const char* who) {
        for (int i = 0; i < kEach; ++i) {
            // A new room with a name of its own for each file, so the names found afterwards tell
            // which creations survived. At most 30 numbers are in use in total, well below the 51
            // tries a search has.
            CRoomDoc room;
            room.m_name = std::string(who) + std::to_string(i);
            std::string fileName;
            if (room.CreateNewFile(m_folder.Path(), fileName) != 0) return false;
        }
        return true;
    };
    if (child == 0) {
        // Start together: the child waits for the parent's go.
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ::_exit(started && createAll("child") ? 0 : 1);
    }
    ASSERT_EQ(::write(ready[1], "g", 1), 1);
    // The result is kept and asserted only after waitpid, because a failing ASSERT returns from
    // the test at once and would leave the child running in the scratch folder.
    const bool parentCreated = createAll("parent");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(parentCreated);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Every class is in a file of its own, under the numbers 100 to 129.
    std::set<std::string> names;
    for (const std::string& name : Names(m_folder.Path())) {
        CRoomDoc room;
        ASSERT_EQ(room.Load(Path(name)), 0) << name;
        names.insert(room.m_name);
    }
    // If one process had overwritten a file of the other, a name would be missing and the set
    // would hold fewer than 30. The set compares contents, the next check counts files.
    EXPECT_EQ(names.size(), 2u * kEach);
    EXPECT_EQ(Names(m_folder.Path()).size(), 2u * kEach);
    EXPECT_TRUE(Exists(Path("class" + std::to_string(100 + 2 * kEach - 1) + ".dxm")));
}

TEST_F(ClassFile, TruncatedOrRandomClassFilesLoadWithoutHarm) {
    CRoomDoc sample;
    sample.m_name = "Room 4";
    sample.m_password = "Tulip";
    sample.Settings().m_values.levels[2].name = "Fastest";
    sample.m_unknownLines = "<FUTURE>1\r\n";
    const std::string good = Written(sample);
    // The fixed seed repeats the same sequence in each run, so a failing round can be reached
    // again by its number.
    std::mt19937 random(20240611);
    // The upper bound is included: pick(3) chooses among four cases, and an index into bytes needs
    // size() - 1.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(random); };
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        switch (pick(3)) {
            case 0:
                bytes.resize(pick(bytes.size()));
                break;
            case 1:
                for (size_t n = pick(20); n > 0; --n) {
                    bytes[pick(bytes.size() - 1)] = static_cast<char>(pick(255));
                }
                break;
            case 2:
                // The length is given because it counts the bytes: four of 0xFF, eight for
                // <OPTION> and two for the line end make 14. The insertion can start a nested
                // block in the middle of a line or inside another block.
                bytes.insert(pick(bytes.size()), std::string("\xFF\xFF\xFF\xFF<OPTION>\r\n", 14));
                break;
            default:
                bytes.assign(pick(600), '\0');
                for (char& c : bytes) c = static_cast<char>(pick(255));
                break;
        }
        // Whatever was read writes out and reads back to the same bytes.
        CRoomDoc first;
        Read(first, bytes);
        // The damaged input itself is not compared, since reading may drop or normalise parts of
        // it. From the first rewrite on, the text must be stable.
        const std::string once = Written(first);
        CRoomDoc second;
        Read(second, once);
        ASSERT_EQ(Written(second), once) << "round " << round;
    }
    // Through the file layer too, a few times: a save result, never a crash.
    for (int round = 0; round < 50; ++round) {
        std::string bytes = good.substr(0, pick(good.size()));
        WriteFile(Path("class100.dxm"), bytes);
        CRoomDoc room;
        const int result = room.Load(Path("class100.dxm"));
        EXPECT_TRUE(result == 0 || result == platform::kErrorHandleEof) << result;
    }
}

}  // namespace
}  // namespace records
