/*
 * Runs the two typing screens from building their rows to storing a result. Each OnCreate builds
 * its table for the screen size, sets the caption, shows or hides the prompts and creates the
 * run's controls through the base class. Finish then leads to FinishTypingTest or
 * FinishFreeTyping, which fill the record's latest result, put the texts in the view's shared
 * texts and go to the report. The length, minutes and level come from globals that must be set
 * before a run starts.
 */
#include "instruction/forum/forum_run.h"

#include "instruction/analysis/wpm.h"
#include "instruction/forum/forum_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "platform/core/local_time.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/result_rules.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/typing/time_bar.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction::forum {

namespace {

// The End-or-Home prompt of an entire Free Typing text.
constexpr int kPromptColour = shell::Rgb(248, 248, 176);

constexpr ScreenItem Prompt(int left, int top, int right, int bottom) {
    return {left,
            top,
            right,
            bottom,
            0,
            shell::kKindSlideBar,
            kIdsStrikeEndOrHome,
            0,
            0,
            kIdcFinishPrompt,
            "",
            1,
            shell::kSlideFilledSecond,
            kPromptColour,
            ""};
}

// The panel, the prompt, the two switch buttons at the time bar's right and the texts the
// screen reading speaks.
constexpr std::array<ScreenItem, 7> RunRows(bool large, bool testing) {
    // The spoken opening differs between the two runs, so the same flag that moves the switch
    // buttons also picks the text.
    const int begin = testing ? kIdsBeginWhenReadyTest : kIdsBeginWhenReady;
    const ScreenItem panel =
        large ? Panel(kLargeWidth, kLargeHeight) : Panel(kSmallWidth, kSmallHeight);
    const ScreenItem prompt = large ? Prompt(118, 30, 478, 64) : Prompt(73, 22, 453, 50);
    int switchLeft = large ? 470 : 430;
    // The top follows the time bar of the matching places below. In the large test the bar spans
    // 287 to 316, so the buttons start at 290; in large Free Typing it spans 77 to 106, so they
    // start at 80.
    int switchTop = testing ? (large ? 290 : 233) : (large ? 80 : 58);
    // Both switch buttons get the same left and top, because they stand in for each other at one
    // spot. Move them together.
    return {
        panel,
        prompt,
        Button(switchLeft, switchTop, kIdcShowTypedText, kIdsTypedTextOnTip, kTypedTextHiddenFaces,
               1),
        Button(switchLeft, switchTop, kIdcHideTypedText, kIdsTypedTextOffTip, kTypedTextShownFaces),
        HiddenLabel(kIdcText2, begin),
        HiddenLabel(kIdcText3, kIdsStrikeEndOrHomeSpoken, 1),
        HiddenLabel(kIdcText1, 0, 1)};
}

constexpr auto kTestSmall = RunRows(false, true);
constexpr auto kTestLarge = RunRows(true, true);
constexpr auto kFreeSmall = RunRows(false, false);
constexpr auto kFreeLarge = RunRows(true, false);

// Where the run's controls lie in the panel.
constexpr QRect Box(int left, int top, int right, int bottom) {
    // QRect takes its bottom right corner as the last point inside, hence the minus one. Box(123,
    // 230, 403, 260) ends at (402, 259) and is 280 wide and 30 high, as the edges suggest.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
const CTypingRunScreen::ControlPlaces kTestPlacesSmall{Box(0, 10, 526, 215), Box(0, 275, 526, 390),
                                                       Box(123, 230, 403, 260)};
const CTypingRunScreen::ControlPlaces kTestPlacesLarge{Box(0, 0, 596, 274), Box(0, 328, 596, 494),
                                                       Box(163, 287, 443, 316)};
// The first place, the passage's, is an empty rectangle here, since Free Typing has no passage to
// type from.
const CTypingRunScreen::ControlPlaces kFreePlacesSmall{QRect(), Box(0, 100, 528, 339),
                                                       Box(123, 60, 403, 80)};
const CTypingRunScreen::ControlPlaces kFreePlacesLarge{QRect(), Box(0, 128, 596, 494),
                                                       Box(163, 77, 443, 106)};

// Table is deduced from both arguments, so the small and the large table must have the same type
// and thus the same number of rows.
template <typename Table>
shell::ScreenTable TableFor(const Table& small, const Table& large) {
    return shell::IsLargeScreen() ? shell::ScreenTable(large) : shell::ScreenTable(small);
}

records::CDravimoxDoc* Record(shell::CDravimoxView* view) {
    return view ? view->GetDocument() : nullptr;
}

}  // namespace

// The typing test ----------------------------------------------------------------------------

CForum2::CForum2() = default;

// The rows must exist before items are shown or hidden, so BuildScreenItems comes first. Both
// forms of the End-or-Home prompt stay hidden in a test, whatever its length.
void CForum2::OnCreate() {
    BuildScreenItems(TableFor(kTestSmall, kTestLarge), nullptr);
    SetActivityCaption(
        RunCaption(kIdsTypingTest, kIdsLengthEntirePassage, g_testLengthChoice, g_forumMinutes));
    ShowItem(kIdcText2);
    HideItem(kIdcFinishPrompt);
    HideItem(kIdcText3);
    CreatePassageRunControls(shell::IsLargeScreen() ? kTestPlacesLarge : kTestPlacesSmall);
    shell::FlushInput();
}

int CForum2::LengthChoice() const { return g_testLengthChoice; }
int CForum2::Minutes() const { return g_forumMinutes; }
int CForum2::EscapeScreenId() const { return kScreenForumMenu; }

// A timed test ends early only once nine tenths of the passage are typed.
void CForum2::OnFinishKey() { StopTimedRunWhenNearlyTyped(kIdsTestStoppedByEnd); }

void CForum2::OnSecondParagraphLimit() {
    if (TimeBar()) TimeBar()->SetLabel(shell::LoadPlainString(kIdsStrikeEndOrHomeIfFinished));
}

// The score is written straight into the record's latest typing test, and only then is that result
// added to the history. Without a record, or when ScoreTypedPassage returns false, the method ends
// before the history and the report are touched.
void CForum2::FinishTypingTest() {
    records::CDravimoxDoc* record = Record(View());
    if (!record) return;
    if (!ScoreTypedPassage(g_testLevel, record->m_lastTypingTest)) return;
    record->AddCurrentTypingTest();
    ShowBoxTextAgain();
    Texts().marked += "\r\n";
    GoToScreen(kScreenForumReportFirst + 1);
}

// Free Typing --------------------------------------------------------------------------------

CForum1::CForum1() = default;

void CForum1::OnCreate() {
    BuildScreenItems(TableFor(kFreeSmall, kFreeLarge), nullptr);
    SetActivityCaption(
        RunCaption(kIdsFreeTyping, kIdsLengthEntireText, g_freeTypingChoice, g_forumMinutes));
    ShowItem(kIdcText2);
    HideItem(kIdcFinishPrompt);
    HideItem(kIdcText3);
    // Only an entire text has no set end, so only then are the prompt and its spoken form shown.
    if (g_freeTypingChoice == kLengthEntireText) {
        ShowItem(kIdcFinishPrompt);
        ShowItem(kIdcText3);
    }
    // A shorter length is passed on as its choice plus one, so choice 0 gives 1; an entire text
    // gives -1.
    const int first = g_freeTypingChoice < kLengthEntireText ? g_freeTypingChoice + 1 : -1;
    CreateRunControls(shell::IsLargeScreen() ? kFreePlacesLarge : kFreePlacesSmall, {}, first, 0);
    analysis::TypingTexts& texts = Texts();
    // The texts are shared through the view, so the time and working copies are emptied to keep an
    // earlier run out of this one.
    texts.seconds = 0;
    texts.workingPassage.clear();
    texts.workingTyped.clear();
    texts.workingMarked.clear();
    shell::FlushInput();
}

int CForum1::LengthChoice() const { return g_freeTypingChoice; }
int CForum1::Minutes() const { return g_forumMinutes; }
int CForum1::EscapeScreenId() const { return kScreenForumMenu; }

void CForum1::OnFinishKey() {
    // Lengths below the entire text ignore the key.
    if (g_freeTypingChoice < kLengthEntireText) return;
    StopByFinishKey(kIdsTypingStoppedByEnd);
}

// The id is the one CForum1 itself is registered under, so Back leads to Free Typing again,
// whereas Escape leads to the menu.
void CForum1::OnBackButton() { LeaveTo(kScreenFreeTyping); }

void CForum1::FinishFreeTyping() {
    records::CDravimoxDoc* record = Record(View());
    if (!record || !TypingBox()) return;
    analysis::TypingTexts& texts = Texts();
    // The text is cut to the limit before its characters are counted, so the count, the speed and
    // the stored text all rest on the same characters.
    texts.typed = TypingBox()->Text().substr(0, analysis::kTypingTextLimit);
    const int seconds = ElapsedSeconds();
    texts.seconds = seconds;
    const int characters = FreeTypingCharacters(texts.typed);

    records::LatestResult& latest = record->m_lastFreeTyping;
    // Clear comes before the fields are filled, because latest refers to the record's own result
    // and not to a copy.
    latest.Clear(0);
    latest.level = 0;
    latest.date = platform::Now();
    latest.nonErrors = characters;
    latest.length = StoredLength();
    // Nothing is compared, so whatever was typed counts as correct: accuracy is 100 with at least
    // one character and 0 with none. For the same reason four zeros go to ComputeWpm below.
    latest.accuracy = characters > 0 ? 100 : 0;
    latest.typedText = texts.typed;
    latest.seconds = seconds;
    latest.speed = analysis::ComputeWpm(characters, 0, 0, 0, 0, seconds,
                                        records::SpeedSettingsOf(records::CurrentSettings()));
    latest.troubleChains.clear();
    ShowBoxTextAgain();
    GoToScreen(kScreenForumReportLast);
}

}  // namespace instruction::forum
