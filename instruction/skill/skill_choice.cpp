/*
 * Leads from a chosen skill-check level to the start of the check, over a passage list, a length
 * step and a get-ready screen. The level travels in g_skillLevel, which the code here reads but
 * does not set. The list filters by it and puts the chosen text into the run's passage buffer, the
 * length step works on g_skillLengthChoice and g_skillMinutes, and the get-ready screen waits for
 * a key before the check begins. The base classes do most of the work on the first two screens;
 * the overrides supply texts, tables and screen ids.
 */
#include "instruction/skill/skill_choice.h"

#include <algorithm>

#include "instruction/forum/forum_get_ready.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/forum/forum_selection.h"
#include "instruction/skill/skill_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/core/text_codec.h"
#include "platform/ui/keys.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {

namespace {

// The rows come from the builders shared with the forum screens and are laid out at compile time,
// once for each display size. OnCreate picks between them, so a change to the strings has to be
// made in both tables.
constexpr auto kListSmall =
    forum::PassageListRows(false, kIdsChooseSkillPassage, kIdsSkillCheckLabel, kIdsNoSkillChecks,
                           kSkillTitleFaces, kSkillTitleSecondFaces);
constexpr auto kListLarge =
    forum::PassageListRows(true, kIdsChooseSkillPassage, kIdsSkillCheckLabel, kIdsNoSkillChecks,
                           kSkillTitleFaces, kSkillTitleSecondFaces);

using forum::LengthTable;
constexpr LengthTable kLengthSmall =
    forum::LengthRows(false, 0, kIdsChooseSkillLength, kSkillTitleFaces, kSkillTitleSecondFaces, 2);
constexpr LengthTable kLengthLarge =
    forum::LengthRows(true, 0, kIdsChooseSkillLength, kSkillTitleFaces, kSkillTitleSecondFaces, 2);

constexpr auto kGetReadySmall =
    forum::GetReadyRows(false, 0, 0, 1, kSkillTitleFaces, kSkillTitleSecondFaces);
constexpr auto kGetReadyLarge =
    forum::GetReadyRows(true, 0, 0, 1, kSkillTitleFaces, kSkillTitleSecondFaces);

// Looked up at each call and not kept, so a change of the settings is seen the next time a screen
// asks.
const records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

// The settings' lengths; when a settings file offers none, the entire passage, so that the
// screen always has a length to go on with.
OfferedLengths SkillLengthsOffered() {
    // Starting from zeros means that a place the settings do not fill counts as not offered.
    OfferedLengths lengths{};
    std::copy(Values().skillLengths.begin(), Values().skillLengths.end(), lengths.begin());
    // With all entries 0 the entire passage alone is switched on; one nonzero entry is enough to
    // leave the settings' choice as it is.
    if (std::none_of(lengths.begin(), lengths.end(), [](std::uint8_t on) { return on != 0; }))
        lengths[kLengthEntireText] = 1;
    return lengths;
}

}  // namespace

// The placeholder values reach FillPlaceholders through shared state, not as arguments, so the two
// calls must stay together: another SetPlaceholders between them would change the caption.
std::string SkillCaption(int stringId, int level) {
    std::string text = shell::LoadPlainString(stringId);
    shell::SetPlaceholders(shell::LevelLabel(level));
    shell::FillPlaceholders(text);
    return text;
}

// The passage list ----------------------------------------------------------------------------

CSkillSelection::CSkillSelection()
    : CPassageListScreen(records::PassageKind::kSkillCheck, shell::kDirChecks, kScreenSkillMenu) {
    forum::BindHelpButtons(*this, kSkillListInfoPage, kSkillTipsPage);
}

void CSkillSelection::OnCreate() {
    SetActivityCaption(SkillCaption(kIdsCaptionChooseSkillCheck, g_skillLevel));
    CreateList(shell::IsLargeScreen() ? shell::ScreenTable(kListLarge)
                                      : shell::ScreenTable(kListSmall));
}

// An exact match: passages of easier levels are left out as well as those of harder ones.
bool CSkillSelection::Lists(int level) const { return level == g_skillLevel; }

// The passage arrives by value, so it can be changed and moved on without touching the document.
// If the Shift lesson had index 5, a level 4 text "asdf" would become "ASDF" when caseOption[0] is
// 1, while a level 5 text would keep its case.
void CSkillSelection::UsePassage(const records::PassageDoc&, std::string passage) {
    // Below the Shift lesson, text presented in capitals is typed in capitals.
    if (g_skillLevel < shell::ShiftLessonIndex() && Values().caseOption[0] == 1)
        passage = platform::ToUpperAscii(passage);
    if (std::string* buffer = RunPassage()) *buffer = std::move(passage);
    GoToScreen(kScreenSkillStep);
}

// The length -----------------------------------------------------------------------------------

CSkillStep::CSkillStep()
    : CPassageLengthStep(SkillLengthsOffered(), g_skillLengthChoice, g_skillMinutes,
                         kIdsChosenSkillCheck, kIdsChosenSkillCheckSpoken, kScreenSkillGetReady) {
    // The offered lengths were worked out for the base class just before this, so they are those
    // of the settings at construction.
    forum::BindHelpButtons(*this, kSkillInfoPage, kSkillTipsPage);
}

void CSkillStep::OnCreate() {
    SetActivityCaption(SkillCaption(kIdsCaptionSkillLength, g_skillLevel));
    BuildScreenItems(shell::IsLargeScreen() ? shell::ScreenTable(kLengthLarge)
                                            : shell::ScreenTable(kLengthSmall),
                     nullptr);
    // Comes after BuildScreenItems because the texts go to items that must exist by then.
    SetLengthTexts(kIdsLengthEntirePassage);
    // Keys pressed before this point are dropped here, so that they cannot choose a length unseen;
    // the get-ready screen does the opposite.
    shell::FlushInput();
}

// Adds the passage title as the second placeholder value, which SkillCaption has no room for; the
// order of the two arguments must match the strings.
std::string CSkillStep::ChosenText(int stringId, const std::string& title) const {
    std::string text = shell::LoadPlainString(stringId);
    shell::SetPlaceholders(shell::LevelLabel(g_skillLevel), title);
    shell::FillPlaceholders(text);
    return text;
}

// Escape gives up the whole choice and returns to the levels, while going back returns one step to
// the passages.
int CSkillStep::EscapeScreenId() const { return kScreenSkillMenu; }
int CSkillStep::BackScreenId() const { return kScreenSkillSelection; }

// Get ready ------------------------------------------------------------------------------------

// Keys typed while the screen slides in are kept: the creation discards no input.
void CGetReadySkill::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsGetReadyCaption));
    BuildScreenItems(shell::IsLargeScreen() ? shell::ScreenTable(kGetReadyLarge)
                                            : shell::ScreenTable(kGetReadySmall),
                     nullptr);
    // The panel has to exist before StartScreenWithId asks for it to show the hands and the key.
    CreateKeyboardPanel();
}

// Reveals the items one after another, with five pauses of 20 between them, 100 in all. The fourth
// and fifth texts depend on the level, so they are set just before they are shown.
void CGetReadySkill::StartScreenWithId(int) {
    BeginPacing();
    ShowItem(kIdcTitleSecondForm);
    PaceStep(20);
    ShowItem(kIdcText1);
    ShowItem(kIdcPicture);
    PaceStep(20);
    ShowItem(kIdcText2);
    PaceStep(20);
    ShowItem(kIdcText3);
    PaceStep(20);
    const std::string onWith = SkillCaption(kIdsOnWithSkillCheck, g_skillLevel);
    SetItemTexts(kIdcText4, onWith, onWith);
    ShowItem(kIdcText4);
    PaceStep(20);
    const std::string prompt = forum::GetReadyPrompt(g_skillLevel);
    SetItemTexts(kIdcText5, prompt, prompt);
    ShowItem(kIdcText5);
    // Without a panel of this type the cast gives null and the screen goes on without the
    // keyboard. The space key is the one pointed out because OnScreenKey starts the check with it.
    if (auto* keyboard = dynamic_cast<shell::CPanelKbd*>(KeyboardPanel())) {
        keyboard->show();
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    // Closes what BeginPacing opened; an early return added above would have to do the same.
    EndPacing();
}

// Going back leads to the passage list and not to the length step. Other keys change nothing.
int CGetReadySkill::OnScreenKey(int keyCode, int, int) {
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyLeft:
            GoToScreen(kScreenSkillSelection);
            return 0;
        case platform::kKeyRight:
        case platform::kKeySpace:
            GoToScreen(kScreenSkillCheck);
            return 0;
        case platform::kKeyEscape:
            GoToScreen(kScreenSkillMenu);
            return 0;
        default:
            return 0;
    }
}

}  // namespace instruction::skill
