/*
 * Asks how much to type before a typing test or Free Typing, then leads on to a get-ready screen.
 * OnCreate builds the items from the table that fits the display, StartScreenWithId reveals them
 * in paced steps, and OnNext stores the length and the minutes in shared variables. The passage
 * variant also works on the passage string held by the view: it counts line feeds to decide which
 * paragraph lengths fit, then shortens that same string on Next, so the string must be loaded
 * whole before the screen starts.
 */
#include "instruction/forum/forum_step.h"

#include <array>

#include "instruction/forum/forum_layout.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction::forum {

namespace {

// The test tables pass 0 where Free Typing's pass a string, because the passage screen fills its
// first text at run time with the passage's title.
constexpr LengthTable kTestLengthSmall = LengthRows(false, 0, kIdsChooseLength);
constexpr LengthTable kTestLengthLarge = LengthRows(true, 0, kIdsChooseLength);
constexpr LengthTable kFreeLengthSmall = LengthRows(false, kIdsHowMuchFreeTyping, kIdsChooseLength);
constexpr LengthTable kFreeLengthLarge = LengthRows(true, kIdsHowMuchFreeTyping, kIdsChooseLength);

shell::ScreenTable TableFor(const LengthTable& small, const LengthTable& large) {
    return shell::IsLargeScreen() ? shell::ScreenTable(large) : shell::ScreenTable(small);
}

const records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

// Gives a pointer into the view's own texts, so writing through it changes the passage for later
// screens. It is null without a view or a texts record, and callers must check.
std::string* PassageBuffer(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    if (!view || !view->TypingTextsRecord()) return nullptr;
    return &view->TypingTextsRecord()->passage;
}

std::string FilledText(int id, const std::string& title) {
    std::string text = shell::LoadPlainString(id);
    // FillPlaceholders takes no values of its own, so the title has to be set just before it.
    shell::SetPlaceholders({}, title);
    shell::FillPlaceholders(text);
    return text;
}

}  // namespace

// A chosen passage's length ---------------------------------------------------------------

CPassageLengthStep::CPassageLengthStep(const OfferedLengths& lengths, int& choice, int& minutes,
                                       int chosenText, int chosenSpoken, int getReadyScreen)
    : CLengthStepScreen(lengths, choice),
      m_lengthChoice(choice),
      m_minutes(minutes),
      m_chosenText(chosenText),
      m_chosenSpoken(chosenSpoken),
      m_getReadyScreen(getReadyScreen) {}

std::string CPassageLengthStep::ChosenText(int stringId, const std::string& title) const {
    return FilledText(stringId, title);
}

void CPassageLengthStep::StartScreenWithId(int) {
    BeginPacing();
    const std::string* passage = PassageBuffer(this);
    // Counting starts at index 1: "\none\r\n" counts as one paragraph, not two. Without a passage
    // the count is 0.
    const int lineFeeds = passage ? CountLineFeeds(*passage, 1) : 0;
    ShowItem(kIdcTitleSecondForm);
    const std::string title = records::ManagementSettings().GetPassageTitle();
    SetItemTexts(kIdcText1, ChosenText(m_chosenText, ShortTitle(title)),
                 ChosenText(m_chosenSpoken, title));
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText2);
    ShowItem(kIdcText3);
    ShowLengthItems(lineFeeds, kIdcText4);
    EndPacing();
}

void CPassageLengthStep::OnNext() {
    if (CurrentLength() < 0) return;
    // A local copy, because finishing can change it: the five-minute item ends as the plain timed
    // choice 4 with 5 in the minutes.
    int choice = CurrentLength();
    FinishLengthChoice(choice, m_minutes);
    m_lengthChoice = choice;
    // Paragraph choices count from 0, so choice 0 keeps the text through its first line feed. The
    // entire text and timed runs keep the whole passage.
    if (choice < kLengthEntireText) {
        if (std::string* passage = PassageBuffer(this))
            *passage = CutAfterLineFeeds(*passage, choice + 1);
    }
    GoToScreen(m_getReadyScreen);
}

// The typing test's length --------------------------------------------------------------------

CForumStep2::CForumStep2()
    : CPassageLengthStep(Values().testLengths, g_testLengthChoice, g_forumMinutes,
                         kIdsChosenTypingTest, kIdsChosenTypingTestSpoken, kScreenForumGetReady2) {
    BindForumHelpButtons(*this);
}

void CForumStep2::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsCaptionTestLength));
    BuildScreenItems(TableFor(kTestLengthSmall, kTestLengthLarge), nullptr);
    SetLengthTexts(kIdsLengthEntirePassage);
    shell::FlushInput();
}

int CForumStep2::EscapeScreenId() const { return kScreenForumMenu; }
int CForumStep2::BackScreenId() const { return kScreenForumSelection2; }

// Free Typing's length ------------------------------------------------------------------------

CForumStep::CForumStep() : CLengthStepScreen(Values().freeLengths, g_freeTypingChoice) {
    BindForumHelpButtons(*this);
}

void CForumStep::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsCaptionFreeTypingLength));
    BuildScreenItems(TableFor(kFreeLengthSmall, kFreeLengthLarge), nullptr);
    SetLengthTexts(kIdsLengthEntireText);
    shell::FlushInput();
}

void CForumStep::StartScreenWithId(int) {
    BeginPacing();
    ShowItem(kIdcTitleSecondForm);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText1);
    ShowItem(kIdcText2);
    ShowItem(kIdcText3);
    // Free Typing has no passage to count, so -1 stands in for the number of line feeds.
    ShowLengthItems(-1, kIdcText4);
    EndPacing();
}

void CForumStep::OnNext() {
    if (CurrentLength() < 0) return;
    int choice = CurrentLength();
    FinishLengthChoice(choice, g_forumMinutes);
    g_freeTypingChoice = choice;
    GoToScreen(kScreenForumGetReady);
}

int CForumStep::EscapeScreenId() const { return kScreenForumMenu; }
int CForumStep::BackScreenId() const { return kScreenForumMenu; }

}  // namespace instruction::forum
