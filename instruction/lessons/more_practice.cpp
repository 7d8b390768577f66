/*
 * Runs the practice sentences: the student types a page of sentences line by line, each line is
 * scored, and the page is refilled for every repetition. Creation sets the counts, the start draws
 * the sentences and hides the lines, and the timer reveals them and opens the keyboard input.
 * After the last repetition the typed lines are compared with the expected ones, and the resulting
 * plan either sends the student to a remedial drill or finishes the lesson. Globals carry the
 * cycle count and the outcome from one screen to the next.
 */
#include "instruction/lessons/more_practice.h"

#include "instruction/drills/balanced_drill.h"
#include "instruction/drills/key_drills.h"
#include "instruction/drills/typing_errors.h"
#include "instruction/lessons/lesson_art.h"
#include "instruction/lessons/lesson_layouts.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "platform/ui/keys.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/typing/typing_lines.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {

constexpr const char* kInfoPage = "mLessons.htm";
constexpr const char* kTipsPage = "iLessons.htm";
constexpr int kSentencesPerVisit = 9;
constexpr char kEnterMark = '\xB6';
constexpr int kScoreSound = 23028;
constexpr int kPerfectSound = 23029;

// One chime per point of the line's score; a perfect line adds a flourish.
void PlayScore(int score) {
    // A score of 0 is silent, 2 gives two chimes, and 4 gives four chimes and the flourish.
    for (int i = 0; i < score; ++i) shell::PlayFeedbackSound(shell::kSoundRequestById, kScoreSound);
    if (score == 4) shell::PlayFeedbackSound(shell::kSoundRequestById, kPerfectSound);
}

}  // namespace

CLessonsNoHands::CLessonsNoHands() {
    BindCommand(kIdcInstrMoreInfo, [this](const platform::Command&) { ShowHelpPage(kInfoPage); });
    BindCommand(kIdcInstrBack, [](const platform::Command&) {});
    BindCommand(kIdcInstrNext, [this](const platform::Command&) {
        // Next does what the space bar does, and only once the page is complete. OnSpace clears
        // m_done first, so a second click does not advance twice.
        if (m_done) OnSpace();
        shell::ReturnFocusToMainWindow(this);
    });
    BindCommand(kIdcInstrTips, [this](const platform::Command&) { ShowHelpPage(kTipsPage); });
}

void CLessonsNoHands::OnCreate() {
    m_ready = false;
    m_done = false;
    g_repeatText.clear();
    // When no amount comes back, the repetitions and the cycle limit keep the values they had.
    if (const std::optional<drills::MorePracticeAmount> amount =
            drills::MorePracticeRepetitions(PracticeAmount(), g_morePracticeRepeats)) {
        m_repetitions = amount->repetitions;
        g_morePracticeMaxRepeats = amount->maxCycles;
    }
    // g_currentStep counts from zero, so step 2 is shown as 3.
    SetActivityCaption(FilledText(kIdsLessonStepCaption, shell::LessonLabel(g_currentLesson),
                                  std::to_string(g_currentStep + 1),
                                  shell::LoadPlainString(kIdsStepPracticeSentences)));
    BuildScreenItems(SentencesLayout(), nullptr);
    HideItem(kIdcInstrNext);
    m_lineIndex = 0;
    m_repetition = 0;
    shell::FlushInput();
}

void CLessonsNoHands::LoadSentences() {
    const std::vector<std::string> list = drills::ReadSentences(LessonTexts(), g_currentLesson);
    m_sentences.clear();
    // The drill yields positions in the lesson's list, not sentences, so each one is looked up
    // before it is stored.
    for (int symbol : drills::MakeBalancedDrill(kSentencesPerVisit, static_cast<int>(list.size()),
                                                LessonRandom()))
        m_sentences.push_back(list[static_cast<size_t>(symbol)]);
}

// An index outside the drawn sentences gives an empty text, so a short draw leaves lines blank
// instead of reading past the end.
std::string CLessonsNoHands::Sentence(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_sentences.size()
               ? m_sentences[static_cast<size_t>(index)]
               : std::string();
}

void CLessonsNoHands::StartScreen() {
    BeginScreenPacing(kScreenNoHandsLast);
    ShowItem(kIdcInstrTitleFirst);
    // A count above zero was left by an earlier remedial plan, so the instruction changes to the
    // one for continuing.
    if (g_morePracticeRepeats > 0)
        SetItemText(kIdcInstrText, shell::LoadPlainString(kIdsContinueSentences));
    ShowItem(kIdcInstrText);
    LoadSentences();
    // Prepared without speech, because the instruction comes first; OnTimer speaks this sentence
    // once the lines are revealed. StartLine also shows the line, so the hiding loop has to come
    // after it.
    StartLine(0, false);
    for (int line = 1; line < kSentenceLineCount; ++line) SetItemText(kIdcInstrLine + line, {});
    for (int line = 0; line < kSentenceLineCount; ++line) HideItem(kIdcInstrLine + line);
    PaceStep(60);
    HideItem(kIdcInstrNext);
    HideItem(kIdcInstrTitleFirst);
    ShowItem(kIdcInstrTitle);
    repaint();
    EndScreenPacing();
    m_timerId = SetTimer(kScreenTimer, ScreenTimerPeriod());
    shell::ReturnFocusToMainWindow(this);
}

void CLessonsNoHands::OnTimer(int id) {
    if (id != kScreenTimer) {
        CTVCScreen::OnTimer(id);
        return;
    }
    // The timer keeps ticking while the instruction is spoken, and each tick returns here until
    // speech ends. Only then is it killed, so the reveal happens once.
    if (shell::IsSpeaking()) return;
    KillTimer(kScreenTimer);
    m_timerId = 0;
    // A lesson without sentences (a damaged list) has nothing to practise: it is finished.
    if (m_sentences.empty()) {
        FinishMorePractice({});
        return;
    }
    for (int line = 0; line < kSentenceLineCount; ++line) ShowItem(kIdcInstrLine + line);
    SpeakThroughFirstLabel(*this, m_expected[0]);
    g_repeatText = Sentence(kSentenceLineCount * m_repetition);
    m_ready = true;
    Trace("ready", {kScreenNoHandsLast});
}

void CLessonsNoHands::StartLine(int line, bool speak) {
    m_lineIndex = line;
    const std::string sentence = Sentence(kSentenceLineCount * m_repetition + line);
    m_expected[static_cast<size_t>(line)] = sentence;
    SetItemText(kIdcInstrLine + line, sentence);
    ShowItem(kIdcInstrLine + line);
    g_repeatText = sentence;
    if (speak) SpeakThroughFirstLabel(*this, sentence);
}

int CLessonsNoHands::OnScreenKey(int keyCode, int, int) {
    // Tested before m_ready, so the student can leave while the instruction is still being spoken.
    if (keyCode == platform::kKeyEscape) {
        GoToScreen(kScreenLessonMenu);
        return 0;
    }
    if (IsEditingKey(keyCode) || !m_ready) return 0;
    if (m_done) {
        if (keyCode == platform::kKeySpace) OnSpace();
        return 0;
    }
    const int id = kIdcInstrLine + m_lineIndex;
    const int result = TypeIntoLine(id, keyCode);
    // The key went into the line without ending it, so there is nothing to score yet.
    if (result == shell::kLineKeyTaken) return 0;
    Trace("line", {id, result});
    const auto line = static_cast<size_t>(m_lineIndex);
    // m_lineIndex stays as it is, so the same sentence must be typed again before the next line
    // opens.
    if (result == shell::kLineRejected) {
        // Too many errors: the sentence starts over.
        SetItemText(id, m_expected[line]);
        shell::PlayFeedbackSound(shell::kSoundRequestBell);
        SpeakThroughFirstLabel(*this, m_expected[line]);
        g_repeatText = m_expected[line];
        return 0;
    }
    // The Enter that ends a line is no character of its sentence: it is left out of the analysis.
    GetLineText(id, m_typed[line]);
    if (!m_typed[line].empty() && m_typed[line].back() == kEnterMark) m_typed[line].pop_back();
    if (auto* badge = FindPictButton(kIdcInstrItem + m_lineIndex)) {
        // The score doubles as an offset from the first score picture, so those picture IDs must
        // stay consecutive and in order of score.
        badge->SetPicture(kPictureScoreNone + result);
        badge->show();
    }
    PlayScore(result);
    if (m_lineIndex + 1 == kSentenceLineCount) {
        m_done = true;
        ShowItem(kIdcInstrNext);
    } else {
        StartLine(m_lineIndex + 1, true);
    }
    return 0;
}

void CLessonsNoHands::OnSpace() {
    m_done = false;
    HideItem(kIdcInstrNext);
    // With two repetitions, the first call raises the count to 1 and refills the page; the second
    // raises it to 2 and goes on to the analysis.
    if (++m_repetition < m_repetitions) {
        for (int line = 0; line < kSentenceLineCount; ++line) {
            SetItemText(kIdcInstrLine + line, {});
            HideItem(kIdcInstrItem + line);
        }
        StartLine(0, true);
        return;
    }
    drills::MorePracticePlan plan;
    // Emptied before the decision, so that finishing without a remedial plan leaves no trouble
    // spots behind from earlier.
    m_troublePairs.clear();
    m_troubleLetters.clear();
    // Once the cycles are used up the analysis is skipped: with 2 repeats and a limit of 2, the
    // plan stays as it was constructed.
    if (g_morePracticeRepeats < g_morePracticeMaxRepeats) {
        m_sentences.clear();
        const drills::AnalysedLesson lesson{g_currentLesson, shell::ShiftLessonIndex(),
                                            shell::FirstNumberLesson(), g_lessonKeys};
        // Only the last repetition is judged, since m_expected and m_typed are overwritten line by
        // line on each page.
        const drills::TypingErrorAnalysis found = drills::AnalyseTypingErrors(
            m_expected, m_typed, drills::LetterPairList(LessonTexts(), g_currentLesson), lesson);
        plan = drills::PlanMorePractice({g_morePracticeRepeats, g_morePracticeMaxRepeats,
                                         drills::LessonPassMark(LevelInForce()), found},
                                        AllLessonKeys(), LessonTexts());
        if (plan.remedial) {
            m_troublePairs = found.troublePairs;
            m_troubleLetters = found.troubleLetters;
        }
        Trace("analysis", {found.accuracy, plan.remedial ? 1 : 0});
    }
    FinishMorePractice(plan);
}

// The globals are set before the switch, so they are in place when the next screen starts.
// Clearing m_ready makes OnScreenKey ignore everything but Escape from then on.
void CLessonsNoHands::FinishMorePractice(const drills::MorePracticePlan& plan) {
    if (plan.remedial) {
        g_morePracticeRepeats = plan.cyclesAfter;
        g_lessonFinished = 0;
        g_troubleDrill = plan.troubleDrill;
        SetActivityCaption(
            FilledText(kIdsMorePracticeCaption, shell::LessonLabel(g_currentLesson)));
    } else {
        // Nothing troubled the student, or the cycles are used up: the lesson is finished.
        g_morePracticeRepeats = 0;
        g_lessonFinished = 1;
        m_done = false;
    }
    m_ready = false;
    GoToScreen(kScreenLessonLast);
}

// Every ID in the range creates the same window; the ID passed in is ignored.
void RegisterSentencesScreen() {
    shell::RegisterScreenFactory(kScreenNoHandsFirst, kScreenNoHandsLast,
                                 [](int) { return std::make_unique<CLessonsNoHands>(); });
}

}  // namespace instruction
