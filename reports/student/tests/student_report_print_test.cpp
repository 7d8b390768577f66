// A student's report set through the real print cycle into PDF files, read back with
// poppler's tools, and its text export through the save command, read the way a spreadsheet
// reads a tab-separated file.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "reports/print/tests/print_test_support.h"
#include "reports/student/student_report.h"
#include "resources/ids/commands.h"
#include "resources/ids/dialogs.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;

constexpr time_t kNow = 1709301296;    // Fri 1 Mar 2024 13:54:56 UTC
constexpr time_t kJan10 = 1704880800;  // Wed 10 Jan 2024 10:00 UTC
constexpr time_t kDay = 24 * 60 * 60;

// Fills in the correct keystrokes and the trouble chains on top of the shared helper's record,
// because the report's values and cells depend on both.
records::CResultRec Result(int level, int accuracy, int correct, time_t date, const char* chains) {
    records::CResultRec result = testing::Result(level, accuracy, 0, date);
    result.m_nonErrors = correct;
    result.m_troubleChains = chains;
    return result;
}

class StudentReportPrintTest : public testing::PrintTest {
  protected:
    void SetUp() override {
        testing::PrintTest::SetUp();
        RegisterStudentReports();
        // A fixed clock keeps the report independent of the day the test runs. It is global, so
        // TearDown puts the real one back.
        StudentReportClock() = [] { return kNow; };
        records::CurrentSettings().m_values.levels[0].name = "Beginner";
        records::CurrentSettings().m_currentLevel = 0;
        records::CurrentClass().m_name = "Room 4";
        // The names are stored as single-byte characters, while the tests look for their UTF-8
        // forms in the PDF and the export.
        m_record.m_firstName = "Zo\xEB";
        // The literal is split because a hex escape takes in every hex digit that follows, so an
        // "a" straight after \xF1 would become part of the number. The pound sign before the 3
        // below is split for the same reason.
        m_record.m_lastName =
            "Ma\xF1"
            "ana";
        m_record.m_lessonProgress[1] = 7;
        // Four results a day apart from 10 January, with accuracy 90 to 93 and 150, 170, 190 and
        // 210 correct keys, give the first level a history to chart.
        for (int i = 0; i < 4; ++i)
            m_record.AddSkillCheckResult(0,
                                         Result(0, 90 + i, 150 + 20 * i, kJan10 + i * kDay, "as"));
        m_record.AddSkillCheckResult(9, Result(9, 97, 200, kJan10 + 5 * kDay,
                                               "\xA3"
                                               "3"));
        m_record.AddSkillCheckResult(12, Result(12, 95, 220, kJan10 + 6 * kDay, ""));
        // Matches the level 12 result just added, which is the newest skill check in the record.
        m_record.m_lastSkillCheck.date = kJan10 + 6 * kDay;
        m_record.m_lastSkillCheck.level = 12;
        for (int i = 0; i < 3; ++i)
            m_record.AddTypingTestResult(Result(2, 94 + i, 240, kJan10 + (7 + i) * kDay, ""));
        // Adding results may mark the record as changed. Clearing the flag here lets the print
        // test show that printing leaves the record unmodified.
        m_record.SetModifiedFlag(false);
        MakeFrame();
    }
    void TearDown() override {
        StudentReportClock() = [] { return platform::Now(); };
        testing::PrintTest::TearDown();
    }
    // Prints nothing when pdftotext is not on the path, and the tests that read PDFs then skip
    // instead of failing.
    bool HavePoppler() { return !testing::CommandOutput("which", {"pdftotext"}).empty(); }
};

TEST_F(StudentReportPrintTest, TheFullSetPrintsTheCountedPagesInSectionOrder) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    // Charts are chosen for levels 0 and 12 only. Level 9 has a result too, but no chart page of
    // its own in the titles expected below.
    shell::LevelChartChoice()[0] = shell::kLevelChartChosen;
    shell::LevelChartChoice()[12] = shell::kLevelChartChosen;
    const std::string pdf = TempFile("student.pdf");
    {
        // The scripted answers must be in place before the command is sent, since they stand in
        // for the user at the report dialog and the printer dialog. The block ends their life
        // before the PDF is checked.
        ModalScript script;
        PrintDialogAnswers printer;
        script.OnDialog(kIddPrintReports).Press(platform::kIdOk);
        printer.PrintToPdf(pdf);
        platform::SendCommand(&View(), kCmdPrintReport);
    }
    const int pages = Cycle().MaxPage();
    ASSERT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
    // 792 by 612 points is a letter page on its side, 11 by 8.5 inches at 72 points an inch.
    EXPECT_EQ(testing::PdfInfo(pdf, "Page size").substr(0, 14), "792 x 612 pts ");
    const char* titles[] = {"Progress Report",
                            "Skill Checks Overall Performance",
                            "Skill Check Level 1: Home Row",
                            "Skill Check Level : Challengers",
                            "Skill Check: Most Recent Results",
                            "Riziza Duvov: Performance Report",
                            "Riziza Duvov: Performance Chart",
                            "Riziza Duvov: Most Recent Results"};
    // Each section starts a page of its own; the sections of later work may run longer.
    int page = 1;
    for (const char* title : titles) {
        // The search only moves forward, so a title that comes too early is reported as missing.
        // Stepping past each match also keeps two titles from being found on the same page.
        while (page <= pages && testing::PdfPageText(pdf, page).find(title) == std::string::npos)
            ++page;
        EXPECT_LE(page, pages) << title << " is missing or out of order";
        // Once a title is not found, no pages are left to search for the later ones.
        if (page > pages) break;
        const std::string text = testing::PdfPageText(pdf, page);
        EXPECT_NE(text.find("Zo\u00EB Ma\u00F1ana"), std::string::npos) << title;
        ++page;
    }
    const std::string first = testing::PdfPageText(pdf, 1);
    EXPECT_NE(first.find("3 1 9 \u00A3"), std::string::npos);
    EXPECT_NE(first.find("\u00A33"), std::string::npos);
    EXPECT_NE(first.find("Step 7"), std::string::npos);
    EXPECT_FALSE(m_record.IsModified());
    // The overall chart and a level chart, for a look.
    for (int chart : {2, 3}) {
        const QImage image =
            testing::RenderPdfPage(pdf, chart, 60, QString("student_chart_%1").arg(chart));
        EXPECT_FALSE(image.isNull());
    }
}

TEST_F(StudentReportPrintTest, TheSkillCheckReportsPrintIsSectionTwoAlone) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    const std::string pdf = TempFile("skill.pdf");
    ModalScript script;
    PrintDialogAnswers printer;
    printer.PrintToPdf(pdf);
    shell::ReportOrientation() = 2;
    // The job type is set before the plain print command, which then prints the one section
    // without the report dialog being scripted.
    shell::PrintJobType() = shell::kPrintJobSkillCheckSection;
    platform::SendCommand(m_frame.get(), kCmdFilePrint);
    const int pages = Cycle().MaxPage();
    ASSERT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
    const std::string text = testing::PdfPageText(pdf, 1);
    EXPECT_NE(text.find("Skill Check: Most Recent Results"), std::string::npos);
    EXPECT_EQ(text.find("Progress Report"), std::string::npos);
    // Only the flag at index 2 is set, which matches the page text checked above.
    EXPECT_EQ(shell::ReportSections(), (shell::ReportSectionFlags{0, 0, 1, 0, 0, 0, 0}));
}

// The cells of a tab-separated UTF-8 file as Python's csv module reads them.
QJsonArray SpreadsheetCells(const std::string& path) {
    // newline='' leaves line ends to the csv module, so a stray carriage return inside a quoted
    // cell would survive and be caught by the test. If the script prints no valid JSON the array
    // is empty, and the row count check fails.
    const char* script =
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter='\\t'))))\n";
    return QJsonDocument::fromJson(QByteArray::fromStdString(testing::CommandOutput(
                                       "python3", {"-c", script, QString::fromStdString(path)})))
        .array();
}

TEST_F(StudentReportPrintTest, TheSavedReportReadsAsASpreadsheetWithEveryValueInItsCell) {
    if (testing::CommandOutput("which", {"python3"}).empty()) GTEST_SKIP() << "no python3";
    const std::string path = TempFile("Zo Maana.txt");
    ModalScript script;
    script.OnFileChooser().Choose(path);
    platform::SendCommand(&View(), kCmdSaveStudentReport);
    const QJsonArray rows = SpreadsheetCells(path);
    ASSERT_GT(rows.size(), 40);
    QStringList firstCells;
    for (const QJsonValue& row : rows) {
        const QJsonArray cells = row.toArray();
        for (const QJsonValue& cell : cells) {
            EXPECT_FALSE(cell.toString().contains('\r')) << cell.toString().toStdString();
            EXPECT_FALSE(cell.toString().contains('\n')) << cell.toString().toStdString();
        }
        // A blank row still adds an empty entry, so that a position in firstCells is also the
        // row's position in rows.
        firstCells << (cells.isEmpty() ? QString() : cells[0].toString());
    }
    EXPECT_EQ(rows[0].toArray()[0].toString(), QString::fromUtf8("Name: Zo\u00EB Ma\u00F1ana"));
    EXPECT_EQ(rows[0].toArray()[1].toString(), "Class: Room 4");
    // The whole cell must match, and indexOf gives -1 when it is not there, so n1 is checked
    // before it is used as an index.
    const int n1 = static_cast<int>(firstCells.indexOf(QString::fromUtf8("N1.  3 1 9 \u00A3")));
    ASSERT_GE(n1, 0);
    const QJsonArray row = rows[n1].toArray();
    // The cell count is asserted first because the checks below address columns by fixed position:
    // length, accuracy and trouble chains.
    ASSERT_EQ(row.size(), 11);
    EXPECT_EQ(row[3].toString(), "1 P");
    EXPECT_EQ(row[4].toString(), "97");
    EXPECT_EQ(row[9].toString(), QString::fromUtf8("\u00A33"));
    // The blank at the end belongs to the exported heading, and contains compares whole strings.
    EXPECT_TRUE(firstCells.contains(QString::fromUtf8("Skill Check Level N1: 3 1 9 \u00A3 ")));
}

}  // namespace
}  // namespace reports
