// The latest-result and typing-test sections of a student's report: on the recording device
// (what lands on which page, in which column) and as text exports.
#include "reports/student/latest_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "records/records_globals.h"
#include "reports/engine/report_engine.h"
#include "reports/engine/report_fonts.h"
#include "reports/engine/testing/recording_device.h"
#include "reports/engine/text_export_device.h"
#include "reports/print/print_jobs.h"
#include "reports/student/student_report.h"
#include "resources/ids/strings.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/texts.h"

namespace reports {
namespace {

using testing::RecordedOp;
using testing::RecordingDevice;
using testing::RecordingMetrics;
using Kind = RecordedOp::Kind;
using Section = std::function<void(const StudentReportRun&)>;

// Sections are run on a device that records drawing operations instead of printing, and on a text
// device whose output is compared as a string. The fixture fills a record with one skill check and
// three typing tests; a test changes what it needs, runs a section through Pages or Exported and
// looks at the result. Pages first counts and then draws page by page, and TextsOf sorts the drawn
// texts into columns by their left edge. Settings, placeholders and the report state are shared by
// the whole process, so the fixture saves or clears what it changes.
constexpr time_t kMarch7 = 1709821800;  // 2024-03-07 14:30 UTC
// 16:00 UTC on 9 March 2024, an hour and a half after the last of the three typing tests, so no
// result lies in the future of the report.
constexpr time_t kNow = 1710000000;
constexpr int kSkillLevel = 3;  // "4: H E P", below the Shift lesson (6)

// The recording device's default page: margins 225, 2100, 150, 2925; lines of 50 units, 30
// units a character. The halves are 225-1087 and 1237-2100, their text columns 262-1012 and
// 1274-2025 (25 characters each).
constexpr int kLine = 50;
// The column helpers compare a text's left edge with these two values exactly; a centred text such
// as the closing dots therefore belongs to neither column.
constexpr int kLeftColumnX = 262;
constexpr int kRightColumnX = 1274;

// With 250 right keys in 120 seconds the speed prints as 25 words a minute: 250 / 5 characters a
// word / 2 minutes. The total of 6 is the sum of the three error counts, and "thhe" holds the
// chains in pairs, printed as "th he ".
records::CResultRec MakeResult(const std::string& name, int amount, time_t date) {
    records::CResultRec result;
    result.m_name = name;
    result.m_level = kSkillLevel;
    result.m_date = date;
    result.m_seconds = 120;
    result.m_length = amount;
    result.m_nonErrors = 250;
    result.m_replaceErrors = 1;
    result.m_deleteErrors = 2;
    result.m_insertErrors = 3;
    result.m_totalErrors = 6;
    result.m_accuracy = 96;
    result.m_troubleChains = "thhe";
    result.m_comment = 1;
    return result;
}

// Words of four characters, five to a wrapped line of the text columns: line i holds the
// words prefix + (5i + 1) to prefix + (5i + 5).
std::string Words(char prefix, int lines) {
    // Five words and four blanks make 24 characters and fit a column of 25, while a sixth word
    // would need 29; so the wrap falls after five words. The words keep their four characters up
    // to number 999.
    std::string text;
    for (int w = 1; w <= lines * 5; ++w) {
        char word[16];
        std::snprintf(word, sizeof word, "%c%03d", prefix, w);
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}
std::string WordLine(char prefix, int line) {
    std::string text = Words(prefix, line + 1);
    return text.substr(text.size() - 24);
}

class LatestSectionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected times, such as 02:30 PM, are in UTC; tzset makes the C library take up the
        // changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        records::CConfigDoc& settings = records::CurrentSettings();
        m_savedValues = settings.m_values;
        m_savedLevel = settings.m_currentLevel;
        settings.m_values.resultSaved = 0;
        // The Shift lesson counts from 1 and the record's levels from 0, so lesson 6 is level 5
        // and the fixture's level 3 lies below it.
        settings.m_values.caseOption[1] = 6;
        settings.m_currentLevel = 0;
        // With values set for the placeholders, a "^0" in a title or a typed text that went
        // through the replacement would print as "P0", and the caret tests would see it.
        shell::SetPlaceholders("P0", "P1", "P2", "P3");
        m_doc.OnNewDocument();
        m_doc.m_firstName = "Ann";
        m_doc.m_lastName = "Lee";
        m_doc.AddSkillCheckResult(kSkillLevel, MakeResult("Hens", 3, kMarch7));
        m_doc.m_lastSkillCheck.level = kSkillLevel;
        m_doc.m_lastSkillCheck.date = kMarch7;
        m_doc.m_lastSkillCheck.passageText = "The hen.\rHe ran.";
        m_doc.m_lastSkillCheck.typedText = "The hen.\rHe rna.";
        // Three tests on three days with lengths 4, 5 and 6, which print as one, two and three
        // minutes, and accuracies 90, 91 and 92, so a value in the wrong row or column shows.
        for (int i = 0; i < 3; ++i) {
            records::CResultRec test =
                MakeResult("Test " + std::to_string(i + 1), 4 + i, kMarch7 + 86400 * i);
            test.m_level = 2;
            test.m_accuracy = 90 + i;
            test.m_nonErrors = 250 + 60 * i;  // 25, 31 and 37 words a minute
            m_doc.AddTypingTestResult(test);
        }
        m_doc.m_lastTypingTest.level = 2;
        m_doc.m_lastTypingTest.date = kMarch7 + 2 * 86400;
        m_doc.m_lastTypingTest.passageText = "Open the box.\r";
        m_doc.m_lastTypingTest.typedText = "Open teh box.\r";
        m_doc.SetModifiedFlag(false);
    }
    void TearDown() override {
        shell::SetPlaceholders("", "", "", "");
        records::CurrentSettings().m_values = m_savedValues;
        records::CurrentSettings().m_currentLevel = m_savedLevel;
    }

    // The record holds only this result, as its one skill check at the level and its one
    // typing test at the test level.
    void ReplaceResults(const records::CResultRec& result, int skillLevel, int testLevel) {
        // SetUp has already filled both lists; without clearing them, the older results would
        // still be in the table and could be taken for the latest.
        m_doc.ClearSkillCheckResults();
        m_doc.ClearTypingTestResults();
        // A level outside the range has no list to take the result, yet it is still written to the
        // latest skill check below. That gives a level without a stored result, the case
        // LevelLinesAndLengthTexts tries with 13 and -2.
        if (skillLevel >= 0 && skillLevel < records::kLevelCount)
            m_doc.AddSkillCheckResult(skillLevel, result);
        m_doc.AddTypingTestResult(result);
        m_doc.m_lastSkillCheck.level = skillLevel;
        m_doc.m_lastSkillCheck.date = result.m_date;
        m_doc.m_lastTypingTest.level = testLevel;
    }

    // The section as the frame runs it: after its header, with the title font selected.
    void RunPass(const Section& section, ReportDevice& device, int pageToDraw) {
        // Page 0 asks for the counting pass, a higher number for that page alone. The section runs
        // from its beginning each time, and the page set here decides what reaches the device.
        ReportPageSetup(0, pageToDraw, 1, device);
        const ReportFonts fonts = BeginReportFonts();
        SelectReportFont(fonts.title);
        // The run is made anew for each pass from the settings in force, so a test may change them
        // between two calls of Pages.
        StudentReportRun run = MakeStudentReportRun(m_doc, records::CurrentSettings(), kNow, false);
        run.fonts = fonts;
        // The same header stands before whichever section is tested, typing tests included, so the
        // sections start at one height and the positions worked out below can rely on it.
        ReportSectionHeaderById(run.nameLine, run.classLine, kIdsReportSkillCheckMostRecentResults,
                                run.now);
        section(run);
        EndReportFonts(fonts);
    }
    // What every page shows: a counting pass, then one pass per page.
    std::vector<std::vector<RecordedOp>> Pages(const Section& section,
                                               RecordingMetrics metrics = {}) {
        RecordingDevice device(metrics);
        RunPass(section, device, 0);
        // Read before the drawing passes, which set the page up again.
        const int pages = Report().pageCounter;
        EXPECT_TRUE(device.Ops().size() == 0 ||
                    std::all_of(device.Ops().begin(), device.Ops().end(),
                                [](const RecordedOp& op) { return op.kind == Kind::kFont; }))
            << "the counting pass drew";
        std::vector<std::vector<RecordedOp>> shown;
        for (int page = 1; page <= pages; ++page) {
            // Emptied before each page, so that an entry of the list holds the operations of that
            // page and nothing of the counting pass.
            device.Clear();
            RunPass(section, device, page);
            shown.push_back(device.Ops());
        }
        EndReport();
        return shown;
    }
    std::string Exported(const Section& section) {
        TextExportDevice file;
        BeginTextReport(file);
        // The section is called without the frame's header, so an export starts with the section's
        // own first line, and a section that writes nothing gives an empty string.
        section(MakeStudentReportRun(m_doc, records::CurrentSettings(), kNow, true));
        EndReport();
        return file.Text();
    }

    records::CDravimoxDoc m_doc;
    records::SettingsValues m_savedValues;
    int m_savedLevel = 0;
};

std::vector<std::string> TextsOf(const std::vector<RecordedOp>& ops, int x = -1) {
    std::vector<std::string> texts;
    for (const RecordedOp& op : ops) {
        // An x of -1 takes the texts of the whole page; any other value takes those that start
        // exactly there.
        if (op.kind == Kind::kText && (x < 0 || op.rect.left == x)) texts.push_back(op.text);
    }
    return texts;
}
int CountOf(const std::vector<RecordedOp>& ops, Kind kind) {
    return static_cast<int>(std::count_if(
        ops.begin(), ops.end(), [kind](const RecordedOp& op) { return op.kind == kind; }));
}
bool HasText(const std::vector<RecordedOp>& ops, const std::string& text) {
    const std::vector<std::string> texts = TextsOf(ops);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}
// The first text drawn that starts with the prefix.
std::string TextStarting(const std::vector<RecordedOp>& ops, const std::string& prefix) {
    for (const std::string& text : TextsOf(ops)) {
        if (text.rfind(prefix, 0) == 0) return text;
    }
    // An empty string when nothing fits, so a comparison fails and shows the missing line instead
    // of stopping the test.
    return {};
}

TEST_F(LatestSectionsTest, TitlesAreCutByTheirSection) {
    const std::string forty(40, 'T');
    // The Z at the end is the first character a cut would take, so its presence in the output
    // proves that the title was printed whole.
    const std::string thirtyOne = std::string(30, 'A') + "Z";
    const std::string thirtyThree = std::string(32, 'B') + "Z";
    struct Case {
        const char* what;
        std::string title;
        std::string section2, section3, section5;
    };
    // The limits differ by section. The skill check prints 31 characters whole and cuts 33 to 28
    // and three dots; the table already cuts 31 the same way; the latest typing test prints 33
    // whole and cuts 40 to 30 and three dots.
    const Case cases[] = {
        {"40 characters", forty, std::string(28, 'T') + "...", std::string(28, 'T') + "...",
         std::string(30, 'T') + "..."},
        {"31 characters", thirtyOne, thirtyOne, std::string(28, 'A') + "...", thirtyOne},
        {"33 characters", thirtyThree, std::string(28, 'B') + "...", std::string(28, 'B') + "...",
         thirtyThree},
        {"a caret prints as typed", "Mr ^0 and ^1", "Mr ^0 and ^1", "Mr ^0 and ^1", "Mr ^0 and ^1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReplaceResults(MakeResult(c.title, 3, kMarch7), kSkillLevel, 2);
        const auto section2 = Pages(WriteSkillCheckLatestSection)[0];
        EXPECT_EQ(TextStarting(section2, "Skill Check "),
                  "Skill Check 4: H E P    Passage: '" + c.section2 + "'");
        const auto section3 = Pages(WriteTypingTestTableSection)[0];
        EXPECT_TRUE(HasText(section3, c.section3));
        const auto section5 = Pages(WriteTypingTestLatestSection)[0];
        EXPECT_EQ(TextStarting(section5, "Level "),
                  "Level 3: O R N    Title: '" + c.section5 + "'");
    }
}

TEST_F(LatestSectionsTest, LevelLinesAndLengthTexts) {
    struct Case {
        int level;
        int amount;
        std::string skillLine;  // the level text of section 2
        std::string testLine;   // of section 5
        std::string length;
    };
    // Length codes are turned into texts: 0 is a paragraph, 3 the entire text, 4 and 5 one and two
    // minutes. Level 0 prints as 1, but a level past the end is not raised by one: 13 prints as
    // 13.
    const Case cases[] = {
        {0, 4, "Skill Check 1: Home Row", "Level 1: Home Row", "1 Minute"},
        {5, 5, "Skill Check 6: G Y , ", "Level 6: G Y , ", "2 Minutes"},
        {9, 3, "Skill Check N1: 3 1 9 \xA3 ", "Level N1: 3 1 9 \xA3 ", "Entire Text"},
        {12, 0, "Skill Check: Challenger", "Level: Open", "1 Paragraph"},
        // Values no screen makes print as their numbers.
        {13, 9, "Skill Check 13", "Level 13", "9"},
        {-2, 40, "Skill Check -2", "Level -2", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ReplaceResults(MakeResult("Pens", c.amount, kMarch7), c.level, c.level);
        const std::string taken = "Taken: 03/07/24 02:30 PM";
        // For 13 and -2 the skill check has no stored result, so its title and date stay blank and
        // its length reads like code 0. The typing tests are kept in one list whatever the level,
        // so section 5 still prints title, length and date.
        const bool stored = c.level >= 0 && c.level < 13;
        const auto section2 = Pages(WriteSkillCheckLatestSection)[0];
        // Three blanks are added to the level text, which may end in one of its own: "4: H E P "
        // gives four blanks before the passage, "1: Home Row" three.
        EXPECT_EQ(TextStarting(section2, "Skill Check"),
                  c.skillLine + "   Passage: '" + (stored ? "Pens" : "") + "'");
        EXPECT_EQ(TextStarting(section2, "Length: "), stored
                                                          ? "Length: " + c.length + "    " + taken
                                                          : "Length: 1 Paragraph    Taken: ");
        const auto section5 = Pages(WriteTypingTestLatestSection)[0];
        EXPECT_EQ(TextStarting(section5, "Level"), c.testLine + "   Title: 'Pens'");
        EXPECT_EQ(TextStarting(section5, "Length: "), "Length: " + c.length + "    " + taken);
    }
}

TEST_F(LatestSectionsTest, TypedHeadingFollowsTheShiftLesson) {
    const std::string ignored = "What you typed (shift errors ignored):";
    const std::string plain = "What you typed:";
    struct Case {
        int shiftLesson;  // 1-based, as the settings keep it
        int level;
        const std::string& heading;
    };
    // Each lesson is tried on both sides of its limit: with lesson 6, level 4 is the fifth lesson
    // and ignores shift errors, while level 5 is the Shift lesson itself and does not.
    const Case cases[] = {{6, 4, ignored}, {6, 5, plain}, {4, 2, ignored}, {4, 3, plain}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shiftLesson << " " << c.level);
        records::CurrentSettings().m_values.caseOption[1] = c.shiftLesson;
        m_doc.m_lastSkillCheck.level = c.level;
        m_doc.m_lastTypingTest.level = c.level;
        for (const Section& section :
             {Section(WriteSkillCheckLatestSection), Section(WriteTypingTestLatestSection)}) {
            const auto page = Pages(section)[0];
            EXPECT_TRUE(HasText(page, "What you were asked to type:"));
            EXPECT_TRUE(HasText(page, c.heading));
            // The case refers to one of the two strings above, so comparing addresses picks the
            // other heading, which must not be on the page.
            EXPECT_FALSE(HasText(page, &c.heading == &plain ? ignored : plain));
        }
    }
}

// The passage's lines of each page and the typed text's, in their columns, with both boxes on
// every page; first and per are read back from where the boxes stand.
struct ColumnPages {
    // Lines that fit on the first page and on a later one. The second stays 0 when the text needs
    // no second page.
    int first = 0, per = 0;
    std::vector<std::vector<std::string>> passage, typed;
    std::vector<int> boxes;
};
ColumnPages ReadColumns(const std::vector<std::vector<RecordedOp>>& pages, int bottom) {
    ColumnPages read;
    for (size_t k = 0; k < pages.size(); ++k) {
        read.passage.push_back(TextsOf(pages[k], kLeftColumnX));
        read.typed.push_back(TextsOf(pages[k], kRightColumnX));
        const std::vector<RecordedOp> boxes = [&] {
            std::vector<RecordedOp> found;
            for (const RecordedOp& op : pages[k])
                if (op.kind == Kind::kBox) found.push_back(op);
            return found;
        }();
        read.boxes.push_back(static_cast<int>(boxes.size()));
        // Without a box there is no position to read, and boxes[0] would not exist.
        if (boxes.empty()) continue;
        // Boxes stand from the current y after the headings (page 0) or from one line below
        // the comment's top (later pages).
        if (k == 0) read.first = (bottom - boxes[0].rect.top) / kLine - 5;
        // A later page has its headings where the comment began, so the box stands one line lower,
        // at 744: (2450 - 694) / 50 = 35, so 30.
        if (k == 1) read.per = (bottom - (boxes[0].rect.top - kLine)) / kLine - 5;
    }
    return read;
}

TEST_F(LatestSectionsTest, SkillCheckColumnsFollowThePagePlan) {
    m_doc.m_lastSkillCheck.passageText = Words('w', 70);
    m_doc.m_lastSkillCheck.typedText = Words('t', 10);
    // The header and the table end at 694, where the comment starts; its four lines and the
    // headings end at 1194. A bottom margin at 2450 leaves 25 lines below the headings (first
    // 20) and 35 below the comment's top (per 30).
    RecordingMetrics metrics;
    // The bottom margin lies 75 units above the paper's end, as on the default page, so this
    // height puts it at 2450.
    metrics.height = 2450 + 75;
    const auto pages = Pages(WriteSkillCheckLatestSection, metrics);
    const ColumnPages read = ReadColumns(pages, 2450);
    // Checked before the lines themselves: if a header or table grows, the test stops here with
    // the changed count and not with long lists of words.
    ASSERT_EQ(read.first, 20);
    ASSERT_EQ(read.per, 30);
    ASSERT_EQ(pages.size(), 3u);
    // Where each page starts in the passage: 20 lines on the first page, 30 on the second and the
    // remaining 20 of the 70 on the third.
    const int starts[] = {0, 20, 50, 70};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The typed text ends on the first page, but its box is still drawn beside the passage on
        // the later ones.
        EXPECT_EQ(read.boxes[k], 2);
        std::vector<std::string> expected;
        for (int line = starts[k]; line < starts[k + 1]; ++line)
            expected.push_back(WordLine('w', line));
        EXPECT_EQ(read.passage[k], expected);
    }
    std::vector<std::string> typed;
    for (int line = 0; line < 10; ++line) typed.push_back(WordLine('t', line));
    EXPECT_EQ(read.typed[0], typed);
    EXPECT_TRUE(read.typed[1].empty());
    EXPECT_TRUE(read.typed[2].empty());
    // The comment and the first lines are on the first page only; the headings on every one.
    EXPECT_TRUE(HasText(pages[0], "Comment: "));
    for (const auto& page : pages) EXPECT_TRUE(HasText(page, "What you were asked to type:"));
    EXPECT_FALSE(HasText(pages[1], "Comment: "));
}

TEST_F(LatestSectionsTest, TypingTestColumnsFillEveryPageAlike) {
    m_doc.m_lastTypingTest.passageText = Words('w', 5);
    m_doc.m_lastTypingTest.typedText = Words('t', 90);
    const auto pages = Pages(WriteTypingTestLatestSection);
    const ColumnPages read = ReadColumns(pages, 2925);
    ASSERT_GE(pages.size(), 2u);
    // Taken from what the first page really holds, so the test fixes no number of lines, only that
    // the pages before the last hold the same.
    const int per = static_cast<int>(read.typed[0].size());
    ASSERT_GT(per, 10);
    // Rounded up to whole pages: if 40 lines fitted, 90 lines would need (90 + 39) / 40 = 3.
    EXPECT_EQ(pages.size(), static_cast<size_t>((90 + per - 1) / per));
    int next = 0;
    for (size_t k = 0; k < pages.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read.boxes[k], 2);
        // The counter runs on across the pages, so a line lost or repeated at a page break shifts
        // all that follow it.
        for (const std::string& line : read.typed[k]) EXPECT_EQ(line, WordLine('t', next++));
        if (k + 1 < pages.size()) {
            EXPECT_EQ(static_cast<int>(read.typed[k].size()), per);
        }
        EXPECT_EQ(read.passage[k].size(), k == 0 ? 5u : 0u);
    }
    EXPECT_EQ(next, 90);
}

TEST_F(LatestSectionsTest, StoredLineEndsLeaveAnEmptyLineAfterEachLine) {
    m_doc.m_lastTypingTest.passageText = "One.\rTwo.\r";
    m_doc.m_lastTypingTest.typedText = "";
    const auto page = Pages(WriteTypingTestLatestSection)[0];
    // A stored CR ends its line and leaves an empty one after it; the fifth entry is the empty
    // rest behind the last CR. Such a text therefore takes about twice as many column lines as it
    // has stored lines.
    EXPECT_EQ(TextsOf(page, kLeftColumnX), (std::vector<std::string>{"One.", "", "Two.", "", ""}));
    // An empty text is one empty line.
    EXPECT_EQ(TextsOf(page, kRightColumnX), (std::vector<std::string>{""}));
}

TEST_F(LatestSectionsTest, ALongTextEndsInDotsOnTheLastPageOnly) {
    std::string typed;
    while (typed.size() < 6000) typed += "abcd ";
    // These stand at character 6000, while the text is cut at 5000, so finding "^0" on a page
    // would mean that the cut came too late.
    typed += "^0 ^1";  // beyond the cut
    for (const bool typingTest : {false, true}) {
        SCOPED_TRACE(typingTest ? "typing test" : "skill check");
        records::LatestResult& latest =
            typingTest ? m_doc.m_lastTypingTest : m_doc.m_lastSkillCheck;
        latest.passageText = Words('w', 3);
        latest.typedText = typed;
        const auto pages = Pages(typingTest ? Section(WriteTypingTestLatestSection)
                                            : Section(WriteSkillCheckLatestSection));
        ASSERT_GE(pages.size(), 2u);
        // "..." is centred in the typed text's column: (1274 + 2025 - 90) / 2; the passage
        // was not cut and has none.
        for (size_t k = 0; k < pages.size(); ++k) {
            const std::vector<std::string> all = TextsOf(pages[k]);
            const std::vector<std::string> right = TextsOf(pages[k], 1604);
            const long expected = k + 1 == pages.size() ? 1 : 0;
            EXPECT_EQ(std::count(right.begin(), right.end(), "..."), expected) << k;
            // Counted over the whole page as well as in the right column: the two counts agree
            // only if no dots stand below the passage or elsewhere.
            EXPECT_EQ(std::count(all.begin(), all.end(), "..."), expected) << k;
            for (const std::string& text : all) EXPECT_EQ(text.find("^0"), std::string::npos);
        }
    }
}

TEST_F(LatestSectionsTest, TypingTestChartFramesNothingAndMarksNoPass) {
    // With a level chosen that has pass values, the missing pass marks below cannot be put down to
    // missing settings.
    records::CurrentSettings().m_currentLevel = 1;  // a level with pass values
    const auto pages = Pages(WriteTypingTestChartSection);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(CountOf(pages[0], Kind::kFrame), 0);
    EXPECT_FALSE(HasText(pages[0], "Pass>"));
    EXPECT_FALSE(HasText(pages[0], "<Pass"));
    // The three results' dates label their columns; the others stay blank.
    EXPECT_TRUE(HasText(pages[0], "03/07/24"));
    EXPECT_TRUE(HasText(pages[0], "03/09/24"));
    EXPECT_TRUE(HasText(pages[0], "92"));
}

TEST_F(LatestSectionsTest, SectionsWithoutTypingTestsWriteNothing) {
    // The list is emptied but the latest typing test keeps its texts from SetUp, so section 5 must
    // go by the stored results and not by those texts.
    m_doc.ClearTypingTestResults();
    for (const Section& section :
         {Section(WriteTypingTestTableSection), Section(WriteTypingTestChartSection),
          Section(WriteTypingTestLatestSection)}) {
        EXPECT_EQ(CountOf(Pages(section)[0], Kind::kText), 4) << "the header's texts only";
        EXPECT_EQ(Exported(section), "");
    }
}

// The comment comes from the record's own latest stored result, whatever working values the
// record object holds from another student's skill check earlier in the run.
TEST_F(LatestSectionsTest, CommentIsTheRecordsOwn) {
    records::CResultRec own = MakeResult("Pens", 3, kMarch7);
    own.m_accuracy = 100;
    // A result without errors has a comment of its own, which cannot be mistaken for one made from
    // the false figures below.
    own.m_replaceErrors = own.m_deleteErrors = own.m_insertErrors = own.m_totalErrors = 0;
    ReplaceResults(own, kSkillLevel, 2);
    m_doc.m_lastSkillCheck.accuracy = 61;  // another student's figures
    m_doc.m_lastSkillCheck.speed = 83;
    m_doc.m_lastSkillCheck.replaceErrors = 17;
    const auto page = Pages(WriteSkillCheckLatestSection)[0];
    const std::vector<std::string> texts = TextsOf(page);
    const auto comment = std::find(texts.begin(), texts.end(), "Comment: ");
    ASSERT_NE(comment, texts.end());
    std::string shown;
    // The comment is wrapped over several drawn texts; they are joined again up to the first
    // column heading so that it can be compared as one sentence.
    for (auto it = comment + 1; it != texts.end() && *it != "What you were asked to type:"; ++it)
        shown += *it + " ";
    EXPECT_EQ(shown.find(" PERFECT! You had no errors in your typing. You can continue"), 0u)
        << shown;
    for (const char* figure : {"61", "83", "17"}) EXPECT_EQ(shown.find(figure), std::string::npos);
    // The table, too, shows the stored accuracy and not the 61 set above.
    EXPECT_TRUE(HasText(page, "100"));
}

TEST_F(LatestSectionsTest, PrintingRefreshesPassFlagsWithoutMarkingTheRecord) {
    // The stored accuracy is 96: it passes against 90 and fails against the 99 set later. Speed is
    // left out of the decision, so accuracy alone turns the status.
    records::CurrentSettings().m_values.levels[0].accuracyRequired = 1;
    records::CurrentSettings().m_values.levels[0].accuracy = 90;
    records::CurrentSettings().m_values.levels[0].speedRequired = 0;
    const auto page = Pages(WriteSkillCheckLatestSection)[0];
    EXPECT_TRUE(HasText(page, "Status: Passed"));
    EXPECT_TRUE(m_doc.IsSkillCheckLevelPassed(kSkillLevel));
    records::CurrentSettings().m_values.levels[0].accuracy = 99;
    EXPECT_TRUE(HasText(Pages(WriteSkillCheckLatestSection)[0], "Status: To be passed"));
    // The flag has to go back as well: it follows the settings at the time of the run and does not
    // stay set once a level was passed.
    EXPECT_FALSE(m_doc.IsSkillCheckLevelPassed(kSkillLevel));
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(LatestSectionsTest, CaretsInTypedTextsPrintAsTyped) {
    m_doc.m_lastSkillCheck.typedText = "Cost ^0 and ^1.";
    m_doc.m_lastTypingTest.typedText = "Cost ^2 and ^3.";
    EXPECT_TRUE(HasText(Pages(WriteSkillCheckLatestSection)[0], "Cost ^0 and ^1."));
    EXPECT_TRUE(HasText(Pages(WriteTypingTestLatestSection)[0], "Cost ^2 and ^3."));
}

TEST_F(LatestSectionsTest, TextExportsOfTheFourSections) {
    // Ten minutes later than the first result, so the export must show 02:40 PM although
    // m_lastSkillCheck.date still says 02:30: title, length and time come from the newest stored
    // result.
    m_doc.AddSkillCheckResult(kSkillLevel, MakeResult("Hens ^0 & \xA3", 5, kMarch7 + 600));
    m_doc.SetModifiedFlag(false);
    // The pound sign is one byte, A3, in the record and two, C2 A3, in the export. The passage and
    // the typed text are not part of the export.
    EXPECT_EQ(Exported(WriteSkillCheckLatestSection),
              "Skill Check 4: H E P    Passage: 'Hens ^0 & \xC2\xA3'\t"
              "Length: 2 Minutes    Taken: 03/07/24 02:40 PM\r\n"
              "\r\n"
              "Accuracy\tSpeed\tWrong\tMissed\tExtra\tTrouble\tStatus: Passed\r\n"
              "%\t(WPM)\tKeys\tKeys\tKeys\tChains\r\n"
              " \r\n"
              "96\t25\t1\t2\t3\tth he \r\n"
              "\r\n");
    EXPECT_EQ(Exported(WriteTypingTestTableSection),
              "Since 03/07/24\r\n"
              " \r\n"
              "Date\tTitle\tLength\tAccuracy\tSpeed\tWrong\tMissed\tExtra\r\n"
              "Completed \t\t\t%\t(WPM)\tKeys\tKeys\tKeys\r\n"
              "\r\n"
              "\r\n"
              "03/07/24 02:30 PM\tTest 1\t1 M\t90\t25\t1\t2\t3\r\n"
              " \r\n"
              "03/08/24 02:30 PM\tTest 2\t2 M\t91\t31\t1\t2\t3\r\n"
              " \r\n"
              "03/09/24 02:30 PM\tTest 3\t3 M\t92\t37\t1\t2\t3\r\n"
              " \r\n");
    // The chart has ten columns whatever the number of results: here three are filled, and the
    // other seven have a blank for the date and two dashes for each value.
    EXPECT_EQ(Exported(WriteTypingTestChartSection),
              "Date\t03/07/24\t03/08/24\t03/09/24\t \t \t \t \t \t \t \t\r\n"
              "Speed(WPM)\t25\t31\t37\t--\t--\t--\t--\t--\t--\t--\t\r\n"
              "Accuracy(%)\t90\t91\t92\t--\t--\t--\t--\t--\t--\t--\t\r\n");
    EXPECT_EQ(Exported(WriteTypingTestLatestSection),
              "Level 3: O R N    Title: 'Test 3'\tLength: 3 Minutes    Taken: 03/09/24 02:30 PM\r\n"
              "\r\n"
              "Accuracy\tSpeed\tWrong\tMissed\tExtra\r\n"
              "%\t(WPM)\tKeys\tKeys\tKeys\r\n"
              " \r\n"
              "92\t37\t1\t2\t3\r\n"
              " \r\n");
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(LatestSectionsTest, TextExportTypingTestRowEndsWithWrongMissedExtra) {
    const std::string table = Exported(WriteTypingTestTableSection);
    const std::string row = "03/09/24 02:30 PM\tTest 3\t3 M\t92\t37";
    const size_t at = table.find(row);
    ASSERT_NE(at, std::string::npos) << table;
    const std::string line = table.substr(at, table.find("\r\n", at) - at);
    // Six characters, three tabs and three digits, up to the very end of the line, so a further
    // column or a closing tab would fail here.
    EXPECT_EQ(line.substr(line.size() - 6), "\t1\t2\t3");
}

// The whole text export through the report's frame: the progress report and the skill-check
// sections before these four, each after its header (DRAVIMOX_UPDATE_GOLDEN writes the file).
TEST_F(LatestSectionsTest, GoldenExportOfTheWholeReport) {
    const std::function<time_t()> clock = StudentReportClock();
    // A fixed time keeps the export the same from day to day, as the golden file needs.
    StudentReportClock() = [] { return kNow; };
    JobRecord() = &m_doc;
    // The flags do not choose sections in a text export, but the page breaks follow them, so they
    // are set here and not left to an earlier test.
    shell::ReportSections().fill(1);
    TextExportDevice file;
    BeginTextReport(file);
    ExportStudentReportText();
    EndReport();
    // m_doc ends with the test, so the job must not keep pointing at it.
    JobRecord() = nullptr;
    StudentReportClock() = clock;

    const std::string path = std::string(DRAVIMOX_GOLDEN_DIR) + "/latest_sections.txt";
    // The new text is written before the file is read, so a run with the variable set compares the
    // export with itself; what changed has to be looked up in the golden file.
    if (std::getenv("DRAVIMOX_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << file.Text();
    // A golden file that cannot be opened reads as empty, and the comparison then fails.
    std::ifstream golden(path, std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(file.Text(), expected.str());
    EXPECT_FALSE(m_doc.IsModified());
}

}  // namespace
}  // namespace reports
