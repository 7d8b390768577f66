/*
 * Checks how a save replaces a file without exposing half-written contents: the new text goes to a
 * side file, which then swaps with the record or, on a first save, takes its name. The lower tests
 * call the exchange and publish functions directly, by each route. The upper ones run whole saves
 * through CSafeSaveFile and SaveTaggedFile, also with links planted at the names involved. The
 * last group starts from folders as an interrupted exchange leaves them and lets a reader repair
 * them. Most tests judge by the file contents and names left in the folder.
 */
#include "records/side_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "records/document_io.h"
#include "records/safe_save_file.h"
#include "records_test_support.h"

namespace records {
namespace {

using testing::Exists;
using testing::Names;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::WriteFile;

TEST(MakeSideFileName, ReplacesTheFirstLetterOfTheExtension) {
    struct Case {
        const char* path;
        const char* side;
    };
    // A leading D or d becomes a capital Z, while Z and T become X; the other letters keep their
    // case. Applied twice, FILE1000.DX4 goes to .ZX4 and then .XX4, which is also the record's
    // temporary name.
    const Case kCases[] = {
        {"/m/FILE1000.DX4", "/m/FILE1000.ZX4"}, {"/m/class100.dxm", "/m/class100.Zxm"},
        {"/m/FILE1000.ZX4", "/m/FILE1000.XX4"}, {"/m/notes.TXT", "/m/notes.XXT"},
        {"/m/skill101.dsc", "/m/skill101.Zsc"}, {"/m/DRAVIMOX.DXP", "/m/DRAVIMOX.ZXP"},
        {"/m/test100.dtt", "/m/test100.Ztt"},   {"/m/SKILLIDX.DXI", "/m/SKILLIDX.ZXI"},
    };
    for (const Case& c : kCases) EXPECT_EQ(MakeSideFileName(c.path), c.side) << c.path;
    EXPECT_EQ(MakeTemporaryFileName("/m/FILE1000.DX4"), "/m/FILE1000.XX4");
}

class ExchangeTest : public ::testing::TestWithParam<ExchangeRoute> {
  protected:
    // SetUp runs after the members are constructed, so the route is chosen after m_state has done
    // its own set-up.
    void SetUp() override { SetExchangeRoute(GetParam()); }
    testing::RecordsState m_state;
    ScratchFolder m_folder;
    // The paths are built from m_folder, so they must stay declared below it.
    std::string m_file = m_folder / "FILE1000.DX4";
    std::string m_side = m_folder / "FILE1000.ZX4";
};

TEST_P(ExchangeTest, SwapsContentsAndLeavesNoTemporaryFile) {
    WriteFile(m_file, "old");
    WriteFile(m_side, "new");
    ::chmod(m_file.c_str(), 0640);
    platform::FileError error;
    ASSERT_TRUE(ExchangeWithSideFile(m_file, m_side, &error));
    EXPECT_EQ(ReadFile(m_file), "new");
    EXPECT_EQ(ReadFile(m_side), "old");
    // The listing proves that no FILE1000.XX4 stays behind, whichever route ran.
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4", "FILE1000.ZX4"}));
    struct stat status {};
    ASSERT_EQ(::stat(m_side.c_str(), &status), 0);
    // st_mode also holds the file type; the mask keeps just the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "the previous version keeps its access rules";
}

TEST_P(ExchangeTest, AFailedExchangeReportsWriteFaultAndKeepsTheNewContents) {
    WriteFile(m_side, "new");  // the file itself vanished meanwhile
    platform::FileError error;
    EXPECT_FALSE(ExchangeWithSideFile(m_file, m_side, &error));
    EXPECT_EQ(error.sysCode, 29);
    EXPECT_EQ(ReadFile(m_side), "new");
    // A failed exchange must leave neither a temporary file nor an empty record.
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.ZX4"}));
}

TEST_P(ExchangeTest, AFirstSaveTakesItsNameOnlyWhileTheNameIsFree) {
    WriteFile(m_side, "first");
    platform::FileError error;
    // The side file comes first here, the reverse of ExchangeWithSideFile. The file is moved, not
    // copied, so its side name is gone afterwards.
    ASSERT_TRUE(PublishNewFile(m_side, m_file, &error));
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4"}));
    EXPECT_EQ(ReadFile(m_file), "first");

    WriteFile(m_side, "second");  // another program saved the file first
    // The record from the first half of the test still holds the name, so publishing has to fail
    // rather than overwrite it.
    EXPECT_FALSE(PublishNewFile(m_side, m_file, &error));
    EXPECT_EQ(error.sysCode, 80);
    EXPECT_EQ(ReadFile(m_file), "first");
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, ExchangeTest, ::testing::ValuesIn(testing::kExchangeRoutes),
                         testing::ExchangeRouteName);

TEST(SideFileSave, GivesTheSideFileTheFilesPermissions) {
    testing::RecordsState state;
    ScratchFolder folder;
    const std::string file = folder / "class100.dxm";
    WriteFile(file, "x");
    ::chmod(file.c_str(), 0640);
    SideFileSave save;
    platform::File side;
    ASSERT_TRUE(save.Take(file, kSaveFlags, nullptr));
    ASSERT_TRUE(save.OpenSideFile(kSaveFlags, &side, nullptr));
    // The side file is examined while still open and before any exchange, so the permissions must
    // have been set when it was opened.
    struct stat status {};
    ASSERT_EQ(::stat((folder / "class100.Zxm").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(CSafeSaveFile, CreateOfAnExistingFileWritesTheSideFileAndCloseExchanges) {
    testing::RecordsState state;
    ScratchFolder folder;
    const std::string file = folder / "FILE1000.DX4";
    WriteFile(file, "v1");
    CSafeSaveFile safe;
    ASSERT_TRUE(safe.Open(file, platform::kModeCreate | platform::kModeWrite));
    // The path stays that of the record although the writing goes to the side file.
    EXPECT_EQ(safe.FilePath(), file);
    ASSERT_TRUE(safe.File().WriteString("v2"));
    EXPECT_EQ(ReadFile(file), "v1") << "the file is untouched until the exchange";
    ASSERT_TRUE(safe.Close());
    EXPECT_EQ(ReadFile(file), "v2");
    EXPECT_EQ(ReadFile(folder / "FILE1000.ZX4"), "v1");
}

TEST(CSafeSaveFile, ANewFileAppearsOnlyWhenClosedAndAnAbortLeavesTheFileAlone) {
    testing::RecordsState state;
    ScratchFolder folder;
    const std::string file = folder / "FILE1000.DX4";
    {
        // The block ends the first object's life before a second one opens the same file.
        CSafeSaveFile safe;
        ASSERT_TRUE(safe.Open(file, platform::kModeCreate | platform::kModeWrite));
        ASSERT_TRUE(safe.File().WriteString("first"));
        EXPECT_FALSE(Exists(file)) << "no empty or half record while it is written";
        ASSERT_TRUE(safe.Close());
    }
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"FILE1000.DX4"}));
    CSafeSaveFile safe;
    // The record now exists, so this save goes by way of the side file. Abort skips the exchange,
    // which is why "half" stays under the side name and the record keeps "first".
    ASSERT_TRUE(safe.Open(file, platform::kModeCreate | platform::kModeWrite));
    ASSERT_TRUE(safe.File().WriteString("half"));
    safe.Abort();
    EXPECT_EQ(ReadFile(file), "first");
    EXPECT_EQ(ReadFile(folder / "FILE1000.ZX4"), "half");
}

TEST(CTVCDocument, GetFileGivesNothingWhenTheOpenFails) {
    ScratchFolder folder;
    CTVCDocument document;
    platform::FileError error;
    EXPECT_EQ(document.GetFile(folder / "missing/FILE1000.DX4", platform::kModeRead, &error),
              nullptr);
    EXPECT_NE(error.sysCode, 0);
    WriteFile(folder / "FILE1000.DX4", "x");
    // The same document object can open a file after a failed attempt.
    EXPECT_NE(document.GetFile(folder / "FILE1000.DX4", platform::kModeRead, &error), nullptr);
}

// Both ways a save runs: the document procedure (retrying file) and the safe-save file.
using SaveFunction = int (*)(const std::string& path, const std::string& text);

int SaveThroughRetryFile(const std::string& path, const std::string& text) {
    return SaveTaggedFile(path, kSaveFlags, [&](Archive& a) { a.WriteRaw(text); });
}

int SaveThroughSafeSaveFile(const std::string& path, const std::string& text) {
    CSafeSaveFile safe;
    platform::FileError error;
    // The chain stops at the first step that fails, and error then describes that step. Converting
    // it gives the same result numbers as SaveThroughRetryFile, so one test can expect the same
    // value from both.
    if (!safe.Open(path,
                   platform::kModeCreate | platform::kModeReadWrite | platform::kShareExclusive,
                   &error) ||
        !safe.File().WriteString(text, &error) || !safe.Close(&error)) {
        return SaveResultFromFileError(error);
    }
    return 0;
}

class LinkTest : public ::testing::TestWithParam<SaveFunction> {
  protected:
    testing::RecordsState m_state;
    ScratchFolder m_folder;
    std::string m_file = m_folder / "FILE1.DX4";
    std::string m_side = m_folder / "FILE1.ZX4";
    std::string m_other = m_folder / "OTHER.DX4";
};

TEST_P(LinkTest, ALinkAtTheSideFileNameIsNeverWrittenThrough) {
    struct Case {
        const char* kind;
        // The signature is that of symlink and link, target first and new name second, so both go
        // into the table as they are.
        int (*plant)(const char* target, const char* name);
    };
    const Case kCases[] = {{"symbolic", ::symlink}, {"hard", ::link}};
    for (const Case& c : kCases) {
        WriteFile(m_file, "v1");
        WriteFile(m_other, "another student's record");
        // The previous round left a regular file at this name, and neither call creates a link
        // where a name exists.
        std::filesystem::remove(m_side);
        ASSERT_EQ(c.plant(m_other.c_str(), m_side.c_str()), 0) << c.kind;

        // Had the save opened the side name as it found it, "v2" would have landed in the other
        // student's record.
        ASSERT_EQ(GetParam()(m_file, "v2"), 0) << c.kind;
        EXPECT_EQ(ReadFile(m_other), "another student's record") << c.kind;
        EXPECT_EQ(ReadFile(m_file), "v2") << c.kind;
        EXPECT_EQ(ReadFile(m_side), "v1") << c.kind;
        struct stat status {};
        // lstat looks at the name itself; stat would follow a symbolic link and report its target
        // as a regular file.
        ASSERT_EQ(::lstat(m_file.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode)) << c.kind;
        // A hard link also passes as a regular file, so the link count is what tells it apart.
        EXPECT_EQ(status.st_nlink, 1u) << c.kind << ": the record is a file of its own";
        ASSERT_EQ(::lstat(m_side.c_str(), &status), 0);
        EXPECT_TRUE(S_ISREG(status.st_mode)) << c.kind;
        EXPECT_EQ(status.st_nlink, 1u) << c.kind;
    }
}

TEST_P(LinkTest, ALinkAtTheRecordsOwnNameIsRefusedAndItsTargetKept) {
    WriteFile(m_other, "another student's record");
    ASSERT_EQ(::symlink(m_other.c_str(), m_file.c_str()), 0);
    EXPECT_EQ(GetParam()(m_file, "v2"), 5);
    EXPECT_EQ(ReadFile(m_other), "another student's record");
    struct stat status {};
    ASSERT_EQ(::lstat(m_file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // With no side file present, the refused save has left nothing behind in the folder.
    EXPECT_FALSE(Exists(m_side));

    // A link leading nowhere is not followed to create its target either.
    std::filesystem::remove(m_other);
    // Plain creation through a dangling link would make the missing target, so its absence has to
    // be checked as well.
    EXPECT_EQ(GetParam()(m_file, "v2"), 5);
    EXPECT_FALSE(Exists(m_other));
}

INSTANTIATE_TEST_SUITE_P(BothSaves, LinkTest,
                         ::testing::Values(&SaveThroughRetryFile, &SaveThroughSafeSaveFile));

// What earlier versions left when killed inside their three renames: the record gone, its
// side file holding the new version and the temporary file the previous one.
TEST(RecoverInterruptedExchange, AReaderCompletesAnExchangeCutShort) {
    testing::RecordsState state;
    ScratchFolder folder;
    const std::string file = folder / "FILE1000.DX4";
    WriteFile(folder / "FILE1000.ZX4", "new");
    WriteFile(folder / "FILE1000.XX4", "old");
    std::string text;
    // Loading first finishes the exchange: the side file becomes the record and the temporary file
    // becomes the side file. The callback therefore sees "new".
    const LoadOutcome loaded = LoadTaggedFile(file, [&](Archive& a) { text = a.Bytes(); });
    EXPECT_EQ(loaded.result, 0);
    EXPECT_EQ(text, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(ReadFile(folder / "FILE1000.ZX4"), "old");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"FILE1000.DX4", "FILE1000.ZX4"}));

    // The document's own open recovers the same way: now the side file holds "old".
    std::filesystem::rename(file, folder / "FILE1000.XX4");
    // After the rename the temporary file holds "new" and the side file "old". Reading "old" shows
    // that the side file supplies the record, whatever the age of its contents.
    CSafeSaveFile safe;
    ASSERT_TRUE(safe.Open(file, platform::kModeRead | platform::kShareDenyWrite));
    std::string bytes;
    ASSERT_TRUE(safe.File().ReadAll(&bytes));
    EXPECT_EQ(bytes, "old");
}

TEST(RecoverInterruptedExchange, ALoneSideOrTemporaryFileIsNotTakenForTheRecord) {
    // Alone, either may be a save that never finished writing.
    for (const char* name : {"FILE1000.ZX4", "FILE1000.XX4"}) {
        // State and folder are created anew for each name, so the two leftovers never lie side by
        // side and look like a pair that can be recovered.
        testing::RecordsState state;
        ScratchFolder folder;
        WriteFile(folder / name, "<BEGIN>\r\n<NAME>Half");
        const LoadOutcome loaded = LoadTaggedFile(folder / "FILE1000.DX4", [](Archive&) {});
        EXPECT_EQ(loaded.result, 2) << name;
        // The leftover also keeps its name: a failed load must not rename it.
        EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{name}));
    }
}

}  // namespace
}  // namespace records
