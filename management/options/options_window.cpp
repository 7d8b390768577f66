#include "management/options/options_window.h"

#include <QResizeEvent>
#include <QSplitterHandle>

#include "management/options/option_page_table.h"
#include "platform/core/filesystem.h"
#include "platform/ui/qt_text.h"
#include "records/records_globals.h"
#include "resources/dialogs/option_dialogs.h"
#include "resources/ids/commands.h"
#include "resources/ids/dialogs.h"
#include "resources/ids/option_controls.h"
#include "resources/ids/screens.h"
#include "resources/ids/strings.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/elements/talk_panel.h"
#include "shell/elements/talking_buttons.h"
#include "shell/screens/tvc_screen.h"
#include "shell/utility/data_folders.h"
#include "shell/utility/texts.h"

namespace management {
namespace {

// The list pane's width and the room the window keeps around the blank form's size.
constexpr int kListWidth = 175;
constexpr int kExtraWidth = 195;
constexpr int kExtraHeight = 20;
constexpr int kBorder = 1;
constexpr int kPageMargin = 6;
// The window is created here before it is sized and centred over the screen, then raised.
constexpr QRect kCreatedRect(QPoint(100, 100), QPoint(300, 320));
constexpr int kRaise = 25;
// The Done button: 120 pixels from 40 left of the view's middle, below the window.
struct DonePlace {
    int gap;
    int height;
};
constexpr DonePlace kDoneSmall{8, 22};
constexpr DonePlace kDoneLarge{15, 28};
constexpr int kDoneLeftOfMiddle = 40;
constexpr int kDoneWidth = 120;

bool IsClassScreen(int screenId) {
    return screenId == kScreenManageClass || screenId == kScreenManageClassGeneral;
}

records::CConfigDoc& GeneralSettings() { return records::ManagementSettings(); }

// A failed save of the options: a full disk names the file's full path, anything else is a
// file error. The new values stay in force either way.
void ReportOptionsSave(int result, const std::string& path) {
    if (result == 0) return;
    if (result == 112) {
        shell::ReportWriteError(0, path, shell::kMessageOk, shell::kMessageOk);
    } else {
        shell::ReportFileError(path, result);
    }
}

void SaveOptions(int screenId) {
    records::CConfigDoc& working = WorkingCopy();
    if (screenId == kScreenGeneralManagement) {
        // The general settings, in force at once and written to DRAVIMOX.DXC.
        GeneralSettings().CopyFrom(working);
        GeneralSettings().CopyTo(records::CurrentSettings());
        GeneralSettings().SetModified(true);
        const std::string folder = shell::GetDirectoryPath(shell::kDirManagementData);
        ReportOptionsSave(GeneralSettings().SaveSettingsFile(folder),
                          platform::JoinPath(folder, records::kSettingsFileName));
    } else if (IsClassScreen(screenId)) {
        // The class's settings: in force, in the class, and its file written even unchanged.
        records::CConfigDoc& inForce = records::CurrentSettings();
        inForce.SetModified(true);
        inForce.CopyFrom(working);
        records::CRoomDoc& room = records::CurrentClass();
        inForce.CopyTo(room.Settings());
        const std::string path = platform::JoinPath(room.m_folder, room.m_fileName);
        ReportOptionsSave(room.Save(room.m_folder, room.m_fileName), path);
    }
}

// Takes a widget out of the window tree at once (so look-ups no longer find it) and deletes
// it when the event loop next runs, as it may be the sender of the command being handled.
void Discard(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

}  // namespace

int& OptionsWindowOpen() {
    static int g_optionsWindowOpen = 0;
    return g_optionsWindowOpen;
}

// The page list -----------------------------------------------------------------------------

COptionsLeftView::COptionsLeftView(COptionsSplitter* splitter)
    : QListWidget(nullptr), m_splitter(splitter) {
    setObjectName(QStringLiteral("OptionPages"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setFrameShape(QFrame::StyledPanel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { OnItemChanged(row); });
}

void COptionsLeftView::OnInitialUpdate() {
    // The captions in the pages' own font.
    if (const platform::DialogTemplate* form = platform::FindDialogTemplate(kIddOptionsProbe))
        setFont(platform::DialogFontOf(*form));
    const QSignalBlocker blocker(this);
    clear();
    for (int i = 0; i < OptionPageTable::GetCount(); ++i)
        addItem(platform::QStringFromCp1252(OptionPageTable::GetCaption(i)));
    setCurrentRow(0);
}

void COptionsLeftView::OnItemChanged(int row) {
    // The list keeps the new line even when the page shown cannot be left.
    if (row >= 0 && row != OptionPageTable::GetCurrent()) m_splitter->OnCmdMsg(kCmdOptionPage, row);
}

// The splitter ------------------------------------------------------------------------------

COptionsSplitter::COptionsSplitter(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_list(new COptionsLeftView(this)), m_pane(new QWidget) {
    setChildrenCollapsible(false);
    addWidget(m_list);
    addWidget(m_pane);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // The bar between the list and the page stays where it is.
    if (QSplitterHandle* bar = handle(1)) {
        bar->setEnabled(false);
        bar->setCursor(Qt::ArrowCursor);
    }
    ShowPage(OptionPageTable::GetClass(OptionPageTable::GetCurrent()));
}

bool COptionsSplitter::OnCmdMsg(int id, int code) {
    if (id != kCmdOptionPage) return false;
    if (ReplaceView(0, 1, OptionPageTable::GetClass(code))) OptionPageTable::SetCurrent(code);
    return true;
}

bool COptionsSplitter::ReplaceView(int row, int column, OptionPageFactory page) {
    if (row != 0 || column != 1) return false;
    if (m_page && !m_page->UpdateData(true)) return false;
    DestroyPage(true);
    ShowPage(page);
    m_page->OnInitialUpdate();
    return true;
}

void COptionsSplitter::ShowPage(OptionPageFactory page) {
    m_page = page().release();
    m_page->setParent(m_pane);
    m_page->move(kPageMargin, kPageMargin);
    m_page->show();
}

void COptionsSplitter::DestroyPage(bool keepValues) {
    if (!m_page) return;
    if (keepValues) m_page->DestroyWindow();
    Discard(m_page);
    m_page = nullptr;
}

// The probe and the window -------------------------------------------------------------------

CTemplateProbe::CTemplateProbe(int templateId) : platform::TemplateDialog(templateId) {
    // Measured without ever being shown.
    OnInitDialog();
}

void CTemplateProbe::OnInitDialog() { m_measured = rect().size(); }

CSplitterView::CSplitterView(QWidget* parent)
    : platform::Window(parent, kIdcOptionsWindow), m_splitter(new COptionsSplitter(this)) {
    setObjectName(QStringLiteral("Options"));
    setAutoFillBackground(true);
    setContentsMargins(kBorder, kBorder, kBorder, kBorder);
}

void CSplitterView::OnInitialUpdate() {
    const CTemplateProbe probe(kIddOptionsProbe);
    const QSize form = probe.Measured() + QSize(2 * kBorder, 2 * kBorder);
    resize(form.width() + kExtraWidth, form.height() + kExtraHeight);
    m_splitter->setSizes({kListWidth, width() - kListWidth});
    m_splitter->List()->OnInitialUpdate();
    if (COptionPage* page = m_splitter->Page()) page->OnInitialUpdate();
    m_splitter->List()->setFocus(Qt::OtherFocusReason);
}

void CSplitterView::resizeEvent(QResizeEvent* event) {
    platform::Window::resizeEvent(event);
    m_splitter->setGeometry(contentsRect());
}

// Opening and Done ----------------------------------------------------------------------------

shell::OptionsWindowParts OpenOptionsWindow(shell::CDravimoxView& view) {
    shell::CTVCScreen* screen = view.CurrentScreen();
    if (!screen) return {};
    OptionsWindowOpen() = kOptionsWindowIsOpen;
    // The working copy starts from the settings this screen edits.
    const int screenId = view.CurrentScreenId();
    if (screenId == kScreenGeneralManagement) {
        GeneralSettings().CopyTo(WorkingCopy());
    } else if (IsClassScreen(screenId)) {
        records::CurrentSettings().CopyTo(WorkingCopy());
    }
    screen->HideItem(kCmdConnectToWww, screen);
    if (shell::CTalkPanel* panel = screen->GetContainerPanel()) panel->hide();
    view.repaint();

    auto* window = new CSplitterView(screen);
    window->setGeometry(kCreatedRect);
    window->OnInitialUpdate();
    QRect placed = window->geometry();
    placed.moveCenter(screen->rect().center());
    window->move(placed.left(), placed.top() - kRaise);
    window->show();

    // The Done button, placed in the view's terms below the window.
    const DonePlace place = shell::IsLargeScreen() ? kDoneLarge : kDoneSmall;
    const int middle = view.width() / 2;
    const int bottom = window->mapTo(&view, QPoint(0, window->height())).y();
    const QRect inView(middle - kDoneLeftOfMiddle, bottom + place.gap, kDoneWidth, place.height);
    const QRect inScreen(screen->mapFrom(&view, inView.topLeft()), inView.size());
    auto* done = new shell::CSimpleButton(screen);
    const std::string spoken = shell::LoadPlainString(kIdsOptionsDoneSpoken);
    done->Create("Done", true, inScreen, screen, kCmdCloseOptionsWindow, spoken, 1);
    done->setToolTip(platform::QStringFromCp1252(spoken));
    done->raise();
    return {window, done};
}

bool CloseOptionsWindow(shell::CDravimoxView& view, bool forced) {
    if (OptionsWindowOpen() != kOptionsWindowIsOpen && !view.IsOptionsWindowOpen()) return true;
    auto* window = dynamic_cast<CSplitterView*>(view.OptionsWindow());
    COptionsSplitter* splitter = window ? window->Splitter() : nullptr;
    // Nothing is saved half-way: while the page shown cannot give its values the window stays,
    // and a forced close leaves that page's values out.
    bool pageValues = true;
    if (splitter && splitter->Page() && !splitter->Page()->UpdateData(true)) {
        if (!forced) return false;
        pageValues = false;
    }
    Discard(view.OptionsDoneButton());
    if (splitter) splitter->DestroyPage(pageValues);
    OptionPageTable::SetCurrent(0);
    Discard(window);
    if (shell::CTVCScreen* screen = view.CurrentScreen()) {
        if (shell::CTalkPanel* panel = screen->GetContainerPanel()) panel->show();
        screen->ShowItem(kCmdConnectToWww, screen);
    }
    // A window that went with the screen it lay over leaves nothing certain to save.
    if (window) SaveOptions(view.CurrentScreenId());
    OptionsWindowOpen() = 0;
    return true;
}

void RegisterOptionsWindow() {
    resources::RegisterOptionDialogs();
    shell::SetOptionsWindowHandlers({OpenOptionsWindow, CloseOptionsWindow});
}

}  // namespace management
