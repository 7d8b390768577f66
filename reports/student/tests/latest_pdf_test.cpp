// The latest skill check (print-job type 5) and the latest typing test (type 6) with long
// texts through the real print cycle into PDF files, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <map>

#include "platform/core/filesystem.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/print/tests/print_test_support.h"
#include "reports/student/student_report.h"
#include "resources/ids/commands.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;

// A record with texts far too long for one page is saved to disk, one section of it goes through
// the print command into a PDF, and the pages are read back as plain text. SetUp builds the record
// and the frame, PrintSection sets the job type and sends the command, and CheckPages looks up the
// numbered lines in the result. CheckPages takes the page count from the print cycle, so it has to
// follow the PrintSection call whose PDF it is given. The numbers show where a text was cut and
// whether a page break lost or repeated a line.
constexpr time_t kMarch7 = 1709821800;  // 2024-03-07 14:30 UTC

// Numbered lines, each ended as the record stores them (a bare CR).
std::string NumberedLines(const char* label, int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %03d of a long text.\r", label, i);
        text += line;
    }
    return text;
}

// Every file of the folder with its bytes.
std::map<QString, QByteArray> FilesIn(const std::string& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(QString::fromStdString(folder), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The map holds contents and no file times, so a file rewritten with the same bytes counts
        // as unchanged.
        if (file.open(QIODevice::ReadOnly)) files[path] = file.readAll();
    }
    return files;
}

class LatestPdfTest : public testing::PrintTest {
  protected:
    void SetUp() override {
        testing::PrintTest::SetUp();
        if (testing::CommandOutput("which", {"pdfinfo"}).empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        RegisterStudentReports();
        m_clock = StudentReportClock();
        // Half past three, an hour after the results' date: a page that shows 02:30 PM took the
        // stored date and not the time of printing.
        StudentReportClock() = [] { return kMarch7 + 3600; };
        records::CResultRec result = testing::Result(3, 96, 30, kMarch7);
        result.m_name = "Hens and Pens";
        result.m_nonErrors = 300;
        result.m_length = 3;
        m_record.AddSkillCheckResult(3, result);
        // Levels count from 0 in the record, so 3 prints as "Skill Check 4".
        m_record.m_lastSkillCheck.level = 3;
        m_record.m_lastSkillCheck.date = kMarch7;
        m_record.m_lastSkillCheck.passageText = NumberedLines("Passage line", 60);
        m_record.m_lastSkillCheck.typedText = NumberedLines("Typed line", 200);
        result.m_name = "Open the Box";
        result.m_length = 5;
        m_record.AddTypingTestResult(result);
        m_record.m_lastTypingTest.level = 7;  // above the Shift lesson
        m_record.m_lastTypingTest.date = kMarch7;
        m_record.m_lastTypingTest.passageText = NumberedLines("Passage line", 200);
        m_record.m_lastTypingTest.typedText = NumberedLines("Typed line", 20);
        platform::CreateDirectories(m_folder.ManagementFolder());
        m_recordPath = m_folder.ManagementFolder() + "FILE1000.DX4";
        ASSERT_EQ(m_record.SaveRecord(m_recordPath), 0);
        // Cleared after the save, so that IsModified at the end of a test speaks of the printing
        // alone.
        m_record.SetModifiedFlag(false);
        MakeFrame();
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp. m_clock is still empty then, and putting it
        // back would leave a clock that throws when called.
        if (m_clock) StudentReportClock() = m_clock;
        testing::PrintTest::TearDown();
    }

    // The report screen's Print: the job type and landscape, then the print command.
    void PrintSection(int printJobType, const std::string& pdf) {
        ModalScript script;
        PrintDialogAnswers printer;
        // The PDF path has to be set before the command goes out, because the print dialog is
        // answered while SendCommand runs and the count is read straight after it.
        printer.PrintToPdf(pdf);
        shell::PrintJobType() = printJobType;
        shell::ReportOrientation() = 2;
        platform::SendCommand(m_frame.get(), kCmdFilePrint);
        EXPECT_EQ(printer.PrintDialogsShown(), 1);
    }

    // The pages' texts; every numbered line of the label must be on exactly one page, in
    // order, up to `last`, and none after it.
    std::vector<std::string> CheckPages(const std::string& pdf, const char* label, int last) {
        const int pages = Cycle().MaxPage();
        EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
        std::vector<std::string> texts;
        for (int page = 1; page <= pages; ++page) texts.push_back(testing::PdfPageText(pdf, page));
        size_t page = 0;
        // One number past the last is looked for as well; it must be found on no page, which
        // proves that the text was cut there.
        for (int i = 1; i <= last + 1; ++i) {
            char marker[64];
            std::snprintf(marker, sizeof marker, "%s %03d of", label, i);
            int seen = 0;
            for (size_t k = 0; k < texts.size(); ++k) {
                if (texts[k].find(marker) == std::string::npos) continue;
                ++seen;
                EXPECT_GE(k, page) << marker << " comes back on an earlier page";
                page = k;
            }
            EXPECT_EQ(seen, i <= last ? 1 : 0) << marker;
        }
        return texts;
    }

    std::function<time_t()> m_clock;
    std::string m_recordPath;
};

TEST_F(LatestPdfTest, TheSkillCheckScreensPrintIsTheLatestSkillCheckAlone) {
    // Taken after SetUp has saved the record and before the print, so a difference later can only
    // come from the printing.
    const std::map<QString, QByteArray> before = FilesIn(m_folder.ManagementFolder());
    const std::string pdf = TempFile("skill.pdf");
    PrintSection(shell::kPrintJobSkillCheckSection, pdf);
    // The typed text is cut at 5000 characters, in its 162nd line (31 characters a line).
    const std::vector<std::string> texts = CheckPages(pdf, "Passage line", 60);
    ASSERT_GE(texts.size(), 3u);
    CheckPages(pdf, "Typed line", 161);
    for (size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(texts[k].find("What you were asked to type:"), std::string::npos);
        EXPECT_NE(texts[k].find("What you typed (shift errors ignored):"), std::string::npos);
        EXPECT_EQ(texts[k].find("Progress Report"), std::string::npos);
        EXPECT_EQ(texts[k].find("Riziza Duvov"), std::string::npos);
        // Comparing two truth values checks both directions at once: the dots must be on the last
        // page and must be absent from the pages before it.
        EXPECT_EQ(texts[k].find("...") != std::string::npos, k + 1 == texts.size());
    }
    EXPECT_NE(texts[0].find("Skill Check: Most Recent Results"), std::string::npos);
    EXPECT_NE(texts[0].find("Skill Check 4: H E P"), std::string::npos);
    EXPECT_NE(texts[0].find("Passage: 'Hens and Pens'"), std::string::npos);
    EXPECT_NE(texts[0].find("Comment:"), std::string::npos);
    EXPECT_EQ(texts[1].find("Comment:"), std::string::npos);
    const QImage page = testing::RenderPdfPage(pdf, 2, 60, "latest-skill-check-page-2");
    EXPECT_FALSE(page.isNull());
    testing::RenderPdfPage(pdf, 1, 60, "latest-skill-check-page-1");
    testing::RenderPdfPage(pdf, static_cast<int>(texts.size()), 60, "latest-skill-check-last");

    // Printing changed neither the record nor any file.
    EXPECT_FALSE(m_record.IsModified());
    EXPECT_EQ(FilesIn(m_folder.ManagementFolder()), before);
}

TEST_F(LatestPdfTest, TheTypingTestScreensPrintIsTheLatestTypingTestAlone) {
    const std::string pdf = TempFile("test.pdf");
    PrintSection(shell::kPrintJobTypingTestSection, pdf);
    // 200 passage lines of 33 characters, cut at 5000 in the 152nd line.
    const std::vector<std::string> texts = CheckPages(pdf, "Passage line", 151);
    ASSERT_GE(texts.size(), 3u);
    CheckPages(pdf, "Typed line", 20);
    for (size_t k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        // The colon directly after "typed" tells this heading from the one with "(shift errors
        // ignored)", which this search cannot match.
        EXPECT_NE(texts[k].find("What you typed:"), std::string::npos);
        EXPECT_EQ(texts[k].find("Skill Check"), std::string::npos);
        EXPECT_EQ(texts[k].find("Progress Report"), std::string::npos);
        EXPECT_EQ(texts[k].find("...") != std::string::npos, k + 1 == texts.size());
    }
    EXPECT_NE(texts[0].find("Riziza Duvov: Most Recent Results"), std::string::npos);
    EXPECT_NE(texts[0].find("Level 8: V X"), std::string::npos);
    EXPECT_NE(texts[0].find("Title: 'Open the Box'"), std::string::npos);
    // m_length is a code and not a number of minutes: the 5 set in SetUp prints as two minutes.
    EXPECT_NE(texts[0].find("Length: 2 Minutes"), std::string::npos);
    EXPECT_NE(texts[0].find("Taken: 03/07/24 02:30 PM"), std::string::npos);
    testing::RenderPdfPage(pdf, 1, 60, "latest-typing-test-page-1");
    testing::RenderPdfPage(pdf, 2, 60, "latest-typing-test-page-2");
    EXPECT_FALSE(m_record.IsModified());
}

}  // namespace
}  // namespace reports
