/*
 * Shows the pause before typing, with both hands and the space bar on the on-screen keyboard, and
 * leads on to Free Typing or the typing test. One class serves both: m_testing, fixed at
 * construction, picks the layout table, the extra lines and the screens before and after. OnCreate
 * has to run first, since it builds the items and the keyboard that StartScreenWithId then reveals
 * in paced steps.
 */
#include "instruction/forum/forum_get_ready.h"

#include "instruction/forum/forum_layout.h"
#include "instruction/state/activity_state.h"
#include "platform/ui/keys.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::forum {

namespace {

// Free Typing shows its last two lines from the start; the typing test reveals them.
constexpr auto kFreeSmall = GetReadyRows(false, kIdsOnWithFreeTyping, kIdsStrikeSpaceToContinue, 0);
constexpr auto kFreeLarge = GetReadyRows(true, kIdsOnWithFreeTyping, kIdsStrikeSpaceToContinue, 0);
// No prompt id is given for the test: its fifth line depends on the passage's level, so
// StartScreenWithId fills it in before showing it.
constexpr auto kTestSmall = GetReadyRows(false, kIdsOnWithTypingTest, 0, 1);
constexpr auto kTestLarge = GetReadyRows(true, kIdsOnWithTypingTest, 0, 1);
}  // namespace

std::string GetReadyPrompt(int level) {
    std::string hint;
    // Below the Shift lesson's level no hint is added. If the index were 8, level 7 would get the
    // bare prompt, 8 the Shift hint and 9 the Caps Lock hint.
    const int shiftLesson = shell::ShiftLessonIndex();
    if (level == shiftLesson) {
        hint = shell::LoadPlainString(kIdsUseShiftFromNow) + " ";
    } else if (level > shiftLesson) {
        hint = shell::LoadPlainString(kIdsCapsLockOff) + " ";
    }
    return hint + shell::LoadPlainString(kIdsStrikeSpaceBar);
}

CForumGetReady::CForumGetReady(bool testing) : m_testing(testing) {}

// Keys typed while the screen slides in are kept: the creation discards no input.
void CForumGetReady::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsGetReadyCaption));
    const bool large = shell::IsLargeScreen();
    const auto& table =
        m_testing ? (large ? kTestLarge : kTestSmall) : (large ? kFreeLarge : kFreeSmall);
    BuildScreenItems(shell::ScreenTable(table), nullptr);
    CreateKeyboardPanel();
}

void CForumGetReady::StartScreenWithId(int) {
    BeginPacing();
    ShowItem(kIdcTitleSecondForm);
    PaceStep(20);
    ShowItem(kIdcText1);
    ShowItem(kIdcPicture);
    PaceStep(20);
    ShowItem(kIdcText2);
    PaceStep(20);
    ShowItem(kIdcText3);
    if (m_testing) {
        ShowItem(kIdcText4);
        const std::string prompt = GetReadyPrompt(g_testLevel);
        SetItemTexts(kIdcText5, prompt, prompt);
        ShowItem(kIdcText5);
    }
    PaceStep(20);
    // If the panel is no CPanelKbd this step is skipped, and EndPacing still closes the pacing
    // begun above.
    if (auto* keyboard = dynamic_cast<shell::CPanelKbd*>(KeyboardPanel())) {
        keyboard->show();
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    EndPacing();
}

int CForumGetReady::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
            GoToScreen(m_testing ? kScreenForumSelection2 : kScreenForumStep);
            return 0;
        case platform::kKeyRight:
        case platform::kKeySpace:
            GoToScreen(m_testing ? kScreenTypingTest : kScreenFreeTyping);
            return 0;
        case platform::kKeyEscape:
            GoToScreen(kScreenForumMenu);
            return 0;
        default:
            return 0;
    }
}

}  // namespace instruction::forum
