/*
 * Lays out and scores the run of one chosen passage. Two row tables built at compile time hold the
 * small and the large layout; OnCreate picks one by the screen size and lets the base class add
 * the run's own controls. The level, length and minutes are read from shared globals, so they must
 * be set before the screen is opened. Finish leads to the scoring, which fills the record's latest
 * result, adds the pair counts, stores it and moves on to the report.
 */
#include "instruction/skill/skill_run.h"

#include "instruction/drills/lesson_vocabulary.h"
#include "instruction/drills/trouble_chains.h"
#include "instruction/skill/skill_choice.h"
#include "instruction/skill/skill_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/typing/time_bar.h"
#include "shell/typing/typing_edit.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {

namespace {

// The panel, the two switch buttons at the time bar's right and the texts the screen reading
// speaks.
constexpr std::array<ScreenItem, 6> RunRows(bool large) {
    // Both switch buttons use this one position, so they lie on top of each other and must be
    // moved together.
    const int switchLeft = large ? 470 : 430;
    const int switchTop = large ? 290 : 233;
    return {
        large ? Panel(kLargeWidth, kLargeHeight) : Panel(kSmallWidth, kSmallHeight),
        Button(switchLeft, switchTop, kIdcShowTypedText, kIdsTypedTextOnTip, kTypedTextHiddenFaces,
               1),
        Button(switchLeft, switchTop, kIdcHideTypedText, kIdsTypedTextOffTip, kTypedTextShownFaces),
        HiddenLabel(kIdcText2, kIdsBeginWhenReadyTest),
        HiddenLabel(kIdcText3, kIdsStrikeEndOrHomeSpoken, 1),
        HiddenLabel(kIdcText1, 0, 1)};
}
constexpr auto kRunSmall = RunRows(false);
constexpr auto kRunLarge = RunRows(true);

// QRect counts its bottom right point as inside, hence the 1 taken off: Box(0, 10, 526, 215) is
// 526 wide and 205 high.
constexpr QRect Box(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}
const CTypingRunScreen::ControlPlaces kPlacesSmall{Box(0, 10, 526, 215), Box(0, 275, 526, 390),
                                                   Box(123, 230, 403, 260)};
const CTypingRunScreen::ControlPlaces kPlacesLarge{Box(0, 0, 596, 274), Box(0, 328, 596, 494),
                                                   Box(163, 287, 443, 316)};

std::string PlainText(int id) { return shell::LoadPlainString(id); }

}  // namespace

// The comparison is strict: at the Shift lesson's own index typing keeps its case, even with
// capitals set.
bool SkillCheckInCapitals(int level) {
    return level < shell::ShiftLessonIndex() &&
           records::CurrentSettings().m_values.caseOption[0] == 1;
}

CSkillCheck1::CSkillCheck1() = default;

void CSkillCheck1::OnCreate() {
    SetActivityCaption(SkillCaption(kIdsCaptionSkillRun, g_skillLevel) +
                       LengthCaption(kIdsLengthEntirePassage, g_skillLengthChoice, g_skillMinutes));
    BuildScreenItems(
        shell::IsLargeScreen() ? shell::ScreenTable(kRunLarge) : shell::ScreenTable(kRunSmall),
        nullptr);
    ShowItem(kIdcText2);
    HideItem(kIdcText3);
    CreatePassageRunControls(shell::IsLargeScreen() ? kPlacesLarge : kPlacesSmall);
    // The typing box exists only after CreatePassageRunControls, so this step has to follow it.
    if (TypingBox()) TypingBox()->m_upperCase = SkillCheckInCapitals(g_skillLevel) ? 1 : 0;
    shell::FlushInput();
}

int CSkillCheck1::LengthChoice() const { return g_skillLengthChoice; }
int CSkillCheck1::Minutes() const { return g_skillMinutes; }
int CSkillCheck1::EscapeScreenId() const { return kScreenSkillMenu; }

// A timed check ends early only once nine tenths of the passage are typed.
void CSkillCheck1::OnFinishKey() { StopTimedRunWhenNearlyTyped(kIdsSkillStoppedByEnd); }

void CSkillCheck1::OnSecondParagraphLimit() {
    if (TimeBar()) TimeBar()->SetLabel(shell::LoadPlainString(kIdsStrikeEndOrHomeIfFinished));
}

void CSkillCheck1::ScoreSkillCheck() {
    shell::CDravimoxView* view = View();
    records::CDravimoxDoc* record = view ? view->GetDocument() : nullptr;
    if (!record) return;
    records::LatestResult& latest = record->m_lastSkillCheck;
    // A false result leaves before pairs are counted or the history is touched.
    if (!ScoreTypedPassage(g_skillLevel, latest)) return;
    m_pairList = drills::LetterPairList(PlainText, g_skillLevel);
    const drills::TroubleChains trouble = drills::CountTroublePairs(
        latest.passageText, latest.typedText, m_pairList, g_skillLevel, shell::FirstNumberLevel());
    // Chains are stored as joined letter pairs with a count for each: "it" typed as "ot" three
    // times gives "it" and a first count of 3. Both are set before AddCurrentSkillCheck, so that
    // the stored result carries them.
    latest.troubleChains = trouble.chains;
    latest.troubleCounts = trouble.counts;
    record->AddCurrentSkillCheck(g_skillLevel);
    ShowBoxTextAgain();
    Texts().marked += "\r\n";
    GoToScreen(kScreenSkillReportFirst + 1);
}

}  // namespace instruction::skill
