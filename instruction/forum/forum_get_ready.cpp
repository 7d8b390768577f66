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

// The panel leaves the lower part of the activity area to the keyboard.
constexpr int kSmallPanelHeight = 170;
constexpr int kLargePanelHeight = 204;

// Free Typing shows its last two lines from the start; the typing test reveals them.
constexpr std::array<ScreenItem, 9> GetReadyRows(bool large, bool testing) {
    const int onWith = testing ? kIdsOnWithTypingTest : kIdsOnWithFreeTyping;
    const int prompt = testing ? 0 : kIdsStrikeSpaceToContinue;
    const int lastHidden = testing ? 1 : 0;
    const ScreenItem picture =
        large
            ? ScreenItem{24,
                         68,
                         144,
                         164,
                         0,
                         shell::kKindPictButton,
                         kGetReadyPicture,
                         0,
                         0,
                         kIdcPicture,
                         "",
                         1,
                         0,
                         0,
                         ""}
            : ScreenItem{
                  20, 64, 140, 160, 0, shell::kKindPictButton, kGetReadyPicture, 0, 0, kIdcPicture,
                  "", 1,  0,   0,   ""};
    if (!large) {
        return {Panel(kSmallWidth, kSmallPanelHeight),
                Title(false),
                Title(true),
                Label(262, 18, 516, 50, kIdcText1, kIdsGetReady, 0, 1),
                picture,
                Label(160, 64, 516, 88, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
                Label(160, 90, 516, 114, kIdcText3, kIdsCheckPosture, 0, 1),
                Label(160, 116, 516, 140, kIdcText4, onWith, 0, lastHidden),
                Label(160, 142, 516, 168, kIdcText5, prompt, 0, lastHidden)};
    }
    return {Panel(kLargeWidth, kLargePanelHeight),
            Title(false),
            Title(true),
            Label(272, 18, 586, 54, kIdcText1, kIdsGetReady, 0, 1),
            picture,
            Label(170, 68, 586, 94, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
            Label(170, 98, 586, 124, kIdcText3, kIdsCheckPosture, 0, 1),
            Label(170, 128, 586, 154, kIdcText4, onWith, 0, lastHidden),
            Label(170, 158, 586, 200, kIdcText5, prompt, 0, lastHidden)};
}

constexpr auto kFreeSmall = GetReadyRows(false, false);
constexpr auto kFreeLarge = GetReadyRows(true, false);
constexpr auto kTestSmall = GetReadyRows(false, true);
constexpr auto kTestLarge = GetReadyRows(true, true);

}  // namespace

std::string GetReadyPrompt(int level) {
    std::string hint;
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
