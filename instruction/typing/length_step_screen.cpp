/*
 * Turns clicks and keys on a length screen into one current length. The constructor only binds the
 * commands; SetLengthTexts and ShowLengthItems are separate calls, and until ShowLengthItems has
 * found an offered length m_current stays -1 and the arrows do nothing. Clicks, arrows and letter
 * or digit keys all end in SelectLength, which writes the member and the caller's choice together,
 * so the two agree after each selection. The two free functions at namespace level take their
 * screen or text as parameters and keep no state.
 */
#include "instruction/typing/length_step_screen.h"

#include "instruction/state/activity_state.h"
#include "instruction/typing/typing_ids.h"
#include "platform/ui/keys.h"
#include "resources/ids/strings.h"
#include "shell/elements/talking_buttons.h"
#include "shell/speech/speaker.h"
#include "shell/utility/texts.h"

namespace instruction {

namespace {
// Tab, when the key translation passes it on.
constexpr int kKeyTab = 9;
}  // namespace

std::string CurrentlySelectedText(const std::string& spokenText) {
    return spokenText + shell::LoadPlainString(kIdsIsCurrentlySelected);
}

// m_choice stays a reference, so the integer passed in must outlive the screen. The offered
// lengths are a copy, which lets ShowLengthItems withdraw some without changing the settings.
CLengthStepScreen::CLengthStepScreen(const OfferedLengths& settingsLengths, int& choice)
    : m_working(settingsLengths), m_choice(choice) {
    BindCommandRange(kIdcItemFirst, kIdcItemFirst + kLengthCount - 1,
                     [this](const platform::Command& command) {
                         OnItem(command.id - kIdcItemFirst, command.high);
                     });
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNext(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { GoToScreen(BackScreenId()); });
}

void CLengthStepScreen::SetLengthTexts(int entireTextId) {
    for (int length = 0; length < kLengthCount; ++length) {
        shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + length);
        if (!item) continue;
        if (length < kLengthEntireText) {
            item->SetText(shell::LoadPlainString(kIdsLengthOneParagraph + length));
        } else if (length == kLengthEntireText) {
            item->SetText(shell::LoadPlainString(entireTextId));
        } else {
            // The entire text is length 3, so length 4 gives 1 minute and length 8 gives 5.
            const int minutes = length - kLengthEntireText;
            std::string spoken = shell::LoadPlainString(kIdsTimeBarLabelBase + minutes);
            // The number has to be set before FillPlaceholders puts it into the spoken text.
            shell::SetPlaceholders(shell::NumberToText(minutes));
            shell::FillPlaceholders(spoken);
            item->SetTexts(shell::LoadPlainString(kIdsTimingItemFirst + minutes - 1), spoken);
        }
    }
}

void CLengthStepScreen::ShowLengthItems(int lineFeeds, int announceId) {
    // A negative lineFeeds skips the passage rule. The rule must run before the loop, which
    // enables the items from m_working.
    if (lineFeeds >= 0) WithdrawParagraphLengths(m_working, lineFeeds);
    for (int length = 0; length < kLengthCount; ++length) {
        shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + length);
        if (!item) continue;
        if (length >= kLengthTimed) item->SetTextCentered(1);
        item->SetEnabled(m_working[length]);
        item->show();
    }
    // The stored choice may no longer be offered: with 3 paragraphs stored (2) and a passage of
    // two line feeds, the search moves on to the entire text (3). SelectLength then writes that
    // back, so showing the screen can change the stored choice.
    const int current = FirstOfferedFrom(m_working, m_choice);
    if (current < 0) return;  // nothing offered: nothing to choose, Next does nothing
    SelectLength(current, false);
    if (shell::CMenuItem* item = FindMenuItem(kIdcItemFirst + current)) {
        const std::string announcement = CurrentlySelectedText(item->SpokenText());
        SetItemTexts(announceId, announcement, announcement);
        ShowItem(announceId);
    }
}

// chosen is an offset from firstId, not an item id. The marks are set before the speech checks, so
// a silent program still shows the selection.
void SelectMenuItem(shell::CTVCScreen& screen, int firstId, int count, int chosen, bool speak,
                    shell::CSpeaker& speaker) {
    for (int i = 0; i < count; ++i) {
        if (shell::CMenuItem* item = screen.FindMenuItem(firstId + i))
            item->SetSelected(i == chosen);
    }
    if (!speak || !shell::IsSpeechAvailable() ||
        shell::GetSpeechMode() != shell::kSpeechModeAutomatic)
        return;
    if (shell::CMenuItem* item = screen.FindMenuItem(firstId + chosen)) {
        // Earlier speech is stopped first, so that stepping quickly through the items does not
        // leave old names being read.
        speaker.Stop();
        speaker.Speak(item->SpokenText());
    }
}

void CLengthStepScreen::SelectLength(int length, bool speak) {
    m_current = length;
    m_choice = length;
    SelectMenuItem(*this, kIdcItemFirst, kLengthCount, length, speak, m_speaker);
}

void CLengthStepScreen::OnItem(int length, int notification) {
    // The range is tested before m_working is indexed; a length that is not offered is ignored.
    if (length < 0 || length >= kLengthCount || !m_working[length]) return;
    // A double click chooses and moves on at once, without speaking, since the screen is about to
    // be left.
    if (notification == shell::kNotifyMenuItemDoubleClick) {
        SelectLength(length, false);
        OnNext();
        return;
    }
    SelectLength(length, true);
}

int CLengthStepScreen::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
        case platform::kKeyUp:
        case kKeyTab:
        case platform::kKeyRight:
        case platform::kKeyDown: {
            // An arrow ends a pending T: after T, Right, the key 3 means 3 paragraphs and not 3
            // minutes.
            m_timedPrefix = false;
            if (m_current < 0) return 0;
            const bool back = keyCode == platform::kKeyBackspace || keyCode == platform::kKeyLeft ||
                              keyCode == platform::kKeyUp;
            const int next = StepOffered(m_working, m_current, back ? -1 : 1);
            // StepOffered gives back the current length when it is the sole one offered; it is
            // then not spoken again.
            if (next != m_current) SelectLength(next, true);
            return 0;
        }
        case platform::kKeyEnter:
        case platform::kKeySpace:
            OnNext();
            return 0;
        case platform::kKeyEscape:
            GoToScreen(EscapeScreenId());
            return 0;
        default: {
            // The call may change m_timedPrefix even when it returns -1. With 1 minute current, T
            // chooses nothing new, yet a following 2 means 2 minutes.
            const int chosen = LengthForKey(m_working, m_current, keyCode, m_timedPrefix);
            if (chosen >= 0) SelectLength(chosen, true);
            return 0;
        }
    }
}

}  // namespace instruction
