/*
 * Grabs the overlay as an image and probes the background of single character cells, with a real
 * text box supplying the line breaks. The fixture gives box and overlay the same size, and finds
 * cells from the width and height of a fixed-pitch font. The last test needs no overlay and checks
 * the line layout's positions directly.
 */
#include "reports/charts/marked_text_overlay.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "platform/ui/font.h"
#include "reports/charts/tests/chart_test_support.h"

namespace reports {
namespace {

using testing::At;

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGreen = qRgb(184, 248, 176);
constexpr QRgb kYellow = qRgb(248, 248, 176);
constexpr QRgb kPink = qRgb(248, 208, 184);

// A report page: the text box that holds the typed text without marks lies outside the
// visible area, and the overlay over the area where the text shows.
class OverlayPage : public ::testing::Test {
  protected:
    // The page owns the box and the overlay through their parent, so a test may build more than
    // once; the members then point to the newest pair. The probes fit only while the passage font
    // in the settings measures the same as the font set here.
    void Build(const QString& text, const std::string& marked, bool large = false) {
        const QRect area = large ? QRect(27, 265, 527, 123) : QRect(20, 210, 480, 97);
        m_page.resize(640, 480);
        m_edit = new QPlainTextEdit(&m_page);
        m_edit->setFont(platform::MakeFont({"Courier New", -21}));
        // The box is moved 1000 pixels down, out of the page's visible area, but keeps the
        // overlay's width and so wraps for it.
        m_edit->setGeometry(area.translated(0, 1000));
        m_edit->setPlainText(text);
        m_overlay = new CMarkedTextOverlay;
        m_overlay->setParent(&m_page);
        m_overlay->setGeometry(area);
        m_overlay->SetEdit(m_edit);
        m_overlay->m_markedText = marked;
        m_overlay->m_textRect = QRect(QPoint(0, 0), area.size());
        m_overlay->m_visibleLines = 6;
        m_overlay->m_showReturns = 1;
        m_page.show();
        m_height = QFontMetrics(m_edit->font()).height();
        // One letter's width serves for all columns because Courier New is a fixed-pitch font.
        m_width = QFontMetrics(m_edit->font()).horizontalAdvance(u'x');
    }
    // The background of character column x and row y (above the letters, inside the cell).
    QRgb CellAt(const QImage& image, int column, int row) const {
        // The 3 is the overlay's text margin; the 1 steps just inside the cell.
        return At(image, 3 + column * m_width + 1, 3 + row * m_height + 1);
    }

    QWidget m_page;
    QPlainTextEdit* m_edit = nullptr;
    CMarkedTextOverlay* m_overlay = nullptr;
    int m_height = 0;
    int m_width = 0;
};

TEST_F(OverlayPage, EachCharacterShowsTheColourOfItsMark) {
    // The literals are split because a hex escape takes in every hex digit that follows: "\x01a"
    // would be the single character 0x1A, not mark 1 and an a.
    Build("abcd",
          "\x01"
          "a\x03"
          "b\x02"
          "c\x05"
          "d");
    const QImage image = testing::Grab(*m_overlay, "overlay_marks");
    EXPECT_EQ(CellAt(image, 0, 0), kWhite);
    EXPECT_EQ(CellAt(image, 1, 0), kGreen);
    EXPECT_EQ(CellAt(image, 2, 0), kYellow);
    EXPECT_EQ(CellAt(image, 3, 0), kPink);
    EXPECT_EQ(CellAt(image, 4, 0), kWhite) << "the rest of the row";
    EXPECT_EQ(CellAt(image, 0, 1), kWhite);
}

// Mark 3 is still in force at the carriage return. With returns shown it colours the paragraph
// mark and runs on into "de"; with returns hidden the mark falls back to 1, so both are white.
TEST_F(OverlayPage, ParagraphEndsShowAMarkOrFallBackToCorrect) {
    const std::string marked =
        "\x01"
        "ab\x03"
        "c\r\nde";
    for (int showReturns : {1, 0}) {
        Build("abc\ndef", marked);
        m_overlay->m_showReturns = showReturns;
        const QImage image =
            testing::Grab(*m_overlay, showReturns ? "overlay_returns_shown" : "overlay_returns");
        EXPECT_EQ(CellAt(image, 2, 0), kGreen);
        EXPECT_EQ(CellAt(image, 3, 0), showReturns ? kGreen : kWhite) << "the paragraph mark";
        EXPECT_EQ(CellAt(image, 0, 1), showReturns ? kGreen : kWhite) << showReturns;
        // Column 3 follows "abc", so dark pixels there can only come from the paragraph mark.
        const int darkInMark =
            testing::DarkPixels(image, QRect(3 + 3 * m_width, 3, m_width, m_height));
        EXPECT_EQ(darkInMark > 0, showReturns == 1);
    }
}

TEST_F(OverlayPage, FollowsTheBoxLinesAndItsScrolling) {
    // Long enough to wrap in the box: the overlay breaks where the box does.
    std::string marked = "\x01";
    QString text;
    for (int i = 0; i < 60; ++i) {
        const char c = i % 2 ? 'y' : 'x';
        text += QChar(c);
        // No mark follows the one at character 50, so the characters after it are green too.
        marked += i == 50 ? std::string("\x03") + c : std::string(1, c);
    }
    Build(text, marked);
    const EditLineLayout layout(*m_edit);
    ASSERT_GE(layout.LineCount(), 2);
    const int line = layout.LineFromPosition(50);
    // The column is counted from the start of the wrapped line, as the overlay does it.
    const int column = 50 - layout.LineStart(line);
    ASSERT_EQ(line, 1) << "the box wraps the text in two";
    QImage image = testing::Grab(*m_overlay, "overlay_wrapped");
    EXPECT_EQ(CellAt(image, column, 1), kGreen);
    EXPECT_EQ(CellAt(image, column + 1, 1), kGreen);

    m_overlay->m_firstVisibleLine = 1;
    image = testing::Grab(*m_overlay, "overlay_scrolled");
    EXPECT_EQ(CellAt(image, column, 0), kGreen) << "every cell moved up one row";
    EXPECT_EQ(testing::DarkPixels(image, QRect(0, 3 + m_height, image.width(), m_height)), 0)
        << "the line above the first visible one is not painted";
}

TEST_F(OverlayPage, FitsBothDisplaySizes) {
    std::string marked = "\x01";
    QString text;
    // Eight lines against six visible rows make the painter stop early. Odd lines carry mark 5 and
    // even lines mark 1, so neighbouring rows must differ in colour.
    for (int line = 0; line < 8; ++line) {
        const std::string words = "the cat sat on the mat " + std::to_string(line);
        marked += (line % 2 ? "\x05" : "\x01") + words + "\r\n";
        text += QString::fromStdString(words) + "\n";
    }
    for (bool large : {false, true}) {
        Build(text, marked, large);
        const QImage image = testing::Grab(*m_overlay, large ? "overlay_large" : "overlay_small");
        EXPECT_EQ(CellAt(image, 0, 1), kPink) << large;
        EXPECT_EQ(CellAt(image, 0, 2), kWhite) << large;
    }
}

TEST(EditLineLayout, CountsEveryLineBreakTwice) {
    QPlainTextEdit edit;
    edit.resize(600, 200);
    edit.setPlainText("ab\ncde\n\nf");
    edit.show();
    const EditLineLayout layout(edit);
    ASSERT_EQ(layout.LineCount(), 4);
    struct Case {
        int position;
        int line;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 0}, Case{4, 1}, Case{8, 1}, Case{9, 2},
                          Case{10, 2}, Case{11, 3}}) {
        EXPECT_EQ(layout.LineFromPosition(c.position), c.line) << c.position;
    }
    EXPECT_EQ(layout.LineStart(3), 11);
    EXPECT_EQ(layout.LineText(1), QStringLiteral("cde"));
}

}  // namespace
}  // namespace reports
