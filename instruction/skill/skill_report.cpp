/*
 * Shows the outcome of a skill check on up to four pages: result, progress chart, advice and
 * troublesome letter chains. One class serves them all and chooses tables, start method and key
 * behaviour by m_page, whose values are also used as screen ids. The figures come from the
 * record's m_lastSkillCheck and from Trend(), which is filled by ComputeSkillCheckTrend and so
 * must be read after it. The charts and result controls are removed before a move away from the
 * pages that make them. From the pages the student can also print, repeat the passage or practise
 * the chains.
 */
#include "instruction/skill/skill_report.h"

#include <QScrollBar>

#include "instruction/drills/skill_check_advice.h"
#include "instruction/drills/trouble_chains.h"
#include "instruction/lessons/lesson_support.h"
#include "instruction/skill/skill_choice.h"
#include "instruction/skill/skill_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/state/lesson_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/core/trace.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_panel.h"
#include "shell/screens/screen_globals.h"
#include "shell/utility/feedback_sound.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {

// Carries the trend code from OnCreate to StartResult, which sets it back to 0 once it has a
// message to show.
int g_pendingTrendCode = 0;

namespace {

constexpr int kIdcPractice = 26219;
constexpr int kLandscape = 2;
constexpr int kTrendSound = 23029;
// Chains are stored as pairs of characters in one string, so three chains take six characters.
constexpr int kShownChains = 3;
constexpr const char* kPracticeFaces = "IDB_78X36B";

// The result page uses the rows shared with the forum reports, with its own tip for the Again
// button and its own title pictures.
constexpr auto kResultSmall =
    forum::ResultRows(false, kIdsTrySkillAgainTip, kSkillTitleFaces, kSkillTitleSecondFaces);
constexpr auto kResultLarge =
    forum::ResultRows(true, kIdsTrySkillAgainTip, kSkillTitleFaces, kSkillTitleSecondFaces);

// The values are given by position, so they must follow the order of the fields in ScreenItem. The
// button is 120 by 30: placed at 386, 232 it reaches to 506, 262.
constexpr ScreenItem PracticeButton(int left, int top) {
    return {left,
            top,
            left + 120,
            top + 30,
            0,
            shell::kKindSimpleButton,
            kIdsPracticeButton,
            kIdsPracticeChainsTip,
            0,
            kIdcPractice,
            "",
            1,
            0,
            3,
            kPracticeFaces};
}

// clang-format off
constexpr ScreenItem kProgressSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    SmallLabel(262, 8, 516, 66, kIdcText1, 0, 1),
    SmallLabel(90, 368, 400, 388, kIdcText2, kIdsChartPassesShaded, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(408, kSmallButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
};
// The lasting title starts hidden and the second form visible; the start methods swap them after a
// pause. The note on the passes is a hidden label here, where the small table gives it a place of
// its own.
constexpr ScreenItem kProgressLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(272, 6, 586, 124, kIdcText1, 0, 0, 1),
    HiddenLabel(kIdcText2, kIdsChartPassesShaded, 1),
    HiddenLabel(kIdcText3, 0, 1),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(478, kLargeButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
};

// Next and Exit have the same position, so StartAdvice must leave just one of them visible.
constexpr ScreenItem kAdviceSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    Label(20, 64, 506, 130, kIdcText1, 0, 0, 1),
    Label(20, 136, 506, 290, kIdcText2, 0, 0, 1),
    Label(20, 296, 506, 352, kIdcText3, 0, 0, 1),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(408, kSmallButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
    Button(480, kSmallButtonTop, kIdcExit, kIdsExitSkillCheckTip, kExitFaces, 1),
};
// As on the small display, Next and Exit lie on each other, here at 550.
constexpr ScreenItem kAdviceLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(24, 70, 572, 150, kIdcText1, 0, 0, 1),
    Label(24, 158, 572, 350, kIdcText2, 0, 0, 1),
    Label(24, 358, 572, 450, kIdcText3, 0, 0, 1),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(478, kLargeButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces, 1),
    Button(550, kLargeButtonTop, kIdcExit, kIdsExitSkillCheckTip, kExitFaces, 1),
};

// The last page, so it has Exit and no Next. The three hidden labels hold the spoken chains, one
// for each of kShownChains, and StartChains counts on their ids following one another.
constexpr ScreenItem kChainsSmall[] = {
    Panel(kSmallWidth, kSmallHeight), Title(false, 1), Title(true),
    Label(20, 62, 506, 110, kIdcText1, kIdsPracticeChainsIntro, 0, 1),
    Label(20, 112, 506, 134, kIdcText2, kIdsTroublesomeChains, 0, 1),
    HiddenLabel(kIdcText3, 0, 1), HiddenLabel(kIdcText4, 0, 1), HiddenLabel(kIdcText5, 0, 1),
    PracticeButton(386, 232),
    Button(16, kSmallButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(408, kSmallButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(480, kSmallButtonTop, kIdcExit, kIdsExitSkillCheckTip, kExitFaces, 1),
};
constexpr ScreenItem kChainsLarge[] = {
    Panel(kLargeWidth, kLargeHeight), Title(false, 1), Title(true),
    Label(24, 70, 572, 130, kIdcText1, kIdsPracticeChainsIntro, 0, 1),
    Label(24, 136, 572, 164, kIdcText2, kIdsTroublesomeChains, 0, 1),
    HiddenLabel(kIdcText3, 0, 1), HiddenLabel(kIdcText4, 0, 1), HiddenLabel(kIdcText5, 0, 1),
    PracticeButton(238, 416),
    Button(16, kLargeButtonTop, kIdcPrint, kIdsPrintActivityTip, kPrintFaces, 1),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces, 1),
    Button(478, kLargeButtonTop, kIdcAgain, kIdsTrySkillAgainTip, kAgainFaces, 1),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces, 1),
    Button(550, kLargeButtonTop, kIdcExit, kIdsExitSkillCheckTip, kExitFaces, 1),
};
// clang-format on

constexpr QRect Box(int left, int top, int right, int bottom) {
    // A QRect made from two points includes the second one, so 1 is taken off to make right and
    // bottom exclusive. Box(60, 136, 366, 357) is then exactly 306 wide and 221 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
// The progress chart draws its note below its table; the large display has room for it there,
// so the page's copy of the note is only spoken. The small display's chart ends at the table,
// and the page shows the note beside the buttons.
const QRect kProgressChartSmall = Box(24, 68, 520, 348);
// As wide as the small one, 496, but 310 high against 280, which leaves the room for the note.
const QRect kProgressChartLarge = Box(55, 129, 551, 439);
// The chains chart draws its axes 306 x 221 pixels; on the small display the Practice button
// stands beside it.
const QRect kChainsChartSmall = Box(60, 136, 366, 357);
// Here the chart gets 400 by 240.
const QRect kChainsChartLarge = Box(98, 170, 498, 410);

// The result page falls under the default because its tables come ready-made from the shared
// builder; an unknown page number gets that layout too.
shell::ScreenTable PageTableFor(int page) {
    const bool large = shell::IsLargeScreen();
    switch (page) {
        case kPageSkillProgress:
            return shell::LayoutFor(kProgressSmall, kProgressLarge, large);
        case kPageSkillAdvice:
            return shell::LayoutFor(kAdviceSmall, kAdviceLarge, large);
        case kPageSkillChains:
            return shell::LayoutFor(kChainsSmall, kChainsLarge, large);
        default:
            return large ? shell::ScreenTable(kResultLarge) : shell::ScreenTable(kResultSmall);
    }
}

// Uses whatever placeholder values were set last, so the caller must set its own just before.
std::string Filled(int id) {
    std::string text = shell::LoadPlainString(id);
    shell::FillPlaceholders(text);
    return text;
}

// Handed to MakeSkillCheckAdvice as its way to load a string by id.
std::string PlainText(int id) { return shell::LoadPlainString(id); }

// Level 0 does not count, nor do the number levels and those after them. If the number levels
// began at 9, levels 1 to 8 would qualify.
bool IsLetterLevel(int level) { return level > 0 && level < shell::FirstNumberLevel(); }

}  // namespace

CSkillReport::CSkillReport(int page)
    : CReportPages(page, kPageSkillResult, kPageSkillChains, kPageSkillResult) {
    BindReportCommands();
}

CSkillReport::~CSkillReport() = default;

// Bound once for the object and not for each page, so the handlers look at m_page to see where
// they are. Next and Exit share a handler: they differ in picture and tip, not in what happens.
void CSkillReport::BindReportCommands() {
    BindCommand(kIdcNext, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcExit, [this](const platform::Command&) { OnNextOrExit(); });
    BindCommand(kIdcBack, [this](const platform::Command&) { OnBack(); });
    BindCommand(kIdcPrint, [this](const platform::Command&) { OnPrint(); });
    BindCommand(kIdcAgain, [this](const platform::Command&) { OnAgain(); });
    BindCommand(kIdcTips, [this](const platform::Command&) { ShowTopicPage(kSkillTipsPage); });
    BindCommand(kIdcPractice, [this](const platform::Command&) { Practise(); });
}

void CSkillReport::OnCreate() {
    if (m_page == kPageSkillResult) {
        // The message of a new result is shown once: a return to this page does not take it.
        records::CDravimoxDoc* record = Record();
        // The trend is computed before the base class creates the page, so the code is ready when
        // StartResult runs. Without a record the pending code stays as it was.
        if (record) {
            record->ComputeSkillCheckTrend(g_skillLevel);
            g_pendingTrendCode = record->Trend().trendCode;
        }
    }
    CReportPages::OnCreate();
}

shell::ScreenTable CSkillReport::PageTable(int page) const { return PageTableFor(page); }

// The caption depends on the level alone, so it stays the same while the student turns the pages.
std::string CSkillReport::PageCaption(int) const {
    return SkillCaption(kIdsCaptionSkillReport, g_skillLevel);
}

// Each page shows its own items; an unknown page number starts nothing.
void CSkillReport::StartPageItems() {
    switch (m_page) {
        case kPageSkillResult:
            StartResult();
            break;
        case kPageSkillProgress:
            StartProgress();
            break;
        case kPageSkillAdvice:
            StartAdvice();
            break;
        case kPageSkillChains:
            StartChains();
            break;
        default:
            break;
    }
}

// Called before a change of screen to clear the controls that are not part of the layout tables.
// Deleting a null pointer does nothing, so a page that built no chart can call it as well.
void CSkillReport::DeletePageControls() {
    m_result.Delete();
    delete m_progress;
    delete m_chains;
}

// Page starts --------------------------------------------------------------------------------

void CSkillReport::StartResult() {
    // The pointer to member tells the shared page which of the record's results to show. When the
    // page cannot be started there is no message either, and the pending code is kept.
    if (!StartResultPage(&records::CDravimoxDoc::m_lastSkillCheck, g_skillLevel)) return;
    const int trend = g_pendingTrendCode;
    // Just the codes 1 to 4 have a message; another code is passed over in silence.
    if (trend < 1 || trend > 4) return;
    // Cleared before the sound and the message, so that a further start of the page finds nothing
    // to announce. The local copy still picks the string: code 3 gives kIdsTrendMessageFirst + 2.
    g_pendingTrendCode = 0;
    shell::PlayFeedbackSound(shell::kSoundRequestById, kTrendSound);
    shell::ShowMessage(kIdsTrendMessageFirst + trend - 1, shell::kMessageBestScore);
}

void CSkillReport::StartProgress() {
    records::CDravimoxDoc* record = Record();
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcNext, kIdcTips, kIdcBack, kIdcAgain})
        ShowItem(id);
    // Without a record the page is still drawn, from a result with its default values.
    const records::LatestResult empty;
    const records::LatestResult& latest = record ? record->m_lastSkillCheck : empty;
    // A speed of 0 means there is no result to quote, and both value phrases are then left blank.
    const bool withValues = latest.speed > 0;
    // The first two values are whole phrases, the third and fourth the bare numbers, in the order
    // the headline strings expect.
    const auto placeholders = [&] {
        shell::SetPlaceholders(
            withValues ? shell::LoadPlainString(kIdsSpeedValue) : std::string(),
            withValues ? shell::LoadPlainString(kIdsAccuracyValue) : std::string(),
            shell::NumberToText(latest.speed), shell::NumberToText(latest.accuracy));
    };
    const bool large = shell::IsLargeScreen();
    placeholders();
    std::string shown = Filled(large ? kIdsProgressHeadline : kIdsProgressHeadlineSmall);
    // Set afresh for the spoken headline, so that it does not depend on what the first filling
    // left behind.
    placeholders();
    const std::string spoken =
        Filled(large ? kIdsProgressHeadlineSpoken : kIdsProgressHeadlineSpokenSmall);
    // Added to the shown text alone, as the spoken one has been built by now. The code comes from
    // the latest trend computation; this page does not run one itself.
    if (record && record->Trend().bestCode == 1)
        shown += "\r\n" + shell::LoadPlainString(kIdsBetterResult);
    SetItemTexts(kIdcText1, shown, spoken);
    ShowItem(kIdcText1);
    const std::string hint = shell::LoadPlainString(kIdsChartSpeakHint);
    SetItemTexts(kIdcText3, hint, hint);
    ShowItem(kIdcText2);
    ShowItem(kIdcText3);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
    // An existing chart is kept and just shown again; the level is set when the chart is made.
    if (!m_progress) {
        MakeChart(m_progress, large ? kProgressChartLarge : kProgressChartSmall);
        m_progress->SetLevel(g_skillLevel);
    }
    m_progress->show();
}

// Collects all three texts before showing an item. Without a record they stay empty, and the page
// offers Exit in place of Next.
void CSkillReport::StartAdvice() {
    records::CDravimoxDoc* record = Record();
    std::string headline;
    std::string advice;
    std::string note;
    if (record) {
        // Has to run first, because the note below reads passCode from the trend and the code must
        // belong to this level.
        record->ComputeSkillCheckTrend(g_skillLevel);
        // The advice of this record's own latest stored result of the level.
        if (const auto inputs = drills::AdviceInputsOfRecord(*record, records::CurrentSettings())) {
            const drills::SkillCheckAdvice made = drills::MakeSkillCheckAdvice(*inputs, PlainText);
            headline = made.headline;
            advice = made.advice;
            const auto& v = made.adviceValues;
            shell::SetPlaceholders(v[0], v[1], v[2], v[3]);
        }
        // The id is chosen from the level, the presence of chains and the pass code; 0 means that
        // no note applies.
        const int noteId = drills::PairsNoteId(g_skillLevel, shell::FirstNumberLevel(),
                                               !record->m_lastSkillCheck.troubleChains.empty(),
                                               record->Trend().passCode);
        if (noteId != 0) note = shell::LoadPlainString(noteId);
    }
    SetItemTexts(kIdcText1, headline, headline);
    SetItemTexts(kIdcText2, advice, advice);
    SetItemTexts(kIdcText3, note, note);
    ShowItem(kIdcTitleSecondForm);
    ShowItem(kIdcPrint);
    // Chooses which of the two buttons on the same spot is visible. Where the button leads is
    // settled later, in OnNextOrExit.
    const bool hasChains = record && !record->m_lastSkillCheck.troubleChains.empty();
    if (hasChains) {
        ShowItem(kIdcNext);
    } else {
        HideItem(kIdcNext);
        ShowItem(kIdcExit);
    }
    for (int id : {kIdcTips, kIdcBack, kIdcText1, kIdcAgain}) ShowItem(id);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
    ShowItem(kIdcText2);
    // An empty note keeps its label hidden.
    if (!note.empty()) ShowItem(kIdcText3);
}

// Shows the chains as a chart for the eye and as hidden labels for speech. The record is cut to
// three chains before the chart is made, so the chart, the labels and a later drill work from the
// same ones.
void CSkillReport::StartChains() {
    records::CDravimoxDoc* record = Record();
    for (int id : {kIdcTitleSecondForm, kIdcPrint, kIdcExit, kIdcTips, kIdcBack, kIdcPractice,
                   kIdcText1, kIdcAgain})
        ShowItem(id);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcTitle);
    ShowItem(kIdcText2);
    // The page shows and practises the first three chains; the record keeps only those.
    if (record && record->m_lastSkillCheck.troubleChains.size() > 2 * kShownChains)
        record->m_lastSkillCheck.troubleChains.resize(2 * kShownChains);
    MakeChart(m_chains, shell::IsLargeScreen() ? kChainsChartLarge : kChainsChartSmall);
    m_chains->show();
    // All three are hidden first, so that a result with fewer chains does not leave an old text
    // behind.
    for (int i = 0; i < kShownChains; ++i) HideItem(kIdcText3 + i);
    if (!record) return;
    const records::LatestResult& latest = record->m_lastSkillCheck;
    for (int i = 0; i < kShownChains; ++i) {
        const std::size_t at = 2 * static_cast<std::size_t>(i);
        // Stops when no full pair is left. With "ther" the loop speaks "th" from 0 and "er" from
        // 2, then ends at 4 because 6 is more than 4; a single odd character at the end is skipped
        // in the same way.
        if (at + 2 > latest.troubleChains.size()) break;
        // The string is read by character position and the counts by chain number: the chain at
        // position 4 has count 2.
        const std::string spoken =
            drills::SpokenTroubleChain(std::string_view(latest.troubleChains).substr(at, 2),
                                       latest.troubleCounts[static_cast<std::size_t>(i)]);
        SetItemTexts(kIdcText3 + i, spoken, spoken);
        ShowItem(kIdcText3 + i);
    }
}

// Commands and keys --------------------------------------------------------------------------

bool CSkillReport::ChainsFollow() const {
    const records::CDravimoxDoc* record = Record();
    return record && !record->m_lastSkillCheck.troubleChains.empty() && IsLetterLevel(g_skillLevel);
}

// Goes result, progress, advice, then chains or the menu. The controls are deleted before
// GoToScreen, while this page is still the current one; the advice page makes none and skips that.
void CSkillReport::OnNextOrExit() {
    switch (m_page) {
        case kPageSkillResult:
            DeletePageControls();
            GoToScreen(kPageSkillProgress);
            break;
        case kPageSkillProgress:
            DeletePageControls();
            GoToScreen(kPageSkillAdvice);
            break;
        case kPageSkillAdvice:
            GoToScreen(ChainsFollow() ? kPageSkillChains : kScreenSkillMenu);
            break;
        // The chains page ends here, as does a page number not known above: both return to the
        // menu.
        default:
            DeletePageControls();
            GoToScreen(kScreenSkillMenu);
            break;
    }
}

// The reverse of OnNextOrExit, one page at a time. The result page is the first, so going back
// does nothing there.
void CSkillReport::OnBack() {
    switch (m_page) {
        case kPageSkillProgress:
            DeletePageControls();
            GoToScreen(kPageSkillResult);
            break;
        case kPageSkillAdvice:
            // Exit lies where other pages have Next, so it is put away before going back to one of
            // them.
            HideItem(kIdcExit);
            GoToScreen(kPageSkillProgress);
            break;
        case kPageSkillChains:
            HideItem(kIdcExit);
            DeletePageControls();
            GoToScreen(kPageSkillAdvice);
            break;
        default:
            break;
    }
}

// The print command carries no details, so the kind of job and the landscape page are left in
// shared state first and must be set before it is sent. If the window is not a platform window,
// nothing is sent.
void CSkillReport::OnPrint() {
    shell::PrintJobType() = shell::kPrintJobSkillCheckSection;
    shell::ReportOrientation() = kLandscape;
    if (QWidget* frame = window()) {
        if (auto* main = dynamic_cast<platform::Window*>(frame))
            platform::SendCommand(main, kCmdFilePrint);
    }
}

// Repeats the same passage at the same level and length by going straight to the get-ready screen,
// past the list and the length step. The line ends are put back into the text because the next run
// starts from this same buffer.
void CSkillReport::OnAgain() {
    DeletePageControls();
    if (analysis::TypingTexts* texts = Texts()) texts->passage = RestoreLineEnds(texts->passage);
    GoToScreen(kScreenSkillGetReady);
}

// Builds a drill from the stored chains and hands it over in g_troubleDrill. That is emptied
// first, so when there is no record or nothing to build, no earlier drill remains and the page
// stays as it is.
void CSkillReport::Practise() {
    records::CDravimoxDoc* record = Record();
    g_troubleDrill.clear();
    if (!record) return;
    const std::string drill =
        drills::BuildChainTroubleDrill(record->m_lastSkillCheck.troubleChains, PracticeAmount());
    if (drill.empty()) return;
    g_troubleDrill = drill;
    // From here on the move is certain. The caption and the unfinished mark are set before the
    // lesson screen opens, and the charts go before this page is left.
    SetActivityCaption(SkillCaption(kIdsCaptionSkillPractice, g_skillLevel));
    g_lessonFinished = 0;
    DeletePageControls();
    GoToScreen(kScreenLessonLast);
}

// Escape leaves the report for the menu from whichever page is open; on the chains page it takes
// the same way as the Exit button. R repeats the check from any page.
int CSkillReport::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
            OnBack();
            return 0;
        case platform::kKeyEscape:
            if (m_page == kPageSkillChains) {
                OnNextOrExit();
            } else {
                DeletePageControls();
                GoToScreen(kScreenSkillMenu);
            }
            return 0;
        case platform::kKeyRight:
        case platform::kKeySpace:
            // Right and space turn pages but do not leave the report: they do nothing on the last
            // page, nor on the advice page when no chains follow. Exit or Escape is needed there.
            if (m_page == kPageSkillChains) return 0;
            if (m_page == kPageSkillAdvice && !ChainsFollow()) return 0;
            OnNextOrExit();
            return 0;
        case 'R':
        case 'r':
            OnAgain();
            return 0;
        default:
            return 0;
    }
}

}  // namespace instruction::skill
