/*
 * Shows the first screen, the class choice and the student choice, and turns buttons, keys and
 * list lines into calls to the start-up flow. A decision comes back as a screen id and is followed
 * only if it is not 0. The two choices share a base that handles the list, keys and common
 * buttons, and each supplies its own filling, opening and Back. Both depend on list lines standing
 * in the same order as the index or roster behind them. The list must exist before it is
 * connected, and be connected before it is filled and selected.
 */
#include "management/startup/startup_screens.h"

#include <QListWidget>

#include "instruction/state/activity_state.h"
#include "management/startup/choice_keys.h"
#include "management/startup/startup_art.h"
#include "management/startup/startup_flow.h"
#include "platform/core/text_codec.h"
#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "platform/ui/qt_text.h"
#include "records/index_support.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/app_globals.h"
#include "shell/app/dravimox_app.h"
#include "shell/app/dravimox_view.h"
#include "shell/app/main_frame.h"
#include "shell/elements/talk_label.h"
#include "shell/elements/talk_lists.h"
#include "shell/screens/screen_globals.h"
#include "shell/screens/screen_item.h"
#include "shell/screens/screen_registry.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace management {

namespace {

using shell::ScreenItem;

// Control IDs of the start-up screens.
constexpr int kIdcCard = 26205;
constexpr int kIdcLogoMovie = 26220;
// Its rectangle, -99 to -98, lies outside the screen, so the item carries the spoken title without
// being seen.
constexpr int kIdcTitleForSpeech = 26248;
constexpr int kIdcNext = 26203;
constexpr int kIdcManagement = 26031;
constexpr int kIdcSpeakButton = 25208;
// The main menu uses the same numbers for other items, so an id has meaning only together with its
// screen.
constexpr int kIdcPrompt = 26206;
constexpr int kIdcClassLine = 26207;
constexpr int kIdcOpen = 26030;
constexpr int kIdcBackButton = 26202;
constexpr int kIdcNewRecord = 26028;
constexpr int kIdcChoiceList = 26027;

constexpr int kScreenManagementEntry = 5110;
constexpr int kCmdNewRecord = kCmdFileNew;

// Keys as the view passes them.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
// The arrows have codes 28 to 31, just under the space. Type-ahead starts above 32 and so cannot
// take them for letters.
constexpr int kKeyLeft = 28;
constexpr int kKeyRight = 29;
constexpr int kKeyUp = 30;
constexpr int kKeyDown = 31;

constexpr const char* kButtonFaces = "IDB_78X36B";

using shell::kKindBitmapButton;
using shell::kKindImageButton;
using shell::kKindListBox;
using shell::kKindMovie;
using shell::kKindSimpleButton;
using shell::kKindSpeakText;

// clang-format off
constexpr ScreenItem kStartupTable[] = {
    {0, 0, 518, 396, 1, kKindImageButton, kPictureStartupCard, kIdsProgramTitleSpoken, 0, kIdcCard, "", 0, 0, 0, ""},
    {40, 200, 200, 320, 0, kKindMovie, kIdsLogoMovie, 0, 0, kIdcLogoMovie, "", 0, 0, 0, ""},
    {-99, -99, -98, -98, 0, kKindSpeakText, kIdsProgramTitleSpoken, 0, 0, kIdcTitleForSpeech, "", 0, 0, 1, ""},
    {376, 348, 491, 376, 0, kKindSimpleButton, kIdsNextButton, kIdsGoesToLogin, 0, kIdcNext, "", 0, 0, 3, kButtonFaces},
    {27, 348, 132, 376, 0, kKindSimpleButton, kIdsManagementButton, kIdsGoesToManagement, 0, kIdcManagement, "", 0, 0, 3, kButtonFaces},
    {202, 348, 307, 376, 0, kKindSimpleButton, kIdsSpeakButton, kIdsReadsScreen, 0, kIdcSpeakButton, "", 0, 0, 3, kButtonFaces},
};

// The first four numbers are left, top, right and bottom, within the 518 by 396 card. Both layouts
// use a card of that size, because the pictures are painted for it.
constexpr ScreenItem kClassSmall[] = {
    {0, 0, 518, 396, 1, kKindImageButton, kPictureChoiceCard, 0, 0, kIdcCard, "", 0, 0, 0, ""},
    {177, 35, 499, 100, 0, kKindSpeakText, kIdsChooseClass, kIdsRightClickReads, kIdsChooseClassSpoken, kIdcPrompt, "", 0, 1, 2, ""},
    {380, 284, 475, 312, 0, kKindSimpleButton, kIdsOpenClassButton, kIdsOpensClass, 0, kIdcOpen, "", 0, 0, 3, kButtonFaces},
    {380, 322, 475, 350, 0, kKindSimpleButton, kIdsBackButton, kIdsGoesBack, 0, kIdcBackButton, "", 0, 0, 3, kButtonFaces},
    {60, 130, 350, 360, 0, kKindListBox, 0, 0, 0, kIdcChoiceList, "", 0, 0, 0, ""},
    {380, 140, 475, 168, 0, kKindSimpleButton, kIdsSpeakButton, kIdsReadsScreen, 0, kIdcSpeakButton, "", 0, 0, 3, kButtonFaces},
};
// Differs from the small table in two places: the list starts at 110 instead of 130, and the speak
// button at 126 instead of 140. The order and the ids are the same.
constexpr ScreenItem kClassLarge[] = {
    {0, 0, 518, 396, 1, kKindImageButton, kPictureChoiceCard, 0, 0, kIdcCard, "", 0, 0, 0, ""},
    {177, 35, 499, 100, 0, kKindSpeakText, kIdsChooseClass, kIdsRightClickReads, kIdsChooseClassSpoken, kIdcPrompt, "", 0, 1, 2, ""},
    {380, 284, 475, 312, 0, kKindSimpleButton, kIdsOpenClassButton, kIdsOpensClass, 0, kIdcOpen, "", 0, 0, 3, kButtonFaces},
    {380, 322, 475, 350, 0, kKindSimpleButton, kIdsBackButton, kIdsGoesBack, 0, kIdcBackButton, "", 0, 0, 3, kButtonFaces},
    {60, 110, 350, 360, 0, kKindListBox, 0, 0, 0, kIdcChoiceList, "", 0, 0, 0, ""},
    {380, 126, 475, 154, 0, kKindSimpleButton, kIdsSpeakButton, kIdsReadsScreen, 0, kIdcSpeakButton, "", 0, 0, 3, kButtonFaces},
};

// The prompt and the class line get their texts when the screen is made.
constexpr ScreenItem kStudentSmall[] = {
    {0, 0, 518, 396, 1, kKindImageButton, kPictureChoiceCard, 0, 0, kIdcCard, "", 0, 0, 0, ""},
    {177, 35, 499, 100, 0, kKindSpeakText, 0, kIdsRightClickReads, 0, kIdcPrompt, "", 0, 1, 2, ""},
    {380, 246, 475, 274, 0, kKindSimpleButton, kIdsNewRecordButton, kIdsCreatesRecord, 0, kIdcNewRecord, "", 0, 0, 3, kButtonFaces},
    {380, 284, 475, 312, 0, kKindSimpleButton, kIdsOpenFileButton, kIdsOpensRecord, 0, kIdcOpen, "", 0, 0, 3, kButtonFaces},
    {380, 322, 475, 350, 0, kKindSimpleButton, kIdsBackButton, kIdsGoesBack, 0, kIdcBackButton, "", 0, 0, 3, kButtonFaces},
    {60, 105, 350, 129, 0, kKindSpeakText, 0, kIdsRightClickReads, 0, kIdcClassLine, "", 0, 1, 2, ""},
    {60, 130, 350, 360, 0, kKindListBox, 0, 0, 0, kIdcChoiceList, "", 0, 0, 0, ""},
    {380, 140, 475, 168, 0, kKindSimpleButton, kIdsSpeakButton, kIdsReadsScreen, 0, kIdcSpeakButton, "", 0, 0, 3, kButtonFaces},
};
// Here the class line and the list sit 4 pixels higher than in the small table, and the speak
// button 14. The class line's top of 101 still clears the card's emblem, which ends at 94.
constexpr ScreenItem kStudentLarge[] = {
    {0, 0, 518, 396, 1, kKindImageButton, kPictureChoiceCard, 0, 0, kIdcCard, "", 0, 0, 0, ""},
    {177, 35, 499, 100, 0, kKindSpeakText, 0, kIdsRightClickReads, 0, kIdcPrompt, "", 0, 1, 2, ""},
    {380, 246, 475, 274, 0, kKindSimpleButton, kIdsNewRecordButton, kIdsCreatesRecord, 0, kIdcNewRecord, "", 0, 0, 3, kButtonFaces},
    {380, 284, 475, 312, 0, kKindSimpleButton, kIdsOpenFileButton, kIdsOpensRecord, 0, kIdcOpen, "", 0, 0, 3, kButtonFaces},
    {380, 322, 475, 350, 0, kKindSimpleButton, kIdsBackButton, kIdsGoesBack, 0, kIdcBackButton, "", 0, 0, 3, kButtonFaces},
    {60, 101, 350, 125, 0, kKindSpeakText, 0, kIdsRightClickReads, 0, kIdcClassLine, "", 0, 1, 2, ""},
    {60, 126, 350, 356, 0, kKindListBox, 0, 0, 0, kIdcChoiceList, "", 0, 0, 0, ""},
    {380, 126, 475, 154, 0, kKindSimpleButton, kIdsSpeakButton, kIdsReadsScreen, 0, kIdcSpeakButton, "", 0, 0, 3, kButtonFaces},
};
// clang-format on

// The lists of the choices show Arial of character height 19: the settings' standard screen
// font.
QFont ListFont() {
    // The standard role is asked for by name, so UseScreenFontOfSettings choosing the large role
    // does not change the lists.
    const records::FontSpec& font =
        records::CurrentSettings().Font(records::FontRole::kStandardScreen);
    return platform::MakeFont(
        platform::LogicalFont{std::string(font.face), font.height, font.weight});
}

// Null while there is no application object or main frame; callers have to allow for it.
shell::CDravimoxView* View() {
    shell::CDravimoxApp* app = shell::TheApp();
    return app && app->MainFrame() ? app->MainFrame()->View() : nullptr;
}

records::CDravimoxDoc* Document() {
    shell::CDravimoxView* view = View();
    return view ? view->GetDocument() : nullptr;
}

// Goes to the screen when the decision names one.
void GoOn(shell::CTVCScreen& screen, int next) {
    // 0 means the decision was to stay, and the flow has by then shown its own message where one
    // was due.
    if (next != 0) screen.GoToScreen(next);
}

// The start-up screens have no container panel: their elements are found from the screen.
void SetLineTexts(shell::CTVCScreen& screen, int id, const std::string& shown,
                  const std::string& spoken) {
    // The last argument names the screen itself as the place to search.
    screen.SetItemTexts(id, shown, spoken, &screen);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

CStartup::CStartup() {
    // Making the first screen starts a fresh session: choices left by a previous student are
    // dropped here, before the next one reaches an activity.
    instruction::ResetActivityChoices();
    // A new student's report starts with every section and no chart level chosen.
    shell::ReportChoices().fill(1);
    shell::LevelChartChoice() = {};
    // Bound by id, ahead of the buttons that OnCreate builds.
    BindCommand(kIdcNext, [this](const platform::Command&) { Continue(); });
    BindCommand(kIdcManagement,
                [this](const platform::Command&) { GoToScreen(kScreenManagementEntry); });
    BindCommand(kIdcSpeakButton, [this](const platform::Command&) { ReadScreen(); });
}

void CStartup::OnCreate() {
    BuildScreenItems(shell::ScreenTable(kStartupTable), nullptr);
    // The way into management is offered only if the setting allows it and the program was not
    // started with a record. The table contains the button in either case, so it has to be shown
    // or hidden explicitly.
    const bool management = records::ManagementSettings().m_workstation.accShow == 1 &&
                            shell::RecordOnCommandLine() == 0;
    if (management) {
        ShowItem(kIdcManagement, this);
    } else {
        HideItem(kIdcManagement, this);
    }
    shell::FlushInput();
}

void CStartup::Continue() {
    records::CDravimoxDoc* doc = Document();
    if (!doc) return;
    const int next = ContinueFromStartup(*doc, shell::RecordOnCommandLine() != 0);
    // From this screen the main menu is reached only with a record from the command line, whose
    // settings have just come into force.
    if (next == kScreenMainMenu) repaint();
    GoOn(*this, next);
}

int CStartup::OnScreenKey(int keyCode, int, int) {
    // Enter, the right arrow and the space bar all stand for Next. Other keys do nothing here.
    if (keyCode == kKeyEnter || keyCode == kKeyRight || keyCode == kKeySpace) Continue();
    return 0;
}

// ---------------------------------------------------------------------------------------------

QWidget* CStartupChoice::List() const {
    // Looked up by id at each call, so it gives a list only after the items are built. The cast is
    // needed because the search takes a parent that is not const, though nothing is changed here.
    return FindItemById(kIdcChoiceList, const_cast<CStartupChoice*>(this));
}

int CStartupChoice::Selected() const { return platform::ListCurrent(List()); }

void CStartupChoice::Select(int line) {
    // A negative line means there is no target, for example when type-ahead matches nothing, and
    // the selection then stays as it is.
    if (line < 0 || line == Selected()) return;
    platform::ListSetCurrent(List(), line);
    // Called directly, so the buttons follow even if setting the line sends no signal. The
    // handlers may therefore run twice for one change and must tolerate that.
    OnSelectionChanged();
}

void CStartupChoice::ConnectList() {
    // Needs the items already built. If the list is not found, the function returns before it
    // binds a single command.
    auto* list = qobject_cast<QListWidget*>(List());
    if (!list) return;
    list->setFont(ListFont());
    // Naming this screen as the context lets Qt drop the connection when the screen is destroyed,
    // so the lambda cannot run on a dead object.
    QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                     [this] { OnSelectionChanged(); });
    // A double click goes the same way as the Open button. It does not pass through the button's
    // enabled state, so OnOpen checks the selection itself.
    BindCommand(shell::kCmdListDoubleClick, [this](const platform::Command&) { OnOpen(); });
    BindCommand(kIdcOpen, [this](const platform::Command&) { OnOpen(); });
    BindCommand(kIdcBackButton, [this](const platform::Command&) { OnBack(); });
    BindCommand(kIdcSpeakButton, [this](const platform::Command&) { ReadScreen(); });
}

int CStartupChoice::OnScreenKey(int keyCode, int, int) {
    const int count = platform::ListCount(List());
    switch (keyCode) {
        case kKeyEnter:
            // Enter with nothing selected is ignored.
            if (Selected() >= 0) OnOpen();
            break;
        case kKeyRight:
        // Right and Down both step forward, Left and Up both step back. The entry to go to comes
        // from the key helpers, and Select discards a negative one.
        case kKeyDown:
            Select(NextEntry(Selected(), count));
            break;
        case kKeyLeft:
        case kKeyUp:
            Select(PreviousEntry(Selected(), count));
            break;
        case kKeyEscape:
            OnBack();
            break;
        case kKeySpace:
        // Taken here without effect, so neither key reaches the type-ahead below.
        case kKeyBackspace:
            break;
        default:
            // Codes 33 to 255 count as typed characters. The cast keeps the byte but may change
            // the sign: 233 becomes -23 where char is signed.
            if (keyCode > kKeySpace && keyCode < 256) {
                Select(TypeAhead(TypeAheadTexts(), Selected(), static_cast<char>(keyCode)));
            }
            break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------

CStartupClass::CStartupClass() = default;

void CStartupClass::OnCreate() {
    BuildScreenItems(shell::LayoutFor(kClassSmall, kClassLarge, shell::IsLargeScreen()), nullptr);
    ConnectList();
    // If the index cannot be built there is nothing to choose from, so the screen goes back to the
    // first one and skips the rest of its setup.
    if (FillClassList() < 0) {
        GoToScreen(kScreenStartup);
        return;
    }
    if (platform::ListCount(List()) > 0) platform::ListSetCurrent(List(), 0);
    // With an empty list no line gets selected and no signal comes, so this call is what disables
    // Open.
    OnSelectionChanged();
    shell::FlushInput();
}

int CStartupClass::FillClassList() {
    platform::ListClear(List());
    const int count = FillClassIndex(m_index);
    if (count < 0) return -1;
    // Lines are added in index order, so line n is entry n. OnOpen passes the selected line
    // straight on as an index position; sorting the list on its own would open the wrong class.
    for (int i = 0; i < m_index.GetCount(); ++i) {
        std::string name;
        m_index.GetDisplayName(i, name);
        platform::ListAdd(List(), name);
    }
    return 0;
}

void CStartupClass::OnSelectionChanged() { EnableItem(kIdcOpen, Selected() >= 0, this); }

void CStartupClass::OnOpen() {
    if (Selected() < 0) return;
    // A class that cannot be opened gives 0, so the screen stays up and another class can be
    // chosen.
    GoOn(*this, OpenClassAtStartup(m_index, Selected()));
}

void CStartupClass::OnBack() { GoToScreen(kScreenStartup); }

std::vector<std::string> CStartupClass::TypeAheadTexts() const {
    // One text per line, in list order, because the position of a match becomes the line to
    // select.
    std::vector<std::string> texts;
    for (int i = 0; i < platform::ListCount(List()); ++i)
        texts.push_back(platform::ListText(List(), i));
    return texts;
}

// ---------------------------------------------------------------------------------------------

CStartupStudent::CStartupStudent() = default;

bool CStartupStudent::OnCommand(const platform::Command& command) {
    // New Record goes to the view as File > New. (The screen base takes the button's ID for
    // screens that ignore it, so it is caught here, before the bindings.)
    if (command.id == kIdcNewRecord) {
        // Posted and not called directly, so the view acts on it after this handler has returned.
        // The command counts as handled even when there is no view.
        if (shell::CDravimoxView* view = View()) platform::PostCommand(view, kCmdNewRecord, 0);
        return true;
    }
    return CStartupChoice::OnCommand(command);
}

void CStartupStudent::OnCreate() {
    BuildScreenItems(shell::LayoutFor(kStudentSmall, kStudentLarge, shell::IsLargeScreen()),
                     nullptr);
    ConnectList();
    // Open stays disabled until OnSelectionChanged finds a selected line, which also covers the
    // early return below.
    EnableItem(kIdcOpen, false, this);

    int prompt = kIdsChooseNameWelcome;
    int spoken = kIdsChooseNameWelcomeSpoken;
    // The ban on new records is tested first and wins over the other two prompts; it also disables
    // the button. If records may be made, a student who came through the class choice gets the
    // plain prompt, and one who came straight from the first screen gets the welcome.
    if (!StudentMayCreateRecord()) {
        prompt = kIdsChooseNameNoNewRecords;
        spoken = kIdsChooseNameNoNewRecordsSpoken;
        EnableItem(kIdcNewRecord, false, this);
    } else if (ClassFilesFound() == 1) {
        prompt = kIdsChooseName;
        spoken = kIdsChooseNameSpoken;
    }
    SetLineTexts(*this, kIdcPrompt, shell::LoadPlainString(prompt), shell::LoadPlainString(spoken));

    const std::string& className = records::CurrentClass().m_name;
    // Case is ignored because UseGeneralRecords sets the name in capitals.
    const bool general = records::CompareIgnoringCase(className, "General") == 0;
    SetLineTexts(*this, kIdcClassLine, className,
                 general ? std::string()
                         : shell::LoadPlainString(kIdsClassOpenSpokenStart) + className +
                               shell::LoadPlainString(kIdsClassOpenSpokenEnd));

    if (FillStudentList() < 0) {
        // Leads to the class choice or the first screen, whichever StudentChoiceBackScreen names.
        OnBack();
        return;
    }
    if (platform::ListCount(List()) > 0) platform::ListSetCurrent(List(), 0);
    // Runs for an empty roster as well, where no signal would come from the list.
    OnSelectionChanged();
    shell::FlushInput();
}

int CStartupStudent::FillStudentList() {
    platform::ListClear(List());
    if (m_roster.Build({}) < 0) return -1;
    // As on the class choice, line n must stay roster entry n, since OnOpen and type-ahead both
    // use the line as a roster position.
    for (int i = 0; i < m_roster.GetCount(); ++i) {
        std::string name;
        m_roster.GetDisplayName(i, name);
        platform::ListAdd(List(), name);
    }
    return 0;
}

bool CStartupStudent::HasStudentName(const std::string& displayName) const {
    // Compares with the names on display, ignoring case, so the answer is as recent as the last
    // filling of the list. The new-record wizard and the import reach this through the name check
    // of the management setup.
    for (int i = 0; i < platform::ListCount(List()); ++i) {
        if (records::CompareIgnoringCase(platform::ListText(List(), i), displayName) == 0) {
            return true;
        }
    }
    return false;
}

void CStartupStudent::OnSelectionChanged() { EnableItem(kIdcOpen, Selected() >= 0, this); }

void CStartupStudent::OnOpen() {
    records::CDravimoxDoc* doc = Document();
    // Tested again here, because a double click can arrive without a selected line.
    if (!doc || Selected() < 0) return;
    std::string file;
    m_roster.GetFileName(Selected(), file);
    // The folder and file name are joined as they are, so the folder text has to bring its own
    // closing separator. On 0 the student stays here and can pick another name.
    GoOn(*this, OpenStudentRecord(*doc, shell::GetDirectoryPath(shell::kDirCurrentClass) + file));
}

void CStartupStudent::OnBack() { GoToScreen(StudentChoiceBackScreen()); }

std::vector<std::string> CStartupStudent::TypeAheadTexts() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_roster.GetCount(); ++i) {
        std::string name;
        // Type-ahead uses the roster's student name and not the display name the list shows, so
        // the letter typed is matched against that form. The order is still that of the lines.
        names.push_back(m_roster.GetStudentName(i, name));
    }
    return names;
}

// ---------------------------------------------------------------------------------------------

void RegisterStartupScreens() {
    // A factory makes a new object at each call, so a choice screen begins with an empty index or
    // roster that its OnCreate fills.
    shell::RegisterScreenFactory(kScreenStartup, kScreenStartup,
                                 [](int) { return std::make_unique<CStartup>(); });
    shell::RegisterScreenFactory(kScreenStartupClass, kScreenStartupClass,
                                 [](int) { return std::make_unique<CStartupClass>(); });
    shell::RegisterScreenFactory(kScreenStartupStudent, kScreenStartupStudent,
                                 [](int) { return std::make_unique<CStartupStudent>(); });
}

}  // namespace management
