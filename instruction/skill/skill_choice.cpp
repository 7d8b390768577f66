#include "instruction/skill/skill_choice.h"

#include <QListWidget>
#include <algorithm>

#include "instruction/forum/forum_get_ready.h"
#include "instruction/forum/forum_selection.h"
#include "instruction/skill/skill_layout.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/core/text_codec.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_lists.h"
#include "shell/keyboard/panel_kbd.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"
#include "shell/utility/vocabulary.h"

namespace instruction::skill {

namespace {

// clang-format off
constexpr ScreenItem kListSmall[] = {
    Panel(kSmallWidth, kSmallHeight),
    Title(false),
    Title(true),
    Label(20, 66, 506, 92, kIdcText1, kIdsChooseSkillPassage, 0, 1),
    Label(20, 100, 506, 124, kIdcText2, kIdsSkillCheckLabel, 0, 1),
    {20, 128, 506, 352, 0, shell::kKindListBox, 0, 0, 0, kIdcList, "", 1, 0, 0, ""},
    Label(20, 160, 506, 190, kIdcText3, kIdsNoSkillChecks, 0, 1),
    Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
    Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
    Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
    Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
};
constexpr ScreenItem kListLarge[] = {
    Panel(kLargeWidth, kLargeHeight),
    Title(false),
    Title(true),
    Label(24, 74, 572, 104, kIdcText1, kIdsChooseSkillPassage, 0, 1),
    Label(24, 112, 572, 140, kIdcText2, kIdsSkillCheckLabel, 0, 1),
    {24, 144, 572, 450, 0, shell::kKindListBox, 0, 0, 0, kIdcList, "", 1, 0, 0, ""},
    Label(24, 180, 572, 214, kIdcText3, kIdsNoSkillChecks, 0, 1),
    Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
    Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
    Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
    Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
};
// clang-format on

constexpr std::size_t kLengthRowCount = 20;
using LengthTable = std::array<ScreenItem, kLengthRowCount>;

// Paragraph lengths in a column at the left, the five timings in a row at the right.
constexpr LengthTable LengthRows(bool large) {
    if (!large) {
        return {Panel(kSmallWidth, kSmallHeight),
                Title(false),
                Title(true),
                Label(20, 62, 506, 112, kIdcText1, 0, 0, 1),
                Label(40, 122, 270, 146, kIdcText2, kIdsChooseSkillLength, 0, 1),
                Label(286, 122, 506, 146, kIdcText3, kIdsOrTimed, 0, 1),
                HiddenLabel(kIdcText4, 0, 1),
                Button(16, kSmallButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
                Button(52, kSmallButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
                Button(444, kSmallButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
                Button(480, kSmallButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
                MenuItem(40, 152, 250, 180, kIdcItemFirst, 0),
                MenuItem(40, 186, 250, 214, kIdcItemFirst + 1, 0),
                MenuItem(40, 220, 250, 248, kIdcItemFirst + 2, 0),
                MenuItem(40, 254, 250, 282, kIdcItemFirst + 3, 0),
                MenuItem(290, 152, 326, 180, kIdcItemFirst + 4, 0),
                MenuItem(332, 152, 368, 180, kIdcItemFirst + 5, 0),
                MenuItem(374, 152, 410, 180, kIdcItemFirst + 6, 0),
                MenuItem(416, 152, 452, 180, kIdcItemFirst + 7, 0),
                MenuItem(458, 152, 494, 180, kIdcItemFirst + 8, 0)};
    }
    return {Panel(kLargeWidth, kLargeHeight),
            Title(false),
            Title(true),
            Label(24, 70, 572, 130, kIdcText1, 0, 0, 1),
            Label(40, 140, 300, 170, kIdcText2, kIdsChooseSkillLength, 0, 1),
            Label(320, 140, 572, 170, kIdcText3, kIdsOrTimed, 0, 1),
            HiddenLabel(kIdcText4, 0, 1),
            Button(16, kLargeButtonTop, kIdcMoreInfo, kIdsMoreInfoTip, kMoreInfoFaces),
            Button(52, kLargeButtonTop, kIdcTips, kIdsTipsTip, kTipsFaces),
            Button(514, kLargeButtonTop, kIdcBack, kIdsBackTip, kBackFaces),
            Button(550, kLargeButtonTop, kIdcNext, kIdsNextTip, kNextFaces),
            MenuItem(40, 178, 290, 210, kIdcItemFirst, 0),
            MenuItem(40, 218, 290, 250, kIdcItemFirst + 1, 0),
            MenuItem(40, 258, 290, 290, kIdcItemFirst + 2, 0),
            MenuItem(40, 298, 290, 330, kIdcItemFirst + 3, 0),
            MenuItem(320, 178, 360, 210, kIdcItemFirst + 4, 0),
            MenuItem(368, 178, 408, 210, kIdcItemFirst + 5, 0),
            MenuItem(416, 178, 456, 210, kIdcItemFirst + 6, 0),
            MenuItem(464, 178, 504, 210, kIdcItemFirst + 7, 0),
            MenuItem(512, 178, 552, 210, kIdcItemFirst + 8, 0)};
}
constexpr LengthTable kLengthSmall = LengthRows(false);
constexpr LengthTable kLengthLarge = LengthRows(true);

// The panel leaves the lower part of the activity area to the keyboard.
constexpr int kSmallPanelHeight = 170;
constexpr int kLargePanelHeight = 204;

constexpr std::array<ScreenItem, 9> GetReadyRows(bool large) {
    const ScreenItem picture{large ? 24 : 20,
                             large ? 68 : 64,
                             large ? 144 : 140,
                             large ? 164 : 160,
                             0,
                             shell::kKindPictButton,
                             kGetReadyPicture,
                             0,
                             0,
                             kIdcPicture,
                             "",
                             1,
                             0,
                             0,
                             ""};
    if (!large) {
        return {Panel(kSmallWidth, kSmallPanelHeight),
                Title(false),
                Title(true),
                Label(262, 18, 516, 50, kIdcText1, kIdsGetReady, 0, 1),
                picture,
                Label(160, 64, 516, 88, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
                Label(160, 90, 516, 114, kIdcText3, kIdsCheckPosture, 0, 1),
                Label(160, 116, 516, 140, kIdcText4, 0, 0, 1),
                Label(160, 142, 516, 168, kIdcText5, 0, 0, 1)};
    }
    return {Panel(kLargeWidth, kLargePanelHeight),
            Title(false),
            Title(true),
            Label(272, 18, 586, 54, kIdcText1, kIdsGetReady, 0, 1),
            picture,
            Label(170, 68, 586, 94, kIdcText2, kIdsHandsOverHomeRow, 0, 1),
            Label(170, 98, 586, 124, kIdcText3, kIdsCheckPosture, 0, 1),
            Label(170, 128, 586, 154, kIdcText4, 0, 0, 1),
            Label(170, 158, 586, 200, kIdcText5, 0, 0, 1)};
}
constexpr auto kGetReadySmall = GetReadyRows(false);
constexpr auto kGetReadyLarge = GetReadyRows(true);

const records::SettingsValues& Values() { return records::CurrentSettings().m_values; }

std::string* PassageBuffer(const QWidget* screen) {
    shell::CDravimoxView* view = HostView(screen);
    if (!view || !view->TypingTextsRecord()) return nullptr;
    return &view->TypingTextsRecord()->passage;
}

// The settings' lengths; when a settings file offers none, the entire passage, so that the
// screen always has a length to go on with.
OfferedLengths SkillLengthsOffered() {
    OfferedLengths lengths{};
    std::copy(Values().skillLengths.begin(), Values().skillLengths.end(), lengths.begin());
    if (std::none_of(lengths.begin(), lengths.end(), [](std::uint8_t on) { return on != 0; }))
        lengths[kLengthEntireText] = 1;
    return lengths;
}

void BindSkillHelpButtons(shell::CTVCScreen& screen, const char* infoPage) {
    screen.BindCommand(kIdcMoreInfo, [&screen, infoPage](const platform::Command&) {
        screen.ShowHelpPage(infoPage);
    });
    screen.BindCommand(
        kIdcTips, [&screen](const platform::Command&) { screen.ShowTopicPage(kSkillTipsPage); });
}

void RevealHeading(shell::CTVCScreen& screen) {
    screen.ShowItem(kIdcTitleSecondForm);
    screen.PaceStep(20);
    screen.ShowItem(kIdcText1);
    screen.PaceStep(60);
    screen.HideItem(kIdcTitleSecondForm);
    screen.ShowItem(kIdcText2);
}

}  // namespace

std::string SkillCaption(int stringId, int level) {
    std::string text = shell::LoadPlainString(stringId);
    shell::SetPlaceholders(shell::LevelLabel(level));
    shell::FillPlaceholders(text);
    return text;
}

// The passage list ----------------------------------------------------------------------------

CSkillSelection::CSkillSelection()
    : m_passage(std::make_unique<records::CSkillCheckDoc>()),
      m_index(std::make_unique<records::CSkillIndex>()) {
    BindSkillHelpButtons(*this, kSkillListInfoPage);
    BindCommand(kIdcBack, [this](const platform::Command&) { GoToScreen(kScreenSkillMenu); });
    BindCommand(kIdcNext, [this](const platform::Command&) { Choose(); });
    BindCommand(shell::kCmdListDoubleClick, [this](const platform::Command&) { Choose(); });
}

CSkillSelection::~CSkillSelection() = default;

QListWidget* CSkillSelection::List() const {
    return dynamic_cast<QListWidget*>(Single(kSingleListBox));
}

void CSkillSelection::OnCreate() {
    SetActivityCaption(SkillCaption(kIdsCaptionChooseSkillCheck, g_skillLevel));
    BuildScreenItems(shell::LayoutFor(kListSmall, kListLarge, shell::IsLargeScreen()), nullptr);
    // The run's records: made when the view has none, and reset for a new activity.
    if (shell::CDravimoxView* view = HostView(this)) {
        if (!view->TypingTextsRecord())
            view->TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
        *view->TypingTextsRecord() = analysis::TypingTexts{};
        if (!view->AnalysisResultRecord())
            view->AnalysisResultRecord() = std::make_unique<analysis::AnalysisResult>();
        if (!view->AnalysisOptionsRecord())
            view->AnalysisOptionsRecord() = std::make_unique<analysis::AnalysisOptions>();
    }
    if (QListWidget* list = List()) {
        list->setFont(forum::ScreenListFont());
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateNext(); });
    }
    if (FillSkillCheckList()) {
        const bool empty = !List() || List()->count() == 0;
        if (empty) {
            HideItem(kIdcNext);
            HideItem(kIdcList);
            ShowItem(kIdcText3);
        } else {
            platform::ListSetCurrent(List(), 0);
        }
        UpdateNext();
    }
    shell::FlushInput();
}

bool CSkillSelection::FillSkillCheckList() {
    QListWidget* list = List();
    if (!list) return false;
    platform::ListClear(list);
    const int folderKind =
        forum::IsGeneralClass() ? shell::kDirManagementData : shell::kDirCurrentClass;
    const std::string path =
        shell::GetDirectoryPath(folderKind) +
        std::string(records::InfoOf(records::PassageKind::kSkillCheck).indexFileName);
    const int result = m_index->Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
        GoToScreen(kScreenSkillMenu);
        return false;
    }
    for (int entry = 0; entry < m_index->GetCount(); ++entry) {
        std::string title, note;
        int level = 0, state = 0;
        if (m_index->GetEntry(entry, title, note, level, state) != 0) continue;
        if (level != g_skillLevel || state <= 0) continue;
        const int row = platform::ListAdd(list, title);
        platform::ListSetData(list, row, entry);
    }
    return true;
}

void CSkillSelection::UpdateNext() {
    EnableItem(kIdcNext, List() && platform::ListCurrent(List()) >= 0);
}

void CSkillSelection::StartScreenWithId(int) {
    BeginPacing();
    RevealHeading(*this);
    if (List() && List()->count() > 0) ShowItem(kIdcList);
    EndPacing();
}

void CSkillSelection::Choose() {
    QListWidget* list = List();
    const int row = list ? platform::ListCurrent(list) : -1;
    if (row < 0) return;
    const int entry = static_cast<int>(platform::ListData(list, row));
    records::ManagementSettings().SetPassageTitle(platform::ListText(list, row));
    m_passage->Clear();
    std::string path;
    if (!m_index->GetPassagePath(entry, shell::GetDirectoryPath(shell::kDirChecks), path)) return;
    const int result = m_passage->Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
        return;
    }
    std::string content = m_passage->m_content;
    if (Values().spaces[0] == 0) content = SingleSpaced(content);
    std::string passage = records::PassageBufferText(content);
    // Below the Shift lesson, text presented in capitals is typed in capitals.
    if (g_skillLevel < shell::ShiftLessonIndex() && Values().caseOption[0] == 1)
        passage = platform::ToUpperAscii(passage);
    if (std::string* buffer = PassageBuffer(this)) *buffer = passage;
    GoToScreen(kScreenSkillStep);
}

int CSkillSelection::OnScreenKey(int keyCode, int, int) {
    QListWidget* list = List();
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyEscape:
        case platform::kKeyLeft:
            GoToScreen(kScreenSkillMenu);
            return 0;
        case platform::kKeyEnter:
        case platform::kKeyRight:
        case platform::kKeySpace:
            Choose();
            return 0;
        case platform::kKeyUp:
        case platform::kKeyDown: {
            if (!list || list->count() == 0) return 0;
            const int step = keyCode == platform::kKeyUp ? -1 : 1;
            platform::ListSetCurrent(
                list, std::clamp(platform::ListCurrent(list) + step, 0, list->count() - 1));
            return 0;
        }
        default: {
            if (!list || keyCode <= platform::kKeySpace || keyCode > 255) return 0;
            const int found = platform::ListFindPrefix(list, platform::ListCurrent(list) + 1,
                                                       std::string(1, static_cast<char>(keyCode)));
            if (found >= 0) platform::ListSetCurrent(list, found);
            return 0;
        }
    }
}

// The length -----------------------------------------------------------------------------------

CSkillStep::CSkillStep() : CLengthStepScreen(SkillLengthsOffered(), g_skillLengthChoice) {
    BindSkillHelpButtons(*this, kSkillInfoPage);
}

void CSkillStep::OnCreate() {
    SetActivityCaption(SkillCaption(kIdsCaptionSkillLength, g_skillLevel));
    BuildScreenItems(shell::IsLargeScreen() ? shell::ScreenTable(kLengthLarge)
                                            : shell::ScreenTable(kLengthSmall),
                     nullptr);
    SetLengthTexts(kIdsLengthEntirePassage);
    shell::FlushInput();
}

void CSkillStep::StartScreenWithId(int) {
    BeginPacing();
    const std::string* passage = PassageBuffer(this);
    const int lineFeeds = passage ? CountLineFeeds(*passage, 1) : 0;
    ShowItem(kIdcTitleSecondForm);
    const std::string title = records::ManagementSettings().GetPassageTitle();
    const std::string label = shell::LevelLabel(g_skillLevel);
    std::string shown = shell::LoadPlainString(kIdsChosenSkillCheck);
    shell::SetPlaceholders(label, ShortTitle(title));
    shell::FillPlaceholders(shown);
    std::string spoken = shell::LoadPlainString(kIdsChosenSkillCheckSpoken);
    shell::SetPlaceholders(label, title);
    shell::FillPlaceholders(spoken);
    SetItemTexts(kIdcText1, shown, spoken);
    ShowItem(kIdcText1);
    PaceStep(60);
    HideItem(kIdcTitleSecondForm);
    ShowItem(kIdcText2);
    ShowItem(kIdcText3);
    ShowLengthItems(lineFeeds, kIdcText4);
    EndPacing();
}

void CSkillStep::OnNext() {
    if (CurrentLength() < 0) return;
    int choice = CurrentLength();
    FinishLengthChoice(choice, g_skillMinutes);
    g_skillLengthChoice = choice;
    if (choice < kLengthEntireText) {
        if (std::string* passage = PassageBuffer(this))
            *passage = CutAfterLineFeeds(*passage, choice + 1);
    }
    GoToScreen(kScreenSkillGetReady);
}

int CSkillStep::EscapeScreenId() const { return kScreenSkillMenu; }
int CSkillStep::BackScreenId() const { return kScreenSkillSelection; }

// Get ready ------------------------------------------------------------------------------------

// Keys typed while the screen slides in are kept: the creation discards no input.
void CGetReadySkill::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsGetReadyCaption));
    BuildScreenItems(shell::IsLargeScreen() ? shell::ScreenTable(kGetReadyLarge)
                                            : shell::ScreenTable(kGetReadySmall),
                     nullptr);
    CreateKeyboardPanel();
}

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
    if (auto* keyboard = dynamic_cast<shell::CPanelKbd*>(KeyboardPanel())) {
        keyboard->show();
        keyboard->ShowHands(1, 1);
        keyboard->ShowKey(' ');
    }
    EndPacing();
}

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
