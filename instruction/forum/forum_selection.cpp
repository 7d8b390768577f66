/*
 * Lists the passages a class offers and loads the chosen one for the coming run. CreateList builds
 * the rows, readies the view's shared run records and fills the list from the index file; Choose
 * then turns the selected row back into an index entry, loads that passage and hands its text to
 * UsePassage. The typing-test list puts the text in the run's buffer, keeps the passage's level in
 * a global and moves on to its next screen. Keys, the Next button and a double click all end in
 * the same Choose.
 */
#include "instruction/forum/forum_selection.h"

#include <QListWidget>
#include <algorithm>
#include <cctype>

#include "instruction/forum/forum_layout.h"
#include "instruction/forum/forum_menu.h"
#include "instruction/state/activity_state.h"
#include "instruction/typing/run_texts.h"
#include "instruction/typing/typing_run_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "records/mconfig_doc.h"
#include "records/records_globals.h"
#include "records/room_doc.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_lists.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/helpers.h"
#include "shell/utility/texts.h"

namespace instruction::forum {

namespace {

constexpr auto kListSmall =
    PassageListRows(false, kIdsChooseTypingTest, kIdsTypingTestLabel, kIdsNoTypingTests,
                    kForumTitleFaces, kForumTitleSecondFaces);
constexpr auto kListLarge =
    PassageListRows(true, kIdsChooseTypingTest, kIdsTypingTestLabel, kIdsNoTypingTests,
                    kForumTitleFaces, kForumTitleSecondFaces);

// Must stay in capitals, because the class name is raised to capitals before the comparison.
constexpr const char* kGeneralClass = "GENERAL";

}  // namespace

bool IsGeneralClass() {
    const std::string& name = records::CurrentClass().m_name;
    // Equal lengths keep the loop inside kGeneralClass and rule out longer names: "General"
    // matches, "General 2" does not.
    if (name.size() != std::string_view(kGeneralClass).size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // toupper is undefined for negative values other than EOF, which a plain char above 127
        // can give, hence the cast.
        if (std::toupper(static_cast<unsigned char>(name[i])) != kGeneralClass[i]) return false;
    }
    return true;
}

QFont ScreenListFont() { return shell::SettingsFont(records::FontRole::kStandardScreen); }

// The passage document and the index are made for the same kind, so an entry of the index can be
// loaded into the document.
CPassageListScreen::CPassageListScreen(records::PassageKind kind, int passageFolder, int menuScreen)
    : m_passageFolder(passageFolder),
      m_menuScreen(menuScreen),
      m_passage(records::MakePassageDoc(kind)),
      m_index(std::make_unique<records::PassageIndex>(kind)) {
    BindCommand(kIdcBack, [this](const platform::Command&) { GoToScreen(m_menuScreen); });
    BindCommand(kIdcNext, [this](const platform::Command&) { Choose(); });
    BindCommand(shell::kCmdListDoubleClick, [this](const platform::Command&) { Choose(); });
}

CPassageListScreen::~CPassageListScreen() = default;

// Null when the list box is not there or is of another type, so callers test the result.
QListWidget* CPassageListScreen::List() const {
    return dynamic_cast<QListWidget*>(Single(kSingleListBox));
}

// Points into the view's own texts, so what is written through it is what the run reads.
std::string* CPassageListScreen::RunPassage() const {
    shell::CDravimoxView* view = HostView(this);
    if (!view || !view->TypingTextsRecord()) return nullptr;
    return &view->TypingTextsRecord()->passage;
}

void CPassageListScreen::CreateList(shell::ScreenTable table) {
    BuildScreenItems(table, nullptr);
    // The run's records: made when the view has none, and reset for a new activity.
    if (shell::CDravimoxView* view = HostView(this)) {
        if (!view->TypingTextsRecord())
            view->TypingTextsRecord() = std::make_unique<analysis::TypingTexts>();
        *view->TypingTextsRecord() = analysis::TypingTexts{};
        // Unlike the texts, an analysis result or options object that already exists is kept as it
        // is.
        if (!view->AnalysisResultRecord())
            view->AnalysisResultRecord() = std::make_unique<analysis::AnalysisResult>();
        if (!view->AnalysisOptionsRecord())
            view->AnalysisOptionsRecord() = std::make_unique<analysis::AnalysisOptions>();
    }
    if (QListWidget* list = List()) {
        list->setFont(ScreenListFont());
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { UpdateNext(); });
    }
    // A false return means there is no list or the menu has already been asked for, so the rows
    // are then left alone.
    if (FillList()) {
        const bool empty = !List() || List()->count() == 0;
        if (empty) {
            HideItem(kIdcNext);
            HideItem(kIdcList);
            ShowItem(kIdcText3);
        } else {
            // The first row is selected at once, so that Next and Enter work without a prior
            // choice.
            platform::ListSetCurrent(List(), 0);
        }
        // Called directly as well, since an empty list gives no selection change to trigger it.
        UpdateNext();
    }
    shell::FlushInput();
}

bool CPassageListScreen::Lists(int) const { return true; }

bool CPassageListScreen::FillList() {
    QListWidget* list = List();
    if (!list) return false;
    platform::ListClear(list);
    const int folderKind = IsGeneralClass() ? shell::kDirManagementData : shell::kDirCurrentClass;
    const std::string path = shell::GetDirectoryPath(folderKind) +
                             std::string(records::InfoOf(m_index->Kind()).indexFileName);
    const int result = m_index->Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
        GoToScreen(m_menuScreen);
        return false;
    }
    for (int entry = 0; entry < m_index->GetCount(); ++entry) {
        std::string title, note;
        int level = 0, state = 0;
        if (m_index->GetEntry(entry, title, note, level, state) != 0) continue;
        // Entries with a state of zero or less are not offered, and Lists lets a subclass leave
        // out levels.
        if (state <= 0 || !Lists(level)) continue;
        const int row = platform::ListAdd(list, title);
        // Skipped entries make rows and entries differ, so each row carries its entry number. If
        // entry 1 of three is left out, entry 2 can stand in row 1, and Choose still finds it.
        platform::ListSetData(list, row, entry);
    }
    return true;
}

void CPassageListScreen::UpdateNext() {
    EnableItem(kIdcNext, List() && platform::ListCurrent(List()) >= 0);
}

void CPassageListScreen::StartScreenWithId(int) {
    BeginPacing();
    RevealForumHeading(*this);
    // An empty list stays hidden, as CreateList left it, with the third text in its place.
    if (List() && List()->count() > 0) ShowItem(kIdcList);
    EndPacing();
}

void CPassageListScreen::Choose() {
    QListWidget* list = List();
    const int row = list ? platform::ListCurrent(list) : -1;
    if (row < 0) return;
    const int entry = static_cast<int>(platform::ListData(list, row));
    records::ManagementSettings().SetPassageTitle(platform::ListText(list, row));
    m_passage->Clear();
    std::string path;
    if (!m_index->GetPassagePath(entry, shell::GetDirectoryPath(m_passageFolder), path)) return;
    const int result = m_passage->Load(path);
    if (result != 0) {
        shell::ReportFileError(path, result);
        return;
    }
    // The changes are made to a copy, so m_passage reaches UsePassage as it was loaded.
    std::string content = m_passage->m_content;
    // Single spacing comes before the cut to the buffer, so that spaces about to be dropped do not
    // use up room in it.
    if (records::CurrentSettings().m_values.spaces[0] == 0) content = SingleSpaced(content);
    UsePassage(*m_passage, records::PassageBufferText(content));
}

int CPassageListScreen::OnScreenKey(int keyCode, int, int) {
    QListWidget* list = List();
    switch (keyCode) {
        case platform::kKeyBackspace:
        case platform::kKeyEscape:
        case platform::kKeyLeft:
            GoToScreen(m_menuScreen);
            return 0;
        case platform::kKeyEnter:
        case platform::kKeyRight:
        case platform::kKeySpace:
            Choose();
            return 0;
        case platform::kKeyUp:
        case platform::kKeyDown: {
            // Besides having nothing to select, an empty list would give clamp an upper bound of
            // -1, below its lower bound, which is undefined.
            if (!list || list->count() == 0) return 0;
            const int current = platform::ListCurrent(list);
            const int step = keyCode == platform::kKeyUp ? -1 : 1;
            // The selection stops at the ends. With five rows, Down on row 4 gives 5 and is held
            // at 4; with no selection (-1), Down gives row 0.
            const int next = std::clamp(current + step, 0, list->count() - 1);
            platform::ListSetCurrent(list, next);
            return 0;
        }
        default: {
            // Codes above the space key's and up to 255 fit in one character and are taken as the
            // start of a title.
            if (!list || keyCode <= platform::kKeySpace || keyCode > 255) return 0;
            // The search is given the row after the current one, so pressing the same letter again
            // moves on to a later match.
            const int found = platform::ListFindPrefix(list, platform::ListCurrent(list) + 1,
                                                       std::string(1, static_cast<char>(keyCode)));
            if (found >= 0) platform::ListSetCurrent(list, found);
            return 0;
        }
    }
}

// The typing tests -------------------------------------------------------------------------

CForumSelection2::CForumSelection2(int nextScreen)
    : CPassageListScreen(records::PassageKind::kTypingTest, shell::kDirTests, kScreenForumMenu),
      m_nextScreen(nextScreen) {
    BindForumHelpButtons(*this);
}

CForumSelection::CForumSelection() : CForumSelection2(kScreenForumStep) {}

void CForumSelection2::OnCreate() {
    SetActivityCaption(shell::LoadPlainString(kIdsCaptionChooseTypingTest));
    CreateList(shell::IsLargeScreen() ? shell::ScreenTable(kListLarge)
                                      : shell::ScreenTable(kListSmall));
}

// The text and the level are stored before the screen changes, because the run depends on both:
// CForum2::FinishTypingTest scores with this g_testLevel.
void CForumSelection2::UsePassage(const records::PassageDoc& chosen, std::string passage) {
    if (std::string* buffer = RunPassage()) *buffer = std::move(passage);
    g_testLevel = chosen.GetLevel();
    GoToScreen(m_nextScreen);
}

}  // namespace instruction::forum
