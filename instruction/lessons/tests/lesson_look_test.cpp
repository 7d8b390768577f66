// How the lesson screens look at both display sizes: every element shown lies inside its
// panel, the lesson screen's panel ends above the keyboard, shown elements do not cover one
// another, and texts fit their elements. Each screen is saved to DRAVIMOX_GRAB_DIR for a look.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/utility/vocabulary.h"

namespace instruction {
namespace {

using testing::LessonTest;

class LessonLookTest : public LessonTest {
  protected:
    // Every visible element of the screen's panel: inside the panel, not over another, and its
    // label's text within it.
    void CheckLayout(const std::string& name) {
        shell::CTVCScreen* screen = View().CurrentScreen();
        ASSERT_NE(screen, nullptr) << name;
        shell::CTalkPanel* panel = screen->GetContainerPanel();
        ASSERT_NE(panel, nullptr) << name;
        std::vector<QWidget*> shown;
        for (QWidget* child :
             panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(panel)) continue;
            const int id = platform::ControlIdOf(child);
            // The labels only reading aloud reaches lie outside on purpose.
            if (id == kIdcText3 || id == kIdcText4) {
                if (!panel->rect().contains(child->geometry())) continue;
            }
            EXPECT_TRUE(panel->rect().contains(child->geometry()))
                << name << ": " << id << " lies outside its panel";
            shown.push_back(child);
        }
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
                    << name << ": " << platform::ControlIdOf(shown[a]) << " covers "
                    << platform::ControlIdOf(shown[b]);
        for (QWidget* child : shown) {
            const auto* label = dynamic_cast<const shell::CSpeakText*>(child);
            if (!label) continue;
            const QFontMetrics metrics(shell::CurrentTextFont());
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, label->width(), 10'000), Qt::TextWordWrap,
                platform::LfFromCrLf(platform::QStringFromCp1252(label->GetDisplayText())));
            EXPECT_LE(needed.height(), label->height())
                << name << ": the text of " << label->ControlId() << " does not fit";
        }
        if (screen->KeyboardPanel()) {
            const QRect keyboard = screen->KeyboardPanel()->geometry();
            const QRect onView(panel->mapTo(&View(), QPoint(0, 0)), panel->size());
            EXPECT_LE(onView.bottom(), keyboard.top()) << name << ": the keyboard covers the panel";
        }
    }
};

TEST_F(LessonLookTest, EveryScreenAtBothSizes) {
    for (const char* size : {"640x480", "1024x768"}) {
        // The menu and step choice of lesson 6 (the Shift lesson, with its picture).
        Open(size);
        Go(kScreenLessonMenu);
        Type("6");
        CheckLayout("5138");
        GrabScreen(std::string("5138_") + size);
        Type("\r");
        CheckLayout("5139");
        GrabScreen(std::string("5139_") + size);

        // The lesson screen's sub-screens, each with its longest texts in place.
        struct Page {
            int lesson;
            int step;
            int subScreen;
            const char* keys;  // typed once the sub-screen is ready
        };
        const Page kPages[] = {
            {1, 0, kSubGetReady, ""},
            {1, 0, kSubWarmUp, ""},
            {0, 0, kSubLetterIntroduction, ""},
            {0, 0, kSubLetterIntroduction, "a"},
            {5, 1, kSubShiftIntroduction, "x "},
            {1, 3, kSubNewKey, "."},
            {5, 3, kSubNewKey, ","},
            {1, 4, kSubStretchBreak, ""},
            {9, 5, kSubStretchBreak, ""},
            {1, 4, kSubPracticeWords, ""},
            {9, 5, kSubStepFinished, ""},
            {2, 5, kSubRemedial, ""},
            {2, 5, kSubCheckDrillEnd, ""},
        };
        for (const Page& page : kPages) {
            g_currentLesson = page.lesson;
            g_lessonKeys = page.lesson == 0 ? "" : shell::LessonKeys(page.lesson);
            g_currentStep = page.step;
            g_lessonFinished = 0;
            // The note after a skill check's drill comes at the end of its drill.
            const bool checkNote = page.subScreen == kSubCheckDrillEnd;
            g_currentModule = checkNote ? kModuleSkillChecks : kModuleLessons;
            g_troubleDrill = checkNote ? "*" : "kiikkiikkiik";
            Go(checkNote ? kSubRemedial : page.subScreen);
            ASSERT_TRUE(WaitSubScreen(page.subScreen)) << page.subScreen;
            Type(page.keys);
            ASSERT_TRUE(WaitReady()) << page.subScreen;
            const std::string name = std::to_string(page.subScreen) + "_lesson" +
                                     std::to_string(page.lesson + 1) + "_" + size +
                                     (page.keys[0] ? "_typed" : "");
            CheckLayout(name);
            GrabScreen(name);
        }
        g_currentModule = kModuleLessons;
        g_lessonFinished = 1;
        Go(kSubRemedial);
        ASSERT_TRUE(WaitReady());
        CheckLayout("5149 end");
        GrabScreen(std::string("5149_end_") + size);

        g_currentLesson = 1;
        g_lessonKeys = "IT.";
        Go(kScreenNoHandsLast);
        ASSERT_TRUE(WaitReady());
        TypeSentence();
        CheckLayout("5301");
        GrabScreen(std::string("5301_") + size);
    }
}

}  // namespace
}  // namespace instruction
