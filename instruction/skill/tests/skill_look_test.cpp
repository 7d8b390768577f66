// Every skill-check screen at both display sizes, as the student sees it once it has appeared:
// what shows, the note under the progress chart shown once and whole, the frame grabbed for a
// look.
#include <QFontMetrics>
#include <vector>

#include "instruction/lessons/lesson_screen.h"
#include "instruction/skill/skill_report.h"
#include "instruction/skill/tests/skill_test_support.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/keyboard/panel_kbd.h"

namespace instruction::skill {
namespace {

constexpr const char* kNote = "Passes are shaded. Best results are framed.";

class SkillLookTest : public testing::SkillProgram, public ::testing::WithParamInterface<bool> {
  protected:
    CSkillReport* Report() { return ScreenAs<CSkillReport>(); }

    // The texts in sight on the screen that need more room than their labels have, by ID.
    std::vector<int> CutTexts() {
        std::vector<int> cut;
        for (QWidget* widget : Screen()->findChildren<QWidget*>()) {
            auto* label = dynamic_cast<shell::CSpeakText*>(widget);
            if (!label || !label->isVisibleTo(Screen()) || label->GetDisplayText().empty())
                continue;
            // Texts out of sight are only spoken.
            if (!label->parentWidget()->rect().intersects(label->geometry())) continue;
            const QFont font = label->FontKind() == shell::kLabelArial12 ? shell::Arial12Font()
                               : label->FontKind() == shell::kLabelArial19
                                   ? shell::Arial19Font()
                                   : shell::CurrentTextFont();
            const QString text =
                platform::LfFromCrLf(platform::QStringFromCp1252(label->GetDisplayText()));
            const QRect needed = QFontMetrics(font).boundingRect(
                label->rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            if (needed.width() > label->width() || needed.height() > label->height())
                cut.push_back(label->ControlId());
        }
        return cut;
    }
};

// Whether the picture has anything but white in the rows from top down, between the table's
// sides.
bool HasInk(const QImage& picture, int top) {
    for (int y = top; y < picture.height(); ++y) {
        for (int x = 76; x < 415 && x < picture.width(); ++x) {
            if (picture.pixelColor(x, y) != Qt::white) return true;
        }
    }
    return false;
}

TEST_P(SkillLookTest, EveryScreenShowsItsElements) {
    const bool small = GetParam();
    StartSkills(small);
    const std::string size = small ? "small" : "large";
    // Every page grabbed once it has appeared, with no text cut.
    const auto grab = [&](const char* name) {
        Grab((name + ("_" + size)).c_str());
        EXPECT_EQ(CutTexts(), std::vector<int>{}) << name;
    };
    m_script.OnText("Congratulations!").Press(platform::kIdOk);

    GoTo(kScreenSkillMenu);
    EXPECT_TRUE(IsShown(26206));
    EXPECT_TRUE(IsShown(26261));
    grab("5158_menu");
    Type("2\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillSelection));
    EXPECT_TRUE(IsShown(26236));
    grab("5160_list");
    Type("f\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillStep));
    EXPECT_TRUE(IsShown(26268));
    grab("5159_length");
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kScreenSkillGetReady));
    auto* keyboard = dynamic_cast<shell::CPanelKbd*>(Screen()->KeyboardPanel());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isVisible());
    grab("5161_get_ready");
    Type(" ");
    ASSERT_TRUE(WaitForScreen(kScreenSkillCheck));
    m_clock.Set(100);
    Type("ot is a kit. ot fits. ot sits. a tall lad sits still.");
    EXPECT_TRUE(IsShown(26240));
    grab("5162_check");
    m_clock.Set(130);
    Type("\r");
    ASSERT_TRUE(WaitForScreen(kPageSkillResult));
    ASSERT_NE(Report(), nullptr);
    EXPECT_TRUE(Report()->Overlay()->isVisible());
    grab("5164_result");

    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillProgress);
    grab("5165_progress");
    // The note shows once, whole: in the chart below its table where the chart has the room,
    // else as the page's text beside the buttons, the chart ending at its table.
    const reports::CSkillResultsChart* chart = Report()->ProgressChart();
    ASSERT_NE(chart, nullptr);
    const QImage chartPicture = const_cast<reports::CSkillResultsChart*>(chart)->grab().toImage();
    QWidget* note = Item(26207);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Shown(26207), kNote) << "the page's text, spoken on either display";
    const QRect panel = note->parentWidget()->rect();
    if (small) {
        EXPECT_FALSE(HasInk(chartPicture, 276)) << "no piece of the chart's own note shows";
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(panel.contains(note->geometry()));
        EXPECT_FALSE(note->geometry().intersects(chart->geometry()));
        const QRect needed =
            QFontMetrics(shell::Arial12Font()).boundingRect(note->rect(), Qt::TextWordWrap, kNote);
        EXPECT_LE(needed.width(), note->width());
        EXPECT_LE(needed.height(), note->height());
        for (int button : {26204, 26243}) {
            ASSERT_NE(Item(button), nullptr);
            EXPECT_FALSE(note->geometry().intersects(Item(button)->geometry())) << button;
        }
    } else {
        EXPECT_GE(chart->height(), 305) << "the chart's note lies inside the chart";
        EXPECT_TRUE(HasInk(chartPicture, 276));
        EXPECT_FALSE(panel.intersects(note->geometry())) << "the page's copy is out of sight";
    }

    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillAdvice);
    EXPECT_TRUE(IsShown(26207));
    grab("5166_advice");
    Type(" ");
    ASSERT_EQ(Report()->Page(), kPageSkillChains);
    EXPECT_TRUE(IsShown(26219));
    grab("5167_chains");
    // The chart has room for its axes (drawn to 305, 220) and leaves the texts and the
    // Practice button free.
    const QWidget* chains = Report()->ChainsChart();
    ASSERT_NE(chains, nullptr);
    EXPECT_GE(chains->width(), 306);
    EXPECT_GE(chains->height(), 221);
    for (int id : {26206, 26207, 26219})
        EXPECT_FALSE(chains->geometry().intersects(Item(id)->geometry())) << id;
    Click(26219);
    ASSERT_TRUE(WaitForScreen(kScreenLessonLast));
    grab("5149_practice");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SkillLookTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Small" : "Large"; });

}  // namespace
}  // namespace instruction::skill
