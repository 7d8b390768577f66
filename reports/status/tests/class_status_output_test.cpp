// The class status reports through the real print cycle into a PDF read back with poppler's
// tools, and through the save-class-report command into a text file read back as a
// spreadsheet reads it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <fstream>
#include <sstream>

#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/tests/print_test_support.h"
#include "reports/status/class_status.h"
#include "reports/status/testing/class_fixture.h"
#include "resources/ids/commands.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;

class ClassStatusOutputTest : public testing::PrintTest {
  protected:
    // The job, the settings, the class and the fixed clock are all in place before the frame is
    // made, so whatever prints afterwards finds the same data and the same time.
    void SetUp() override {
        testing::PrintTest::SetUp();
        RegisterClassStatusJob();
        testing::UseClassStatusSettings();
        testing::FillSevenStudentClass();
        ClassStatusClock() = [] { return testing::kClassStatusTime; };
        MakeFrame();
    }
    // The clock is shared by the whole process. Without putting the real one back, later tests
    // would go on printing the fixture's time.
    void TearDown() override {
        ClassStatusClock() = [] { return ::time(nullptr); };
        testing::PrintTest::TearDown();
    }

    // Binary mode keeps the CR LF line ends, which the byte-for-byte comparison with the twin's
    // text needs.
    static std::string FileBytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
};

// Drives the print command from dialog to PDF, then checks the page count, the paper size and the
// text of each section.
TEST_F(ClassStatusOutputTest, PrintsBothSectionsIntoAPdfOnThePagesTheCountingPassFound) {
    if (testing::CommandOutput("which", {"pdfinfo"}).empty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const std::string pdf = TempFile("class.pdf");
    ModalScript script;
    PrintDialogAnswers printer;
    printer.PrintToPdf(pdf);
    shell::ReportOrientation() = 2;
    // Orientation and job type are shared state that the print command reads, so both are set
    // before it is sent.
    shell::PrintJobType() = shell::kPrintJobClassStatus;
    platform::SendCommand(m_frame.get(), kCmdFilePrint);

    const int pages = Cycle().MaxPage();
    // The lesson section fills page 1 and the student section starts on a new one, so fewer than
    // two pages means a section is missing.
    ASSERT_GE(pages, 2);
    EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), std::to_string(pages));
    // The first 14 characters end after "pts ", which leaves out the paper name that pdfinfo may
    // add. 792 by 612 points is Letter paper on its side.
    EXPECT_EQ(testing::PdfInfo(pdf, "Page size").substr(0, 14), "792 x 612 pts ");
    // The expected "01:54 PM" is the fixed clock time as read in UTC.
    const std::string first = testing::PdfPageText(pdf, 1);
    for (const char* expected :
         {"Room 4", "Fri Mar 01 2024 01:54 PM", "Class Status by Lesson",
          "Number of Students in Class: 7", "(1) Beginner (10 wpm 92%)", "(4) Set Your Own",
          "Posture (number completed): 6", "Fingers (number completed): All",
          "(based on latest results)", "Median", "Ave#", "Home Row", "3 1 9 \xC2\xA3", "Shift",
          "Challengers"})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    EXPECT_EQ(first.find("Class Status By Student"), std::string::npos) << "a page of its own";
    std::string students;
    // The student pages are joined, so the checks don't depend on which page a student's row
    // falls.
    for (int page = 2; page <= pages; ++page) students += testing::PdfPageText(pdf, page);
    for (const char* expected :
         {"Class Status By Student", "(4) Set Your Own (values shown)",
          "Highest Skill Check Passed", "Latest Typing Test", "Test Average",
          "Featherstonehaugh...", "Montgomery,Beatrice", "M\xC3\xBCller,Jos\xC3\xA9", "O^1Neil,Pat",
          "25 wpm 90%", "02/03/24", "5 M"})
        EXPECT_NE(students.find(expected), std::string::npos) << expected << "\n" << students;
    // At 100 dots per inch, 792 points (72 to the inch) become 1100 pixels.
    const QImage image =
        testing::RenderPdfPage(pdf, pages, 100, QStringLiteral("class_status_by_student"));
    testing::RenderPdfPage(pdf, 1, 100, QStringLiteral("class_status_by_lesson"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1100);  // eleven inches across: landscape
}

TEST_F(ClassStatusOutputTest, SaveWritesTheTextTwinThatASpreadsheetReadsCellByCell) {
    const std::string path = TempFile("class.txt");
    ModalScript script;
    script.OnFileChooser().Choose(path);
    platform::SendCommand(&View(), kCmdSaveClassReport);
    const std::string saved = FileBytes(path);
    // Builds the same report directly, without the command and the file chooser, so the comparison
    // shows that saving adds, drops and converts nothing on the way to the file.
    TextExportDevice twin;
    BeginTextReport(twin);
    ExportClassStatus();
    EndReport();
    EXPECT_EQ(saved, twin.Text());

    // Python's csv module with a TAB delimiter, over the file read as UTF-8.
    const char* const kReader =
        "import csv, json, sys\n"
        "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
        "    print(json.dumps(list(csv.reader(f, delimiter='\\t'))))\n";
    // The rows come back as JSON, which keeps cell borders and any control characters inside cells
    // distinct.
    const std::string json =
        testing::CommandOutput("python3", {"-c", kReader, QString::fromStdString(path)});
    if (json.empty()) GTEST_SKIP() << "python3 is not installed";
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    ASSERT_FALSE(rows.isEmpty());
    std::vector<std::vector<std::string>> cells;
    for (const QJsonValue& row : rows) {
        std::vector<std::string> line;
        for (const QJsonValue& cell : row.toArray()) {
            line.push_back(cell.toString().toStdString());
            // The csv reader takes CR LF as the end of a row, so a CR inside a cell would mean a
            // broken line end.
            EXPECT_EQ(line.back().find('\r'), std::string::npos) << line.back();
        }
        cells.push_back(line);
    }
    // Finds the first row whose first cell matches exactly, leading and trailing spaces included,
    // or gives null. The pointer leads into cells, which must not change while it is in use.
    const auto rowOf = [&](const std::string& first) -> const std::vector<std::string>* {
        for (const auto& line : cells)
            if (!line.empty() && line[0] == first) return &line;
        return nullptr;
    };
    // Whole rows are compared, so a missing filler cell or a shifted column fails as well as a
    // wrong value. In "Challengers" 2 of 7 gives 28 percent, and the completed cells read "--"
    // although the fixture stores 4. Pat's values are in no table and print as plain numbers, such
    // as 12 and -2 for the lengths.
    const struct {
        const char* first;
        std::vector<std::string> cells;
    } kRows[] = {
        {" 1. Home Row",
         {" 1. Home Row", "3", "42", "7", "100", "5", "71", "95", "31", "2", "1", "0"}},
        {"Challengers",
         {"Challengers", "--", "--", "2", "28", "2", "28", "98", "44", "0", "0", "1"}},
        {"M\xC3\xBCller,Jos\xC3\xA9",
         {"M\xC3\xBCller,Jos\xC3\xA9", "3", "1", "--", "--", "--", "--", "02/03/24", "E", "90",
          "18", "89", "16"}},
        {"Park,Kim",
         {"Park,Kim", "4", "25 wpm 90%", "2", "2 M", "93", "26", "--", "--", "--", "--", "--",
          "--"}},
        {"O^1Neil,Pat",
         {"O^1Neil,Pat", "99", "7", "40", "12", "80", "15", "02/03/24", "-2", "85", "20", "84",
          "18"}},
    };
    for (const auto& c : kRows) {
        const std::vector<std::string>* row = rowOf(c.first);
        // Stops the test here if the row is absent, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << c.first;
        EXPECT_EQ(*row, c.cells);
    }
    // All 7 finished Fingers, so the label ends in "All " and the count stands in a cell of its
    // own.
    ASSERT_NE(rowOf("Fingers (number completed): All "), nullptr);
    EXPECT_EQ(*rowOf("Fingers (number completed): All "),
              (std::vector<std::string>{"Fingers (number completed): All ", "7"}));
}

}  // namespace
}  // namespace reports
