/*
 * Tests how report text reaches a file: the name proposed for it, the replacement of an existing
 * file, and the two save commands sent to the view. The fixture registers small jobs under types 1
 * and 2, builds the frame and supplies an empty export folder. Tests of the commands script the
 * file chooser first, send the command, then compare the bytes on disk, the folder's listing and
 * the shared report settings. Writes that must hit a size limit run in a child process, so the
 * limit does not bind the rest of the test program.
 */
#include "reports/print/report_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/tests/test_support.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"

namespace reports {
namespace {

using platform::testing::InChild;
using platform::testing::ModalScript;

// Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened reads as an
// empty string, just like an empty file.
std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the next step looks at it.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every name in the folder (the temporary files are hidden ones).
std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order, so the names are sorted before a test compares
    // them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// A text job of the student report set with a line of items, a pound sign and a long line.
void ExportJob() {
    // kLineMore leaves the line open, so the next item follows on the same line; the export puts a
    // tab between the two.
    ReportWriteText("Ann Lee", {}, kAlignLeft, kLineMore);
    // The literal is split because a hex escape takes every hex digit after it: "\xA35" would be
    // read as one character. The single byte A3 must come out as the two UTF-8 bytes C2 A3.
    ReportWriteText(
        "\xA3"
        "5",
        {}, kAlignLeft, kLineEnd);
    // 250 characters without a blank show whether the export wraps or cuts a line.
    ReportWriteText(std::string(250, 'x'), {}, kAlignLeft, kLineEnd);
}
// The first line the export should hold; the test appends the line of 250 letters itself.
constexpr const char* kExported =
    "Ann Lee\t\xC2\xA3"
    "5\r\n";

// Passes every modal on to the script and keeps the path the last file chooser offered.
class OfferedPath final : public platform::ModalHook {
  public:
    // Create this after the ModalScript, so that the hook found here is the script. Destruction in
    // reverse order then puts the hooks back correctly.
    OfferedPath() : m_previous(platform::InstallModalHook(this)) {}
    ~OfferedPath() override { platform::InstallModalHook(m_previous); }
    platform::ModalAnswer Answer(const platform::ModalRequest& request) override {
        // Other modals, such as message boxes, leave the record alone; a later file chooser
        // overwrites it.
        if (request.kind == platform::ModalKind::kSaveFile) {
            offered = request.initialPath;
            caption = request.caption;
            filter = request.filter;
        }
        return m_previous->Answer(request);
    }
    std::string offered;
    std::string caption;
    std::string filter;

  private:
    platform::ModalHook* m_previous;
};

// The base SetUp clears the registered jobs, so the two jobs here are registered after it. Their
// first function, the printing one, is empty: only the export can produce text in these tests.
class ReportFileTest : public testing::PrintTest {
  protected:
    void SetUp() override {
        testing::PrintTest::SetUp();
        RegisterReportJob(1, {[] {}, ExportJob});
        RegisterReportJob(2, {[] {}, [] { ReportWriteText("class", {}, kAlignLeft, kLineEnd); }});
        MakeFrame();
    }
    std::string Folder() const { return m_exports.path().toStdString() + "/"; }
    QTemporaryDir m_exports;
};

// A dropped character leaves nothing in its place: "A/B & C" loses the slash and the ampersand,
// but both blanks around the ampersand stay, which gives "AB  C". Dots and backslashes go too, so
// no step to another folder survives in a name.
TEST(ReportFileNameTest, TheProposedNameKeepsLettersDigitsDashesAndBlanks) {
    const struct {
        const char* text;
        const char* name;
    } kCases[] = {
        {"A/B & C", "AB  C"},          {"Ann Lee", "Ann Lee"}, {"Room 4-B", "Room 4-B"},
        {"Zo\xEB O'Neil", "Zo ONeil"}, {"..\\..\\etc", "etc"}, {"", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(ProposedReportFileName(c.text), c.name) << c.text;
}

TEST_F(ReportFileTest, TheFileIsReplacedWholeAndKeepsItsPermissions) {
    const std::string path = Folder() + "report.txt";
    ASSERT_EQ(WriteReportFile(path, "first\r\n"), 0);
    EXPECT_EQ(Contents(path), "first\r\n");
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(WriteReportFile(path, "second\r\n"), 0);
    EXPECT_EQ(Contents(path), "second\r\n");
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_mode also holds the file type, so the mask leaves just the permission bits. The mode was
    // set between the two writes, so it must have been carried over to the replacement.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"report.txt"});
}

TEST_F(ReportFileTest, AFailedWriteLeavesTheOldFileAndNoPartOfTheNewOne) {
    const std::string path = Folder() + "report.txt";
    Write(path, "old");
    EXPECT_EQ(WriteReportFile(Folder() + "missing/report.txt", "text"), 3);
    // A volume that is full after 10 bytes, in a child of its own.
    EXPECT_TRUE(InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 10 bytes, so a text of 100 cannot fit. With SIGXFSZ
        // ignored, the write past the limit returns an error instead of killing the child.
        struct rlimit limit = {10, 10};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        return WriteReportFile(path, std::string(100, 'x')) == 112;
    }));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"report.txt"});
}

TEST_F(ReportFileTest, SavingTheStudentReportWritesItsTextExport) {
    const std::string path = Folder() + "Ann Lee.txt";
    ModalScript script;
    OfferedPath offered;
    script.OnFileChooser().Choose(path);
    // Type 7 and orientation 1 differ from the values checked below, so finding 1 and 2 afterwards
    // shows that the command set them.
    shell::PrintJobType() = 7;
    shell::ReportOrientation() = 1;
    platform::SendCommand(&View(), kCmdSaveStudentReport);
    EXPECT_EQ(Contents(path), std::string(kExported) + std::string(250, 'x') + "\r\n")
        << "UTF-8, CR LF, and a long line whole";
    EXPECT_EQ(offered.offered, "Ann Lee");
    EXPECT_EQ(offered.caption, "Save Report File As...");
    EXPECT_NE(offered.filter.find("*.txt"), std::string::npos);
    EXPECT_EQ(shell::PrintJobType(), 1);
    EXPECT_EQ(shell::ReportOrientation(), 2);

    // The class report proposes the class's name, without what no file name should hold.
    records::CurrentClass().m_name = "A/B & C";
    script.OnFileChooser().Choose(Folder() + "class.txt");
    platform::SendCommand(&View(), kCmdSaveClassReport);
    EXPECT_EQ(offered.offered, "AB  C");
    EXPECT_EQ(Contents(Folder() + "class.txt"), "class\r\n");
}

TEST_F(ReportFileTest, CancellingTheSaveWritesNothingAndLeavesTheStudentReportSet) {
    ModalScript script;
    // An empty path is how the script cancels the chooser.
    script.OnFileChooser().Choose("");
    shell::PrintJobType() = 3;
    platform::SendCommand(&View(), kCmdSaveStudentReport);
    EXPECT_EQ(shell::PrintJobType(), 1);
    EXPECT_TRUE(FolderNames(Folder()).empty());
}

TEST_F(ReportFileTest, AFailedExportIsToldAndNeverSilent) {
    ModalScript script;
    script.OnFileChooser().Choose(Folder() + "missing/report.txt");
    script.OnText("A file could not be found or could not be created.").Press(platform::kIdOk);
    platform::SendCommand(&View(), kCmdSaveStudentReport);
    // The message names the file without its folder, followed by the same code 3 that
    // WriteReportFile returns for a missing folder.
    EXPECT_TRUE(script.WasShownText("[File: report.txt  Error: 3]"));

    // A full volume names the operation, in a child of its own.
    const std::string path = Folder() + "report.txt";
    Write(path, "old");
    EXPECT_TRUE(InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {10, 10};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
        // The child needs a script of its own, created after the limit is set. Its finding goes
        // back as the lambda's result, and the parent then checks that the old file is intact and
        // stands alone in the folder.
        ModalScript full;
        full.OnFileChooser().Choose(path);
        full.OnText("Disk Full Error").Press(platform::kIdOk);
        platform::SendCommand(&View(), kCmdSaveStudentReport);
        return full.WasShownText("[Process: save report -- Error: 112]");
    }));
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(FolderNames(Folder()), std::vector<std::string>{"report.txt"});
}

}  // namespace
}  // namespace reports
