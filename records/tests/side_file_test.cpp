#include "records/side_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    const Case kCases[] = {
        {"/m/FILE1000.DX4", "/m/FILE1000.ZX4"}, {"/m/class100.dxm", "/m/class100.Zxm"},
        {"/m/FILE1000.ZX4", "/m/FILE1000.XX4"}, {"/m/notes.TXT", "/m/notes.XXT"},
        {"/m/skill101.dsc", "/m/skill101.Zsc"}, {"/m/DRAVIMOX.DXP", "/m/DRAVIMOX.ZXP"},
        {"/m/test100.dtt", "/m/test100.Ztt"},   {"/m/SKILLIDX.DXI", "/m/SKILLIDX.ZXI"},
    };
    for (const Case& c : kCases) EXPECT_EQ(MakeSideFileName(c.path), c.side) << c.path;
}

class ExchangeTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { m_previous = AllowAtomicExchange(GetParam()); }
    void TearDown() override { AllowAtomicExchange(m_previous); }
    ScratchFolder m_folder;
    bool m_previous = true;
};

TEST_P(ExchangeTest, SwapsContentsAndLeavesNoTemporaryFile) {
    const std::string file = m_folder / "FILE1000.DX4";
    const std::string side = m_folder / "FILE1000.ZX4";
    WriteFile(file, "old");
    WriteFile(side, "new");
    platform::FileError error;
    ASSERT_TRUE(ExchangeWithSideFile(file, side, &error));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(ReadFile(side), "old");
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.DX4", "FILE1000.ZX4"}));
}

TEST_P(ExchangeTest, AFailedExchangeReportsWriteFaultAndKeepsTheNewContents) {
    const std::string file = m_folder / "FILE1000.DX4";
    const std::string side = m_folder / "FILE1000.ZX4";
    WriteFile(side, "new");  // the file itself vanished meanwhile
    platform::FileError error;
    EXPECT_FALSE(ExchangeWithSideFile(file, side, &error));
    EXPECT_EQ(error.sysCode, 29);
    EXPECT_EQ(ReadFile(side), "new");
    EXPECT_EQ(Names(m_folder.Path()), (std::vector<std::string>{"FILE1000.ZX4"}));
}

INSTANTIATE_TEST_SUITE_P(AtomicAndThreeRenames, ExchangeTest, ::testing::Bool());

TEST(OpenSideFile, GivesTheSideFileTheFilesPermissions) {
    ScratchFolder folder;
    const std::string file = folder / "class100.dxm";
    WriteFile(file, "x");
    ::chmod(file.c_str(), 0640);
    platform::File side;
    ASSERT_TRUE(OpenSideFile(file, platform::kModeCreate | platform::kModeWrite, &side, nullptr));
    struct stat status {};
    ASSERT_EQ(::stat((folder / "class100.Zxm").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(CSafeSaveFile, CreateOfAnExistingFileWritesTheSideFileAndCloseExchanges) {
    ScratchFolder folder;
    const std::string file = folder / "FILE1000.DX4";
    WriteFile(file, "v1");
    CSafeSaveFile safe;
    ASSERT_TRUE(safe.Open(file, platform::kModeCreate | platform::kModeWrite));
    EXPECT_EQ(safe.FilePath(), file);
    ASSERT_TRUE(safe.File().WriteString("v2"));
    EXPECT_EQ(ReadFile(file), "v1") << "the file is untouched until the exchange";
    ASSERT_TRUE(safe.Close());
    EXPECT_EQ(ReadFile(file), "v2");
    EXPECT_EQ(ReadFile(folder / "FILE1000.ZX4"), "v1");
}

TEST(CSafeSaveFile, ANewFileIsWrittenDirectlyAndAnAbortLeavesTheFileAlone) {
    ScratchFolder folder;
    const std::string file = folder / "FILE1000.DX4";
    {
        CSafeSaveFile safe;
        ASSERT_TRUE(safe.Open(file, platform::kModeCreate | platform::kModeWrite));
        ASSERT_TRUE(safe.File().WriteString("first"));
        ASSERT_TRUE(safe.Close());
    }
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"FILE1000.DX4"}));
    CSafeSaveFile safe;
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
    EXPECT_NE(document.GetFile(folder / "FILE1000.DX4", platform::kModeRead, &error), nullptr);
}

}  // namespace
}  // namespace records
