// The passage and free-typing jobs through the real print cycle into PDF files, read back
// with poppler's tools.
#include "reports/print/passage_jobs.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <regex>
#include <sstream>

#include "platform/core/filesystem.h"
#include "platform/print/testing/print_dialog_answers.h"
#include "platform/ui/font.h"
#include "platform/ui/testing/scripted_modals.h"
#include "records/passage_doc.h"
#include "reports/print/tests/print_test_support.h"
#include "resources/ids/commands.h"

namespace reports {
namespace {

using platform::testing::ModalScript;
using platform::testing::PrintDialogAnswers;
using records::PassageKind;

// A word of pdftotext's bounding boxes, in points from the page's top-left corner.
struct Word {
    // As y runs downwards from the top, yMin is a word's upper edge, and a larger yMin means a
    // lower place on the page.
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// Passes the same number as first and last page, so the answer holds the words of that page alone.
// Pages count from 1, as pdftotext counts them. A page without words, or a command that gives no
// output, yields an empty vector.
std::vector<Word> WordsOf(const std::string& pdf, int page) {
    const QString number = QString::number(page);
    const std::string html = testing::CommandOutput(
        "pdftotext", {"-bbox", "-f", number, "-l", number, QString::fromStdString(pdf), "-"});
    // Static, so the pattern is compiled once for all calls. The text group stops at the next tag
    // and leaves character entities undecoded, so a word with an ampersand would have to be looked
    // up in its escaped form.
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord);
         it != std::sregex_iterator(); ++it) {
        // Group 0 is the whole match, so the four edges are groups 1 to 4 and the text is group 5.
        // The pattern admits digits and dots only, which keeps stod away from other text.
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4]), (*it)[5]});
    }
    return words;
}

// Compares whole words, case included, and gives the first match in pdftotext's order, or null.
// The pointer leads into the caller's vector, so it must not be used once that vector changes or
// goes away.
const Word* Find(const std::vector<Word>& words, const std::string& text) {
    for (const Word& word : words)
        if (word.text == text) return &word;
    return nullptr;
}

// Each test writes or fills its source, prints it through Print, and measures the finished PDF.
// The passage tests hand over a file path in PrintFilePath, the free-typing tests put their result
// into m_record.
class PassageJobsTest : public testing::PrintTest {
  protected:
    void SetUp() override {
        testing::PrintTest::SetUp();
        // The skip returns from SetUp at once, so neither the jobs nor the frame exist then, and
        // the test body does not run.
        if (testing::CommandOutput("which", {"pdftotext"}).empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        RegisterPassageJobs();
        MakeFrame();
        // The first test asks for the same face and height again when it looks for the body font
        // in the PDF, so the two specs must stay alike.
        records::CurrentSettings().SetFont(records::FontRole::kPrinting,
                                           records::FontSpec{"Times New Roman", -16, 400, 0});
    }

    std::string WritePassage(PassageKind kind, const std::string& title,
                             const std::string& content) {
        const auto passage = records::MakePassageDoc(kind);
        passage->m_name = title;
        passage->m_content = content;
        std::string name;
        // A result of 0 means the file was written and its name is in name. The path is joined
        // without a separator below, so the folder has to end with one.
        EXPECT_EQ(passage->CreateNewFile(m_folder.TempPath(), name), 0);
        return m_folder.TempPath() + name;
    }

    // Prints the job of the type into the PDF, in portrait.
    void Print(int type, const std::string& pdf) {
        // The answers must be in place before the command is sent and alive until it returns,
        // because the print dialog comes up while the command runs. Orientation and job type are
        // likewise read from shared state, so they are set first.
        PrintDialogAnswers printer;
        printer.PrintToPdf(pdf);
        shell::ReportOrientation() = 1;
        shell::PrintJobType() = type;
        platform::SendCommand(m_frame.get(), kCmdFilePrint);
    }

    // Belongs to the fixture, so it is there for message boxes during any command of a test.
    ModalScript m_script;
};

TEST_F(PassageJobsTest, APassagePrintsItsLinesDoubleSpacedInsideTheBodyMargins) {
    const std::string pdf = TempFile("skill.pdf");
    shell::PrintFilePath() =
        WritePassage(PassageKind::kSkillCheck, "Home keys",
                     "first line\r\nsecond line\r\nthird line " + std::string(60, 'x') +
                         " wrapped words to fill the body\r\n");
    Print(shell::kPrintJobSkillCheckPassage, pdf);
    // US letter in points: 8.5 by 11 inches at 72 points each. The first 14 characters end after
    // "pts ", which leaves out a paper name that may follow.
    EXPECT_EQ(testing::PdfInfo(pdf, "Page size").substr(0, 14), "612 x 792 pts ");
    EXPECT_EQ(testing::PdfInfo(pdf, "Pages"), "1");
    const std::vector<Word> words = WordsOf(pdf, 1);
    const Word* check = Find(words, "Check");
    const Word* title = Find(words, "Home");
    const Word* first = Find(words, "first");
    const Word* second = Find(words, "second");
    const Word* third = Find(words, "third");
    // The pointers are dereferenced from here on, so a missing word has to end the test.
    ASSERT_TRUE(check && title && first && second && third);
    EXPECT_NE(testing::PdfPageText(pdf, 1).find("Dravimox"), std::string::npos);
    // A quarter inch inside the left margin (an inch from the page's edge).
    EXPECT_NEAR(first->xMin, 72 + 18, 1.5);
    for (const Word& word : words) {
        // Words above the first body line belong to the header and title and may reach further
        // right. For the body the limit is 612 - 72 - 18 = 522 points, with one point for
        // rounding.
        if (word.yMin >= first->yMin) {
            EXPECT_LE(word.xMax, 612 - 72 - 18 + 1) << word.text;
        }
    }
    // Every line is followed by an empty one.
    const double step = second->yMin - first->yMin;
    // Equal steps show that the spacing is regular and not a single gap after the first line.
    EXPECT_NEAR(third->yMin - second->yMin, step, 0.5);
    // Single spacing would make the step about one word box high and double spacing about two, so
    // 1.5 tells them apart without depending on the font's exact line height.
    EXPECT_GT(step, 1.5 * (first->yMax - first->yMin));
    const std::string fonts = testing::CommandOutput("pdffonts", {QString::fromStdString(pdf)});
    // The body is in the printing font's face (as installed here), the header in the title font.
    std::string face =
        QFontInfo(platform::MakeFont({"Times New Roman", -16})).family().toStdString();
    // Font names inside a PDF have no spaces, so "Times New Roman" has to be searched for as
    // "TimesNewRoman". Asking QFontInfo first allows for a substitute face on this machine.
    face.erase(std::remove(face.begin(), face.end(), ' '), face.end());
    EXPECT_NE(fonts.find(face), std::string::npos) << fonts;
    testing::RenderPdfPage(pdf, 1, 72, "passage_skill_check");

    // A typing test has one blank line less between the header and the title.
    const std::string testPdf = TempFile("test.pdf");
    // The title is the same as before, so the word "Home" marks the title line in both documents.
    shell::PrintFilePath() = WritePassage(PassageKind::kTypingTest, "Home keys", "first line\r\n");
    Print(shell::kPrintJobTypingTestPassage, testPdf);
    const std::vector<Word> testWords = WordsOf(testPdf, 1);
    const Word* testTitle = Find(testWords, "Home");
    ASSERT_TRUE(Find(testWords, "Test") && testTitle);
    EXPECT_NE(testing::PdfPageText(testPdf, 1).find("Typing Test"), std::string::npos);
    const double skillGap = title->yMin - check->yMin;
    const double testGap = testTitle->yMin - Find(testWords, "Test")->yMin;
    // Both gaps run from the header word to the title, so where the header itself stands does not
    // matter. Four points is more than rounding could explain, yet less than a blank line.
    EXPECT_GT(skillGap, testGap + 4);
}

TEST_F(PassageJobsTest, APassageThatCannotBeReadIsReportedOnceAndPrintsNothing) {
    const std::string pdf = TempFile("missing.pdf");
    shell::PrintFilePath() = m_folder.TempPath() + "skill999.dsc";
    // The message box is recognised by the file name in its text. No passage was written under
    // that name, so the job fails while reading.
    m_script.OnText("skill999.dsc").Press(platform::kIdOk);
    PrintDialogAnswers printer;
    shell::PrintJobType() = shell::kPrintJobSkillCheckPassage;
    platform::SendCommand(m_frame.get(), kCmdFilePrint);
    EXPECT_FALSE(platform::FileExists(pdf));
}

// A part of a word counts as a word: 11 characters at 5 keys give 3, exactly 5 give 1, and none
// give 0. A zero or negative key count gives the same results as 5 keys: 11 characters make 3
// words and 7 make 2.
TEST_F(PassageJobsTest, FreeTypingCountsWholeWordsAndPicksTheSentence) {
    const struct {
        int characters;
        int keysPerWord;
        int words;
    } kCases[] = {{11, 5, 3}, {5, 5, 1}, {0, 5, 0}, {11, 0, 3}, {7, -2, 2}};
    for (const auto& c : kCases)
        EXPECT_EQ(FreeTypingWords(c.characters, c.keysPerWord), c.words) << c.characters;

    // The noun is singular for exactly one word and plural for zero. The 4 wpm is the stored speed
    // printed as it is: one word in 40 seconds would work out lower.
    const struct {
        int characters;
        const char* sentence;
    } kPrints[] = {
        {11, "You keyboarded 3 words in 40 seconds (4 wpm)."},
        {5, "You keyboarded 1 word in 40 seconds (4 wpm)."},
        {0, "You keyboarded 0 words in 40 seconds (4 wpm)."},
    };
    for (const auto& c : kPrints) {
        // A reference into the record, so the assignments below are what the job prints.
        records::LatestResult& latest = m_record.m_lastFreeTyping;
        latest.nonErrors = c.characters;
        latest.seconds = 40;
        latest.speed = 4;
        latest.typedText = "Typed ^0 text";
        // Each count gets its own file, so a print that failed could not pass on the previous
        // case's PDF.
        const std::string pdf = TempFile("free" + std::to_string(c.characters) + ".pdf");
        Print(shell::kPrintJobFreeTyping, pdf);
        const std::string text = testing::PdfPageText(pdf, 1);
        EXPECT_NE(text.find(c.sentence), std::string::npos) << text;
        EXPECT_NE(text.find("Ann Lee"), std::string::npos);
        EXPECT_NE(text.find("Free Typing Results"), std::string::npos);
        // A caret in the typed text prints as it stands.
        EXPECT_NE(text.find("Typed ^0 text"), std::string::npos);
    }
}

TEST_F(PassageJobsTest, ALongFreeTypingEndsInDotsOnItsLastPageOnly) {
    records::LatestResult& latest = m_record.m_lastFreeTyping;
    std::string typed;
    // Numbered words with spaces between them give the text places to wrap, and it runs on until
    // it has at least 6000 characters.
    for (int i = 0; typed.size() < 6000; ++i) typed += "word" + std::to_string(i) + " ";
    latest.typedText = typed;
    latest.nonErrors = static_cast<int>(typed.size());
    const std::string pdf = TempFile("long.pdf");
    Print(shell::kPrintJobFreeTyping, pdf);
    const int pages = std::stoi(testing::PdfInfo(pdf, "Pages"));
    // With a single page the loop below could not show that earlier pages lack the dots.
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = testing::PdfPageText(pdf, page);
        // The comparison works both ways: dots must be on the last page and must be missing from
        // every page before it.
        EXPECT_EQ(text.find("...") != std::string::npos, page == pages) << page;
        testing::RenderPdfPage(pdf, page, 72, QStringLiteral("free_typing_page_%1").arg(page));
    }
    // Short text: no dots.
    latest.typedText = "short";
    const std::string shortPdf = TempFile("short.pdf");
    Print(shell::kPrintJobFreeTyping, shortPdf);
    EXPECT_EQ(testing::PdfPageText(shortPdf, 1).find("..."), std::string::npos);
}

}  // namespace
}  // namespace reports
