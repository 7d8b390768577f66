// The lessons under automatic speech with the real speech engine: a drill takes keys only once
// its instruction has been read to the end, and a wrong key speaks the keys to type next.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/tests/lesson_test_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "shell/speech/speaker.h"
#include "shell/speech/testing/real_speech.h"
#include "shell/utility/data_folders.h"

namespace instruction {
namespace {

using testing::LessonTest;

// Speech ends at its natural length; the bound only ends a failed test.
constexpr int kSpeechBoundMs = 120'000;

class LessonSpeechTest : public LessonTest {
  protected:
    // Where in the trace the first line equal to the text is; -1 when none is.
    int IndexOf(const std::string& text) {
        const std::vector<std::string> lines = m_trace.Lines();
        const auto found = std::find(lines.begin(), lines.end(), text);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }
    // The texts speech was started with, in order.
    std::vector<std::string> Spoken() {
        std::vector<std::string> texts;
        for (const std::string& line : m_trace.Lines("speech"))
            if (line.rfind("start ", 0) == 0) texts.push_back(line.substr(6));
        return texts;
    }
    bool SpeechWasHeard(const std::string& text) {
        for (const std::string& spoken : Spoken())
            if (spoken.find(text) != std::string::npos) return true;
        return false;
    }

    shell::testing::RealSpeech m_speech;
};

TEST_F(LessonSpeechTest, KeysCountOnlyAfterTheInstructionAndAWrongKeySpeaksTheNextKeys) {
    if (!m_speech.Use(shell::kSpeechModeAutomatic)) GTEST_SKIP() << "no voice on this computer";
    Open();
    shell::UserRole() = shell::kRoleStudent;  // the view reads a student's screens aloud
    g_currentLesson = 1;
    g_lessonKeys = "IT.";
    g_currentStep = 1;
    Go(kSubNewKey);
    ASSERT_EQ(SubScreen(), kSubNewKey);
    ASSERT_FALSE(Lesson()->IsReady()) << "the instruction is being read";
    Type("i");
    EXPECT_EQ(Lesson()->Phase(), 0) << "a key during the instruction counts for nothing";

    ASSERT_TRUE(QTest::qWaitFor([this] { return Lesson()->IsReady(); }, kSpeechBoundMs));
    EXPECT_TRUE(SpeechWasHeard("The I key is struck with the K finger"));
    const int ready = IndexOf("ready 5145");
    const std::vector<std::string> lines = m_trace.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.begin() + ready, "speech end"), lines.begin() + ready)
        << "the instruction ended before keys were taken";

    Type("i");
    ASSERT_TRUE(QTest::qWaitFor([this] { return Lesson()->IsReady(); }, kSpeechBoundMs));
    EXPECT_EQ(Lesson()->Phase(), 1);
    Type("i");
    const size_t before = Spoken().size();
    Type("x");
    EXPECT_EQ(g_nextKeyText, "K");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Spoken().size() > before; }, kSpeechBoundMs));
    EXPECT_EQ(Spoken().back().find('K') != std::string::npos && Spoken().back().size() < 8, true)
        << "the wrong key speaks the key to type next: " << Spoken().back();
}

}  // namespace
}  // namespace instruction
