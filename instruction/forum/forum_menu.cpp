/*
 * Shows two entries and goes on to the screen that belongs to the selected one. The selection sits
 * in the global g_forumMenuChoice, while m_offered says which entries may be taken.
 * StartScreenWithId works out m_offered, sets up the entries and brings the global into line with
 * it. After that, mouse and keyboard both change the selection through Select and move on through
 * OnNext, and the check against m_offered is made before Select, not inside it.
 */
#include "instruction/forum/forum_menu.h"

#include "instruction/forum/forum_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/length_step_screen.h"
#include "platform/ui/keys.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::forum {

namespace {

// These values are also the offset from kIdcItemFirst, the index into m_offered and the argument
// of ActivityName, so they must stay 0 and 1.
constexpr int kTypingTests = 0;
constexpr int kFreeTyping = 1;
constexpr int kKeyTab = 9;

// clang-format off
constexpr ScreenItem kMenuSmall[] = {
    Panel(kSmallWidth, kSmallHeight),
    Title(false),
    Title(true),
    Label(20, 70, 506, 132, kIdcText1, kIdsForumIntro, kIdsForumIntroSpoken, 1),
    Label(20, 140, 506, 166, kIdcText2, kIdsChooseTestsOrFreeTyping, 0, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
    Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
    MenuItem(163, 192, 363, 228, kIdcItemFirst, 0),
    MenuItem(163, 242, 363, 278, kIdcItemFirst + 1, 0),
};
constexpr ScreenItem kMenuLarge[] = {
    Panel(kLargeWidth, kLargeHeight),
    Title(false),
    Title(true),
    Label(24, 82, 572, 150, kIdcText1, kIdsForumIntro, kIdsForumIntroSpoken, 1),
    Label(24, 160, 572, 190, kIdcText2, kIdsChooseTestsOrFreeTyping, 0, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
    Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
    MenuItem(178, 226, 418, 268, kIdcItemFirst, 0),
    MenuItem(178, 290, 418, 332, kIdcItemFirst + 1, 0),
};
// clang-format on

bool FreeTypingUnavailable() { return records::CurrentSettings().m_values.seqFlags[6] != 0; }

}  // namespace

// The handlers keep the bare page pointers and a reference to the screen, so the strings must live
// as long as the bindings. String literals such as kForumInfoPage do.
void BindHelpButtons(shell::CTVCScreen& screen, const char* infoPage, const char* tipsPage) {
    screen.BindCommand(kIdcMoreInfo, [&screen, infoPage](const platform::Command&) {
        screen.ShowHelpPage(infoPage);
    });
    screen.BindCommand(kIdcTips, [&screen, tipsPage](const platform::Command&) {
        screen.ShowTopicPage(tipsPage);
    });
}

void BindForumHelpButtons(shell::CTVCScreen& screen) {
    BindHelpButtons(screen, kForumInfoPage, kForumTipsPage);
}

CForumMenu::CForumMenu() {
    BindForumHelpButtons(*this);
    BindCommand(kIdcBack, [this](const platform::Command&) { GoToScreen(kScreenMainMenu); });
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNext(); });
    BindCommandRange(kIdcItemFirst, kIdcItemFirst + 1, [this](const platform::Command& command) {
        // The bound range covers two ids, so choice is 0 or 1 and fits m_offered: id kIdcItemFirst
        // + 1 gives 1.
        const int choice = command.id - kIdcItemFirst;
        if (!m_offered[choice]) return;
        if (command.high == shell::kNotifyMenuItemDoubleClick) {
            // A double click selects without speaking, because OnNext leaves the menu straight
            // away.
            Select(choice, false);
            OnNext();
        } else {
            Select(choice, true);
        }
    });
}

// The menu takes keys typed while it slides in: its creation discards no input.
void CForumMenu::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsForumCaption));
    BuildScreenItems(shell::LayoutFor(kMenuSmall, kMenuLarge, shell::IsLargeScreen()), nullptr);
}

void RevealForumHeading(shell::CTVCScreen& screen) {
    screen.ShowItem(kIdcTitleSecondForm);
    screen.PaceStep(20);
    screen.ShowItem(kIdcText1);
    screen.PaceStep(60);
    screen.HideItem(kIdcTitleSecondForm);
    screen.ShowItem(kIdcText2);
}

void CForumMenu::StartScreenWithId(int) {
    BeginPacing();
    RevealForumHeading(*this);

    // Worked out at every start, so a changed setting takes effect the next time the menu opens. A
    // nonzero flag gives {true, false}; Typing Tests stays true and is therefore a valid fallback.
    m_offered = {true, !FreeTypingUnavailable()};
    for (int choice : {kTypingTests, kFreeTyping}) {
        shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + choice);
        if (!item) continue;
        item->SetText(shell::ActivityName(choice));
        item->SetEnabled(m_offered[choice]);
        item->SetTextCentered(1);
        item->show();
    }
    // A remembered Free Typing that has become unavailable falls back to Typing Tests, so
    // Next cannot lead into an activity the settings close.
    if (!m_offered[g_forumMenuChoice == kFreeTyping ? kFreeTyping : kTypingTests])
        g_forumMenuChoice = kTypingTests;
    // A global that holds neither known value counts as Typing Tests. Select writes the cleaned
    // value back, so the item id built from the global below is a valid one.
    Select(g_forumMenuChoice == kFreeTyping ? kFreeTyping : kTypingTests, false);
    if (shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + g_forumMenuChoice)) {
        const std::string announcement = CurrentlySelectedText(item->SpokenText());
        SetItemTexts(kIdcText3, announcement, announcement);
    }
    ShowItem(kIdcText3);
    EndPacing();
}

// Marks one entry, clears the other and stores the choice. It does not look at m_offered: the
// caller must pass an entry that is offered.
void CForumMenu::Select(int choice, bool speak) {
    for (int i : {kTypingTests, kFreeTyping}) {
        if (shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + i))
            item->SetSelected(i == choice);
    }
    g_forumMenuChoice = choice;
    if (!speak || !shell::IsSpeechAvailable() ||
        shell::GetSpeechMode() != shell::kSpeechModeAutomatic)
        return;
    if (shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + choice)) {
        // Stopping first cuts off the entry still being spoken when the user moves on quickly.
        m_speaker.Stop();
        m_speaker.Speak(item->SpokenText());
    }
}

void CForumMenu::OnNext() {
    if (g_forumMenuChoice == kFreeTyping) {
        if (m_offered[kFreeTyping]) GoToScreen(kScreenForumStep);
        return;
    }
    GoToScreen(kScreenForumSelection2);
}

int CForumMenu::OnScreenKey(int keyCode, int, int) {
    // With two entries each direction means the same thing, so Left, Right, Up, Down, Tab and
    // Backspace all go to the other one.
    const int other = g_forumMenuChoice == kFreeTyping ? kTypingTests : kFreeTyping;
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
        case platform::kKeyUp:
        case kKeyTab:
        case platform::kKeyRight:
        case platform::kKeyDown:
            // When the other entry is closed, the current one is selected again and so spoken
            // again: with m_offered {true, false} and choice 0 this is Select(0, true).
            Select(m_offered[other] ? other : g_forumMenuChoice, true);
            return 0;
        case platform::kKeyEnter:
        case platform::kKeySpace:
            OnNext();
            return 0;
        case platform::kKeyEscape:
            GoToScreen(kScreenMainMenu);
            return 0;
        case 'f':
        case 'F':
            // F stays silent if Free Typing is already selected, whereas T repeats the name of
            // Typing Tests.
            if (m_offered[kFreeTyping] && g_forumMenuChoice != kFreeTyping)
                Select(kFreeTyping, true);
            return 0;
        case 't':
        case 'T':
            Select(kTypingTests, true);
            return 0;
        default:
            return 0;
    }
}

}  // namespace instruction::forum
