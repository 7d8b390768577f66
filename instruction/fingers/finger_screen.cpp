/*
 * Runs the two finger screens, an introduction (5131) and a typist's movie with timed notes
 * (5132), inside one window. m_step says which is showing, and GoToScreen swaps between them or
 * leaves for another screen. On the movie screen a chain of timers reveals and speaks the notes
 * one by one, then offers Next. m_ready holds Next back until a screen has got far enough, while
 * g_fingerNarrationHeard remembers that the notes need not be waited for again.
 */
#include "instruction/fingers/finger_screen.h"

#include "instruction/common/instruction_ids.h"
#include "instruction/common/layout_rows.h"
#include "instruction/common/screen_support.h"
#include "instruction/fingers/finger_art.h"
#include "instruction/state/activity_state.h"
#include "platform/core/trace.h"
#include "records/dravimox_doc.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/elements/element_support.h"
#include "shell/elements/talk_label.h"
#include "shell/screens/screen_registry.h"
#include "shell/speech/speaker.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction {
namespace {

using rows::Back;
using rows::kLarge;
using rows::kSmall;
using rows::Panel;
using rows::Text;
using rows::Tips;
using rows::Title;
using shell::ScreenItem;

// Where Next leads from the movie.
constexpr int kScreenFingerNames = 5201;
constexpr const char* kIntroductionMovie = "FingersI.mov";
constexpr const char* kInfoPage = "mfingers.htm";
constexpr const char* kTipsPage = "ifingers.htm";
// Must match the Note rows of both movie tables, numbered 0 to 3. OnTimer uses it to tell note
// timers from the one that offers Next.
constexpr int kNoteCount = 4;

constexpr ScreenItem MoreInfo(const rows::Places& at) {
    return rows::MoreInfo(at, kIdsFingersInfoTip);
}
constexpr ScreenItem Movie(const rows::Places& at, int hidden) {
    return rows::Movie(at, kIdsFingersMovieCaption, kIdsFingersMovieTip, kIntroductionMovie,
                       hidden);
}
// The typist's movie with its controller bar below it.
constexpr ScreenItem TypistMovie(int left, int top) {
    // The values are positional and must follow the field order of ScreenItem. The picture is 320
    // by 240, so at left 12 it ends at 332, clear of the notes that start at 344.
    return {left,
            top,
            left + 320,
            top + 240,
            0,
            shell::kKindPanorama,
            kIdsTypistMovie,
            -1,
            0,
            kIdcMovie,
            "",
            1,
            0,
            0,
            ""};
}
// A note of the narration: shown at once when the window is built for 5132 itself, hidden when
// the switch from 5131 makes it.
constexpr ScreenItem Note(int left, int top, int right, int bottom, int note) {
    // Control and string ids advance together: note 2 uses kIdcText3 + 2 and kIdsTypistNoteFirst +
    // 2. Both ranges must therefore stay consecutive, and OnTimer relies on the same offset to
    // find the control.
    ScreenItem row = Text(left, top, right, bottom, kIdcText3 + note, kIdsTypistNoteFirst + note);
    row.hidden = 0;
    return row;
}

// clang-format off
// 5131: the introduction.
constexpr ScreenItem kIntroductionSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kFingersTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kFingersTitleFaces, 1),
    Text(40, 110, 486, 210, kIdcText1, kIdsFingersIntroduction),
    Text(40, 226, 486, 280, kIdcText2, kIdsFingersMovieNote),
    MoreInfo(kSmall), Movie(kSmall, 1), Back(kSmall, 1, kIdsEscapesToModuleMenu),
    rows::Next(kSmall, 1), Tips(kSmall),
};
constexpr ScreenItem kIntroductionLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kFingersTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kFingersTitleFaces, 1),
    Text(60, 130, 536, 240, kIdcText1, kIdsFingersIntroduction),
    Text(60, 256, 536, 320, kIdcText2, kIdsFingersMovieNote),
    MoreInfo(kLarge), Movie(kLarge, 1), Back(kLarge, 1, kIdsEscapesToModuleMenu),
    rows::Next(kLarge, 1), Tips(kLarge),
};

// 5132: the typist's movie and its notes beside it.
constexpr ScreenItem kMovieSmall[] = {
    Panel(kSmall),
    Title(kSmall, kIdcTitleSecondForm, kFingersTitleSecondFaces, 1),
    Title(kSmall, kIdcTitle, kFingersTitleFaces, 1),
    Text(262, 4, 522, 70, kIdcText1, kIdsWatchTypist),
    Text(344, 74, 520, 98, kIdcText2, kIdsNotice),
    Note(344, 102, 520, 148, 0), Note(344, 150, 520, 216, 1),
    Note(344, 218, 520, 264, 2), Note(344, 266, 520, 312, 3),
    TypistMovie(12, 74),
    MoreInfo(kSmall), Back(kSmall, 1), rows::Next(kSmall, 1), Tips(kSmall),
};
constexpr ScreenItem kMovieLarge[] = {
    Panel(kLarge),
    Title(kLarge, kIdcTitleSecondForm, kFingersTitleSecondFaces, 1),
    Title(kLarge, kIdcTitle, kFingersTitleFaces, 1),
    Text(16, 64, 580, 110, kIdcText1, kIdsWatchTypist),
    Text(352, 118, 584, 142, kIdcText2, kIdsNotice),
    Note(352, 146, 584, 192, 0), Note(352, 196, 584, 262, 1),
    Note(352, 266, 584, 312, 2), Note(352, 316, 584, 362, 3),
    TypistMovie(16, 118),
    MoreInfo(kLarge), Back(kLarge, 1), rows::Next(kLarge, 1), Tips(kLarge),
};
// clang-format on

shell::ScreenTable TableOf(int step) {
    const bool large = shell::IsLargeScreen();
    if (step == kScreenFingerIntroduction)
        return shell::LayoutFor(kIntroductionSmall, kIntroductionLarge, large);
    if (step == kScreenFingerMovie) return shell::LayoutFor(kMovieSmall, kMovieLarge, large);
    // An empty table for other ids; OnCreate and GoToScreen check IsFingerStep before they ask.
    return {};
}

bool IsFingerStep(int screenId) {
    return screenId == kScreenFingerIntroduction || screenId == kScreenFingerMovie;
}

}  // namespace

// The commands are bound once and serve both screens, since the object stays alive when the step
// changes. Back and Next look at m_step when they run.
CFinger::CFinger(int subScreenId) : m_step(subScreenId) {
    BindCommand(kIdcMoreInfo, [this](const platform::Command&) { ShowHelpPage(kInfoPage); });
    BindCommand(kIdcMovieButton, [this](const platform::Command&) { PlayScreenMovie(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { Back(); });
    BindCommand(kIdcNext, [this](const platform::Command&) { Next(); });
    BindCommand(kIdcTips, [this](const platform::Command&) { ShowHelpPage(kTipsPage); });
}

void CFinger::OnCreate() {
    m_ready = false;
    SetActivityCaption(shell::LoadPlainString(kIdsFingersCaption));
    // The factory covers a range of ids, so the step may be neither of the two screens; then the
    // caption is set but no items are built.
    if (IsFingerStep(m_step)) BuildScreenItems(TableOf(m_step), nullptr);
    shell::FlushInput();
}

// Moves within the pair keep this window: the timers stop and m_ready is cleared before the new
// table goes in, so a pending note cannot carry on and Next waits for the new screen. Other ids
// leave through LeaveFor.
bool CFinger::GoToScreen(int screenId) {
    if (!IsFingerStep(screenId)) {
        LeaveFor(screenId);
        return true;
    }
    StopTimers();
    m_ready = false;
    m_step = screenId;
    SwitchSubScreen(screenId, TableOf(screenId));
    return true;
}

void CFinger::LeaveFor(int screenId) {
    StopTimers();
    // The base class is named explicitly. An unqualified call would come back to
    // CFinger::GoToScreen, which sends foreign ids here again without end.
    CTVCScreen::GoToScreen(screenId);
}

void CFinger::StopTimers() {
    // Clears the whole range, because the pending timer can be at any stage of the narration.
    for (int id = kTimerFirstNote; id <= kTimerLast; ++id) KillTimer(id);
}

void CFinger::StartScreenWithId(int screenId) {
    if (!IsFingerStep(screenId)) return;
    m_step = screenId;
    StartSubScreen(screenId);
}

void CFinger::StartSubScreen(int subScreenId) {
    if (subScreenId == kScreenFingerIntroduction) StartIntroduction();
    if (subScreenId == kScreenFingerMovie) StartMovie();
    shell::ReturnFocusToMainWindow(this);
}

// Reveals the page in paced steps. The title's second form is shown first and hidden after the
// first text has had its pause, leaving the plain title.
void CFinger::StartIntroduction() {
    BeginScreenPacing(m_step);
    for (int id : {kIdcBack, kIdcNext, kIdcTitleSecondForm, kIdcTitle, kIdcMovieButton})
        ShowItem(id);
    PaceStep(20);
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    PaceStep(30);
    ShowItem(kIdcText2);
    // Until here Next() does nothing, so the page cannot be skipped before both texts are up.
    m_ready = true;
    platform::TraceLine("ready", std::to_string(m_step));
    EndScreenPacing();
}

void CFinger::StartMovie() {
    // A student who has done Fingers before need not sit through the narration again.
    if (records::CDravimoxDoc* record = OpenRecord(*this); record && record->HasFingerDate())
        g_fingerNarrationHeard = 1;
    // With no record, or none with a finger date, the flag keeps its value, so narration heard on
    // an earlier visit still counts.
    BeginScreenPacing(m_step);
    for (int id : {kIdcBack, kIdcNext, kIdcTitleSecondForm, kIdcTitle}) ShowItem(id);
    PaceStep(60);
    ShowItem(kIdcMovie);
    // Next was shown with the other buttons above; it is taken away again unless the narration has
    // been heard.
    if (g_fingerNarrationHeard) {
        ShowItem(kIdcNext);
    } else {
        HideItem(kIdcNext);
    }
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText2);
    // Starts the chain; OnTimer sets each later timer itself. m_ready is still false here and
    // turns true with the first note.
    SetTimer(kTimerFirstNote, 3000);
    EndScreenPacing();
}

// The narration: each note in turn, never while something is still being said.
void CFinger::OnTimer(int id) {
    if (m_step != kScreenFingerMovie || id < kTimerFirstNote || id > kTimerLast) return;
    // Returning before KillTimer leaves this timer set, so the same note is tried again on a later
    // tick instead of being lost.
    if (shell::IsSpeaking()) return;
    KillTimer(id);
    // The last timer just ends the chain, with nothing shown and no successor.
    if (id == kTimerLast) return;
    std::string spoken;
    if (id < kTimerFirstNote + kNoteCount) {
        // Timer ids map straight to notes: the first timer shows kIdcText3, the one after it
        // kIdcText3 + 1.
        const int note = kIdcText3 + (id - kTimerFirstNote);
        ShowItem(note);
        // Without a label the text stays empty, and the note appears without speech.
        if (auto* label = FindSpeakText(note)) spoken = label->GetSpokenText();
    } else {
        // Past the fourth note: Next appears, and the flag lets later visits and the forward keys
        // through.
        g_fingerNarrationHeard = 1;
        ShowItem(kIdcNext);
        platform::TraceLine("ready", std::to_string(m_step) + " next");
    }
    if (!spoken.empty() && SpeaksAutomatically()) {
        // The first label in the list does the speaking, whichever note the text came from. The
        // cast needs every entry of that list to be a CSpeakText.
        const ElementList& labels = List(kListSpeakText);
        if (!labels.empty() && labels.front())
            static_cast<shell::CSpeakText*>(labels.front().data())->Speak(spoken);
    }
    repaint();
    // The next stage follows after 6 seconds, or later if speech is still running by then.
    SetTimer(id + 1, 6000);
    m_ready = true;
}

void CFinger::Next() {
    if (!m_ready) return;
    if (m_step == kScreenFingerIntroduction) {
        GoToScreen(kScreenFingerMovie);
    } else if (m_step == kScreenFingerMovie) {
        LeaveFor(kScreenFingerNames);
    }
}

// Has no m_ready check, so going back works while a screen is still building up.
void CFinger::Back() {
    if (m_step == kScreenFingerIntroduction) {
        LeaveFor(kScreenMainMenu);
    } else if (m_step == kScreenFingerMovie) {
        GoToScreen(kScreenFingerIntroduction);
    }
}

// Returns 1 for keys it takes, even when they do nothing on the current screen, and 0 for the
// rest.
int CFinger::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case 27:
            LeaveFor(kScreenMainMenu);
            return 1;
        case 29:
        case 32:
            // On the movie screen the forward keys wait for the narration, as the hidden Next
            // button does; Next() then still checks m_ready.
            if (m_step == kScreenFingerIntroduction || g_fingerNarrationHeard) Next();
            return 1;
        case 8:
        case 28:
            // On the introduction these keys are swallowed; only Escape (27) leaves it for the
            // main menu by key.
            if (m_step == kScreenFingerMovie) Back();
            return 1;
        default:
            return 0;
    }
}

void RegisterFingerScreens() {
    // One class serves the whole id range; the id asked for becomes the starting step.
    shell::RegisterScreenFactory(kScreenFingerEmpty, kScreenFingerLast,
                                 [](int screenId) { return std::make_unique<CFinger>(screenId); });
}

}  // namespace instruction
