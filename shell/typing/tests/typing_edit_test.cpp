/*
 * Sends keys to the typing box and checks its text, its count of paragraph ends and the commands
 * it posts to the screen. A run starts from an armed box: the first character clears the old text
 * and posts one start command, and from then on Enter, Backspace and the size limit shape the
 * text. RecordingScreen collects the commands as pairs, and Take empties the record, so a check
 * sees just what was posted since the last Take.
 */
#include "shell/typing/typing_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QScrollBar>
#include <memory>

#include "platform/core/tests/test_support.h"
#include "platform/ui/font.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "shell/typing/tests/typing_test_support.h"

namespace shell {
namespace {

using testing::PressKey;
using testing::RecordingScreen;
using testing::TypeKeys;

// One byte in Text(), where a line end is \r\n. A paragraph end is therefore five characters: this
// mark and two line ends.
constexpr char kPilcrow[] = "\xB6";

class TypingBox : public ::testing::Test {
  protected:
    void SetUp() override {
        // The settings are global, so the correction setting is put to 0 here and again in
        // TearDown; otherwise a test that allows Backspace would change the ones after it.
        records::CurrentSettings().m_values.editing[0] = 0;
        m_box = new CTypingEdit(&m_screen);
        m_box->setGeometry(0, 275, 526, 115);
        m_box->setFont(platform::MakeFont({"Courier New", -21}));
        m_box->SetLimitText(kTypingBoxLimit);
        m_screen.show();
        m_box->Arm();
        // Drops whatever showing and arming may have posted, so that a test starts with an empty
        // record.
        m_screen.Take();
    }
    void TearDown() override { records::CurrentSettings().m_values.editing[0] = 0; }

    RecordingScreen m_screen;
    CTypingEdit* m_box = nullptr;
};

using Commands = std::vector<std::pair<int, int>>;

TEST_F(TypingBox, AnArmedBoxIgnoresEnterAndClearsItselfOnItsFirstKey) {
    m_box->setPlainText("the last run");
    m_box->Arm();
    TypeKeys(m_box, "\r");
    EXPECT_EQ(m_box->Text(), "the last run");
    EXPECT_TRUE(m_box->IsArmed());
    EXPECT_TRUE(m_screen.Take().empty());

    TypeKeys(m_box, "a");
    EXPECT_EQ(m_box->Text(), "a");
    EXPECT_FALSE(m_box->IsArmed());
    EXPECT_EQ(m_screen.Take(), (Commands{{kCmdTypingStarted, 0}}));
    TypeKeys(m_box, "b");
    EXPECT_TRUE(m_screen.Take().empty()) << "the run starts once";
}

// The second Enter of a pair comes right after a paragraph end and adds neither text nor a count,
// so "word\r\r" gives one mark and a count of 1.
TEST_F(TypingBox, EnterEndsAParagraphWithAPilcrowAndTwoEntersMakeOne) {
    TypeKeys(m_box, "word\r\r");
    EXPECT_EQ(m_box->Text(), std::string("word") + kPilcrow + "\r\n\r\n");
    EXPECT_EQ(m_box->m_enterCount, 1);
    EXPECT_EQ(LastTypedCharacter(), 13);
    TypeKeys(m_box, "next\r");
    EXPECT_EQ(m_box->Text(),
              std::string("word") + kPilcrow + "\r\n\r\nnext" + kPilcrow + "\r\n\r\n");
    EXPECT_EQ(m_box->m_enterCount, 2);
}

TEST_F(TypingBox, BackspaceCorrectsOnlyWhenTheSettingAllowsIt) {
    struct Case {
        int allowed;
        std::string keys;
        std::string text;
        int enters;
    };
    // With correction allowed, one Backspace right after Enter removes the whole paragraph end and
    // takes back its count: "word\r\b" is "word" with 0, and a second Backspace then removes the
    // "d". In "ab\rc\b" it removes just the "c", so the paragraph end and the count of 1 stay.
    const Case kCases[] = {
        {1, "word\r\b", "word", 0},
        {1, "word\r\b\b", "wor", 0},
        {1, "ab\rc\b", std::string("ab") + kPilcrow + "\r\n\r\n", 1},
        {1, "ab\rc\b\b", "ab", 0},
        {0, "word\r\b", std::string("word") + kPilcrow + "\r\n\r\n", 1},
        {0, "word\b", "word", 0},
    };
    for (const Case& c : kCases) {
        records::CurrentSettings().m_values.editing[0] = c.allowed;
        // The rows share one box. Arming it again makes the next key start from empty text and a
        // count of 0, whatever the row before left behind.
        m_box->Arm();
        TypeKeys(m_box, c.keys);
        EXPECT_EQ(m_box->Text(), c.text) << c.keys << " allowed " << c.allowed;
        EXPECT_EQ(m_box->m_enterCount, c.enters) << c.keys;
    }
}

// With limits of 3 and 2, the second Enter posts kCmdSecondParagraphLimit and the third
// kCmdParagraphLimit. The fourth and fifth post neither, since a limit is reported when the count
// reaches it and not while it is above it.
TEST_F(TypingBox, EachParagraphLimitIsPostedOnceWhenReached) {
    m_box->m_firstParagraphLimit = 3;
    m_box->m_secondParagraphLimit = 2;
    TypeKeys(m_box, "a\r");
    EXPECT_EQ(m_screen.CountOf(kCmdParagraphLimit) + m_screen.CountOf(kCmdSecondParagraphLimit), 0);
    TypeKeys(m_box, "b\r");
    Commands commands = m_screen.Take();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), std::pair{kCmdSecondParagraphLimit, 0}),
              1);
    TypeKeys(m_box, "c\r");
    EXPECT_EQ(m_screen.CountOf(kCmdParagraphLimit), 1);
    TypeKeys(m_box, "d\re\r");
    commands = m_screen.Take();
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                            [](auto c) {
                                return c.first == kCmdParagraphLimit ||
                                       c.first == kCmdSecondParagraphLimit;
                            }),
              0);
}

TEST(TypingBoxScrolling, EachLineBeyondThoseShownScrollsThePassageOneLine) {
    struct Case {
        const char* screen;
        int paragraphs;  // each "x" + Enter adds two lines to the first one
        int scrolls;
    };
    // The box has 1 + 2n lines after n paragraphs, and the scrolls are the lines beyond those
    // shown: 5 at 640x480 and 7 at 1024x768. Five paragraphs make 11 lines, which gives 6 scrolls
    // on the small screen and 4 on the large one.
    const Case kCases[] = {
        {"640x480", 2, 0},  {"640x480", 3, 2},  {"640x480", 5, 6},
        {"1024x768", 3, 0}, {"1024x768", 4, 2}, {"1024x768", 5, 4},
    };
    for (const Case& c : kCases) {
        platform::testing::ScopedEnv screenSize("DRAVIMOX_SCREEN", c.screen);
        RecordingScreen screen;
        auto* box = new CTypingEdit(&screen);
        box->setGeometry(0, 275, 526, 115);
        screen.show();
        box->Arm();
        int scrolls = 0;
        for (int i = 0; i < c.paragraphs; ++i) {
            TypeKeys(box, "x\r");
            for (const auto& [id, high] : screen.Take()) {
                if (id == kCmdVerticalScroll && high == kScrollLineDown) ++scrolls;
            }
        }
        EXPECT_EQ(box->LineCount(), 1 + 2 * c.paragraphs);
        EXPECT_EQ(scrolls, c.scrolls) << c.screen << " " << c.paragraphs;
    }
}

TEST_F(TypingBox, WrappedLinesCountAsLines) {
    platform::testing::ScopedEnv screenSize("DRAVIMOX_SCREEN", "640x480");
    TypeKeys(m_box, std::string(200, 'w'));
    const int lines = m_box->LineCount();
    EXPECT_GE(lines, 4) << "200 characters wrap in a 526-pixel box";
    int scrolls = 0;
    TypeKeys(m_box, std::string(100, 'w'));
    // The record was not emptied after the first 200 characters, so this total covers all 300 and
    // is compared with the full line count less the 5 lines shown.
    for (const auto& [id, high] : m_screen.Take()) scrolls += id == kCmdVerticalScroll ? 1 : 0;
    EXPECT_EQ(scrolls, std::max(m_box->LineCount() - 5, 0));
}

TEST_F(TypingBox, HoldsNoMoreThanItsLimit) {
    m_box->setPlainText(QString(kTypingBoxLimit - 2, u'a'));
    m_box->Arm();
    m_box->OnCharacter('x');  // the first key clears the armed box
    // Filled again because the key above cleared the box. Without that key the box would still be
    // armed, and the "b" below would wipe the filler instead of meeting the limit.
    m_box->setPlainText(QString(kTypingBoxLimit - 2, u'a'));
    m_box->moveCursor(QTextCursor::End);
    // Two places are free, so "b" and "c" go in and "d" is dropped.
    TypeKeys(m_box, "bcd");
    EXPECT_EQ(m_box->Text().size(), size_t(kTypingBoxLimit));
    EXPECT_EQ(m_box->Text().substr(kTypingBoxLimit - 2), "bc");
    TypeKeys(m_box, "\r");
    EXPECT_EQ(m_box->Text().size(), size_t(kTypingBoxLimit)) << "no room for the paragraph end";
    // The Enter is counted although its text found no room, so the count can be higher than the
    // number of marks in the text.
    EXPECT_EQ(m_box->m_enterCount, 1);

    // Four places are free and a line end takes two of them, as in Text(): "xy" and \r\n fill the
    // space and the "z" is cut off.
    m_box->setPlainText(QString(kTypingBoxLimit - 4, u'a'));
    m_box->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("xy\nz"));
    m_box->paste();
    EXPECT_EQ(m_box->Text().substr(kTypingBoxLimit - 4), "xy\r\n") << "a paste is cut to fit";
}

TEST_F(TypingBox, EscapeHomeAndEndAskTheScreenAndArrowsAreSwallowed) {
    TypeKeys(m_box, "ab");
    m_screen.Take();
    // If either arrow moved the caret, the "c" would land before or between the letters already
    // typed.
    PressKey(m_box, Qt::Key_Left);
    PressKey(m_box, Qt::Key_Up);
    TypeKeys(m_box, "c");
    EXPECT_EQ(m_box->Text(), "abc") << "the caret stays at the end";
    PressKey(m_box, Qt::Key_Home);
    PressKey(m_box, Qt::Key_End);
    // Escape arrives as a typed character and has its own command, while Home and End share one.
    TypeKeys(m_box, "\x1b");
    EXPECT_EQ(
        m_screen.Take(),
        (Commands{{kCmdTypingFinishKey, 0}, {kCmdTypingFinishKey, 0}, {kCmdTypingEscape, 0}}));
    EXPECT_EQ(m_box->Text(), "abc");

    m_box->Arm();
    PressKey(m_box, Qt::Key_End);
    EXPECT_TRUE(m_screen.Take().empty()) << "an armed box does not finish";
}

TEST_F(TypingBox, HiddenTextIsBlackOnBlack) {
    TypeKeys(m_box, "You cannot read me\r");
    // The share of pure black pixels. Shown text must lie between 0.1 and 20 percent, which proves
    // that there are letters on a light ground; hidden text must give exactly 1.0, so that not
    // even a faint outline is left.
    auto blackShare = [](const QImage& image) {
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) black += image.pixel(x, y) == qRgb(0, 0, 0);
        }
        return double(black) / (image.width() * image.height());
    };
    const QImage shown = testing::Grab(*m_box->viewport(), "typing_box_shown");
    EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() - 3), qRgb(255, 255, 255));
    EXPECT_LT(blackShare(shown), 0.2);
    EXPECT_GT(blackShare(shown), 0.001) << "the text shows";
    m_box->SetTextHidden(1);
    const QImage hidden = testing::Grab(*m_box->viewport(), "typing_box_hidden");
    EXPECT_EQ(blackShare(hidden), 1.0);
    m_box->SetTextHidden(0);
    // Compared pixel for pixel with the first picture: hiding must leave no trace in the colours
    // once it is undone.
    EXPECT_EQ(testing::Grab(*m_box->viewport(), "typing_box_shown_again"), shown);
}

TEST_F(TypingBox, OnlyReviewModeLetsTheMousePlaceTheCaret) {
    m_box->setPlainText("first line\nsecond line");
    for (int review : {0, 1}) {
        m_box->m_reviewMode = review;
        // The caret is put at the end before each click, so that a position below the end can only
        // come from the click near the start of the first line.
        m_box->moveCursor(QTextCursor::End);
        testing::Click(m_box->viewport(), Qt::LeftButton, QPoint(4, 8));
        const int end = int(m_box->toPlainText().size());
        if (review) {
            EXPECT_LT(m_box->textCursor().position(), end);
        } else {
            EXPECT_EQ(m_box->textCursor().position(), end);
        }
    }
}

TEST_F(TypingBox, ANewBoxForgetsTheLastCharacter) {
    TypeKeys(m_box, "x\r");
    EXPECT_EQ(LastTypedCharacter(), 13);
    // The last character is shared by the boxes and not kept in each: constructing a second box
    // sets it to 0 while the first still exists.
    CTypingEdit another(&m_screen);
    EXPECT_EQ(LastTypedCharacter(), 0);
}

}  // namespace
}  // namespace shell
