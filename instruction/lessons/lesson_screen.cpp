// The lesson screen's frame: creation, the switch between sub-screens, Next, Back and Escape,
// the timer and the keys, the drill lines every drill types into, and the pages that only
// wait for the space bar (get ready, stretch break, end of a step, end of a skill check's
// drill). The drills themselves are in lesson_drills.cpp.
#include "instruction/lessons/lesson_screen.h"

#include <algorithm>

#include "instruction/drills/key_drills.h"
#include "instruction/drills/practice_text.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/core/text_codec.h"
#include "platform/core/trace.h"
#include "platform/ui/keys.h"
#include "platform/ui/modal.h"
#include "records/dravimox_doc.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_label.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/typing/typing_lines.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {

constexpr const char* kInfoPage = "mlessons.htm";
constexpr const char* kTipsPage = "ilessons.htm";

// The first number lesson belongs to the range and the end does not: with 8 and 10, lessons 8 and
// 9 count as number lessons.
bool IsNumberLesson() {
    return g_currentLesson >= shell::FirstNumberLesson() &&
           g_currentLesson < shell::EndOfNumberLessons();
}

}  // namespace

CLesson::CLesson() {
    BindCommand(kIdcInstrMoreInfo, [this](const platform::Command&) { ShowHelpPage(kInfoPage); });
    BindCommand(kIdcInstrMovie, [this](const platform::Command&) { PlayScreenMovie(); });
    // Back and Next share their methods with the keyboard: OnScreenKey calls OnBack, and the
    // space-bar pages call OnNext, so a change to either method affects both ways in.
    BindCommand(kIdcInstrBack, [this](const platform::Command&) { OnBack(); });
    BindCommand(kIdcInstrNext, [this](const platform::Command&) { OnNext(); });
    BindCommand(kIdcInstrTips, [this](const platform::Command&) { ShowHelpPage(kTipsPage); });
}

CLesson::~CLesson() = default;

// Creation and the switch between sub-screens --------------------------------------------------

void CLesson::OnCreate() {
    // Speech left over from the previous screen would also hold up this one, because OnTimer waits
    // as long as anything is being spoken.
    if (shell::IsSpeaking()) shell::CSpeaker().Stop();
    g_repeatText.clear();
    g_spelledText.clear();
    const int id = ControlId();
    // The control ID tells which sub-screen to open with; anything outside 5141 to 5150 opens the
    // get-ready page. m_sub has to be set here because StartScreen takes no other hint.
    m_sub = id >= kSubGetReady && id <= kSubCheckDrillEnd ? id : kSubGetReady;
    CreateKeyboardPanel();
    CreateSubScreen(m_sub);
    BuildScreenItems(LessonLayout(m_sub), nullptr);
    shell::FlushInput();
}

void CLesson::StartScreen() { StartRoutine(m_sub); }

void CLesson::StartScreenWithId(int) { StartRoutine(m_sub); }

void CLesson::StartSubScreen(int subScreenId) { StartRoutine(subScreenId); }

// Moves between sub-screens inside this one object, or leaves for another screen if the ID is not
// a sub-screen. Since the object lives on, a member that CreateSubScreen does not reset carries
// over to the next sub-screen.
void CLesson::GoToSubScreen(int subScreenId) {
    if (subScreenId < kSubGetReady || subScreenId > kSubCheckDrillEnd) {
        GoToScreen(subScreenId);
        return;
    }
    // A timer still running would fire into the new sub-screen, because OnTimer dispatches on
    // m_sub at the moment it fires. Clearing m_ready likewise holds back keys on the gated pages
    // until the new page calls SetReady.
    KillTimer(kScreenTimer);
    m_timerId = 0;
    g_repeatText.clear();
    g_spelledText.clear();
    m_ready = false;
    m_sub = subScreenId;
    CreateSubScreen(subScreenId);
    SwitchSubScreen(subScreenId, LessonLayout(subScreenId));
}

// Stops the timer and closes the key gate before the base class changes the screen, so neither
// acts on a screen that is being left.
bool CLesson::GoToScreen(int screenId) {
    KillTimer(kScreenTimer);
    m_timerId = 0;
    m_ready = false;
    return CTVCScreen::GoToScreen(screenId);
}

// Resets the counters of a drill and sets the caption and the repetitions, without showing
// anything; StartRoutine does the showing later. OnCreate and GoToSubScreen both call it before
// the layout's items are put in place.
void CLesson::CreateSubScreen(int subScreenId) {
    m_phase = 0;
    m_lineIndex = 0;
    m_lineCount = 0;
    m_repetition = 0;
    m_timerPhase = 0;
    m_count = 0;
    // When DrillRepetitions has no answer for the practice amount, m_repetitions keeps the value
    // it had before.
    const auto setRepetitions = [this](drills::RepetitionScale scale) {
        if (const std::optional<int> repetitions =
                drills::DrillRepetitions(scale, PracticeAmount()))
            m_repetitions = *repetitions;
    };
    switch (subScreenId) {
        case kSubGetReady:
            SetActivityCaption(shell::LoadPlainString(kIdsLessonGetReadyCaption));
            break;
        case kSubWarmUp:
            SetStepCaption(StepTitle(g_currentStep));
            CreateWarmUp();
            break;
        case kSubLetterIntroduction:
            // g_homeKeyIndex runs from 0 to 8 over this sub-screen, and the last value is the
            // Enter key, which has a caption of its own instead of the step's title.
            SetStepCaption(g_homeKeyIndex == 8 ? "Learn the Enter key." : StepTitle(g_currentStep));
            setRepetitions(drills::RepetitionScale::kFirst);
            break;
        case kSubShiftIntroduction:
            SetActivityCaption(shell::LoadPlainString(kIdsLearnShiftCaption));
            setRepetitions(drills::RepetitionScale::kSecond);
            break;
        case kSubNewKey:
        case kSubPracticeWords:
            SetStepCaption(StepTitle(g_currentStep));
            setRepetitions(drills::RepetitionScale::kSecond);
            break;
        case kSubRemedial:
            // A remedial drill keeps the caption its caller gave it; the lesson's end shows the
            // step.
            if (g_lessonFinished) SetStepCaption(StepTitle(g_currentStep));
            // With one repetition TypeKeyInLine reports the drill as done as soon as the last line
            // has been typed once.
            m_repetitions = 1;
            break;
        case kSubCheckDrillEnd:
            break;
        default:
            SetStepCaption(StepTitle(g_currentStep));
            break;
    }
}

// Start routines show their items between the begin and end of pacing, which is why the PaceStep
// calls inside them need no setup of their own.
void CLesson::StartRoutine(int subScreenId) {
    Trace("subscreen", {subScreenId});
    BeginScreenPacing(subScreenId);
    switch (subScreenId) {
        case kSubGetReady:
            StartGetReady();
            break;
        case kSubWarmUp:
            StartWarmUp();
            break;
        case kSubLetterIntroduction:
            StartLetterIntroduction();
            break;
        case kSubShiftIntroduction:
            StartShiftIntroduction();
            break;
        case kSubNewKey:
            StartNewKey();
            break;
        case kSubStretchBreak:
            StartStretchBreak();
            break;
        case kSubPracticeWords:
            StartPracticeWords();
            break;
        case kSubStepFinished:
            StartStepFinished();
            break;
        case kSubRemedial:
            StartRemedial();
            break;
        case kSubCheckDrillEnd:
            StartCheckDrillEnd();
            break;
        default:
            break;
    }
    EndScreenPacing();
}

// Next, Back, Escape -----------------------------------------------------------------------------

int CLesson::StepCount() const { return static_cast<int>(g_lessonKeys.size()); }

// Picks the sub-screen for g_currentStep, counting one step per new key. With four keys, steps 1
// to 4 are key drills, step 5 is the practice words and step 6 goes on to the screen after the
// lesson; a higher step does nothing. Step 0, the warm-up, is dealt with in OnNext, which does not
// call this until the step is past 0.
void CLesson::AdvanceStep() {
    const int n = StepCount();
    const int step = g_currentStep;
    if (step == n + 2) {
        GoToScreen(kScreenNoHandsLast);
    } else if (step == n + 1) {
        GoToSubScreen(kSubPracticeWords);
    } else if (step < n + 1) {
        // The Shift lesson explains the key before drilling it. Next on that introduction leads to
        // the new-key drill, so the step number stays the same.
        const bool shiftStep = shell::ShiftLessonIndex() == g_currentLesson && step == 1;
        GoToSubScreen(shiftStep ? kSubShiftIntroduction : kSubNewKey);
    }
}

// The lesson's order of sub-screens is decided here, by m_sub together with the shared step, home
// key index and drill globals. Those globals are changed before the move, because CreateSubScreen
// and the start routines read them while the new page is being set up.
void CLesson::OnNext() {
    switch (m_sub) {
        case kSubGetReady:
            // Lesson 0 has no warm-up. Its step 0 teaches the home keys one by one, and any
            // pending warm-up offer is dropped.
            if (g_currentLesson == 0) {
                g_offerWarmUp = 0;
                if (g_currentStep == 0) {
                    g_homeKeyIndex = 0;
                    GoToSubScreen(kSubLetterIntroduction);
                } else {
                    AdvanceStep();
                }
            } else if (g_currentStep == 0) {
                g_offerWarmUp = 0;
                GoToSubScreen(kSubWarmUp);
            } else if (g_offerWarmUp) {
                // Cleared before the question is put, so either answer uses up the offer. A
                // student who comes in at a later step is asked; one who starts at step 0 gets the
                // warm-up without a question.
                g_offerWarmUp = 0;
                if (shell::ShowMessage(kIdsWarmUpQuestion, shell::kMessageYesNo) ==
                    platform::kIdYes) {
                    GoToSubScreen(kSubWarmUp);
                } else {
                    AdvanceStep();
                }
            } else {
                AdvanceStep();
            }
            break;
        case kSubWarmUp:
            KillTimer(kScreenTimer);
            // Only a warm-up done as step 0 is recorded and moves the step on. One accepted as an
            // offer leaves the step alone, so a student who chose step 3 still goes to step 3
            // afterwards.
            if (g_currentStep == 0) {
                RecordStep(0);
                g_currentStep = 1;
            }
            AdvanceStep();
            break;
        case kSubLetterIntroduction: {
            KillTimer(kScreenTimer);
            EmptyLines();
            // Keeps the index from before the increment. From 0 to 7 the sub-screen starts again
            // with the next key; at 8 the Enter key is done, the step becomes 1 and the index
            // returns to 0 for the next time.
            const int before = g_homeKeyIndex++;
            if (before >= 8) {
                g_currentStep = 1;
                g_homeKeyIndex = 0;
                GoToSubScreen(kSubStretchBreak);
            } else {
                GoToSubScreen(kSubLetterIntroduction);
            }
            break;
        }
        case kSubShiftIntroduction:
            HideItem(kIdcHiddenItem);
            HideItem(kIdcKeyLine);
            ShowLines(false);
            m_phase = 0;
            // This value lasts only if DrillRepetitions gives none, because CreateSubScreen sets
            // the repetitions again for the new-key drill.
            m_repetitions = 2;
            GoToSubScreen(kSubNewKey);
            break;
        case kSubNewKey:
            m_entries.clear();
            if (const std::optional<int> repetitions =
                    drills::DrillRepetitions(drills::RepetitionScale::kSecond, PracticeAmount()))
                m_repetitions = *repetitions;
            EmptyLines();
            // The step is tested here but not changed. With four keys a step of 5 means that no
            // key is left, and the stretch break comes before the practice words; a lower step
            // starts another key drill.
            if (g_currentStep == StepCount() + 1) {
                GoToSubScreen(kSubStretchBreak);
            } else {
                m_ready = false;
                GoToSubScreen(kSubNewKey);
            }
            break;
        case kSubStretchBreak:
            GoToSubScreen(kSubPracticeWords);
            break;
        case kSubPracticeWords:
            m_entries.clear();
            // Recorded under its own number before the step moves on. The finished page relies on
            // the increase, and OnBack takes it away again when the student wants more practice.
            RecordStep(g_currentStep);
            ++g_currentStep;
            GoToSubScreen(kSubStepFinished);
            break;
        case kSubStepFinished:
            GoToScreen(kScreenNoHandsLast);
            break;
        case kSubRemedial:
            // The order of these tests matters. A finished lesson goes first, whatever the drill
            // string holds. The single asterisk must be tested before the length, as it is shorter
            // than 12 characters too and would otherwise lead to the wrong screen. A string of 12
            // or more starts another remedial round.
            if (g_lessonFinished) {
                g_lessonFinished = 0;
                GoToScreen(kScreenLessonMenu);
            } else if (g_troubleDrill == "*") {
                g_troubleDrill.clear();
                GoToSubScreen(kSubCheckDrillEnd);
            } else if (g_troubleDrill.size() < 12) {
                EmptyLines();
                GoToScreen(kScreenNoHandsLast);
            } else {
                GoToSubScreen(kSubRemedial);
            }
            break;
        case kSubCheckDrillEnd:
            GoToScreen(kScreenSkillReportLast);
            break;
        default:
            break;
    }
}

// Has an effect on two sub-screens only. From the finished page it lowers the step again, so that
// the practice words run under their own number; elsewhere it does nothing.
void CLesson::OnBack() {
    if (m_sub == kSubStepFinished) {
        --g_currentStep;
        GoToSubScreen(kSubPracticeWords);
    } else if (m_sub == kSubRemedial) {
        GoToScreen(kScreenNoHandsLast);
    }
}

void CLesson::OnEscape() {
    switch (m_sub) {
        case kSubLetterIntroduction:
            // Leaving halfway restarts the home keys from the first one; a kept index would resume
            // in the middle on the next visit.
            g_homeKeyIndex = 0;
            GoToScreen(kScreenLessonMenu);
            break;
        case kSubRemedial:
            // The remedial drill is shared by lessons and skill checks, so the current module
            // decides which menu to return to.
            GoToScreen(g_currentModule == kModuleLessons ? kScreenLessonMenu : kScreenSkillMenu);
            break;
        case kSubCheckDrillEnd:
            GoToScreen(kScreenSkillMenu);
            break;
        default:
            GoToScreen(kScreenLessonMenu);
            break;
    }
}

// Keys and the timer ------------------------------------------------------------------------------

bool CLesson::TakesBackKey(int subScreenId, int key) const {
    // Tells which keys OnScreenKey hands to OnBack instead of the page. The practice words are
    // left out, so Backspace reaches KeyPracticeWords there. The finished page has no such key
    // either, as it goes back on M.
    switch (subScreenId) {
        case kSubWarmUp:
        case kSubLetterIntroduction:
        case kSubShiftIntroduction:
        case kSubNewKey:
        case kSubRemedial:
            return key == platform::kKeyBackspace || key == platform::kKeyLeft;
        case kSubGetReady:
        case kSubStretchBreak:
            return key == platform::kKeyBackspace;
        default:
            return false;
    }
}

// These two pages take the space bar at once, even before the timer has shown and spoken their key
// line.
bool CLesson::IsReadyGated(int subScreenId) const {
    return subScreenId != kSubStepFinished && subScreenId != kSubCheckDrillEnd;
}

// Escape and the back keys are tested ahead of the gate, so they work while an instruction is
// still being read. Other keys are dropped on a gated page until SetReady has been called.
int CLesson::OnScreenKey(int keyCode, int, int) {
    if (keyCode == platform::kKeyEscape) {
        OnEscape();
        return 0;
    }
    if (TakesBackKey(m_sub, keyCode)) {
        OnBack();
        return 0;
    }
    if (IsReadyGated(m_sub) && !m_ready) return 0;
    KeyRoutine(m_sub, keyCode);
    return 0;
}

void CLesson::KeyRoutine(int subScreenId, int key) {
    switch (subScreenId) {
        case kSubGetReady:
        case kSubStretchBreak:
        case kSubCheckDrillEnd:
            KeyOnSpacePage(key);
            break;
        case kSubStepFinished:
            if (key == platform::kKeySpace) {
                OnNext();
            } else if (key == 'M' || key == 'm') {
                OnBack();
            }
            break;
        case kSubWarmUp:
            KeyWarmUp(key);
            break;
        case kSubLetterIntroduction:
            KeyLetterIntroduction(key);
            break;
        case kSubShiftIntroduction:
            KeyShiftIntroduction(key);
            break;
        case kSubNewKey:
            KeyNewKey(key);
            break;
        case kSubPracticeWords:
            KeyPracticeWords(key);
            break;
        case kSubRemedial:
            KeyRemedial(key);
            break;
        default:
            break;
    }
}

void CLesson::KeyOnSpacePage(int key) {
    if (key != platform::kKeySpace) return;
    // The end of a check's drill is the one space-bar page without a key click.
    if (m_sub != kSubCheckDrillEnd) shell::PlayFeedbackSound(shell::kSoundRequestKeyClick);
    OnNext();
}

void CLesson::OnTimer(int id) {
    if (id != kScreenTimer) {
        CTVCScreen::OnTimer(id);
        return;
    }
    // The instruction is read to its end before anything more is shown.
    if (shell::IsSpeaking()) return;
    KillTimer(kScreenTimer);
    m_timerId = 0;
    TimerRoutine(m_sub);
}

void CLesson::TimerRoutine(int subScreenId) {
    switch (subScreenId) {
        case kSubWarmUp:
            // The cell may be missing, and then only the repaint is skipped; the text is spoken
            // and the keys are opened all the same.
            if (QWidget* cell = FindItemById(kIdcInstrLine + m_cell)) cell->repaint();
            Speak(g_repeatText);
            SetReady();
            break;
        case kSubLetterIntroduction:
        case kSubNewKey:
            TimerKeyDrill();
            break;
        // Their key line was filled but kept hidden by the start routine; it appears and is spoken
        // now, after the instruction has been heard.
        case kSubShiftIntroduction:
        case kSubStepFinished:
        case kSubCheckDrillEnd:
            ShowKeyLine(true);
            SetReady();
            break;
        case kSubPracticeWords:
            TimerPracticeWords();
            break;
        case kSubRemedial:
            TimerRemedial();
            break;
        default:
            break;
    }
}

// The phase is stored along with the timer, so a sub-screen that starts several in turn can tell
// which stage has come due.
void CLesson::StartScreenTimer(int timerPhase) {
    m_timerPhase = timerPhase;
    m_timerId = SetTimer(kScreenTimer, ScreenTimerPeriod());
}

// Opens the key gate for the current page and writes a trace line with its ID. GoToSubScreen and
// GoToScreen close the gate again.
void CLesson::SetReady() {
    m_ready = true;
    Trace("ready", {m_sub});
}

// The pages that wait for the space bar ----------------------------------------------------------

void CLesson::StartGetReady() {
    for (int id :
         {kIdcInstrTitle, kIdcInstrText, kIdcText2, kIdcText3, kIdcText4, kIdcInstrPicture})
        ShowItem(id);
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    // No timer is started on this page, so the gate is opened directly; without this the space bar
    // would be ignored.
    SetReady();
}

void CLesson::StartStretchBreak() {
    ShowItem(kIdcInstrTitle);
    // Two controls hold alternative texts, one for number lessons and one for the others. One is
    // shown and the other hidden, so they do not appear together.
    ShowItem(IsNumberLesson() ? kIdcText2 : kIdcInstrText);
    HideItem(IsNumberLesson() ? kIdcInstrText : kIdcText2);
    for (int id : {kIdcText3, kIdcText4, kIdcInstrPicture}) ShowItem(id);
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    SetReady();
}

void CLesson::StartStepFinished() {
    ShowItem(kIdcInstrTitle);
    // The step has already been raised by OnNext. If the zero-based step 5 was just done,
    // g_currentStep is 6: that is its number as people count, and the title is looked up under 5.
    SetText(kIdcInstrText, FilledText(kIdsFinishedStep, std::to_string(g_currentStep),
                                      StepTitle(g_currentStep - 1)));
    ShowItem(kIdcInstrText);
    const std::string line =
        shell::LoadPlainString(IsNumberLesson() ? kIdsSpaceOrMoreNumbers : kIdsSpaceOrMoreWords);
    SetKeyLine(line, line);
    // Filled first and hidden until TimerRoutine shows it, so the finished message is heard before
    // the prompt. The page still accepts the space bar meanwhile, as it is not gated.
    HideItem(kIdcKeyLine);
    PaceStep(30);
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKeyNow(' ');
    StartScreenTimer(1);
}

void CLesson::StartCheckDrillEnd() {
    ShowItem(kIdcInstrTitleFirst);
    SetText(kIdcInstrText, shell::LoadPlainString(kIdsExtraPracticeDone));
    ShowItem(kIdcInstrText);
    PaceStep(30);
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrTitle);
    const std::string line = shell::LoadPlainString(kIdsStrikeSpaceToContinue);
    SetKeyLine(line, line);
    HideItem(kIdcKeyLine);
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKeyNow(' ');
    StartScreenTimer(1);
}

// The drill lines ---------------------------------------------------------------------------------

void CLesson::SetLineTexts(int index, const std::string& display, const std::string& spoken) {
    // An index outside the six lines is ignored. The texts are only stored here; they reach the
    // screen when StartLine gets to that line.
    if (index < 0 || index >= kDrillLineCount) return;
    m_lineDisplay[static_cast<size_t>(index)] = display;
    m_lineSpoken[static_cast<size_t>(index)] = spoken;
}

void CLesson::BeginLines(int count) {
    m_lineCount = std::clamp(count, 0, kDrillLineCount);
    m_lineIndex = 0;
    for (int i = 0; i < kDrillLineCount; ++i) {
        SetItemTexts(kIdcInstrLine + i, {}, {});
        m_typed[static_cast<size_t>(i)].clear();
    }
    if (m_lineCount > 0) StartLine(0, false);
}

// The index is not checked, and m_lineIndex must already equal it, because CurrentModel looks up
// the line through m_lineIndex. Both callers see to that. The texts are set first, as the keys to
// show are read back from the control.
void CLesson::StartLine(int index, bool speak) {
    const auto at = static_cast<size_t>(index);
    SetItemTexts(kIdcInstrLine + index, m_lineDisplay[at], m_lineSpoken[at]);
    // A driving script reads what the line wants typed.
    platform::TraceLine("model", m_lineDisplay[at]);
    g_repeatText = m_lineSpoken[at];
    // A new line shows its first two keys as a pair.
    ShowNextKeys(CurrentModel(), 0, true);
    if (speak) Speak(m_lineSpoken[at]);
}

void CLesson::ShowLines(bool show) {
    for (int i = 0; i < kDrillLineCount; ++i) {
        // Lines past the count are hidden even when showing, so a three-line drill leaves no empty
        // fourth line on the screen.
        if (show && i < m_lineCount) {
            ShowItem(kIdcInstrLine + i);
        } else {
            HideItem(kIdcInstrLine + i);
        }
    }
}

void CLesson::EmptyLines() {
    for (int i = 0; i < kDrillLineCount; ++i) {
        SetItemTexts(kIdcInstrLine + i, {}, {});
        HideItem(kIdcInstrLine + i);
    }
}

// Gives an empty string if the control is missing or is not a typing line; ShowNextKeys then
// leaves the keyboard as it is.
std::string CLesson::CurrentModel() const {
    const auto* line =
        dynamic_cast<const shell::TypingLineWindow*>(FindItemById(kIdcInstrLine + m_lineIndex));
    return line ? line->ModelText() : std::string();
}

std::string CLesson::LineText(int line) const {
    const auto* found =
        dynamic_cast<const shell::TypingLineWindow*>(FindItemById(kIdcInstrLine + line));
    return found ? found->ModelText() : std::string();
}

CLesson::LineOutcome CLesson::TypeKeyInLine(int key, bool showPairs) {
    if (m_lineIndex >= m_lineCount) return LineOutcome::kWrongKey;
    const int id = kIdcInstrLine + m_lineIndex;
    const int result = TypeIntoLine(id, key);
    std::string typed;
    GetLineText(id, typed);
    if (result == shell::kWordWrongKey) {
        Trace("word", {id, result});
        // A mistake at the very start of a line repeats the whole instruction; later on only the
        // next key or keys are named.
        Speak(typed.empty() ? g_repeatText : g_nextKeyText);
        return LineOutcome::kWrongKey;
    }
    if (result == shell::kWordKeyTaken) {
        // The number of characters typed so far is also the position of the next key in the model.
        ShowNextKeys(CurrentModel(), typed.size(), showPairs);
        return LineOutcome::kTaken;
    }
    Trace("word", {id, result});
    m_typed[static_cast<size_t>(m_lineIndex)] = typed;
    if (++m_lineIndex < m_lineCount) {
        StartLine(m_lineIndex, false);
        return LineOutcome::kNextLine;
    }
    // The repetition is counted only when the last line is complete, and the comparison comes
    // after the increase.
    return ++m_repetition >= m_repetitions ? LineOutcome::kDrillDone : LineOutcome::kRepetitionDone;
}

void CLesson::ShowNextKeys(const std::string& model, size_t at, bool pair) {
    // At the end of the model there is no next key, and both the keyboard and g_nextKeyText keep
    // what they had.
    if (at >= model.size()) return;
    // Below the Shift lesson letters are typed in either case: the keyboard shows no Shift.
    const auto forKeyboard = [](char c) {
        return shell::IsBelowShiftLesson() ? platform::ToLowerAscii(c) : c;
    };
    shell::CPanelKbd* keyboard = Keyboard();
    // A pair needs a second character. For the model "fj", position 0 shows f and j together,
    // while position 1 falls through to j alone. The description is made from the model's own
    // characters, not from the lowered ones.
    if (pair && at + 1 < model.size()) {
        if (keyboard) keyboard->ShowKeyPair(forKeyboard(model[at]), forKeyboard(model[at + 1]));
        g_nextKeyText = drills::DescribeNextKeys(model[at], model[at + 1]);
        return;
    }
    if (keyboard) keyboard->ShowKey(forKeyboard(model[at]));
    g_nextKeyText = drills::DescribeNextKeys(model[at]);
}

// Texts, speech, the keyboard and the record
// -------------------------------------------------------

void CLesson::SetText(int id, const std::string& display, const std::string& spoken) {
    SetItemTexts(id, display, spoken);
}

void CLesson::SetKeyLine(const std::string& display, const std::string& spoken) {
    // The spoken text goes in as the last of the bar's three texts, and ShowKeyLine reads it back
    // from there.
    SetSlideBarTexts(kIdcKeyLine, "?", display, spoken);
}

void CLesson::ShowKeyLine(bool speak) {
    ShowItem(kIdcKeyLine);
    if (!speak) return;
    if (const shell::CSlideBar* bar = FindSlideBar(kIdcKeyLine)) Speak(bar->ThirdText());
}

void CLesson::Speak(const std::string& text) { SpeakThroughFirstLabel(*this, text); }

// Null when there is no panel or it is of another kind, so callers test the result before use.
shell::CPanelKbd* CLesson::Keyboard() const {
    return dynamic_cast<shell::CPanelKbd*>(KeyboardPanel());
}

void CLesson::ShowKeyboardKey(char key) {
    // Lowers the letter in every lesson, unlike ShowNextKeys, which does so only below the Shift
    // lesson.
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(platform::ToLowerAscii(key));
}

// The step is zero-based. Without a record nothing is stored, but the trace line is still written.
void CLesson::RecordStep(int step) {
    if (records::CDravimoxDoc* record = RecordOf(this))
        record->SetLessonStepDone(g_currentLesson, step, g_lessonStepCount);
    Trace("step", {g_currentLesson, step});
}

void CLesson::SetStepCaption(const std::string& title) {
    // Steps are counted from 0 inside and from 1 in the caption, so step 0 appears as 1.
    SetActivityCaption(FilledText(kIdsLessonStepCaption, shell::LessonLabel(g_currentLesson),
                                  std::to_string(g_currentStep + 1), title));
}

void RegisterLessonScreen() {
    // One class serves the whole ID range. The factory ignores the ID it is given, because
    // OnCreate finds the sub-screen from the control ID.
    shell::RegisterScreenFactory(kScreenLessonFirst, kScreenLessonLast,
                                 [](int) { return std::make_unique<CLesson>(); });
}

}  // namespace instruction
