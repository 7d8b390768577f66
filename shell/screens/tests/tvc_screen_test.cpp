/*
 * Checks a table-built screen from the outside: finding elements, changing their texts, reading
 * aloud, pacing, navigation and sub-screens. Build creates a TableScreen, whose OnCreate turns the
 * rows into elements, and the tests then reach these by the ids in the rows. Speech is judged by
 * the lines it leaves in a trace, waits by a fake clock and requests by callbacks that collect
 * them. Settings, launchers and the last visited screen live outside the fixture, so they have to
 * be put back or set anew around the tests that touch them.
 */
#include "shell/screens/tvc_screen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>

#include "instruction/state/activity_state.h"
#include "platform/core/tests/test_support.h"
#include "platform/ui/testing/fake_wait_clock.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "shell/elements/element_art.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/panels/panel.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/testing/fixture_screen.h"
#include "shell/speech/speaker.h"
#include "shell/speech/testing/real_speech.h"
#include "shell/utility/texts.h"

namespace shell {
namespace {

using platform::testing::ScopedEnv;
using platform::testing::TraceFile;

// Hands its table to the screen builder on creation and keeps a record of sub-screen starts,
// including what the screen held at that moment.
class TableScreen : public CTVCScreen {
  public:
    explicit TableScreen(ScreenTable table) : m_table(table) {}
    std::vector<int> subScreensStarted;

  protected:
    void OnCreate() override { BuildScreenItems(m_table, nullptr); }
    // Counting the labels here, and not after the switch, is what shows whether the rebuild came
    // before the start.
    void StartSubScreen(int id) override {
        subScreensStarted.push_back(id);
        subScreenElements = Count(kKindSpeakText);
    }

  public:
    int subScreenElements = 0;

  private:
    ScreenTable m_table;
};

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::RegisterFixturePictures();
        RegisterElementPictures();
        RegisterPanelPictures();
    }
    // The settings outlast a test. The login test, for one, ends with speechAlert[0] at 0, which
    // would silence login screens in whatever runs next.
    void TearDown() override {
        records::CurrentSettings().m_values.speech = {2, 1};
        records::CurrentSettings().m_values.speechAlert = {1, 1};
    }

    // Where a parent is passed, the caller declares it before the screen. The screen is then
    // destroyed first and leaves its parent; the other way round, the parent would delete a child
    // that the unique_ptr deletes again.
    std::unique_ptr<TableScreen> Build(ScreenTable table, int id = 5120,
                                       QWidget* parent = nullptr) {
        auto screen = std::make_unique<TableScreen>(table);
        screen->Create("Fixture", true, QRect(0, 0, 526, 398), parent, id);
        return screen;
    }

    // False when speech cannot be used, in which case the speech tests skip themselves instead of
    // failing.
    bool UseSpeech() { return m_speech.Use(kSpeechModeOnRequest); }

    testing::RealSpeech m_speech;
};

// Strings of the shell's table used as label texts.
constexpr int kMainScreen = 7007;  // "Main Screen"
constexpr int kPosture = 7008;     // "Posture [Ctrl+1]"

TEST_F(ScreenTest, FindItemByIdSearchesTheTopChildFirstAndDepthFirst) {
    // The 1 in the fifth column makes a row the holder of those after it, so the picture goes into
    // the container and the talk button into the picture.
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 86, 330, 326, 1, kKindPictButton, testing::kFixturePictureId, 0, 0, 26222, "", 0, 0, 0,
         ""},
        {20, 20, 60, 60, 0, kKindTalkButton, 0, 0, 0, 26260, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    QWidget* inPicture = screen->FindTalkButton(26260);
    // Repeats the talk button's id on purpose, so that the search order decides which one is
    // found. The container panel owns the button as its Qt parent, hence no delete.
    auto* onTop = new CSimpleButton(screen->GetContainerPanel());
    onTop->Create("", true, QRect(400, 10, 50, 20), screen->GetContainerPanel(), 26260, "", 0);
    EXPECT_EQ(screen->FindItemById(26260), onTop) << "the later sibling lies on top";
    // Raising moves the picture to the end of its parent's child list. The search goes from the
    // last child backwards and into each subtree first, so it now meets the inner button before
    // its sibling.
    screen->FindPictButton(26222)->raise();
    EXPECT_EQ(screen->FindItemById(26260), inPicture) << "the picture's subtree comes first now";
    EXPECT_EQ(screen->FindItemById(26260, screen->FindPictButton(26222)), inPicture);
}

// Without a given starting point the search begins at the container panel. This table has none, so
// the label is found only by FindSpeakText or with the screen itself as the start.
TEST_F(ScreenTest, FindItemByIdWithoutAContainerFindsNothing) {
    const ScreenItem table[] = {
        {10, 10, 100, 40, 0, kKindSpeakText, kMainScreen, 0, 0, 26206, "", 0, 0, 0, ""},
    };
    auto screen = Build(table);
    ASSERT_NE(screen->FindSpeakText(26206), nullptr);
    EXPECT_EQ(screen->FindItemById(26206), nullptr);
    EXPECT_EQ(screen->FindItemById(26206, screen.get()), screen->FindSpeakText(26206));
    screen->SetItemText(26206, "changed");  // nothing to change, nothing breaks
    EXPECT_EQ(screen->FindSpeakText(26206)->GetDisplayText(), LoadPlainString(kMainScreen));
}

TEST_F(ScreenTest, ItemTextsGoWhereEachClassKeepsThem) {
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 10, 200, 40, 0, kKindSpeakText, kMainScreen, 0, 0, 26206, "", 0, 0, 0, ""},
        {10, 50, 200, 80, 0, kKindMenuItem, kMainScreen, 0, 0, 26260, "", 0, 0, 0, ""},
        {10, 90, 200, 120, 0, kKindSlideBar, kMainScreen, 0, 0, 26226, "", 0, 2, 0, ""},
        {10, 130, 39, 153, 0, kKindBitmapButton, 0, 0, kMainScreen, 26203, "", 0, 0, 1,
         "IDB_FIXTURE"},
        {10, 160, 100, 190, 0, kKindSimpleButton, kMainScreen, 0, 0, 26210, "", 0, 0, 1, ""},
    };
    auto screen = Build(table);
    const std::string original = LoadPlainString(kMainScreen);

    // One text serves as both shown and spoken text of labels and menu items and fills all three
    // texts of a slide bar. The two buttons do not take it.
    screen->SetItemText(26206, "one");
    screen->SetItemText(26260, "one");
    screen->SetItemText(26226, "one");
    screen->SetItemText(26203, "one");
    screen->SetItemText(26210, "one");
    EXPECT_EQ(screen->FindSpeakText(26206)->GetDisplayText(), "one");
    EXPECT_EQ(screen->FindSpeakText(26206)->GetSpokenText(), "one");
    EXPECT_EQ(screen->FindMenuItem(26260)->Caption(), "one");
    EXPECT_EQ(screen->FindMenuItem(26260)->SpokenText(), "one");
    CSlideBar* bar = screen->FindSlideBar(26226);
    EXPECT_EQ(bar->FirstText() + bar->SecondText() + bar->ThirdText(), "oneoneone");
    EXPECT_EQ(screen->FindBitmapButton(26203)->Caption(), original) << "left alone";
    EXPECT_EQ(screen->FindSimpleButton(26210)->Caption(), original) << "left alone";

    // With two texts the bitmap button takes part as well, while the simple button still keeps its
    // caption. The slide bar puts them in its first two places and empties the third.
    screen->SetItemTexts(26206, "shown", "said");
    screen->SetItemTexts(26260, "shown", "said");
    screen->SetItemTexts(26226, "shown", "said");
    screen->SetItemTexts(26203, "shown", "said");
    screen->SetItemTexts(26210, "shown", "said");
    EXPECT_EQ(screen->FindSpeakText(26206)->GetDisplayText(), "shown");
    EXPECT_EQ(screen->FindSpeakText(26206)->GetSpokenText(), "said");
    EXPECT_EQ(screen->FindMenuItem(26260)->SpokenText(), "said");
    // The separators show where each text landed: nothing after the last one means that the
    // earlier "one" is gone from the third place.
    EXPECT_EQ(bar->FirstText() + "|" + bar->SecondText() + "|" + bar->ThirdText(), "shown|said|");
    EXPECT_EQ(screen->FindBitmapButton(26203)->Caption(), "shown");
    EXPECT_EQ(screen->FindBitmapButton(26203)->SpokenText(), "said");
    EXPECT_EQ(screen->FindSimpleButton(26210)->Caption(), original);

    screen->SetSlideBarTexts(26226, "a", "b", "c");
    EXPECT_EQ(bar->ThirdText(), "c");
    EXPECT_EQ(screen->TypeIntoLine(26210, 'a'), -1) << "a button is no typing line";
    // Filled beforehand so that an emptied result can be told from one that was never written.
    std::string typed = "left over";
    screen->GetLineText(26210, typed);
    EXPECT_EQ(typed, "");
}

// Looks at direct children only. Panels inside the screen lie one level deeper, which leaves the
// keyboard panel as the one to be counted.
int PanelsOf(const QWidget& view) {
    int panels = 0;
    for (QObject* child : view.children()) panels += dynamic_cast<CPanel*>(child) ? 1 : 0;
    return panels;
}

TEST_F(ScreenTest, TheKeyboardPanelIsMadeOnceBelowTheScreen) {
    // A QRect made from two points includes both corners, so the small case is 635 wide (1 to 635)
    // and 278 high (202 to 479), ending on the last line of a 480-line display.
    const struct {
        const char* screen;
        QRect rect;
    } kCases[] = {{"640x480", QRect(QPoint(1, 202), QPoint(635, 479))},
                  {"1024x768", QRect(QPoint(63, 250), QPoint(736, 599))}};
    for (const auto& c : kCases) {
        // Has to be in force before IsLargeScreen picks the table and the screen is built.
        ScopedEnv size("DRAVIMOX_SCREEN", c.screen);
        QWidget view;
        auto screen = Build(testing::FixtureTable(IsLargeScreen()), 5140, &view);
        EXPECT_EQ(screen->KeyboardPanel(), nullptr);
        CPanel* first = screen->CreateKeyboardPanel();
        CPanel* second = screen->CreateKeyboardPanel();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, second);
        EXPECT_EQ(PanelsOf(view), 1);
        EXPECT_EQ(first->parentWidget(), &view) << "a child of the view, not of the screen";
        EXPECT_EQ(first->objectName(), "PanelKbd");
        EXPECT_EQ(first->ControlId(), kIdcKeyboardPanel);
        EXPECT_EQ(first->geometry(), c.rect) << c.screen;
        // The view is still alive here and owns the panel as its Qt parent, so the panel goes only
        // because the screen deletes it.
        screen.reset();
        EXPECT_EQ(PanelsOf(view), 0) << "deleted with the screen";
    }
}

TEST_F(ScreenTest, GoToScreenPostsTheNavigationCommandToTheView) {
    platform::Window view;
    std::vector<int> asked;
    // The command carries the id of the wanted screen in its high part.
    view.BindCommand(kCmdGoToScreen, [&](const platform::Command& c) { asked.push_back(c.high); });
    auto screen = Build(testing::FixtureTable(false), 5120, &view);
    EXPECT_TRUE(screen->GoToScreen(5119));
    EXPECT_TRUE(asked.empty()) << "posted, not sent";
    // Delivers the posted command at once, without running an event loop.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked, std::vector<int>{5119});
}

TEST_F(ScreenTest, ReadingTheScreenSpeaksTheVisibleLabels) {
    if (!UseSpeech()) GTEST_SKIP() << "no espeak-ng voice";
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 10, 200, 40, 0, kKindSpeakText, kMainScreen, 0, 0, 26206, "", 0, 0, 0, ""},
        {10, 50, 200, 80, 0, kKindSpeakText, kPosture, 0, 0, 26207, "", 0, 0, 0, ""},
        {10, 90, 200, 120, 0, kKindSpeakText, kPosture, 0, 0, 26208, "", 1, 0, 0, ""},
        {10, 130, 200, 160, 0, kKindSlideBar, kMainScreen, 0, 0, 26226, "", 0, 2, 0, ""},
    };
    auto screen = Build(table);
    // The differing texts show that the reading uses the spoken one. The pilcrow is a single byte
    // and ends the literal; a hex digit right after it would be taken into the escape.
    screen->SetItemTexts(26207, "Sit up\xB6", "Sit up straight.\xB6");
    screen->SetSlideBarTexts(26226, "?", "Keys", "Home keys\xB6");
    const std::string first = LoadPlainString(kMainScreen);
    {
        // Each reading gets a trace of its own, so its lines hold nothing from the reading before.
        TraceFile trace;
        screen->ReadScreen();
        // The visible labels come in table order, then the slide bar's third text, joined by
        // single spaces and without the pilcrows. Label 26208, whose row has a 1 after the empty
        // name, is left out.
        EXPECT_EQ(trace.Lines("speech start"),
                  std::vector<std::string>{first + " Sit up straight. Home keys"});
    }
    {
        TraceFile trace;
        screen->SpeakScreenNow();
        // The automatic reading leaves out the slide bar; the pilcrow it keeps is one the
        // facade never reads aloud.
        EXPECT_EQ(trace.Lines("speech start"),
                  std::vector<std::string>{first + " Sit up straight. "});
    }
    // With both labels hidden the slide bar's text stands alone, and no joining space is left in
    // front of it.
    screen->HideItem(26206);
    screen->HideItem(26207);
    {
        TraceFile trace;
        screen->ReadScreen();
        EXPECT_EQ(trace.Lines("speech start"), std::vector<std::string>{"Home keys"});
    }
}

TEST_F(ScreenTest, AScreenWithoutLabelsSaysNothingAndLoginScreensAskFirst) {
    if (!UseSpeech()) GTEST_SKIP() << "no espeak-ng voice";
    const ScreenItem noLabels[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {10, 130, 200, 160, 0, kKindSlideBar, kMainScreen, 0, 0, 26226, "", 0, 2, 0, ""},
    };
    {
        auto screen = Build(noLabels);
        TraceFile trace;
        screen->ReadScreen();
        screen->SpeakScreenNow();
        EXPECT_TRUE(trace.Lines("speech start").empty());
    }
    // Screens 5106 and 5107 stay silent while the setting is 0, and 5107 speaks once it is 1.
    // Screen 5119 speaks even at 0, since the setting matters only to login screens.
    const struct {
        int screenId;
        int speakDuringLogin;
        bool speaks;
    } kCases[] = {{5106, 0, false}, {5107, 0, false}, {5107, 1, true}, {5119, 0, true}};
    for (const auto& c : kCases) {
        records::CurrentSettings().m_values.speechAlert[0] = c.speakDuringLogin;
        auto screen = Build(testing::FixtureTable(false), c.screenId);
        TraceFile trace;
        screen->SpeakScreenNow();
        EXPECT_EQ(trace.Lines("speech start").size(), c.speaks ? 1u : 0u) << c.screenId;
        // Ends this case's speech so that it does not run on into the next one.
        m_speech.Keeper().Stop();
    }
}

TEST_F(ScreenTest, MovieAndHelpRequestsGoToTheInstalledLaunchers) {
    const ScreenItem table[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {100, 10, 129, 33, 0, kKindMovieButton, 0, 7013, 0, 26201, "FingersI.mov", 0, 0, 1,
         "IDB_FIXTURE"},
    };
    auto screen = Build(table);
    screen->PlayScreenMovie();  // nothing installed: nothing happens
    screen->ShowHelpPage("IGeneral.htm");
    std::vector<std::string> requests;
    // The first callback takes pages and the second movies. Both hold a reference to the local
    // list, so they must be taken out again before the test returns.
    SetScreenLaunchers({[&](const std::string& page) { requests.push_back("page " + page); },
                        [&](const std::string& movie) { requests.push_back("movie " + movie); }});
    // The movie's name comes from the movie button's row, as the call itself passes none.
    screen->PlayScreenMovie();
    screen->ShowHelpPage("IGeneral.htm");
    screen->ShowTopicPage("ITopic.htm");
    SetScreenLaunchers({});
    EXPECT_EQ(requests, (std::vector<std::string>{"movie FingersI.mov", "page IGeneral.htm",
                                                  "page ITopic.htm"}));
}

TEST_F(ScreenTest, StartRoutinesWaitOnAFirstVisitOnly) {
    platform::testing::FakeWaitClock& clock = platform::testing::TestWaitClock();
    // Clears what an earlier test may have left, so that 5184 counts as newly entered.
    instruction::g_lastScreen = 0;
    auto screen = Build(testing::FixtureTable(false), 5184);
    // Reset after the build, so that only the pacing steps are measured.
    clock.Reset();
    screen->BeginPacing();
    screen->PaceStep(20);
    screen->PaceStep(30);
    screen->PaceStep(60);
    screen->EndPacing();
    // Steps count sixtieths of a second, cut to whole milliseconds: 20 * 1000 / 60 gives 333, 30
    // gives 500 and 60 gives 1000.
    EXPECT_EQ(clock.ElapsedMilliseconds(), 333 + 500 + 1000);
    EXPECT_EQ(instruction::g_firstVisit, 0);

    clock.Reset();
    screen->BeginPacing();
    screen->PaceStep(20);
    screen->EndPacing();
    EXPECT_EQ(clock.ElapsedMilliseconds(), 0) << "the same screen again directly after itself";

    // A different id makes it a first visit again. The clock still stands at 0 from the round
    // before, so it needs no reset.
    auto other = Build(testing::FixtureTable(false), 5185);
    other->BeginPacing();
    other->PaceStep(20);
    other->EndPacing();
    EXPECT_EQ(clock.ElapsedMilliseconds(), 333);
}

TEST_F(ScreenTest, ASubScreenRebuildsThenStarts) {
    auto screen = Build(testing::FixtureTable(false));
    const ScreenItem sub[] = {
        {0, 0, 526, 398, 1, kKindContainer, 0, 0, 0, 26205, "", 0, 0, 0, ""},
        {20, 20, 300, 60, 0, kKindSpeakText, kPosture, 0, 0, 26206, "", 0, 0, 0, ""},
    };
    // Replaces the fixture table's elements with these rows and only then calls StartSubScreen,
    // which therefore counts the one label.
    screen->SwitchSubScreen(5122, sub);
    EXPECT_EQ(screen->SubScreenId(), 5122);
    EXPECT_EQ(screen->subScreensStarted, std::vector<int>{5122});
    EXPECT_EQ(screen->subScreenElements, 1) << "the start sees the new table's elements";
    EXPECT_EQ(screen->FindSpeakText(26206)->GetDisplayText(), LoadPlainString(kPosture));
}

}  // namespace
}  // namespace shell
