// The drills of the lesson screen: the warm-up, the home row's letter introduction, the Shift
// introduction, a new key with its chains and letter pairs, the practice words or numbers,
// and the remedial drill that also shows a finished lesson's end.
#include <algorithm>
#include <array>

#include "instruction/drills/balanced_drill.h"
#include "instruction/drills/finger_tables.h"
#include "instruction/drills/key_drills.h"
#include "instruction/drills/practice_text.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_screen.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/core/text_codec.h"
#include "platform/ui/keys.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/strings.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/typing/typing_lines.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {

using drills::kEnterMark;

// The order is that of g_homeKeyIndex, with Enter's mark in ninth place. kEnterHomeKeyIndex has to
// stay the last valid index, because StartLetterIntroduction clamps to it before it reads this
// string.
constexpr std::string_view kHomeRowAndEnter = "ASDFJKL;\xB6";
constexpr int kEnterHomeKeyIndex = 8;
constexpr int kNameListRoom = 9;  // the Shift introduction's names before the first step's entries
// The Shift introduction pauses this long before each new instruction.
constexpr int kShiftPauseTicks = 30;
// A round is six pairs, thus 12 characters of g_troubleDrill. EndRemedialRound uses that length to
// decide whether another full round can be filled.
constexpr size_t kPairsPerRemedialRound = 6;
constexpr size_t kRemedialRoundChars = 2 * kPairsPerRemedialRound;

void Click() { shell::PlayFeedbackSound(shell::kSoundRequestKeyClick); }
bool IsMoreKey(int key) { return key == 'M' || key == 'm'; }
void Bell() { shell::PlayFeedbackSound(shell::kSoundRequestBell); }

// A typed key as the drills compare it: Enter is the pilcrow, letters in capitals.
char UpperKey(int key) {
    // Enter is tested before the cast, so that it compares equal to the mark under which the
    // drills store it.
    if (key == platform::kKeyEnter) return kEnterMark;
    return platform::ToUpperAscii(static_cast<char>(key));
}

std::string Upper(std::string_view text) { return platform::ToUpperAscii(text); }

// The key's finger's home key as the instructions name it: "K" for I.
std::string HomeKeyName(char key) {
    return std::string(1, platform::ToUpperAscii(drills::HomeKeyOf(key)));
}

// The spoken form of a new key's instruction: without the key in brackets.
std::string WithoutBracketedKeys(std::string text) {
    // Just the bracketed sign goes and the space before it stays: "semi-colon (;)" becomes
    // "semi-colon ".
    for (const char* bracketed : {"(.)", "(;)", "(,)", "(\xB6)", "(-)"})
        drills::ReplaceAll(text, bracketed, "");
    return text;
}

int StepKeyIndex() {
    // Steps count from 1 and keys from 0, so step 3 gives index 2, while steps 0 and 1 both give
    // 0. The inner max keeps the upper bound from falling below the lower one when there are no
    // keys, which std::clamp does not allow. The result is then 0, so a caller has to test for an
    // empty g_lessonKeys before indexing.
    return std::clamp(g_currentStep - 1, 0, std::max(static_cast<int>(g_lessonKeys.size()) - 1, 0));
}

}  // namespace

// 5142: the warm-up -----------------------------------------------------------------------------

void CLesson::CreateWarmUp() {
    // Phase 0 draws from this string and phase 1 from g_learnedKeys. The drill is built for the
    // length of one of them, so m_phase and m_drill have to change together; KeyWarmUp does the
    // same when it moves to the learned keys.
    m_warmUpKeys = "ASDF JKL;";
    m_phase = 0;
    m_drillPosition = 0;
    m_count = 0;
    m_cell = 0;
    m_previousCell = 0;
    m_drill = drills::MakeBalancedDrill(drills::WarmUpLength(PracticeAmount(), 0),
                                        static_cast<int>(m_warmUpKeys.size()), LessonRandom());
}

void CLesson::StartWarmUp() {
    for (int id : {kIdcInstrTitle, kIdcInstrText}) ShowItem(id);
    for (int cell = 0; cell < kFingerCellCount; ++cell) {
        SetText(kIdcInstrLine + cell, {});
        ShowItem(kIdcInstrLine + cell);
    }
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->StopKeyAnimation();
        keyboard->ShowHands(1, 1);
    }
    // This has to come before the keyboard is lit, because it sets m_expectedKey. The key's prompt
    // goes into g_repeatText and is not spoken here.
    PresentWarmUpKey();
    ShowKeyboardKey(m_expectedKey);
    StartScreenTimer(1);
}

// Shows the key at position m_count of the drill and makes it the expected one. When the drill has
// no key there, the expected key, the cell and the prompt stay as they were.
void CLesson::PresentWarmUpKey() {
    const std::string& keys = m_phase == 0 ? m_warmUpKeys : g_learnedKeys;
    m_drillPosition = m_count;
    const std::optional<drills::WarmUpKey> next =
        drills::NextWarmUpKey(m_drill, m_drillPosition, keys);
    if (!next) return;
    // The old cell is remembered before m_cell changes, and is emptied before the new one is
    // filled. When the same cell comes twice in a row, the new text therefore remains.
    m_previousCell = m_cell;
    m_expectedKey = next->key;
    m_cell = next->cell;
    // A key that no finger cell shows (a damaged lesson list) touches no cell.
    if (m_previousCell < kFingerCellCount) SetText(kIdcInstrLine + m_previousCell, {});
    if (m_cell < kFingerCellCount) {
        SetText(kIdcInstrLine + m_cell, next->cellText);
    } else {
        shell::ShowMessage(kIdsMorePracticeNecessary, shell::kMessageOk);
    }
    g_repeatText = next->repeatText;
}

// Enter leaves the warm-up at any point. A wrong key rings the bell and repeats the prompt without
// moving m_count, so the same key stays expected.
void CLesson::KeyWarmUp(int key) {
    if (key == platform::kKeyEnter) {
        m_phase = 0;
        OnNext();
        return;
    }
    if (!drills::IsWarmUpKeyRight(key, m_expectedKey)) {
        Bell();
        Speak(g_repeatText);
        return;
    }
    Click();
    if (QWidget* cell = FindItemById(kIdcInstrLine + m_cell)) cell->update();
    // The count rises before the test, so a drill of 20 keys ends on the twentieth right one.
    // Lesson 0 then goes on to the next screen, while later lessons enter phase 1 and get a new
    // drill each time one is completed, until Enter is struck.
    if (++m_count >= static_cast<int>(m_drill.size())) {
        m_count = 0;
        if (m_phase == 0 && g_currentLesson == 0) {
            OnNext();
            return;
        }
        // After the home row, and after each round of it, a drill over every learned key.
        m_phase = 1;
        m_drill = drills::MakeBalancedDrill(drills::WarmUpLength(PracticeAmount(), 1),
                                            static_cast<int>(g_learnedKeys.size()), LessonRandom());
    }
    PresentWarmUpKey();
    Speak(g_repeatText);
    ShowKeyboardKey(m_expectedKey);
}

// 5143: the letter introduction of the home row ---------------------------------------------------

void CLesson::StartLetterIntroduction() {
    ShowItem(kIdcInstrTitleFirst);
    HideItem(kIdcKeyLine);
    ShowLines(false);
    // The clamp keeps a stored index outside 0 to 8 from reading past the nine characters.
    const int index = std::clamp(g_homeKeyIndex, 0, kEnterHomeKeyIndex);
    m_newKey = kHomeRowAndEnter[static_cast<size_t>(index)];
    // Each name has a shown and a spoken form, since the sign in brackets is meant for the eye.
    // Enter also gets its home key by hand: the semi-colon takes the place of what HomeKeyName
    // returned for the mark.
    std::string name(1, m_newKey);
    std::string spokenName = name;
    std::string home = HomeKeyName(m_newKey);
    std::string spokenHome = home;
    if (m_newKey == ';') {
        name = "semi-colon (;)";
        spokenName = "semi-colon ";
    } else if (m_newKey == kEnterMark) {
        name = "enter (\xB6)";
        spokenName = "enter ";
        home = "semi-colon (;)";
        spokenHome = "semi-colon ";
    }
    SetText(kIdcInstrText, FilledText(kIdsKeyStruckWith, name, home),
            FilledText(kIdsKeyStruckWith, spokenName, spokenHome));
    ShowItem(kIdcInstrText);
    SetKeyLine(FilledText(kIdsStrikeKeyToGoOn, name), FilledText(kIdsStrikeKeyToGoOn, spokenName));
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowHands(1, 1);
    ShowKeyboardKey(m_newKey);
    // KeyLetterIntroduction speaks this text again after each wrong key in phase 0.
    g_nextKeyText = drills::DescribeNextKeys(m_newKey);
    const bool capitals = records::CurrentSettings().m_values.caseOption[0] == 1;
    const drills::DrillLine line = drills::LetterIntroductionLine(m_newKey, capitals);
    // All the lines carry the same text, which is why a repetition can start over without setting
    // them again.
    for (int i = 0; i < kDrillLineCount; ++i) SetLineTexts(i, line.display, line.spoken);
    m_lineCount = kDrillLineCount;
    PaceStep(60);
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrTitle);
    StartScreenTimer(1);
}

// The timer of the letter introduction and of a new key: first the line that names the key to
// strike, then (once it was struck) the six lines.
void CLesson::TimerKeyDrill() {
    if (m_timerPhase == 1) {
        ShowKeyLine(true);
    } else {
        HideItem(kIdcKeyLine);
        BeginLines(kDrillLineCount);
        ShowLines(true);
        Speak(m_lineSpoken[0]);
    }
    // Both stages end here. The key handlers clear m_ready before they start the second stage, and
    // this call is its counterpart.
    SetReady();
}

// Phase 0 waits for the new key itself and phase 1 types the lines. The right key in phase 0
// changes the instruction and starts timer stage 2, in which TimerKeyDrill brings up the lines.
void CLesson::KeyLetterIntroduction(int key) {
    if (m_phase == 0) {
        // Both sides are put in capitals, so "a" and "A" both answer for A, and Enter matches
        // through its mark.
        if (UpperKey(key) != platform::ToUpperAscii(m_newKey)) {
            Bell();
            Speak(g_nextKeyText);
            return;
        }
        m_ready = false;
        Click();
        std::string text = shell::LoadPlainString(kIdsTypeKeyAndSpace);
        std::string spoken = text;
        // Enter has its own instruction, followed by the lesson's hint for index 8, its place in
        // the home row string.
        if (m_newKey == kEnterMark) {
            const std::string hint =
                drills::AnchorHint(LessonTexts(), g_currentLesson, kEnterHomeKeyIndex);
            text = FilledText(kIdsPracticeWithHomeKey, "enter (\xB6)") + hint;
            spoken = FilledText(kIdsPracticeWithHomeKey, "enter") + hint;
        }
        SetText(kIdcInstrText, text, spoken);
        Speak(spoken);
        HideItem(kIdcKeyLine);
        m_phase = 1;
        StartScreenTimer(2);
        return;
    }
    // A new repetition begins again at the first of the same lines. The outcomes left to the
    // default need no further step here.
    switch (TypeKeyInLine(key, false)) {
        case LineOutcome::kNextLine:
            Speak(m_lineSpoken[static_cast<size_t>(m_lineIndex)]);
            break;
        case LineOutcome::kRepetitionDone:
            BeginLines(kDrillLineCount);
            Speak(m_lineSpoken[0]);
            break;
        case LineOutcome::kDrillDone:
            EmptyLines();
            OnNext();
            break;
        default:
            break;
    }
}

// 5144: the Shift introduction
// ---------------------------------------------------------------------

void CLesson::StartShiftIntroduction() {
    ShowItem(kIdcInstrTitleFirst);
    PaceStep(20);
    ShowLines(false);
    // The space stands in when the lesson has no keys, because StepKeyIndex returns 0 even then.
    m_newKey = g_lessonKeys.empty() ? ' ' : g_lessonKeys[static_cast<size_t>(StepKeyIndex())];
    SetText(kIdcInstrText, FilledText(kIdsStartWithShiftKeys, shell::LessonLabel(g_currentLesson)));
    ShowItem(kIdcInstrText);
    const std::string line = shell::LoadPlainString(kIdsStrikeSpaceToContinue);
    SetKeyLine(line, line);
    HideItem(kIdcKeyLine);
    if (shell::CPanelKbd* keyboard = Keyboard()) {
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrTitle);
    StartScreenTimer(1);
}

// Up to kShiftPhaseWords, m_phase is an index into the Shift script: an accepted key plays that
// entry and moves on by one. Past it the script is over and keys go into the word lines. The order
// matters, as the entry has to be read before m_phase is raised.
void CLesson::KeyShiftIntroduction(int key) {
    if (m_phase <= drills::kShiftPhaseWords) {
        if (!drills::ShiftScriptAccepts(m_phase, key)) {
            Bell();
            return;
        }
        Click();
        const drills::ShiftScriptPhase& step = drills::kShiftScript[static_cast<size_t>(m_phase)];
        // The last script entry has no pause, since the words follow it at once.
        if (m_phase < drills::kShiftPhaseWords) shell::WaitTicks(kShiftPauseTicks, 1);
        std::string spoken;
        // A zero in an entry's text, bar or keyboard field means that this part of the screen
        // stays as it is. What is spoken is gathered from the parts that did change and read in
        // one go, so that no part is spoken separately.
        if (step.textId != 0) {
            const std::string text = shell::LoadPlainString(step.textId);
            std::string said = text;
            drills::ReplaceAll(said, " (\xA3)", "");
            SetText(kIdcInstrText, text, said);
            spoken = said;
        }
        if (step.slideBarId != 0) {
            const std::string bar = FilledText(step.slideBarId, step.finger, step.key);
            const std::string barSpoken = FilledText(step.slideBarId, step.fingerSpoken, step.key);
            SetKeyLine(bar, barSpoken);
            ShowKeyLine(false);
            spoken += (spoken.empty() ? "" : " ") + barSpoken;
        }
        if (step.keyboardKey != 0) {
            if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(step.keyboardKey);
        }
        ++m_phase;
        // The script has just ended. With no names to practise the screen moves on before anything
        // is spoken; otherwise the first word is added to the last instruction.
        if (m_phase > drills::kShiftPhaseWords) {
            if (!StartShiftWords()) {
                OnNext();
                return;
            }
            spoken += " " + m_lineSpoken[0];
        }
        Speak(spoken);
        return;
    }
    switch (TypeKeyInLine(key, true)) {
        case LineOutcome::kNextLine:
            Speak(m_lineSpoken[static_cast<size_t>(m_lineIndex)]);
            break;
        // Unlike the key drills, each repetition here picks its words afresh from the lesson's
        // names.
        case LineOutcome::kRepetitionDone:
            if (!StartShiftWords()) {
                OnNext();
                return;
            }
            Speak(m_lineSpoken[0]);
            break;
        case LineOutcome::kDrillDone:
            OnNext();
            break;
        default:
            break;
    }
}

// Returns false when the lesson offers no names, and has then changed nothing on the screen. Both
// callers answer that with OnNext.
bool CLesson::StartShiftWords() {
    const std::vector<std::string> names = drills::ReadCountedList(
        LessonTexts(), drills::LessonBlockId(g_currentLesson, drills::kBlockNames), kNameListRoom);
    m_entries = drills::PickPracticeWords(names, LessonRandom());
    // A Shift lesson without names (the option moved to another lesson) skips them.
    if (m_entries.empty()) return false;
    HideItem(kIdcKeyLine);
    FillWordLines(kWordLineCount);
    ShowLines(true);
    return true;
}

// 5145: a new key, its chains and its letter pairs ---------------------------------------------

void CLesson::StartNewKey() {
    m_newKey = g_lessonKeys.empty() ? ' ' : g_lessonKeys[static_cast<size_t>(StepKeyIndex())];
    const drills::KeyName name = drills::NewKeyName(m_newKey);
    const std::string text = FilledText(kIdsNewKeyStruckWith, name.display, HomeKeyName(m_newKey));
    SetText(kIdcInstrText, text, WithoutBracketedKeys(text));
    for (int id : {kIdcInstrTitle, kIdcInstrText}) ShowItem(id);
    const std::string line = FilledText(kIdsStrikeKeyToGoOn, name.display);
    SetKeyLine(line, WithoutBracketedKeys(line));
    HideItem(kIdcKeyLine);
    ShowLines(false);
    ShowKeyboardKey(m_newKey);
    g_nextKeyText = drills::DescribeNextKeys(m_newKey);
    const char home = drills::HomeKeyOf(m_newKey);
    // The lines are alike: the new key with its home key. The spoken form is built from capitals,
    // whatever case is displayed.
    for (int i = 0; i < kDrillLineCount; ++i) {
        SetLineTexts(i, drills::KeyWithHomeKey(m_newKey),
                     drills::DescribeNextKeys(platform::ToUpperAscii(m_newKey),
                                              platform::ToUpperAscii(home)));
    }
    m_lineCount = kDrillLineCount;
    PaceStep(60);
    StartScreenTimer(1);
}

// The phases are: 0 wait for the new key, 1 the key with its home key, 2 the first chain once, 3
// chains on all lines, 4 the first pair once, 5 pairs on all lines, 6 the choice at the end. Empty
// lists and a request for more skip some of them.
void CLesson::KeyNewKey(int key) {
    if (m_phase == 6) {
        KeyNewKeyFinished(key);
        return;
    }
    if (m_phase == 0) {
        if (UpperKey(key) != platform::ToUpperAscii(m_newKey)) {
            Bell();
            return;
        }
        Click();
        const drills::KeyName name = drills::PracticeKeyName(m_newKey);
        const int keyIndex = StepKeyIndex();
        const std::string hints = drills::AnchorHint2(LessonTexts(), g_currentLesson, keyIndex) +
                                  drills::AnchorHint(LessonTexts(), g_currentLesson, keyIndex);
        const std::string spoken = FilledText(kIdsPracticeWithHomeKey, name.spoken) + hints;
        SetText(kIdcInstrText, FilledText(kIdsPracticeWithHomeKey, name.display) + hints, spoken);
        Speak(spoken);
        m_phase = 1;
        m_ready = false;
        StartScreenTimer(2);
        return;
    }
    // The first chain and the first pair are typed once into the hidden first line while the
    // slide bar names them.
    const bool single = m_phase == 2 || m_phase == 4;
    const LineOutcome outcome = TypeKeyInLine(key, false);
    // After this test a line has been completed. Phases 2 and 4 have a single line, so for them
    // that already means the item is done, whichever outcome was returned.
    if (outcome == LineOutcome::kWrongKey || outcome == LineOutcome::kTaken) return;
    if (single) {
        // The count starts again so that the full set opens with the first item, the one just
        // typed alone.
        m_repetition = 0;
        const std::string text =
            shell::LoadPlainString(m_phase == 2 ? kIdsKeyboardEachChain : kIdsSameHandPairs);
        SetText(kIdcInstrText, text);
        HideItem(kIdcKeyLine);
        SetItemLines(m_items.front());
        BeginLines(kDrillLineCount);
        ShowLines(true);
        Speak(text + " " + m_lineSpoken[0]);
        // Leads from 2 to 3 or from 4 to 5, so the phase for all lines has to stay right after its
        // single-line phase.
        ++m_phase;
        return;
    }
    switch (outcome) {
        case LineOutcome::kNextLine:
            Speak(m_lineSpoken[static_cast<size_t>(m_lineIndex)]);
            return;
        case LineOutcome::kRepetitionDone: {
            // Phase 1 keeps its lines, while chains and pairs change with each repetition and wrap
            // round: with three items, repetition 4 shows index 1. The remainder needs a list that
            // is not empty, which holds because phases 3 and 5 are entered just when items were
            // picked.
            if (m_phase != 1) {
                const std::string& item =
                    m_items[static_cast<size_t>(m_repetition) % m_items.size()];
                SetItemLines(item);
            }
            BeginLines(kDrillLineCount);
            Speak(m_lineSpoken[0]);
            return;
        }
        case LineOutcome::kDrillDone:
            break;
        default:
            return;
    }
    m_repetition = 0;
    if (m_phase == 1) {
        // The step is recorded under its own number before the counter moves on. These keys go
        // straight to OnNext, without the choice of phase 6.
        if (drills::SkipsChainsAndPairs(m_newKey)) {
            // Digits and punctuation are practised with their home key only.
            RecordStep(g_currentStep);
            ++g_currentStep;
            OnNext();
        } else {
            StartChains();
        }
    } else if (m_phase == 3) {
        StartPairs();
    } else {
        FinishKeyStep();
    }
}

// The step's end: Space goes on to the next key, M asks for more chains and pairs.
void CLesson::KeyNewKeyFinished(int key) {
    // FinishKeyStep has already recorded the step, so Space just moves the counter. It also drops
    // the request for more, so that the next key gets its pairs with the introduction again.
    if (key == platform::kKeySpace) {
        Click();
        ++g_currentStep;
        m_moreRequested = false;
        OnNext();
        return;
    }
    if (!IsMoreKey(key)) {
        Bell();
        return;
    }
    // The flag lasts through the chains until StartPairs reads it. New chains are picked at
    // random, and with none in the lesson the pairs follow directly.
    m_moreRequested = true;
    m_items = drills::PickChainItems(
        shell::LoadPlainString(drills::StepChainsId(g_currentLesson, g_currentStep)),
        LessonRandom());
    if (m_items.empty()) {
        StartPairs();
        return;
    }
    const std::string text = shell::LoadPlainString(kIdsKeyboardEachChain);
    SetText(kIdcInstrText, text);
    HideItem(kIdcKeyLine);
    SetItemLines(m_items.front());
    m_repetition = 0;
    BeginLines(kDrillLineCount);
    ShowLines(true);
    // Enters phase 3 at once, because the introduction with a single chain was for the first time
    // through.
    m_phase = 3;
    Speak(text + " " + m_lineSpoken[0]);
}

// SetDrillLines returns six lines, so kDrillLineCount may not be larger than that.
void CLesson::SetItemLines(const std::string& item) {
    const std::array<drills::DrillLine, 6> lines = drills::SetDrillLines(item, m_newKey);
    for (int i = 0; i < kDrillLineCount; ++i)
        SetLineTexts(i, lines[static_cast<size_t>(i)].display,
                     lines[static_cast<size_t>(i)].spoken);
}

// A step without chains falls through to the pairs, and one without pairs to FinishKeyStep, so
// empty lists cannot leave the student on a drill with nothing to type.
void CLesson::StartChains() {
    m_items = drills::PickChainItems(
        shell::LoadPlainString(drills::StepChainsId(g_currentLesson, g_currentStep)),
        LessonRandom());
    if (m_items.empty()) {
        StartPairs();
        return;
    }
    const std::string text = FilledText(kIdsUseInAChain, drills::NewKeyName(m_newKey).display);
    const std::string bar = FilledText(kIdsTypeTheChain, Upper(m_items.front()));
    PresentFirstItem(text, bar, 2);
}

// Shows the first chain or pair alone on one line, with the instruction and the bar that
// asks for it, and reads both.
void CLesson::PresentFirstItem(const std::string& text, const std::string& bar, int phase) {
    SetText(kIdcInstrText, text);
    SetKeyLine(bar, bar);
    ShowLines(false);
    ShowKeyLine(false);
    // Just the spoken form is taken from the built lines; the text to type is the bare item. The
    // line stays hidden, and the bar, in capitals, tells the student what to strike.
    SetLineTexts(0, m_items.front(), drills::SetDrillLines(m_items.front(), m_newKey)[0].spoken);
    BeginLines(1);
    m_phase = phase;
    Speak(text + " " + bar);
}

void CLesson::StartPairs() {
    m_items = drills::PickChainItems(
        shell::LoadPlainString(drills::StepPairsId(g_currentLesson, g_currentStep)),
        LessonRandom());
    if (m_items.empty()) {
        FinishKeyStep();
        return;
    }
    if (m_moreRequested) {
        // Asked for more: the pairs are typed at once, without the introduction.
        const std::string text = shell::LoadPlainString(kIdsSameHandPairs);
        SetText(kIdcInstrText, text);
        SetItemLines(m_items.front());
        BeginLines(kDrillLineCount);
        ShowLines(true);
        m_phase = 5;
        Speak(text + " " + m_lineSpoken[0]);
        return;
    }
    const std::string text = shell::LoadPlainString(kIdsOneHandPairs);
    const std::string bar = FilledText(kIdsTypePairToGoOn, Upper(m_items.front()));
    PresentFirstItem(text, bar, 4);
}

// Reached from the last pair drill or when there are no pairs, and again after each request for
// more, in which case the same step is recorded once more. g_currentStep stays unchanged until
// Space is struck. The text shows the number one higher, so step 2 reads as 3.
void CLesson::FinishKeyStep() {
    RecordStep(g_currentStep);
    const std::string text = FilledText(kIdsFinishedKeyStep, std::to_string(g_currentStep + 1),
                                        StepTitle(g_currentStep));
    SetText(kIdcInstrText, text);
    const std::string bar = shell::LoadPlainString(kIdsSpaceOrMoreChains);
    SetKeyLine(bar, bar);
    ShowLines(false);
    ShowKeyLine(false);
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(' ');
    m_phase = 6;
    Speak(text + " " + bar);
}

// 5147: the practice words or numbers ----------------------------------------------------------

void CLesson::DrawPracticeEntries() {
    const int lesson = g_currentLesson;
    // The number lessons form a half-open range, and the first of them is passed on as 0.
    if (lesson >= shell::FirstNumberLesson() && lesson < shell::EndOfNumberLessons()) {
        m_entries = drills::MakeNumberEntries(lesson - shell::FirstNumberLesson(), LessonRandom());
    } else {
        const auto lists = drills::ReadWordLists(LessonTexts(), lesson);
        m_entries = drills::MakePracticeLines(lists, LessonRandom());
    }
}

// Fills at most count lines and starts the drill with as many as there are entries: four entries
// for six places give four lines. No entries give zero lines, which KeyPracticeWords tests for
// after drawing new ones.
void CLesson::FillWordLines(int count) {
    const int lines = std::min(count, static_cast<int>(m_entries.size()));
    for (int i = 0; i < lines; ++i)
        SetLineTexts(i, m_entries[static_cast<size_t>(i)], m_entries[static_cast<size_t>(i)]);
    BeginLines(lines);
}

void CLesson::StartPracticeWords() {
    const bool numbers = g_currentLesson >= shell::FirstNumberLesson() &&
                         g_currentLesson < shell::EndOfNumberLessons();
    if (numbers) SetText(kIdcInstrText, shell::LoadPlainString(kIdsPutNumbersTogether));
    for (int id : {kIdcInstrTitle, kIdcInstrText}) ShowItem(id);
    // The entries are drawn before the timer runs, because the keyboard already shows the first
    // key of the first word. TimerPracticeWords then puts these same entries on the lines.
    DrawPracticeEntries();
    HideItem(kIdcKeyLine);
    if (!m_entries.empty()) ShowNextKeys(m_entries.front(), 0, true);
    EmptyLines();
    PaceStep(20);
    StartScreenTimer(1);
}

void CLesson::TimerPracticeWords() {
    // No word to practise (a damaged lesson list): the drill is skipped.
    if (m_entries.empty()) {
        OnNext();
        return;
    }
    FillWordLines(kWordLineCount);
    ShowLines(true);
    const bool shiftTaught = g_currentLesson >= shell::ShiftLessonIndex();
    // The spelling is stored even when the setting keeps it from being spoken. With the setting
    // on, the speech is the word, a comma and then the spelling.
    g_spelledText = drills::SpellWord(m_entries.front(), shiftTaught);
    const bool spell = records::CurrentSettings().m_values.speechAlert[1] == 1;
    Speak(m_entries.front() + (spell ? ", " + g_spelledText : std::string()));
    g_repeatText = m_entries.front();
    SetReady();
}

void CLesson::KeyPracticeWords(int key) {
    // Editing keys are dropped before they can reach the line and count as typing.
    if (IsEditingKey(key)) return;
    const auto speakLine = [this](size_t line) {
        const bool shiftTaught = g_currentLesson >= shell::ShiftLessonIndex();
        const std::string& word = m_lineDisplay[line];
        g_spelledText = drills::SpellWord(word, shiftTaught);
        const bool spell = records::CurrentSettings().m_values.speechAlert[1] == 1;
        Speak(word + (spell ? ", " + g_spelledText : std::string()));
    };
    switch (TypeKeyInLine(key, true)) {
        case LineOutcome::kNextLine:
            speakLine(static_cast<size_t>(m_lineIndex));
            break;
        case LineOutcome::kRepetitionDone:
            // Each repetition gets new entries, so the lines are filled again, and the drill is
            // left when the draw brings none.
            DrawPracticeEntries();
            FillWordLines(kWordLineCount);
            if (m_lineCount == 0) {
                OnNext();
                return;
            }
            speakLine(0);
            break;
        case LineOutcome::kDrillDone:
            OnNext();
            break;
        default:
            break;
    }
}

// 5149: the remedial drill, or the end of the lesson ---------------------------------------------

bool CLesson::TakeRemedialPairs() {
    // Moves up to six pairs from the front of g_troubleDrill to the lines and deletes them there,
    // so the next call goes on where this one stopped. It ends early at a pair that begins with an
    // asterisk or when fewer than two characters are left: "FRJU*" gives the lines FR and JU and
    // leaves the asterisk.
    int count = 0;
    while (static_cast<size_t>(count) < kPairsPerRemedialRound && g_troubleDrill.size() >= 2 &&
           g_troubleDrill.compare(0, 1, "*") != 0) {
        const std::string pair = g_troubleDrill.substr(0, 2);
        g_troubleDrill.erase(0, 2);
        SetLineTexts(count, pair,
                     drills::DescribeNextKeys(platform::ToUpperAscii(pair[0]),
                                              platform::ToUpperAscii(pair[1])));
        ++count;
    }
    BeginLines(count);
    return count > 0;
}

void CLesson::StartRemedial() {
    ShowItem(kIdcInstrTitle);
    // The same screen closes a finished lesson. No pairs are taken then: the lesson is marked
    // complete in the record, if there is one, and phase 1 waits for Space or M.
    if (g_lessonFinished) {
        SetText(kIdcInstrText, FilledText(kIdsFinishedLesson, shell::LessonLabel(g_currentLesson)));
        ShowItem(kIdcInstrText);
        const std::string bar = shell::LoadPlainString(kIdsSpaceOrMoreSentences);
        SetKeyLine(bar, bar);
        HideItem(kIdcKeyLine);
        EmptyLines();
        if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(' ');
        if (records::CDravimoxDoc* record = RecordOf(this)) record->CompleteLesson(g_currentLesson);
        Trace("complete", {g_currentLesson});
        m_phase = 1;
        StartScreenTimer(1);
        return;
    }
    SetText(kIdcInstrText,
            shell::LoadPlainString(g_currentModule == kModuleLessons ? kIdsDifficultiesWithChains
                                                                     : kIdsImproveChains));
    ShowItem(kIdcInstrText);
    HideItem(kIdcKeyLine);
    ShowLines(false);
    // The lines are filled while hidden. Timer stage 2 shows them, or ends the round if no pair
    // was found.
    TakeRemedialPairs();
    m_phase = 0;
    StartScreenTimer(2);
}

void CLesson::TimerRemedial() {
    if (m_timerPhase == 1) {
        ShowKeyLine(true);
        SetReady();
        return;
    }
    SetReady();
    // A drill with no whole pair left ends at once.
    if (m_lineCount == 0) {
        EndRemedialRound();
        return;
    }
    ShowLines(true);
    Speak(m_lineSpoken[0]);
}

void CLesson::EndRemedialRound() {
    // Another round needs 12 characters, and a shorter rest is not practised. From 30 characters
    // of plain pairs the start takes 12 and leaves 18, the next round leaves 6, and the drill ends
    // there. The first round, taken in StartRemedial, has no such minimum.
    if (g_troubleDrill.size() >= kRemedialRoundChars) {
        m_repetition = 0;
        TakeRemedialPairs();
        ShowLines(true);
        Speak(m_lineSpoken[0]);
        return;
    }
    // Outside the lessons module the drill ends on a screen of its own; in a lesson the closing
    // prompt appears here and phase 1 takes its answer.
    if (g_currentModule != kModuleLessons) {
        GoToSubScreen(kSubCheckDrillEnd);
        return;
    }
    m_phase = 1;
    const std::string text = shell::LoadPlainString(kIdsExtraPracticeDone);
    const std::string bar = shell::LoadPlainString(kIdsStrikeSpaceToContinue);
    SetText(kIdcInstrText, text);
    SetKeyLine(bar, bar);
    ShowLines(false);
    ShowKeyLine(false);
    if (shell::CPanelKbd* keyboard = Keyboard()) keyboard->ShowKey(' ');
    Speak(text + " " + bar);
}

void CLesson::KeyRemedial(int key) {
    // Phase 1 serves both the finished lesson and the end of the extra practice: Space goes on, M
    // goes back and other keys ring the bell.
    if (m_phase == 1) {
        if (key == platform::kKeySpace) {
            OnNext();
        } else if (IsMoreKey(key)) {
            OnBack();
        } else {
            Bell();
        }
        return;
    }
    switch (TypeKeyInLine(key, false)) {
        case LineOutcome::kNextLine:
            Speak(m_lineSpoken[static_cast<size_t>(m_lineIndex)]);
            break;
        // Both outcomes end the round, so a set of pairs is typed once and then replaced instead
        // of being repeated.
        case LineOutcome::kRepetitionDone:
        case LineOutcome::kDrillDone:
            EndRemedialRound();
            break;
        default:
            break;
    }
}

}  // namespace instruction
