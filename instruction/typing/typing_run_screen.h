// The run screens of typing tests, Free Typing and skill checks: a typing box (under the
// passage display when the run types a passage), a time bar for timed runs, whole seconds of
// the run clock from the first key to the stop, the switch that hides the typed text, and the
// ways a run ends (the paragraph limit, time up, the End key, Next). What a run does with the
// typed text at its end belongs to the derived screen; the scoring of a typed passage is
// shared here by the typing test and the skill check.
#pragma once

#include <QPointer>
#include <QRect>
#include <string>

#include "instruction/analysis/typing_analysis.h"
#include "records/result_rec.h"
#include "shell/screens/tvc_screen.h"
#include "shell/typing/display_edit.h"
#include "shell/typing/time_bar.h"
#include "shell/typing/typing_edit.h"

namespace shell {
class CDravimoxView;
}  // namespace shell

namespace instruction {

class CTypingRunScreen : public shell::CTVCScreen {
  public:
    enum RunState : int { kBeforeFirstKey = 0, kRunning = 1, kStopped = 2 };

    // Where the controls lie in the container panel; an empty display rectangle makes no
    // passage display.
    struct ControlPlaces {
        QRect display;
        QRect box;
        QRect timeBar;
    };

    ~CTypingRunScreen() override;

    // Escape acts as in the box; every key counts as handled, so none reaches another window.
    int OnScreenKey(int keyCode, int repeat, int flags) override;
    // The start routine (also run again after a failed analysis): the switch buttons, the
    // boxes, the time bar of a timed run, and the box armed with the focus.
    void StartScreen() override;
    void StartScreenWithId(int screenId) override;

    int GetRunState() const { return m_runState; }
    long long StartTime() const { return m_startTime; }
    long long StopTime() const { return m_stopTime; }
    shell::CTypingEdit* TypingBox() const { return m_box; }
    shell::CDisplayEdit* PassageDisplay() const { return m_display; }
    shell::CTimeBar* TimeBar() const { return m_timeBar; }

  protected:
    CTypingRunScreen();

    // The length choice and the minutes of the run (from the activity state).
    virtual int LengthChoice() const = 0;
    virtual int Minutes() const = 0;
    // Ends the run: scores or stores what was typed and moves on.
    virtual void Finish() = 0;
    // The End or Home key while the run is on.
    virtual void OnFinishKey() = 0;
    // The screen that Escape leads to.
    virtual int EscapeScreenId() const = 0;
    // The second paragraph limit was reached; the back button was clicked.
    virtual void OnSecondParagraphLimit() {}
    virtual void OnBackButton() {}

    bool IsTimed() const;
    // The run's length as a result stores it: the choice, or 3 + minutes when timed.
    int StoredLength() const;
    shell::CDravimoxView* View() const;
    // The view's typing texts, made when it has none.
    analysis::TypingTexts& Texts();

    // Makes the passage display (filled with the passage as shown while typing), the typing
    // box with its paragraph limits and the time bar, in the container panel; all hidden
    // until the start routine.
    void CreateRunControls(const ControlPlaces& places, const std::string& passage,
                           int firstParagraphLimit, int secondParagraphLimit);
    // The same for a run on the view's passage, its paragraph limits from the length choice:
    // the first after the paragraphs chosen (the whole passage's for the entire passage, none
    // when timed), the second at the passage's end when timed.
    void CreatePassageRunControls(const ControlPlaces& places);
    // The End key of a run on a passage: a timed run stops (with the message) once nine
    // tenths of the passage are typed, before that the key is refused; an untimed run ignores
    // it.
    void StopTimedRunWhenNearlyTyped(int messageId);
    // Stop: the stop time and the stopped state.
    void StopRun();
    // An accepted End key: the time bar stops, the run stops, the message, then Finish.
    void StopByFinishKey(int messageId);
    // Typed text shown or hidden, as the two switch buttons set it.
    void SetTypedTextHidden(bool hidden);
    // Every way of leaving: the box shows its text again.
    void ShowBoxTextAgain();
    // The display of typed text back on, then the screen.
    void LeaveTo(int screenId);
    // The run's whole seconds: stop - start when the start was earlier, else 1 (also for a run
    // stopped before its first key).
    int ElapsedSeconds() const;
    // The box's text taken for a passage run, cleaned and compared: true with latest filled
    // from the comparison (passage name, level, date, counts, accuracy, length, texts,
    // seconds, speed; no trouble chains). After a failed analysis the student has been told
    // why and the run starts again in place, and false is returned.
    bool ScoreTypedPassage(int level, records::LatestResult& latest);
    // After a failed analysis: a new time bar, the passage display at its top, an empty box,
    // the start routine again.
    void RestartRun();

  private:
    void BindRunCommands();
    void CreateTimeBar();
    void OnTypingStarted();
    void OnTimeUp();
    void ScrollPassageLine();
    void focusInEvent(QFocusEvent* event) override;

    QPointer<shell::CDisplayEdit> m_display;
    QPointer<shell::CTypingEdit> m_box;
    QPointer<shell::CTimeBar> m_timeBar;
    QRect m_timeBarPlace;
    int m_runState = kBeforeFirstKey;
    bool m_started = false;  // the first key was typed
    long long m_startTime = 0;
    long long m_stopTime = 0;
    // The texts of a screen made outside a view (the view's own otherwise).
    analysis::TypingTexts m_textsOutsideAView;
};

// The typing font of the settings in force (the fixed-pitch passage font).
QFont TypingFont();

// The view that hosts the screen (null outside a view).
shell::CDravimoxView* HostView(const QWidget* screen);

// The activity caption of a run: the activity's name, ": " and the length (one to three
// paragraphs, the entire text by its own name, or the minutes of a timed run).
std::string RunCaption(int activityId, int entireTextId, int lengthChoice, int minutes);
// The length part of a run's caption alone.
std::string LengthCaption(int entireTextId, int lengthChoice, int minutes);

// The beep of a refused key, also written to the trace of a scripted run.
void RefusalBeep();

}  // namespace instruction
