/*
 * Teaches the finger names in three steps inside one window: left hand, right hand, then a drill
 * on random keys that ends at the main menu. Each step has the same rhythm: a start method shows
 * the text and the keyboard and arms kTimer, the timer method waits for speech to end, reveals
 * what is asked and sets m_ready, and the key method judges the strike. OnCreate only prepares a
 * step and StartScreenWithId starts it, while StartSubScreen does both. The reveal phases and the
 * drill's counters are function-local statics, so they outlive the window and must be reset at
 * each start.
 */
#include "instruction/fingers/fingers_screen.h"

#include <array>
#include <cctype>

#include "instruction/common/instruction_ids.h"
#include "instruction/common/layout_rows.h"
#include "instruction/common/screen_support.h"
#include "instruction/fingers/finger_art.h"
#include "instruction/state/activity_state.h"
#include "platform/core/trace.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "resources/strings.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction {

// One drill is shared by all windows of this class and is built on the first call. PrepareDrill
// and StartDrill must therefore reset its fields, or a new drill would go on with the old strikes.
FingerDrill& FingerDrillState() {
    static FingerDrill drill;
    return drill;
}

// Returns a reference so that callers advance the phase in place. Phase 1 reveals the prompt, 2
// stops the key animation, 3 to 6 add one finger name each, and 7 asks for the first key of the
// row. Each hand has its own phase; an id other than the right-hand screen gets the left one.
int& RevealPhase(int screenId) {
    static int left = 1;
    static int right = 1;
    return screenId == kScreenRightFingerNames ? right : left;
}

namespace {

using rows::kLarge;
using rows::kSmall;
using rows::Text;
using rows::Title;
using shell::Rgb;
using shell::ScreenItem;

// The panel ends where the keyboard begins.
constexpr int kPanelHeightSmall = 168;
// The prompts must end above this edge: their bottoms are 166 for the small height of 168 and 196
// for this one.
constexpr int kPanelHeightLarge = 200;

// Label styles of the drill: a key waiting, the key asked for, a key struck.
constexpr int kLabelWaiting = shell::kSlideWhiteFirst;
// This is the one style that stands out; SetDrillLabelStyle moves it from key to key.
constexpr int kLabelAsked = shell::kSlideFilledSecond;
// Equal to the waiting style, so a struck key looks like one not yet asked for and can come up
// again.
constexpr int kLabelDone = shell::kSlideWhiteFirst;

// The drill's labels by key index (A to ";", then THUMB) and their colours.
constexpr std::array<int, kDrillKeyCount> kLabelIds = {26227, 26228, 26229, 26230, 26231,
                                                       26232, 26233, 26234, 26235};
// Same index as kLabelIds. THUMB is last here, at 8, although it stands in the middle of the row
// on screen.
constexpr std::array<int, kDrillKeyCount> kLabelColours = {
    Rgb(216, 232, 248), Rgb(248, 232, 216), Rgb(208, 248, 208),
    Rgb(248, 248, 208), Rgb(248, 248, 176), Rgb(184, 248, 176),
    Rgb(248, 208, 184), Rgb(184, 208, 248), Rgb(170, 170, 170),
};
// Shared by the prompts of all three steps.
constexpr int kPromptColour = Rgb(252, 236, 204);

// The keys each step of the names waits for.
constexpr char kLeftStepKeys[] = "fffasdf";
// Indexed by m_step. The left hand strikes F three times and then a, s, d, f; the right hand
// strikes j, k, l and the semicolon and then the space bar three times.
constexpr char kRightStepKeys[] = "jkl;   ";
// The last index of both strings, which must stay equally long: ExpectedKey checks m_step against
// this one limit for either hand.
constexpr int kNamesLastStep = 6;

constexpr int kSoundFingersLearnt = 23027;

// A label of the drill, left to right as the keys lie: A S D F, THUMB, J K L ;.
constexpr ScreenItem DrillLabel(int index, int left, int top, int width, int height) {
    // Takes a width and a height but stores edges: DrillLabel(0, 15, 62, 46, 30) gives right 61
    // and bottom 92. The text stays empty here because PrepareDrill writes it.
    return {left,
            top,
            left + width,
            top + height,
            0,
            shell::kKindSlideBar,
            0,
            kIdsReadAloudTip,
            0,
            kLabelIds[static_cast<size_t>(index)],
            "",
            1,
            kLabelWaiting,
            kLabelColours[static_cast<size_t>(index)],
            ""};
}
// Unlike DrillLabel this takes the right and bottom edges directly. A text of 0 is for the names
// steps, where SetPrompt supplies the words later.
constexpr ScreenItem Prompt(int left, int top, int right, int bottom, int text) {
    return {left,
            top,
            right,
            bottom,
            0,
            shell::kKindSlideBar,
            text,
            kIdsInstructionLabelTip,
            0,
            kIdcPrompt,
            "",
            1,
            shell::kSlideFilledSecond,
            kPromptColour,
            ""};
}

// clang-format off
// 5201 and 5202: the step's text and the prompt above the keyboard.
constexpr ScreenItem kNamesSmall[] = {
    rows::Panel(kSmall, kPanelHeightSmall),
    Title(kSmall, kIdcTitleSecondForm, kFingerNamesTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kFingerNamesTitleFaces, 1),
    Text(12, 58, 516, 134, kIdcText1, 0),
    Prompt(12, 138, 516, 166, 0),
};
// Must hold the same control ids as the small table, since the step code addresses items by id
// whatever the layout.
constexpr ScreenItem kNamesLarge[] = {
    rows::Panel(kLarge, kPanelHeightLarge),
    Title(kLarge, kIdcTitleSecondForm, kFingerNamesTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kFingerNamesTitleFaces, 1),
    Text(16, 64, 580, 160, kIdcText1, 0),
    Prompt(16, 164, 580, 196, 0),
};

// 5203: the nine keys in a row, three texts in one place and the prompt.
constexpr ScreenItem kDrillSmall[] = {
    rows::Panel(kSmall, kPanelHeightSmall),
    Title(kSmall, kIdcTitleSecondForm, kFingerNamesTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kFingerNamesTitleFaces, 1),
    DrillLabel(0, 15, 62, 46, 30), DrillLabel(1, 67, 62, 46, 30), DrillLabel(2, 119, 62, 46, 30),
    DrillLabel(3, 171, 62, 46, 30), DrillLabel(8, 223, 62, 80, 30), DrillLabel(4, 309, 62, 46, 30),
    DrillLabel(5, 361, 62, 46, 30), DrillLabel(6, 413, 62, 46, 30), DrillLabel(7, 465, 62, 46, 30),
    Prompt(12, 140, 516, 166, kIdsStrikeEnterWhenKnown),
    Text(12, 96, 516, 138, kIdcText1, kIdsPracticeFingerNames),
    Text(12, 96, 516, 138, kIdcText2, kIdsMorePracticeRequired),
    Text(12, 96, 516, 138, kIdcText3, kIdsReadyForLessons),
};
// Index 8, the thumb, is placed between 3 and 4 to match the keyboard. The gaps are even: label 3
// ends at 193 + 52 = 245, the thumb runs from 253 to 343 and J starts at 351, 8 apart each time.
// The three texts share one rectangle, so only one of them may be visible at a time.
constexpr ScreenItem kDrillLarge[] = {
    rows::Panel(kLarge, kPanelHeightLarge),
    Title(kLarge, kIdcTitleSecondForm, kFingerNamesTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kFingerNamesTitleFaces, 1),
    DrillLabel(0, 13, 66, 52, 34), DrillLabel(1, 73, 66, 52, 34), DrillLabel(2, 133, 66, 52, 34),
    DrillLabel(3, 193, 66, 52, 34), DrillLabel(8, 253, 66, 90, 34), DrillLabel(4, 351, 66, 52, 34),
    DrillLabel(5, 411, 66, 52, 34), DrillLabel(6, 471, 66, 52, 34), DrillLabel(7, 531, 66, 52, 34),
    Prompt(16, 164, 580, 196, kIdsStrikeEnterWhenKnown),
    Text(16, 106, 580, 160, kIdcText1, kIdsPracticeFingerNames),
    Text(16, 106, 580, 160, kIdcText2, kIdsMorePracticeRequired),
    Text(16, 106, 580, 160, kIdcText3, kIdsReadyForLessons),
};
// clang-format on

shell::ScreenTable TableOf(int subScreen) {
    // The size is asked for on each call, so a step switch uses the layout that fits at that
    // moment.
    const bool large = shell::IsLargeScreen();
    if (subScreen == kScreenFingerDrill) return shell::LayoutFor(kDrillSmall, kDrillLarge, large);
    if (subScreen == kScreenLeftFingerNames || subScreen == kScreenRightFingerNames)
        return shell::LayoutFor(kNamesSmall, kNamesLarge, large);
    // An id without a layout gets an empty table.
    return {};
}

// A plain range test, which relies on the three ids being consecutive. It also keeps the empty
// screen's id, for which the factory is registered too, out of the step code.
bool IsFingersStep(int screenId) {
    return screenId >= kScreenLeftFingerNames && screenId <= kScreenFingerDrill;
}

const records::SettingsValues& Settings() { return records::CurrentSettings().m_values; }
// Chooses between the two wordings of the hand placement texts and has a part in the line break
// before the right-hand names.
bool HandsShown() { return Settings().kbdDisplay[4] == 1; }

// The text with ^0 filled in.
std::string Filled(int textId, const std::string& value) {
    // The value has to be set first, because FillPlaceholders is given nothing but the text.
    std::string text = resources::LoadString(textId);
    shell::SetPlaceholders(value);
    shell::FillPlaceholders(text);
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the character itself
// cannot loop forever: replacing 'a' by "aa" in "a" gives "aa", and the next search starts at 2
// and finds nothing.
std::string Replaced(std::string text, char what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, 1, with);
    return text;
}

// Whether the typed character is the key: letters in either case, the rest exactly.
bool IsKey(int keyCode, char key) {
    // std::tolower is defined only for values that fit an unsigned char (or EOF), so other key
    // codes are turned away first. A letter key must be passed in lower case: a typed 'F' is
    // lowered to 'f' and compared with it.
    if (keyCode < 0 || keyCode > 255) return false;
    if (std::isalpha(static_cast<unsigned char>(key)))
        return std::tolower(keyCode) == static_cast<unsigned char>(key);
    return keyCode == static_cast<unsigned char>(key);
}

// A drill key's name: the upper-case letter, "semi-colon" or "thumb".
std::string KeyName(int index) {
    // These two have no letter to be spoken, so their names come from the string resources.
    if (index == 7) return resources::LoadString(kIdsSemicolonName);
    if (index == 8) return resources::LoadString(kIdsThumbSpoken);
    return std::string(1, static_cast<char>(std::toupper(kDrillKeys[index])));
}

// Differs from KeyName at index 7: the label shows the character itself, which std::toupper leaves
// unchanged, while the spoken form needs a word.
std::string LabelText(int index) {
    if (index == 8) return resources::LoadString(kIdsThumbLabel);
    return std::string(1, static_cast<char>(std::toupper(kDrillKeys[index])));
}

}  // namespace

CFingers::CFingers(int subScreenId) : m_subScreen(subScreenId) {}

CFingers::~CFingers() = default;

// Null when there is no panel or it is of another type, so callers test the result before using
// it.
shell::CPanelKbd* CFingers::Keyboard() const {
    return dynamic_cast<shell::CPanelKbd*>(KeyboardPanel());
}

// The number of correct strikes needed before Enter ends the drill: a setting of 0 gives 20, 1
// gives 30, 3 gives 50. It is read from the settings anew on each call.
int CFingers::DrillTarget() { return Settings().practice[0] * 10 + 20; }

// Returns 0 when no names step is active or m_step is out of range. The drill keeps its key in
// FingerDrill instead.
char CFingers::ExpectedKey() const {
    if (m_step < 0 || m_step > kNamesLastStep) return 0;
    if (m_subScreen == kScreenLeftFingerNames) return kLeftStepKeys[m_step];
    if (m_subScreen == kScreenRightFingerNames) return kRightStepKeys[m_step];
    return 0;
}

// Creation and the switch between steps ------------------------------------------------------

void CFingers::OnCreate() {
    m_ready = false;
    shell::ObjectSpeakText().clear();
    // The panel has to exist before PrepareStep runs, because PrepareDrill sets the hands on it.
    CreateKeyboardPanel();
    if (IsFingersStep(m_subScreen)) {
        SetActivityCaption(shell::LoadPlainString(kIdsFingerNamesCaption) +
                           (m_subScreen == kScreenFingerDrill
                                ? resources::LoadString(kIdsPracticeSuffix)
                                : std::string()));
        // Items come before PrepareStep, which writes the drill's label texts into them. For an id
        // that is not a step, the window gets the keyboard panel and no items.
        BuildScreenItems(TableOf(m_subScreen), nullptr);
        PrepareStep(m_subScreen);
    }
    shell::FlushInput();
}

// Returns true on both paths. The three steps are exchanged inside this window; other ids go to
// the base class through LeaveFor.
bool CFingers::GoToScreen(int screenId) {
    if (!IsFingersStep(screenId)) {
        LeaveFor(screenId);
        return true;
    }
    // The timer and m_ready belong to the old step. Left alone, a late tick would run against the
    // new items and a key could be judged before the new step has asked for one.
    KillTimer(kTimer);
    m_ready = false;
    shell::ObjectSpeakText().clear();
    // Set before the switch, because ShowNamesStep and ExpectedKey read m_subScreen and
    // StartSubScreen does not set it.
    m_subScreen = screenId;
    SetActivityCaption(shell::LoadPlainString(kIdsFingerNamesCaption) +
                       (screenId == kScreenFingerDrill ? resources::LoadString(kIdsPracticeSuffix)
                                                       : std::string()));
    SwitchSubScreen(screenId, TableOf(screenId));
    return true;
}

void CFingers::LeaveFor(int screenId) {
    KillTimer(kTimer);
    // The qualified call is essential: a plain GoToScreen would reach the override above, which
    // calls LeaveFor again without end.
    CTVCScreen::GoToScreen(screenId);
}

// Puts a step back to its beginning without showing its text or arming the timer; RunStart does
// that.
void CFingers::PrepareStep(int subScreen) {
    if (subScreen == kScreenFingerDrill) {
        PrepareDrill();
    } else {
        m_step = 0;
    }
}

// Used for a switch inside the window, so preparing and starting happen together here.
void CFingers::StartSubScreen(int subScreenId) {
    PrepareStep(subScreenId);
    RunStart(subScreenId);
}

// Starts without preparing: m_step and the drill counters are taken as they stand, which after
// OnCreate is their initial state.
void CFingers::StartScreenWithId(int screenId) {
    if (!IsFingersStep(screenId)) return;
    m_subScreen = screenId;
    RunStart(screenId);
}

void CFingers::RunStart(int subScreen) {
    if (subScreen == kScreenFingerDrill) {
        StartDrill();
    } else {
        ShowNamesStep();
    }
    shell::ReturnFocusToMainWindow(this);
}

// Helpers ------------------------------------------------------------------------------------

void CFingers::SetStepText(const std::string& text) {
    // Kept as a member because NamesTimer rebuilds the display from it each time it adds a finger
    // name.
    m_stepText = text;
    SetItemTexts(kIdcText1, text, text);
    ShowItem(kIdcText1);
    repaint();
}

// Speaks through the label of kIdcText1 whatever text is passed, even in the drill while that item
// is hidden. It does nothing when automatic speech is off or the label is missing.
void CFingers::SpeakIfAutomatic(const std::string& text) {
    if (!SpeaksAutomatically()) return;
    if (auto* label = FindSpeakText(kIdcText1)) label->Speak(text);
}

// The prompt's three texts (the third is the spoken form); it stays hidden until the timer.
void CFingers::SetPrompt(int textId, const std::string& letter, const std::string& spoken) {
    // With no spoken form given, the displayed text serves as all three. NamesTimer later reads
    // the second text for the left hand and the third for the right.
    const std::string text = Filled(textId, letter);
    SetSlideBarTexts(kIdcPrompt, text, text, spoken.empty() ? text : spoken);
}

void CFingers::SetDrillLabelStyle(int index, int style) {
    // Out-of-range indices are ignored on purpose: FinishDrill passes -1 when there is no next
    // label to clear.
    if (index < 0 || index >= kDrillKeyCount) return;
    if (auto* label = FindSlideBar(kLabelIds[static_cast<size_t>(index)])) label->SetStyle(style);
}

// 5201 and 5202 -------------------------------------------------------------------------------

void CFingers::ShowNamesStep() {
    shell::CPanelKbd* keyboard = Keyboard();
    const bool left = m_subScreen == kScreenLeftFingerNames;
    // Phase 1 is the normal course, where the timer only reveals the prompt. Left step 3 and right
    // step 0 raise it to 2 below, so that the timer first lists the finger names.
    RevealPhase(m_subScreen) = 1;
    BeginScreenPacing(m_subScreen);
    ShowItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
    HideItem(kIdcPrompt);
    const auto wait = [] { shell::WaitTicks(60, 1); };
    // Clears the shared speech text first, so it does not keep the words of the step before.
    const auto speak = [this](const std::string& text) {
        shell::ObjectSpeakText().clear();
        SpeakIfAutomatic(text);
    };
    // Turned off by the two steps that list names. They ask for no key until the list is complete,
    // and NamesTimer then shows it with ShowKeyNow.
    bool showsKey = true;
    if (left) {
        switch (m_step) {
            case 0:
                SetStepText(resources::LoadString(kIdsLearnFingerNames) +
                            resources::LoadString(HandsShown() ? kIdsPlaceLeftHandShown
                                                               : kIdsPlaceLeftHand));
                wait();
                if (keyboard) {
                    keyboard->ShowHands(1, 0);
                    keyboard->RedrawKeyboard();
                }
                wait();
                SetPrompt(kIdsStrikeWithPointer, "F");
                break;
            case 1:
                SetStepText(Filled(kIdsPointerFingerName, "F"));
                speak(m_stepText);
                wait();
                SetPrompt(kIdsStrikeAgain, "F");
                break;
            case 2:
                SetStepText(resources::LoadString(kIdsOtherFingerNames));
                speak(m_stepText);
                wait();
                SetPrompt(kIdsStrikeAgainForNames, "F");
                break;
            // No prompt is set here: NamesTimer asks for A once the four names are up. ExpectedKey
            // already gives 'a' for this step.
            case 3:
                SetStepText(resources::LoadString(kIdsLeftFingersCalled));
                wait();
                speak(m_stepText);
                RevealPhase(m_subScreen) = 2;
                showsKey = false;
                break;
            // Steps 4 to 6 ask for S, D and F. The text is not set anew, so the list of names that
            // NamesTimer built stays on screen.
            default:
                SetPrompt(kIdsStrikeKeyWithFinger,
                          std::string(1, char(std::toupper(ExpectedKey()))));
                ShowItem(kIdcText1);
                wait();
                break;
        }
        if (keyboard) keyboard->ShowHands(1, 0);
    } else {
        switch (m_step) {
            // The right hand lists its names at once, without the three opening strokes of the
            // left. The step then waits for J.
            case 0:
                SetStepText(resources::LoadString(HandsShown() ? kIdsPlaceRightHandShown
                                                               : kIdsPlaceRightHand));
                wait();
                if (keyboard) {
                    keyboard->ShowHands(1, 1);
                    keyboard->RedrawKeyboard();
                }
                speak(m_stepText);
                RevealPhase(m_subScreen) = 2;
                showsKey = false;
                break;
            case 1:
            case 2:
            case 3: {
                repaint();
                wait();
                const std::string letter(1, char(std::toupper(ExpectedKey())));
                // The semicolon is spoken by its name.
                SetPrompt(kIdsStrikeKeyWithFinger, letter,
                          Replaced(Filled(kIdsStrikeKeyWithFinger, letter), ';',
                                   " " + resources::LoadString(kIdsSemicolonName) + " "));
                ShowItem(kIdcText1);
                if (m_step == 3 && keyboard) keyboard->SetRestPose(0);
                break;
            }
            default: {
                // Steps 4, 5 and 6 use entries 0, 1 and 2. Both arrays depend on m_step not
                // passing kNamesLastStep, which NamesKey ensures by leaving the screen instead of
                // counting on.
                static constexpr int kTexts[] = {kIdsThumbName, kIdsHomeRowPosition,
                                                 kIdsKeepFingerAnchored};
                static constexpr int kPrompts[] = {
                    kIdsStrikeSpaceWithThumb, kIdsStrikeSpaceToContinue, kIdsStrikeSpaceToContinue};
                SetStepText(resources::LoadString(kTexts[m_step - 4]));
                speak(m_stepText);
                wait();
                SetPrompt(kPrompts[m_step - 4], "");
                break;
            }
        }
        if (keyboard) keyboard->ShowHands(1, 1);
    }
    if (showsKey && keyboard) keyboard->ShowKey(ExpectedKey());
    shell::FlushInput();
    EndScreenPacing();
    // With automatic speech the first tick comes later, and NamesTimer then still waits until
    // nothing is being spoken; without it the prompt follows almost at once.
    SetTimer(kTimer, SpeaksAutomatically() ? 1000 : 1);
}

void CFingers::NamesTimer() {
    // Returns without killing the timer, so the next tick tries again. Once speech is over the
    // timer is stopped, and each phase that needs another tick arms it afresh.
    if (shell::IsSpeaking()) return;
    KillTimer(kTimer);
    shell::CPanelKbd* keyboard = Keyboard();
    const bool left = m_subScreen == kScreenLeftFingerNames;
    // A reference, so the assignments below change the stored phase and the next tick carries on
    // from there.
    int& phase = RevealPhase(m_subScreen);
    if (phase == 1) {
        ShowItem(kIdcPrompt);
        repaint();
        const shell::CSlideBar* prompt = FindSlideBar(kIdcPrompt);
        // The right hand needs the third text, in which the semicolon is replaced by its name.
        const std::string text = prompt ? (left ? prompt->SecondText() : prompt->ThirdText()) : "";
        shell::ObjectSpeakText() = text;
        SpeakIfAutomatic(text);
        // From here on OnScreenKey passes keys to NamesKey; before this point only Escape has an
        // effect on a names step.
        m_ready = true;
        platform::TraceLine("ready", std::to_string(m_subScreen) + " " + std::to_string(m_step));
        return;
    }
    if (phase == 2) {
        if (keyboard) keyboard->StopKeyAnimation();
        phase = 3;
        SetTimer(kTimer, 500);
        return;
    }
    if (phase <= 6) {
        static constexpr const char* kLeftNames[] = {"A", "S", "D", "F"};
        static constexpr const char* kRightNames[] = {"J", "K", "L", ";"};
        // Phase 3 shows one name and phase 6 all four. Both strings are rebuilt from m_stepText
        // each time: at phase 4 on the left hand the display ends in A and S, while only the
        // newest name, S, is spoken.
        const int count = phase - 2;
        std::string display = m_stepText;
        std::string spoken = m_stepText;
        std::string newest;
        if (left) display += "\r\n        ";
        if (!left && !HandsShown() && Settings().screenFonts[0] == 0) display += "\r\n";
        for (int i = 0; i < count; ++i) {
            const std::string name = left ? kLeftNames[i] : kRightNames[i];
            display += left ? name + "     " : "     " + name;
            // A and the semicolon have spoken forms of their own; the other names are spoken as
            // they are displayed.
            newest = name == "A"   ? resources::LoadString(kIdsLetterASpoken)
                     : name == ";" ? " " + resources::LoadString(kIdsSemicolonName)
                                   : name;
            spoken += " " + newest + ",";
        }
        SetItemTexts(kIdcText1, display, spoken);
        SpeakIfAutomatic(newest);
        shell::ObjectSpeakText().clear();
        // After the fourth name the phase becomes 7, which passes all the tests above and reaches
        // the closing part on the next tick.
        ++phase;
        SetTimer(kTimer, 500);
        return;
    }
    // The names are all there: the hands go home and the first key of the row is asked for.
    if (keyboard) keyboard->HandsHome(left ? shell::kHomeLettersLeft : shell::kHomeLettersRight);
    SetPrompt(kIdsStrikeKeyWithFinger, left ? "A" : "J");
    if (keyboard) {
        keyboard->ShowHands(1, left ? 0 : 1);
        keyboard->ShowKeyNow(left ? 'a' : 'j');
    }
    // Back to 1, so the next tick reveals the prompt just set and opens the step for keys. m_step
    // has not moved: it is still 3 on the left, 0 on the right, where 'a' and 'j' are expected.
    phase = 1;
    SetTimer(kTimer, SpeaksAutomatically() ? 500 : 1);
}

void CFingers::NamesKey(int keyCode) {
    shell::CPanelKbd* keyboard = Keyboard();
    shell::PlayFeedbackSound(keyboard && keyCode == static_cast<unsigned char>(keyboard->Key())
                                 ? shell::kSoundRequestKeyClick
                                 : shell::kSoundRequestBell);
    if (keyboard) keyboard->RedrawKeyboard();
    // A wrong key leaves both m_step and m_ready alone, so the learner can simply try again.
    if (!IsKey(keyCode, ExpectedKey())) return;
    // Cleared before the next step is shown, so further keys are refused until the timer has
    // revealed its prompt.
    m_ready = false;
    if (m_step < kNamesLastStep) {
        ++m_step;
        ShowNamesStep();
        return;
    }
    // After the last step the lesson moves on: left hand, right hand, drill.
    if (m_subScreen == kScreenLeftFingerNames) {
        if (keyboard) {
            keyboard->ShowHands(1, 1);
            keyboard->SetRestPose(0);
        }
        repaint();
        GoToScreen(kScreenRightFingerNames);
    } else {
        GoToScreen(kScreenFingerDrill);
    }
}

// 5203 ----------------------------------------------------------------------------------------

void CFingers::PrepareDrill() {
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->StopKeyAnimation();
        keyboard->ShowHands(1, 1);
    }
    for (int index = 0; index < kDrillKeyCount; ++index) {
        const std::string text = LabelText(index);
        SetItemTexts(kLabelIds[static_cast<size_t>(index)], text, text);
    }
    ShowItems(TableOf(kScreenFingerDrill));
    // The whole table was passed to ShowItems, so the texts that share a place with kIdcText1 and
    // the early prompt are hidden again.
    for (int id : {kIdcPrompt, kIdcText2, kIdcText3}) HideItem(id);
    repaint();
    FingerDrill& drill = FingerDrillState();
    drill.strikes = 0;
    drill.finished = 0;
    // Phase 0 makes DrillTimer do nothing until StartDrill has chosen a key.
    drill.phase = 0;
}

void CFingers::StartDrill() {
    FingerDrill& drill = FingerDrillState();
    // The upper bound given is the last key index, so the thumb can be drawn as well.
    drill.current = shell::RandomInRange(0, kDrillKeyCount - 1);
    drill.lastKeyName.clear();
    shell::ObjectSpeakText().clear();
    BeginScreenPacing(kScreenFingerDrill);
    for (int id : {kIdcTitleSecondForm, kIdcTitle, kIdcText1}) ShowItem(id);
    repaint();
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(kDrillKeys[drill.current]);
        keyboard->RedrawKeyboard();
    }
    shell::FlushInput();
    // Set before the timer is armed, so that its first tick asks for the key.
    drill.phase = 1;
    EndScreenPacing();
    SetTimer(kTimer, SpeaksAutomatically() ? 500 : 1);
}

void CFingers::DrillTimer() {
    FingerDrill& drill = FingerDrillState();
    // Serves the first key only, once any speech has ended. DrillKey asks for the later ones
    // directly, so the timer can stop here.
    if (drill.phase == 1) {
        if (shell::IsSpeaking()) return;
        KillTimer(kTimer);
        SetDrillLabelStyle(drill.current, kLabelAsked);
        for (int id : kLabelIds) ShowItem(id);
        if (SpeaksAutomatically()) {
            const std::string name = KeyName(drill.current);
            SpeakIfAutomatic(name);
            // DrillKey repeats this name after a wrong strike.
            drill.lastKeyName = name;
            shell::ObjectSpeakText() = name;
        }
        m_ready = true;
        platform::TraceLine("ask", KeyName(drill.current));
        return;
    }
    if (drill.phase != 2) return;
    if (SpeaksAutomatically()) {
        // Speech that cannot be had delays the closing words by a few ticks at most.
        if (shell::CSpeaker().SpeakPlain(" ") == 0 && drill.retries < 5) {
            // If SpeakPlain keeps returning 0, five ticks raise the count to 5 and the sixth goes
            // on regardless. FinishDrill sets the count back to 0.
            ++drill.retries;
            return;
        }
    }
    KillTimer(kTimer);
    shell::ObjectSpeakText().clear();
    if (SpeaksAutomatically()) {
        if (auto* closing = FindSpeakText(kIdcText3)) SpeakIfAutomatic(closing->GetSpokenText());
    }
    m_ready = true;
    platform::TraceLine("ready", std::to_string(m_subScreen) + " done");
}

void CFingers::DrillKey(int keyCode) {
    shell::FlushInput();
    FingerDrill& drill = FingerDrillState();
    // Tested before everything else, so after the closing any key, Enter and Escape included,
    // leads to the main menu.
    if (drill.finished) {
        drill.finished = 0;
        LeaveFor(kScreenMainMenu);
        return;
    }
    if (keyCode == 13) {
        if (!m_ready) return;
        // With a target of 20, Enter after 19 strikes shows the request for more practice and
        // Enter after 20 finishes. In the first case the key asked for does not change and the
        // drill goes on.
        if (drill.strikes < DrillTarget()) {
            ShowItem(kIdcText2);
            for (int id : {kIdcText1, kIdcText3, kIdcPrompt}) HideItem(id);
        } else {
            FinishDrill();
        }
        return;
    }
    // Placed before the m_ready test, so Escape works even before the first key is asked for.
    if (keyCode == 27) {
        LeaveFor(kScreenMainMenu);
        return;
    }
    if (!m_ready) return;
    // A wrong key costs nothing: strikes and the key asked for stay as they are, and its name is
    // spoken again.
    if (!IsKey(keyCode, kDrillKeys[drill.current])) {
        shell::PlayFeedbackSound(shell::kSoundRequestBell);
        SpeakIfAutomatic(drill.lastKeyName);
        return;
    }
    shell::PlayFeedbackSound(shell::kSoundRequestKeyClick);
    shell::CPanelKbd* keyboard = Keyboard();
    if (keyboard) keyboard->StopKeyAnimation();
    repaint();
    // Kept for two uses: the loop compares against it, and its label must lose the highlight
    // below. The loop needs at least two keys to draw from, or it would not end.
    drill.previous = drill.current;
    // Never the same key twice in a row.
    do {
        drill.current = shell::RandomInRange(0, kDrillKeyCount - 1);
    } while (drill.current == drill.previous);
    ++drill.strikes;
    // An exact match, so the prompt to press Enter is brought up once, on the strike that reaches
    // the target. The drill continues after it until Enter is pressed.
    const bool targetReached = drill.strikes == DrillTarget();
    std::string promptText;
    if (targetReached) {
        for (int id : {kIdcText1, kIdcText2, kIdcText3}) HideItem(id);
        ShowItem(kIdcPrompt);
        if (const shell::CSlideBar* prompt = FindSlideBar(kIdcPrompt)) {
            promptText = prompt->SecondText();
            SetSlideBarTexts(kIdcPrompt, promptText, promptText, promptText);
        }
    }
    SetDrillLabelStyle(drill.previous, kLabelDone);
    SetDrillLabelStyle(drill.current, kLabelAsked);
    // The leading space separates the name from the prompt text in front of it. On strikes other
    // than the target one that text is empty and the name is spoken alone.
    const std::string name = " " + KeyName(drill.current);
    shell::ObjectSpeakText() = promptText + name;
    SpeakIfAutomatic(shell::ObjectSpeakText());
    // Stored without the prompt, so a wrong strike repeats just the key's name.
    drill.lastKeyName = name;
    if (keyboard) keyboard->ShowKey(kDrillKeys[drill.current]);
    platform::TraceLine("ask", KeyName(drill.current));
}

void CFingers::FinishDrill() {
    HideItem(kIdcText1);
    HideItem(kIdcText2);
    ShowItem(kIdcText3);
    HideItem(kIdcPrompt);
    SetActivityCaption(shell::LoadPlainString(kIdsFingersSummaryCaption));
    shell::PlayFeedbackSound(shell::kSoundRequestById, kSoundFingersLearnt);
    // A light runs over the finger labels ten times, then settles on the thumb.
    constexpr int kPasses = 10;
    constexpr int kFingerLabels = 8;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int i = 0; i < kFingerLabels; ++i) {
            // The label ahead, cleared one step before its own turn. From label 7 it wraps round
            // to 0; at the end of the last pass it is -1, which SetDrillLabelStyle ignores, so
            // label 0 is not cleared again.
            const int next = i + 1 < kFingerLabels ? i + 1 : (pass + 1 < kPasses ? 0 : -1);
            SetDrillLabelStyle(next, kLabelDone);
            SetDrillLabelStyle(i, kLabelAsked);
            // Each step is painted and held before the next. The method goes on only after 10 x 8
            // = 80 such steps.
            repaint();
            shell::WaitTicks(5, 1);
        }
    }
    SetDrillLabelStyle(8, kLabelAsked);
    // Without an open record no date is stamped, and the closing goes on as usual.
    if (records::CDravimoxDoc* record = OpenRecord(*this))
        record->StampFingerDate(&g_guidanceState);
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(' ');
    FingerDrill& drill = FingerDrillState();
    // From now on the next key leaves for the main menu. Phase 2 with the timer below makes
    // DrillTimer speak the closing words, and retries starts from 0 for its wait.
    drill.finished = 1;
    drill.retries = 0;
    drill.phase = 2;
    SetTimer(kTimer, SpeaksAutomatically() ? 250 : 1);
}

// Keys and timers ----------------------------------------------------------------------------

int CFingers::OnScreenKey(int keyCode, int, int) {
    // The drill receives every key, since DrillKey has its own rules for Enter, Escape and strikes
    // that come too early.
    if (m_subScreen == kScreenFingerDrill) {
        DrillKey(keyCode);
        return 1;
    }
    if (keyCode == 27) {
        LeaveFor(kScreenMainMenu);
        return 1;
    }
    // Returns 0 rather than 1, as the key was not used: the step has not yet revealed its prompt.
    if (!m_ready) return 0;
    NamesKey(keyCode);
    return 1;
}

void CFingers::OnTimer(int id) {
    // Ticks with another id are ignored; all steps share this one timer, and m_subScreen decides
    // who gets the tick.
    if (id != kTimer) return;
    if (m_subScreen == kScreenFingerDrill) {
        DrillTimer();
    } else if (IsFingersStep(m_subScreen)) {
        NamesTimer();
    }
}

void RegisterFingerNameScreens() {
    // The range starts at the empty screen, so the factory also builds a window for an id that
    // IsFingersStep refuses; OnCreate handles that case.
    shell::RegisterScreenFactory(kScreenFingersEmpty, kScreenFingerDrill,
                                 [](int screenId) { return std::make_unique<CFingers>(screenId); });
}

}  // namespace instruction
