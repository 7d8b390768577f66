/*
 * Carries a typing run from its first key to a scored result or a fresh attempt. A derived screen
 * creates the controls, StartScreen shows and arms them, and commands bound in the constructor
 * then drive the run. The first key sets the start time; the paragraph limit, time up or Next sets
 * the stop time before the derived Finish is called. ScoreTypedPassage compares the text through
 * records kept on the host view, then fills the result or restarts the run in place. The choice to
 * hide typed text is the global g_hideTypedText, so it outlasts one screen.
 */
#include "instruction/typing/typing_run_screen.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

#include "instruction/analysis/passage_comparison.h"
#include "instruction/analysis/wpm.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_ids.h"
#include "platform/core/local_time.h"
#include "platform/core/trace.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt_text.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/result_rules.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_panel.h"
#include "shell/typing/display_edit.h"
#include "shell/typing/run_clock.h"
#include "shell/typing/text_box_support.h"
#include "shell/typing/time_bar.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction {

namespace {

// Results of a run that could not be compared.
constexpr int kTypedTextUnusable = -2;  // empty, only line ends, or too long
// Both codes travel in the same int as the results of ComparePassage, so they must stay different
// from every code it can return.
constexpr int kClockUntrusted = -3;     // a run of one second or less

// Lines the passage display goes up when a failed run starts again: back to its top.
constexpr int kLinesToTop = 100;

// The display boxes take 8-bit text with CR LF line ends.
QString BoxTextOf(const std::string& text) {
    QString shown = platform::QStringFromCp1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Also true for an empty text, because all_of holds on an empty range; a typed text that cleaning
// leaves empty is therefore refused too.
bool HoldsOnlyLineEnds(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// The message that tells the student why a run could not be scored.
int FailureMessage(int result) {
    // Low accuracy and a too short run have their own messages; kTypedTextUnusable and any other
    // failure of the comparison share the general one.
    if (result == analysis::kCompareLowAccuracy) return kIdsAccuracyBelow80;
    if (result == kClockUntrusted) return kIdsClockNotReliable;
    return kIdsAnalysisFailed;
}

// The comparison's options from the settings in force.
void FillAnalysisOptions(analysis::AnalysisOptions& options) {
    // Read again at each scoring, so the comparison follows the settings in force when the run
    // ends. The meaning of a speedCalc entry lies in its index alone, so the order must match
    // whatever fills the array.
    const records::SettingsValues& values = records::CurrentSettings().m_values;
    options.method = values.speedCalc[0];
    options.keystrokesPerWord = values.speedCalc[1];
    options.wordsPerErrorWord = values.speedCalc[2];
    options.wpmPerErrorWord = values.speedCalc[3];
    options.penaltyKind = values.speedCalc[4];
    options.caseOption = values.caseOption[0];
    options.shiftLessonIndex = shell::ShiftLessonIndex();
}

}  // namespace

QFont TypingFont() { return shell::SettingsFont(records::FontRole::kPassage); }

// The search begins at the parent, so the screen itself is not tested. A null screen gives null,
// as does a chain of parents without a view.
shell::CDravimoxView* HostView(const QWidget* screen) {
    for (QWidget* widget = screen ? screen->parentWidget() : nullptr; widget;
         widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<shell::CDravimoxView*>(widget)) return view;
    }
    return nullptr;
}

std::string LengthCaption(int entireTextId, int lengthChoice, int minutes) {
    // The choice is added to the first string ID, so the paragraph captions must keep consecutive
    // IDs in the order of the choices. Choice 2, for example, loads kIdsLengthOneParagraph + 2.
    if (lengthChoice >= 0 && lengthChoice < kLengthEntireText)
        return shell::LoadPlainString(kIdsLengthOneParagraph + lengthChoice);
    if (lengthChoice == kLengthEntireText) return shell::LoadPlainString(entireTextId);
    return shell::NumberToText(minutes) +
           shell::LoadPlainString(minutes == 1 ? kIdsMinuteSuffix : kIdsMinutesSuffix);
}

std::string RunCaption(int activityId, int entireTextId, int lengthChoice, int minutes) {
    std::string caption = shell::LoadPlainString(activityId) + ": " +
                          LengthCaption(entireTextId, lengthChoice, minutes);
    // Filled only after the parts are joined, so placeholders in the activity name and in the
    // length part are both replaced.
    shell::FillPlaceholders(caption);
    return caption;
}

void RefusalBeep() {
    platform::TraceLine("beep");
    QApplication::beep();
}

// Creation ------------------------------------------------------------------------------------

CTypingRunScreen::CTypingRunScreen() { BindRunCommands(); }

CTypingRunScreen::~CTypingRunScreen() = default;

// The handlers call virtual methods, some of them pure. That works although binding happens in the
// base constructor, because the calls are made only when a command arrives, by which time the
// derived screen must be complete.
void CTypingRunScreen::BindRunCommands() {
    BindCommand(kCmdTypingStarted, [this](const platform::Command&) { OnTypingStarted(); });
    BindCommand(kCmdParagraphLimit, [this](const platform::Command&) {
        StopRun();
        Finish();
    });
    BindCommand(kCmdTimeUp, [this](const platform::Command&) { OnTimeUp(); });
    BindCommand(kCmdTypingFinishKey, [this](const platform::Command&) { OnFinishKey(); });
    BindCommand(kCmdSecondParagraphLimit,
                [this](const platform::Command&) { OnSecondParagraphLimit(); });
    BindCommand(kCmdTypingEscape, [this](const platform::Command&) { LeaveTo(EscapeScreenId()); });
    BindCommand(kIdcNext, [this](const platform::Command&) {
        StopRun();
        Finish();
    });
    BindCommand(kIdcBack, [this](const platform::Command&) { OnBackButton(); });
    BindCommand(kIdcHideTypedText, [this](const platform::Command&) { SetTypedTextHidden(true); });
    BindCommand(kIdcShowTypedText, [this](const platform::Command&) { SetTypedTextHidden(false); });
    // Only the typing box scrolls the screen, one line down for each line typed beyond those
    // the box shows.
    BindCommand(kCmdVerticalScroll, [this](const platform::Command&) { ScrollPassageLine(); });
}

// Call this from the derived screen once its length and minutes can be read, not from this class's
// constructor: CreateTimeBar calls the pure virtual Minutes(). Without a container panel the
// controls become children of the screen itself.
void CTypingRunScreen::CreateRunControls(const ControlPlaces& places, const std::string& passage,
                                         int firstParagraphLimit, int secondParagraphLimit) {
    QWidget* panel = GetContainerPanel();
    if (!panel) panel = this;
    if (!places.display.isEmpty()) {
        m_display = new shell::CDisplayEdit(panel);
        platform::SetControlId(m_display, kIdcDisplay);
        m_display->setReadOnly(true);
        m_display->setFont(TypingFont());
        m_display->setGeometry(places.display);
        m_display->setPlainText(BoxTextOf(PassageDisplayText(passage)));
        m_display->m_speechAllowed = 1;
        m_display->hide();
    }
    m_box = new shell::CTypingEdit(panel);
    platform::SetControlId(m_box, kIdcTypingBox);
    m_box->SetLimitText(shell::kTypingBoxLimit);
    m_box->setFont(TypingFont());
    m_box->setGeometry(places.box);
    m_box->m_firstParagraphLimit = firstParagraphLimit;
    m_box->m_secondParagraphLimit = secondParagraphLimit;
    m_box->hide();
    // Kept because RestartRun builds a new time bar at the same place long after the caller's
    // rectangles are gone.
    m_timeBarPlace = places.timeBar;
    CreateTimeBar();
}

void CTypingRunScreen::CreateTimeBar() {
    QWidget* panel = GetContainerPanel();
    m_timeBar = new shell::CTimeBar;
    m_timeBar->Create(Minutes(), false, m_timeBarPlace, panel ? panel : this, kIdcTimeBar);
}

// The start routine --------------------------------------------------------------------------

void CTypingRunScreen::StartScreenWithId(int) { StartScreen(); }

// Serves both the first start and a restart, so it sets the switch buttons to the shown state
// before applying g_hideTypedText. The box is armed last, when the controls are already visible.
// BeginPacing and EndPacing bracket the work, so an early return added between them would skip the
// closing call.
void CTypingRunScreen::StartScreen() {
    BeginPacing();
    ShowItem(kIdcHideTypedText);
    HideItem(kIdcShowTypedText);
    if (g_hideTypedText == 1) SetTypedTextHidden(true);
    if (m_display) m_display->show();
    if (m_box) m_box->show();
    const bool timeBarOption = records::CurrentSettings().m_values.timeBar[0] == 1;
    if (m_timeBar) m_timeBar->setVisible(timeBarOption && IsTimed());
    if (m_box) m_box->Arm();
    // A scripted run types only once the box takes keys.
    platform::TraceLine("armed", std::to_string(ControlId()));
    EndPacing();
}

int CTypingRunScreen::OnScreenKey(int keyCode, int, int) {
    if (keyCode == platform::kKeyEscape) LeaveTo(EscapeScreenId());
    return 1;
}

// Focus given to the screen is passed on to the box; otherwise keys typed after a click on the
// screen would not reach it.
void CTypingRunScreen::focusInEvent(QFocusEvent* event) {
    shell::CTVCScreen::focusInEvent(event);
    if (m_box) m_box->setFocus(Qt::OtherFocusReason);
}

// The run ------------------------------------------------------------------------------------

bool CTypingRunScreen::IsTimed() const { return LengthChoice() > kLengthEntireText; }

// Timed runs are numbered above the untimed choices, so one number tells both kinds apart: with 3
// for the entire text, a run of 5 minutes is stored as 8.
int CTypingRunScreen::StoredLength() const {
    return IsTimed() ? kLengthEntireText + Minutes() : LengthChoice();
}

shell::CDravimoxView* CTypingRunScreen::View() const { return HostView(this); }

// The record is made on first use and belongs to the view, so what one screen writes there can be
// read by the next one in the same view. The reference is good only while the view keeps that
// record.
analysis::TypingTexts& CTypingRunScreen::Texts() {
    shell::CDravimoxView* view = View();
    if (!view) return m_textsOutsideAView;
    std::unique_ptr<analysis::TypingTexts>& texts = view->TypingTextsRecord();
    if (!texts) texts = std::make_unique<analysis::TypingTexts>();
    return *texts;
}

void CTypingRunScreen::OnTypingStarted() {
    // The clock starts at the first key and not when the screen opens, so time spent reading
    // beforehand is not counted.
    m_startTime = shell::RunSeconds();
    m_started = true;
    if (IsTimed() && m_timeBar) m_timeBar->Start();
    m_runState = kRunning;
}

void CTypingRunScreen::StopRun() {
    m_stopTime = shell::RunSeconds();
    m_runState = kStopped;
}

void CTypingRunScreen::OnTimeUp() {
    // The stop time is taken before the sound and the modal message, so the time the student takes
    // to answer does not lower the speed.
    StopRun();
    shell::PlayFeedbackSound(shell::kSoundRequestById, shell::kSoundTimeUp);
    shell::FlushInput();
    shell::ShowMessage(kIdsTimeIsUp, shell::kMessageOk);
    Finish();
}

void CTypingRunScreen::CreatePassageRunControls(const ControlPlaces& places) {
    const std::string passage = Texts().passage;
    // Limits are counted in line feeds. For a passage with 4 of them, choice 1 gives first = 2 and
    // second = 0, the entire text gives 4 and 0, and a timed run gives -1 and 4.
    const int lineFeeds = CountLineFeeds(passage);
    int first = -1;
    if (LengthChoice() < kLengthEntireText) {
        first = LengthChoice() + 1;
    } else if (LengthChoice() == kLengthEntireText) {
        first = lineFeeds;
    }
    const int second = IsTimed() ? lineFeeds : 0;
    CreateRunControls(places, passage, first, second);
}

void CTypingRunScreen::StopTimedRunWhenNearlyTyped(int messageId) {
    if (!IsTimed()) return;
    const long long typed = m_box ? shell::BoxLength(*m_box) : 0;
    const long long passage = static_cast<long long>(Texts().passage.size());
    // Whole-number form of typed < 90 percent, free of rounding: with a passage of 1000
    // characters, 899 gives 8990 < 9000 and is refused, while 900 is accepted. Only the amount
    // counts here, not whether it is correct. A refused key leaves the clock and the time bar
    // running.
    if (typed * 10 < passage * 9) {
        RefusalBeep();
        return;
    }
    StopByFinishKey(messageId);
}

void CTypingRunScreen::StopByFinishKey(int messageId) {
    if (m_timeBar) m_timeBar->Stop();
    StopRun();
    shell::ShowMessage(messageId, shell::kMessageOk);
    Finish();
}

// The result is at least 1, which keeps it usable as a divisor. A start at 100 and a stop at 160
// give 60; equal times, or a stop before the start, give 1.
int CTypingRunScreen::ElapsedSeconds() const {
    if (!m_started) return 1;
    return m_startTime < m_stopTime ? static_cast<int>(m_stopTime - m_startTime) : 1;
}

void CTypingRunScreen::ScrollPassageLine() {
    if (!m_display) return;
    m_display->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_display->viewport()->repaint();
}

// The display of typed text -------------------------------------------------------------------

void CTypingRunScreen::SetTypedTextHidden(bool hidden) {
    ShowItem(hidden ? kIdcShowTypedText : kIdcHideTypedText);
    HideItem(hidden ? kIdcHideTypedText : kIdcShowTypedText);
    repaint();
    g_hideTypedText = hidden ? 1 : 0;
    if (!m_box) return;
    m_box->SetTextHidden(hidden ? 1 : 0);
    m_box->viewport()->repaint();
    m_box->setFocus(Qt::OtherFocusReason);
}

// Unlike SetTypedTextHidden(false), this leaves g_hideTypedText alone, so a later run starts
// hidden again if the student chose that. LeaveTo, by contrast, resets the choice.
void CTypingRunScreen::ShowBoxTextAgain() {
    if (!m_box) return;
    m_box->SetTextHidden(0);
    m_box->viewport()->repaint();
}

void CTypingRunScreen::LeaveTo(int screenId) {
    SetTypedTextHidden(false);
    GoToScreen(screenId);
}

// Scoring ------------------------------------------------------------------------------------

bool CTypingRunScreen::ScoreTypedPassage(int level, records::LatestResult& latest) {
    shell::CDravimoxView* view = View();
    // This is the one false return without a message or a restart, since there is nothing to score
    // or no place for the records.
    if (!view || !m_box) return false;
    analysis::TypingTexts& texts = Texts();
    if (!view->AnalysisOptionsRecord())
        view->AnalysisOptionsRecord() = std::make_unique<analysis::AnalysisOptions>();
    if (!view->AnalysisResultRecord())
        view->AnalysisResultRecord() = std::make_unique<analysis::AnalysisResult>();
    analysis::AnalysisOptions& options = *view->AnalysisOptionsRecord();
    analysis::AnalysisResult& result = *view->AnalysisResultRecord();

    // The raw text is kept beside the cleaned one: the empty and length tests use what the box
    // held, while the line-end test and the comparison use the cleaned text.
    const std::string raw = m_box->Text();
    texts.typed = CleanTypedText(raw);
    const int seconds = ElapsedSeconds();
    texts.seconds = seconds;
    FillAnalysisOptions(options);

    // The order of the tests matters: a run that never started also reads as 1 second, so it has
    // to be caught before the clock test or the student would be told the clock was at fault.
    int outcome = analysis::kCompareDone;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_started) {
        // Next before the first key: nothing was typed, whatever the clock says.
        outcome = kTypedTextUnusable;
    } else if (seconds <= 1) {
        outcome = kClockUntrusted;
    } else if (raw.empty() || raw.size() > analysis::kTypingTextLimit ||
               HoldsOnlyLineEnds(texts.typed)) {
        // A text of nothing but paragraph ends would compare as a perfect timed run.
        outcome = kTypedTextUnusable;
    } else {
        outcome = analysis::ComparePassage(texts, result, options, IsTimed() ? 1 : 0, level);
    }
    // Restored before any message appears, so the message box is not shown under the wait cursor.
    // Each override needs its own restore, as Qt keeps them on a stack.
    QApplication::restoreOverrideCursor();

    if (outcome != analysis::kCompareDone) {
        shell::ShowMessage(FailureMessage(outcome), shell::kMessageOk);
        RestartRun();
        return false;
    }

    TrimMarkedText(texts.marked);
    latest.Clear(level);
    latest.passageName = records::ManagementSettings().GetPassageTitle();
    latest.level = level;
    latest.date = platform::Now();
    // At least 1, so the accuracy below cannot divide by zero when nothing was typed correctly and
    // no errors were counted.
    latest.nonErrors = std::max(result.correct, 1);
    latest.replaceErrors = result.replaced;
    latest.insertErrors = result.inserted;
    latest.deleteErrors = result.omitted;
    latest.totalErrors = result.replaced + result.inserted + result.omitted;
    latest.wordErrors = result.errorWords;
    latest.length = StoredLength();
    // Integer division drops the fraction: 190 correct with 11 errors gives 19000 / 201 = 94.
    latest.accuracy = latest.nonErrors * 100 / (latest.nonErrors + latest.totalErrors);
    latest.passageText = texts.passage;
    latest.typedText = texts.typed;
    latest.seconds = seconds;
    latest.speed = analysis::ComputeWpm(latest.nonErrors, latest.insertErrors, latest.replaceErrors,
                                        latest.deleteErrors, latest.wordErrors, seconds,
                                        records::SpeedSettingsOf(records::CurrentSettings()));
    latest.troubleChains.clear();
    return true;
}

void CTypingRunScreen::RestartRun() {
    // Deleting the bar clears the QPointer, and CreateTimeBar then makes an unstarted one with the
    // full minutes.
    delete m_timeBar;
    CreateTimeBar();
    if (m_display) {
        for (int i = 0; i < kLinesToTop; ++i)
            m_display->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    }
    if (m_box) {
        m_box->clear();
        m_box->viewport()->repaint();
    }
    // The state goes back to that of a new screen before StartScreen arms the box, so that the
    // next first key sets a new start time.
    m_runState = kBeforeFirstKey;
    m_started = false;
    m_startTime = 0;
    m_stopTime = 0;
    StartScreen();
}

}  // namespace instruction
