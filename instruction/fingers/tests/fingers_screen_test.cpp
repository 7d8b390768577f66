/*
 * Walks the finger names and the key drill through a ScreenHarness, firing the screen's timer by
 * hand, and compares texts, prompts, keyboard state, sounds and the record. On the name steps
 * UntilReady comes before the strike, because a step takes keys only after its prompt has
 * appeared. The drill keeps its state in FingerDrillState(), which the tests read to learn the key
 * asked for. The settings are global, so SetUp puts the practice amount back before each
 * FingersTest case.
 */
#include "instruction/fingers/fingers_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "instruction/common/instruction_ids.h"
#include "instruction/common/testing/screen_harness.h"
#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
// The screens play movies and speak: the sanitizer settings of binaries that reach GStreamer.
#include "platform/speech/tests/lsan_defaults.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/keyboard/key_animation.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/panels/module_toolbar.h"
#include "shell/speech/speaker.h"
#include "shell/speech/speech_state.h"

namespace instruction {
namespace {

using testing::ScreenHarness;

// Nine labels to match the nine drill keys. The last, 26235, belongs to the thumb, index 8, and is
// the one checked at the end of the drill.
constexpr int kLabelIds[] = {26227, 26228, 26229, 26230, 26231, 26232, 26233, 26234, 26235};

class FingersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed seed makes std::rand give the same numbers on every run, and practice amount 0
        // gives the shortest drill, 20 strikes.
        std::srand(2);
        records::CurrentSettings().m_values.practice[0] = 0;
    }

    CFingers& Fingers() { return m_screens.Current<CFingers>(); }
    shell::CPanelKbd& Keyboard() { return *Fingers().Keyboard(); }
    bool Shown(int id) {
        QWidget* element = m_screens.Find(id);
        return element && element->isVisible();
    }
    std::string Text(int id) {
        // A missing element, or one that is no CSpeakText, gives an empty string and so fails
        // against a non-empty expected text.
        auto* label = dynamic_cast<shell::CSpeakText*>(m_screens.Find(id));
        return label ? label->GetDisplayText() : "";
    }
    std::string Spoken(int id) {
        auto* label = dynamic_cast<shell::CSpeakText*>(m_screens.Find(id));
        return label ? label->GetSpokenText() : "";
    }
    // The second text is the prompt as written and the third the prompt as spoken; they differ
    // where a key is read out by name, as with the semicolon.
    shell::CSlideBar& Prompt() {
        return *static_cast<shell::CSlideBar*>(m_screens.Find(kIdcPrompt));
    }
    // Fires the screen's timer as its waits fall due, until the screen takes keys again.
    void UntilReady() {
        // The limit of 20 ticks turns a screen that never becomes ready into a failed assertion
        // instead of an endless loop.
        for (int tick = 0; tick < 20 && !Fingers().IsReady(); ++tick) {
            ASSERT_TRUE(Fingers().HasTimer(CFingers::kTimer)) << "tick " << tick;
            Fingers().OnTimer(CFingers::kTimer);
        }
        ASSERT_TRUE(Fingers().IsReady());
    }
    std::string Caption() {
        return m_screens.View().Toolbar().ButtonAt(shell::CModuleToolbar::kActivity)->Caption();
    }
    void Strike(int times) {
        // The key is read from the drill state anew on each turn, because a right strike moves the
        // drill on to another key.
        for (int n = 0; n < times; ++n) {
            m_screens.Key(static_cast<unsigned char>(kDrillKeys[FingerDrillState().current]));
        }
    }

    ScreenHarness m_screens;
};

// Each step of the left hand: its text, its prompt and the key the keyboard shows.
TEST_F(FingersTest, TheLeftHandFingersAreNamedStepByStep) {
    // Opened before the screen, so that the list of played sounds checked at the end is complete
    // from the first key on.
    platform::testing::TraceFile trace;
    ASSERT_TRUE(m_screens.Go(kScreenLeftFingerNames));
    EXPECT_EQ(Caption(), resources::LoadString(kIdsFingerNamesCaption));
    struct Step {
        std::string text;
        std::string prompt;
        char key;
    };
    const std::string called = resources::LoadString(kIdsLeftFingersCalled);
    // An empty text means that the step's text is not compared. The first three steps all wait for
    // f; the last four run through a, s, d and f.
    const Step kSteps[] = {
        {resources::LoadString(kIdsLearnFingerNames) +
             resources::LoadString(kIdsPlaceLeftHandShown),
         "Strike F with your pointer finger.", 'f'},
        {"Thank you. Each finger has a home position. Your pointer finger is called F because its "
         "home position is the F key.",
         "Strike F again.", 'f'},
        {resources::LoadString(kIdsOtherFingerNames), "Strike F again to see all of the names.",
         'f'},
        {called + "\r\n        A     S     D     F     ", "Strike the A key with the A finger.",
         'a'},
        {"", "Strike the S key with the S finger.", 's'},
        {"", "Strike the D key with the D finger.", 'd'},
        {"", "Strike the F key with the F finger.", 'f'},
    };
    for (int step = 0; step < 7; ++step) {
        const Step& expected = kSteps[step];
        EXPECT_EQ(Fingers().StepOfNames(), step);
        EXPECT_FALSE(Fingers().IsReady());
        EXPECT_FALSE(Shown(kIdcPrompt)) << "the prompt waits for the timer";
        UntilReady();
        if (!expected.text.empty()) {
            EXPECT_EQ(Text(kIdcText1), expected.text) << step;
        }
        EXPECT_TRUE(Shown(kIdcPrompt));
        EXPECT_EQ(Prompt().SecondText(), expected.prompt) << step;
        EXPECT_EQ(shell::ObjectSpeakText(), expected.prompt) << "Speak Object repeats it";
        EXPECT_EQ(Keyboard().Key(), expected.key) << step;
        // The letters first appear at this step. They are written bare, but for speech the A has a
        // string of its own and commas set the letters apart.
        if (step == 3) {
            EXPECT_EQ(Spoken(kIdcText1),
                      called + " " + resources::LoadString(kIdsLetterASpoken) + ", S, D, F,");
            EXPECT_EQ(Keyboard().HomeLetterKind(), shell::kHomeLettersLeft);
            EXPECT_EQ(Keyboard().Step(), shell::keyboard::kStepSkipFirstWait) << "ShowKeyNow";
        }
        if (step == 0) {
            m_screens.Key('x');
            EXPECT_EQ(Fingers().StepOfNames(), 0) << "a wrong key changes nothing";
            // Caps Lock on: the keyboard shows "f", so "F" rings the bell, yet it is the key.
            m_screens.Key('F');
        } else {
            m_screens.Key(expected.key);
        }
    }
    // Eight keys were struck: x and F ring the bell, 23021, and the six right keys of steps 1 to 6
    // play 23020.
    EXPECT_EQ(trace.Lines("played"), std::vector<std::string>({"23021", "23021", "23020", "23020",
                                                              "23020", "23020", "23020", "23020"}));
    // The seventh right key moves on inside the same window, so the step is asked of CFingers and
    // not of the harness.
    EXPECT_EQ(Fingers().CurrentStep(), kScreenRightFingerNames);
}

TEST_F(FingersTest, TheRightHandAndTheThumbFollowThenTheDrill) {
    ASSERT_TRUE(m_screens.Go(kScreenRightFingerNames));
    struct Step {
        std::string prompt;
        std::string spokenPrompt;
        char key;
    };
    const std::string strikeSpace = resources::LoadString(kIdsStrikeSpaceToContinue);
    // Written and spoken prompts are listed apart for the semicolon's sake, the one row where they
    // differ. The last two rows name no new finger: the space bar just leads through two closing
    // texts.
    const Step kSteps[] = {
        {"Strike the J key with the J finger.", "Strike the J key with the J finger.", 'j'},
        {"Strike the K key with the K finger.", "Strike the K key with the K finger.", 'k'},
        {"Strike the L key with the L finger.", "Strike the L key with the L finger.", 'l'},
        {"Strike the ; key with the ; finger.",
         "Strike the  semi-colon  key with the  semi-colon  finger.", ';'},
        {"Use your thumb to strike the space bar.", "Use your thumb to strike the space bar.", ' '},
        {strikeSpace, strikeSpace, ' '},
        {strikeSpace, strikeSpace, ' '},
    };
    for (int step = 0; step < 7; ++step) {
        UntilReady();
        EXPECT_EQ(Prompt().SecondText(), kSteps[step].prompt) << step;
        EXPECT_EQ(Prompt().ThirdText(), kSteps[step].spokenPrompt) << step;
        EXPECT_EQ(shell::ObjectSpeakText(), kSteps[step].spokenPrompt) << step;
        EXPECT_EQ(Keyboard().Key(), kSteps[step].key) << step;
        if (step == 0) {
            EXPECT_EQ(Text(kIdcText1),
                      resources::LoadString(kIdsPlaceRightHandShown) + "     J     K     L     ;");
            EXPECT_EQ(Keyboard().HomeLetterKind(), shell::kHomeLettersRight);
        }
        if (step >= 4) {
            // Steps 4 to 6 map to indexes 0 to 2; step 5, for example, must show
            // kIdsHomeRowPosition.
            const int texts[] = {kIdsThumbName, kIdsHomeRowPosition, kIdsKeepFingerAnchored};
            EXPECT_EQ(Text(kIdcText1), resources::LoadString(texts[step - 4])) << step;
        }
        m_screens.Key(kSteps[step].key);
    }
    EXPECT_EQ(Fingers().CurrentStep(), kScreenFingerDrill);
}

TEST_F(FingersTest, TheDrillTargetFollowsThePracticeAmount) {
    // The three pairs fit 20 strikes plus 10 for each unit of the amount.
    for (const auto& [amount, target] : {std::pair{0, 20}, {1, 30}, {2, 40}}) {
        records::CurrentSettings().m_values.practice[0] = amount;
        EXPECT_EQ(CFingers::DrillTarget(), target) << amount;
    }
}

// A drill with the practice amount 0: twenty right strikes, then Enter.
TEST_F(FingersTest, TheDrillAsksEachKeyOnceInARowAndEndsTheModule) {
    platform::testing::TraceFile trace;
    ASSERT_TRUE(m_screens.Go(kScreenFingerDrill));
    EXPECT_EQ(Caption(), resources::LoadString(kIdsFingerNamesCaption) + " Practice");
    UntilReady();
    for (int id : kLabelIds) EXPECT_TRUE(Shown(id)) << id;
    EXPECT_FALSE(Shown(kIdcPrompt));
    EXPECT_EQ(Text(kIdcText1), resources::LoadString(kIdsPracticeFingerNames));

    FingerDrill& drill = FingerDrillState();
    // The first key is already chosen when the drill is ready. Nineteen strikes follow in the
    // loop, each adding the key it brings up, so the list ends with twenty keys.
    std::vector<int> asked = {drill.current};
    for (int strike = 1; strike < CFingers::DrillTarget(); ++strike) {
        EXPECT_EQ(Keyboard().Key(), kDrillKeys[drill.current]);
        Strike(1);
        asked.push_back(drill.current);
        // Enter after five strikes of twenty is too early: a notice takes the place of the text
        // and the drill goes on with its count kept, as the total of 20 below confirms.
        if (strike == 5) {
            m_screens.Key(13);
            EXPECT_TRUE(Shown(kIdcText2)) << "more practice first";
            EXPECT_FALSE(Shown(kIdcText1));
            EXPECT_FALSE(Shown(kIdcText3));
            EXPECT_FALSE(Shown(kIdcPrompt));
            EXPECT_EQ(m_screens.CurrentId(), kScreenFingerDrill);
        }
    }
    // A key may come back later in the drill but not straight after itself, so only neighbours are
    // compared.
    for (size_t i = 1; i < asked.size(); ++i) EXPECT_NE(asked[i], asked[i - 1]) << i;
    // After 19 right strikes the prompt to press Enter must still be hidden; the twentieth brings
    // it up.
    EXPECT_FALSE(Shown(kIdcPrompt));
    Strike(1);
    EXPECT_EQ(drill.strikes, 20);
    EXPECT_TRUE(Shown(kIdcPrompt));
    EXPECT_EQ(Prompt().SecondText(), resources::LoadString(kIdsStrikeEnterWhenKnown));
    // A search from position 0 backwards can match only at the start, so a result of 0 means that
    // the spoken text begins with this prompt; more may follow it.
    EXPECT_EQ(shell::ObjectSpeakText().rfind(resources::LoadString(kIdsStrikeEnterWhenKnown), 0),
              0u);
    const size_t soundsBefore = trace.Lines("played").size();
    // The next index, wrapped at nine, is sure to be a wrong key, since the nine keys are all
    // different. With current at 8 it gives (8 + 1) % 9 = 0, the a.
    m_screens.Key(kDrillKeys[(drill.current + 1) % kDrillKeyCount]);
    EXPECT_EQ(trace.Lines("played").size(), soundsBefore + 1);
    EXPECT_EQ(trace.Lines("played").back(), "23021") << "a wrong key rings the bell";
    EXPECT_EQ(drill.strikes, 20);

    m_screens.Key(13);
    EXPECT_EQ(trace.Lines("played").back(), "23027");
    EXPECT_EQ(Caption(), resources::LoadString(kIdsFingersSummaryCaption));
    EXPECT_TRUE(Shown(kIdcText3));
    EXPECT_FALSE(Shown(kIdcPrompt));
    // The date and the guidance state are set by Enter itself, before the timer has ticked again.
    EXPECT_TRUE(m_screens.Record().HasFingerDate());
    EXPECT_EQ(g_guidanceState, 2);
    EXPECT_EQ(Keyboard().Key(), ' ');
    EXPECT_EQ(static_cast<shell::CSlideBar*>(m_screens.Find(26235))->Style(),
              shell::kSlideFilledSecond)
        << "the light ends on the thumb";
    m_screens.Grab("fingers_5203_done");
    // One tick is enough here to stop the timer and let keys through, against six when speech is
    // wanted but fails.
    Fingers().OnTimer(CFingers::kTimer);
    EXPECT_TRUE(Fingers().IsReady());
    EXPECT_FALSE(Fingers().HasTimer(CFingers::kTimer));
    m_screens.Key(27);
    m_screens.Deliver();
    EXPECT_EQ(m_screens.CurrentId(), kScreenMainMenu) << "any key, Escape too, goes on";
}

// Speech that is available but cannot be had: the closing words wait five ticks at most.
TEST_F(FingersTest, SpeechThatCannotBeOpenedDelaysTheEndByFiveTicksAtMost) {
    std::vector<int> messages;
    shell::SetSpeechMessageHandler([&](int id) { messages.push_back(id); });
    // Speech is marked available and set to automatic, but there is no engine behind it, so the
    // attempts to speak the closing words fail.
    records::CurrentSettings().m_speechAvailable = 1;
    records::CurrentSettings().m_values.speech[0] = shell::kSpeechModeAutomatic;
    shell::SetSpeechEngineKind(shell::kSpeechEngineNone);
    ASSERT_TRUE(m_screens.Go(kScreenFingerDrill));
    UntilReady();
    Strike(CFingers::DrillTarget());
    m_screens.Key(13);
    ASSERT_EQ(FingerDrillState().phase, 2);
    int ticks = 0;
    while (Fingers().HasTimer(CFingers::kTimer) && ticks < 20) {
        Fingers().OnTimer(CFingers::kTimer);
        ++ticks;
    }
    // Five ticks each count a failed attempt in retries; the sixth gives up waiting and stops the
    // timer.
    EXPECT_EQ(ticks, 6) << "five ticks waiting for speech, then the end";
    EXPECT_EQ(FingerDrillState().retries, 5);
    m_screens.Key('x');
    EXPECT_EQ(m_screens.CurrentId(), kScreenMainMenu);
    // The settings outlive the test, so speech is marked unavailable again for the tests that
    // follow.
    records::CurrentSettings().m_speechAvailable = 0;
    // The handler refers to the local messages vector and has to go before the vector does, as
    // m_screens lives on after the test body.
    shell::SetSpeechMessageHandler(nullptr);
}

// What the student sees on the names and the drill, at both display sizes.
TEST(FingersLook, TheNamesAndTheDrillSitAboveTheKeyboardAtBothSizes) {
    for (const char* display : {"640x480", "1024x768"}) {
        // The display size is given when the harness is built, so each size needs a harness of its
        // own, and the test goes without the fixture and its ready-made one.
        ScreenHarness screens(display);
        const std::string size = display;
        ASSERT_TRUE(screens.Go(kScreenLeftFingerNames));
        auto& fingers = screens.Current<CFingers>();
        for (int tick = 0; tick < 20 && !fingers.IsReady(); ++tick)
            fingers.OnTimer(CFingers::kTimer);
        screens.Grab("fingers_5201_" + size);
        ASSERT_TRUE(screens.Go(kScreenFingerDrill));
        // Taken anew, because the reference from before Go may belong to a window that is gone.
        auto& drill = screens.Current<CFingers>();
        for (int tick = 0; tick < 20 && !drill.IsReady(); ++tick) drill.OnTimer(CFingers::kTimer);
        screens.Grab("fingers_5203_" + size);
        const QRect keyboard = drill.Keyboard()->geometry();
        for (int id : kLabelIds) {
            QWidget* label = screens.Find(id);
            // A widget's own position is relative to its parent, so the label's corner is mapped
            // to the view before its rectangle is compared with the keyboard's.
            const QRect onView(label->mapTo(&screens.View(), QPoint(0, 0)), label->size());
            EXPECT_FALSE(onView.intersects(keyboard)) << id << " " << size;
            EXPECT_TRUE(label->isVisible());
        }
    }
}

}  // namespace
}  // namespace instruction
