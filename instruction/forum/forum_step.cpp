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

constexpr std::size_t kLengthRowCount = 20;
using LengthTable = std::array<ScreenItem, kLengthRowCount>;

// The rows of both length screens; the first text is the screen's own. Paragraph lengths
// stand in a column at the left, the five timings in a row at the right.
constexpr LengthTable LengthRows(bool large, int firstText) {
    if (!large) {
        return {Panel(kSmallWidth, kSmallHeight),
                Title(false),
                Title(true),
                Label(20, 62, 506, 112, kIdcText1, firstText, 0, 1),
                Label(40, 122, 270, 146, kIdcText2, kIdsChooseLength, 0, 1),
                Label(286, 122, 506, 146, kIdcText3, kIdsOrTimed, 0, 1),
                HiddenLabel(kIdcText4, 0, 1),
                Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
                Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
                Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
                Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
                MenuItem(40, 152, 250, 180, kIdcItemFirst, 0),
                MenuItem(40, 186, 250, 214, kIdcItemFirst + 1, 0),
                MenuItem(40, 220, 250, 248, kIdcItemFirst + 2, 0),
                MenuItem(40, 254, 250, 282, kIdcItemFirst + 3, 0),
                MenuItem(290, 152, 326, 180, kIdcItemFirst + 4, 0),
                MenuItem(332, 152, 368, 180, kIdcItemFirst + 5, 0),
                MenuItem(374, 152, 410, 180, kIdcItemFirst + 6, 0),
                MenuItem(416, 152, 452, 180, kIdcItemFirst + 7, 0),
                MenuItem(458, 152, 494, 180, kIdcItemFirst + 8, 0)};
    }
    return {Panel(kLargeWidth, kLargeHeight),
            Title(false),
            Title(true),
            Label(24, 70, 572, 130, kIdcText1, firstText, 0, 1),
            Label(40, 140, 300, 170, kIdcText2, kIdsChooseLength, 0, 1),
            Label(320, 140, 572, 170, kIdcText3, kIdsOrTimed, 0, 1),
            HiddenLabel(kIdcText4, 0, 1),
            Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
            Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
            Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
            Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
            MenuItem(40, 178, 290, 210, kIdcItemFirst, 0),
            MenuItem(40, 218, 290, 250, kIdcItemFirst + 1, 0),
            MenuItem(40, 258, 290, 290, kIdcItemFirst + 2, 0),
            MenuItem(40, 298, 290, 330, kIdcItemFirst + 3, 0),
            MenuItem(320, 178, 360, 210, kIdcItemFirst + 4, 0),
            MenuItem(368, 178, 408, 210, kIdcItemFirst + 5, 0),
            MenuItem(416, 178, 456, 210, kIdcItemFirst + 6, 0),
            MenuItem(464, 178, 504, 210, kIdcItemFirst + 7, 0),
            MenuItem(512, 178, 552, 210, kIdcItemFirst + 8, 0)};
}
constexpr LengthTable kTestLengthSmall = LengthRows(false, 0);
constexpr LengthTable kTestLengthLarge = LengthRows(true, 0);
constexpr LengthTable kFreeLengthSmall = LengthRows(false, kIdsHowMuchFreeTyping);
constexpr LengthTable kFreeLengthLarge = LengthRows(true, kIdsHowMuchFreeTyping);

shell::ScreenTable TableFor(const LengthTable& small, const LengthTable& large) {
    return shell::IsLargeScreen() ? shell::ScreenTable(large) : shell::ScreenTable(small);
}

const records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

std::string* PassageBuffer(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    if (!view || !view->TypingTextsRecord()) return nullptr;
    return &view->TypingTextsRecord()->passage;
}

std::string FilledText(int id, const std::string& title) {
    std::string text = shell::LoadPlainString(id);
    shell::SetPlaceholders({}, title);
    shell::FillPlaceholders(text);
    return text;
}

}  // namespace

// The typing test's length --------------------------------------------------------------------

CForumStep2::CForumStep2() : CLengthStepScreen(Values().testLengths, g_testLengthChoice) {
    BindForumHelpButtons(*this);
}

void CForumStep2::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsCaptionTestLength));
    BuildScreenItems(TableFor(kTestLengthSmall, kTestLengthLarge), nullptr);
    SetLengthTexts(kIdsLengthEntirePassage);
    shell::FlushInput();
}

void CForumStep2::StartScreenWithId(int) {
    BeginPacing();
    const std::string* passage = PassageBuffer(this);
    const int lineFeeds = passage ? CountLineFeeds(*passage, 1) : 0;
    ShowItem(kIdcTitleSecondForm);
    const std::string title = records::ManagementSettings().GetPassageTitle();
    SetItemTexts(kIdcText1, FilledText(kIdsChosenTypingTest, ShortTitle(title)),
                 FilledText(kIdsChosenTypingTestSpoken, title));
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText2);
    ShowItem(kIdcText3);
    ShowLengthItems(lineFeeds, kIdcText4);
    EndPacing();
}

void CForumStep2::OnNext() {
    if (CurrentLength() < 0) return;
    int choice = CurrentLength();
    FinishLengthChoice(choice, g_forumMinutes);
    g_testLengthChoice = choice;
    if (choice < kLengthEntireText) {
        if (std::string* passage = PassageBuffer(this))
            *passage = CutAfterLineFeeds(*passage, choice + 1);
    }
    GoToScreen(kScreenForumGetReady2);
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
