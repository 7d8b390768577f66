/*
 * Builds the help viewer's window and turns what the user does in it into calls on the page view.
 * Menu items, toolbar buttons and favourites carry command IDs that end in OnCommand(), which
 * tries the favourites range first, then two tables, then a switch. Page signals flow the other
 * way, into the title, address box and status bar. The constructor's order counts: the menus
 * create the actions the toolbar shows and the popup the favourites fill. Printing outlasts
 * Print(), so m_printing makes a second print, a close and the destructor heed the one still
 * running.
 */
#include "viewers/web/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineHistory>

#include "viewers/web/companion_prompts.h"
#include "viewers/web/favorites.h"
#include "viewers/web/menu_table.h"
#include "viewers/web/mfcie_view.h"
#include "viewers/web/pagora_strings.h"

namespace pagora {

namespace {

using viewers::MenuRow;
using Row = viewers::MenuRowKind;

// The fourth popup holds the Favorites.
constexpr int kFavoritesPopupIndex = 3;

// Favorites must stay the fourth top-level popup (File, View, Go, Favorites; Fonts sits inside
// View), because CreateMenus() picks it by position. Its rows are empty here, as LoadFavorites()
// fills it.
constexpr MenuRow kMainMenu[] = {
    {Row::kPopup, 0, "&File"},
    {Row::kItem, kCmdOpen, "&Open...\tCtrl+O"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdPrint, "&Print...\tCtrl+P"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdClose, "&Close"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "&View"},
    {Row::kItem, kCmdToolbar, "&Toolbar"},
    {Row::kItem, kCmdStatusBar, "&Status Bar"},
    {Row::kSeparator, 0, nullptr},
    {Row::kPopup, 0, "Fo&nts"},
    {Row::kItem, kCmdLargest, "Largest"},
    {Row::kItem, kCmdLarge, "Large"},
    {Row::kItem, kCmdMedium, "Medium"},
    {Row::kItem, kCmdSmall, "Small"},
    {Row::kItem, kCmdSmallest, "Smallest"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdStop, "Sto&p\tEsc"},
    {Row::kItem, kCmdRefresh, "&Refresh\tF5"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "&Go"},
    {Row::kItem, kCmdBack, "&Back\tAlt+Left Arrow"},
    {Row::kItem, kCmdForward, "&Forward\tAlt+Right Arrow"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdStartPage, "&Start Page"},
    {Row::kItem, kCmdSearchWeb, "Search the &Web"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "F&avorites"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kPopup, 0, "&Help"},
    {Row::kItem, kCmdWebTutorial, "Web &Tutorial"},
    {Row::kSeparator, 0, nullptr},
    {Row::kPopup, 0, "Web Engine on the &Web"},
    {Row::kItem, kCmdFreeStuff, "&Free Stuff"},
    {Row::kItem, kCmdFasterAccess, "&Get Faster Internet Access"},
    {Row::kItem, kCmdQuestions, "Frequently Asked &Questions"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdInternetStart, "&Internet Start Page"},
    {Row::kItem, kCmdFeedback, "Send Feedbac&k..."},
    {Row::kItem, kCmdBestOfWeb, "&Best of the Web"},
    {Row::kItem, kCmdSearchWebSite, "Search the &Web"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdMakerHome, "Web Engine &Home Page"},
    {Row::kPopupEnd, 0, nullptr},
    {Row::kItem, kCmdOnlineSupport, "Online &Support"},
    {Row::kSeparator, 0, nullptr},
    {Row::kItem, kCmdAbout, "&About Pagora..."},
    {Row::kPopupEnd, 0, nullptr},
};

struct Accelerator {
    int command;
    QKeyCombination keys;
};

// The key names after the tab in kMainMenu are written separately, so a key changed here has to be
// changed there as well.
constexpr Accelerator kAccelerators[] = {
    {kCmdOpen, Qt::CTRL | Qt::Key_O},
    {kCmdPrint, Qt::CTRL | Qt::Key_P},
    {kCmdStop, QKeyCombination(Qt::Key_Escape)},
    {kCmdRefresh, QKeyCombination(Qt::Key_F5)},
    {kCmdBack, Qt::ALT | Qt::Key_Left},
    {kCmdForward, Qt::ALT | Qt::Key_Right},
};

// Pictures from the desktop's icon theme, else from the widget style.
struct ToolButton {
    int command;
    int textId;
    const char* themeIcon;
    QStyle::StandardPixmap styleIcon;
    // When true, the button is left out unless the command line asked for a home button.
    bool onlyWithHomeSwitch;
};

// Buttons appear in this order. A command listed here needs a row in kMainMenu too, since
// CreateToolBar() uses the action made for the menu without checking for null.
constexpr ToolButton kToolButtons[] = {
    {kCmdBack, kIdsBack, "go-previous", QStyle::SP_ArrowBack, false},
    {kCmdForward, kIdsForward, "go-next", QStyle::SP_ArrowForward, false},
    {kCmdStop, kIdsStop, "process-stop", QStyle::SP_BrowserStop, false},
    {kCmdRefresh, kIdsRefresh, "view-refresh", QStyle::SP_BrowserReload, false},
    {kCmdStartPage, kIdsHome, "go-home", QStyle::SP_DirHomeIcon, true},
    {kCmdPrint, kIdsPrint, "document-print", QStyle::SP_FileDialogDetailedView, false},
};
constexpr int kMinButtonWidth = 50;
constexpr int kMaxButtonWidth = 150;
constexpr int kAddressBoxWidth = 200;

// How long a frame going away waits for a print that is still drawing into its printer: far
// longer than any page takes, but never for ever when the engine stops answering.
constexpr int kPrintEndWaitMs = 120'000;

// Commands that go to a fixed web page (and so obey the navigation rule like any other).
struct WebPageCommand {
    int command;
    int addressId;
};

// OnCommand() searches this table, so a new fixed page needs a row here and a menu item but no
// case in the switch. Two commands, kCmdSearchWeb and kCmdSearchWebSite, share one address.
constexpr WebPageCommand kWebPageCommands[] = {
    {kCmdWebTutorial, kIdsWebTutorial},     {kCmdFreeStuff, kIdsFreeStuff},
    {kCmdFasterAccess, kIdsFasterAccess},   {kCmdQuestions, kIdsQuestions},
    {kCmdInternetStart, kIdsInternetStart}, {kCmdFeedback, kIdsFeedback},
    {kCmdBestOfWeb, kIdsBestOfWeb},         {kCmdSearchWebSite, kIdsSearchWeb},
    {kCmdMakerHome, kIdsMakerHome},         {kCmdOnlineSupport, kIdsOnlineSupport},
    {kCmdSearchWeb, kIdsSearchWeb},
};

// Font commands and the text size each sets.
struct TextSizeCommand {
    int command;
    int size;
};

// Sizes run from 0, the smallest, to 4, the largest, and are handed to the view's SetTextSize() as
// they are.
constexpr TextSizeCommand kTextSizeCommands[] = {
    {kCmdLargest, 4}, {kCmdLarge, 3}, {kCmdMedium, 2}, {kCmdSmall, 1}, {kCmdSmallest, 0},
};

}  // namespace

CMainFrame::CMainFrame(const CPagoraCommandLineInfo& info, const QString& favoritesFolder,
                       QWidget* parent)
    : QMainWindow(parent), m_info(info) {
    setWindowTitle(LoadString(kIdsAppTitle));
    setWindowIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    // The view gets the Internet switch once, here, and the frame sends addresses to it through
    // Navigate() without checking them itself.
    m_view = new CMfcieView(info.internetAllowed != 0, this);
    setCentralWidget(m_view);

    CreateMenus();
    CreateToolBar(info.homeButton != 0);
    CreateAddressBand(info.addressBox != 0);
    statusBar();  // made here; it shows the address of the link under the mouse
    LoadFavorites(favoritesFolder);

    connect(m_view->Page(), &QWebEnginePage::loadFinished, this, &CMainFrame::OnDocumentComplete);
    connect(m_view->Page(), &QWebEnginePage::titleChanged, this, &CMainFrame::OnTitleChange);
    connect(m_view->Page(), &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { statusBar()->showMessage(url); });
    // The two ways of printing report their end through different signals: print() through
    // printFinished, printToPdf() through pdfPrintingFinished. Both must reach OnPrintEnded(), or
    // m_printing would stay set.
    connect(m_view, &QWebEngineView::printFinished, this, &CMainFrame::OnPrintEnded);
    connect(m_view, &QWebEngineView::pdfPrintingFinished, this,
            [this](const QString&, bool ok) { OnPrintEnded(ok); });

    // Centred on the screen, at three quarters of its size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect available = screen->availableGeometry();
        resize(available.size() * 3 / 4);
        // The resize has to come first, as rect() is the new size. A free area of 1920 by 1080 at
        // the origin gives a window of 1440 by 810 placed at 240, 135.
        move(available.center() - rect().center());
    }
}

CMainFrame::~CMainFrame() {
    // The engine may still draw into the printer, which goes with this frame.
    m_closeAfterPrint = false;
    // Has to happen in the destructor's body, while the printer and the child view both still
    // exist. With m_closeAfterPrint cleared, the end of the print does not call close() on a frame
    // being destroyed.
    WaitForPrint();
}

QAction* CMainFrame::MakeAction(int command, const QString& text) {
    auto* action = new QAction(text, this);
    action->setData(command);
    for (const Accelerator& accelerator : kAccelerators) {
        if (accelerator.command == command) action->setShortcut(QKeySequence(accelerator.keys));
    }
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    // One action per command: a second menu row with the same ID would replace the first in this
    // map.
    m_actions.insert(command, action);
    return action;
}

// Null for a command without a row in the main menu. Favourites are not found here either, since
// LoadFavoritesMenu() makes their actions.
QAction* CMainFrame::CommandAction(int command) const { return m_actions.value(command); }

void CMainFrame::CreateMenus() {
    QList<QMenu*> popups = viewers::BuildMenuBar(
        menuBar(), kMainMenu,
        [this](int command, const QString& text) { return MakeAction(command, text); });
    m_favoritesMenu = popups[kFavoritesPopupIndex];
    for (int command : {kCmdToolbar, kCmdStatusBar}) {
        m_actions.value(command)->setCheckable(true);
        // Both bars start out shown, so the marks start checked. Commands hang on triggered, which
        // setChecked() does not emit, so nothing is toggled here while the bars do not yet exist.
        m_actions.value(command)->setChecked(true);
    }
}

void CMainFrame::CreateToolBar(bool homeButton) {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->setIconSize(QSize(30, 20));
    for (const ToolButton& button : kToolButtons) {
        // The Start Page command stays available in the Go menu even when its button is left out.
        if (button.onlyWithHomeSwitch && !homeButton) continue;
        // The menu's own action is reused, so button and menu item share one shortcut and one
        // handler. The icon text gives the button its short label and leaves the menu text alone.
        QAction* action = m_actions.value(button.command);
        action->setIconText(LoadString(button.textId));
        action->setIcon(QIcon::fromTheme(QString::fromUtf8(button.themeIcon),
                                         style()->standardIcon(button.styleIcon)));
        m_toolBar->addAction(action);
        if (QWidget* widget = m_toolBar->widgetForAction(action)) {
            widget->setMinimumWidth(kMinButtonWidth);
            widget->setMaximumWidth(kMaxButtonWidth);
        }
    }
}

void CMainFrame::CreateAddressBand(bool addressBox) {
    // Puts the address band on a line of its own below the buttons.
    addToolBarBreak();
    m_addressBand = addToolBar(LoadString(kIdsAddress));
    m_addressBand->setObjectName(QStringLiteral("addressBand"));
    m_addressBand->addWidget(new QLabel(LoadString(kIdsAddress), m_addressBand));

    m_addressBox = new QComboBox(m_addressBand);
    m_addressBox->setObjectName(QStringLiteral("addressBox"));
    m_addressBox->setProperty("controlId", kAddressBoxId);
    m_addressBox->setEditable(true);
    // Typed addresses are added by Enter below, not by the box itself.
    m_addressBox->setInsertPolicy(QComboBox::NoInsert);
    m_addressBox->setDuplicatesEnabled(true);
    m_addressBox->setMinimumWidth(kAddressBoxWidth);
    m_addressBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A widget placed in a toolbar is shown or hidden through the action addWidget() returns, not
    // through its own setVisible().
    QAction* boxAction = m_addressBand->addWidget(m_addressBox);
    // Without the switch the band keeps its label and hides the box.
    boxAction->setVisible(addressBox);

    // Typed text and a picked entry take separate routes: Enter adds the text to the list and
    // opens it, while choosing an entry opens it without adding it again.
    connect(m_addressBox->lineEdit(), &QLineEdit::returnPressed, this,
            &CMainFrame::OnAddressEntered);
    connect(m_addressBox, &QComboBox::activated, this,
            [this](int index) { NavigateToText(m_addressBox->itemText(index)); });
}

void CMainFrame::LoadFavorites(const QString& folder) {
    m_favoritesMenu->clear();
    m_favoriteAddresses.clear();
    // Starts at index 0 with the list just cleared, so positions in m_favoriteAddresses match the
    // command IDs.
    if (!folder.isEmpty()) LoadFavoritesMenu(folder, 0, m_favoritesMenu, m_favoriteAddresses);
    // One connection on the top menu is enough, because Qt passes the triggered signal of nested
    // popups up to it. The ID is read from the action's data.
    connect(m_favoritesMenu, &QMenu::triggered, this,
            [this](QAction* action) { OnCommand(action->data().toInt()); });
}

// Opens the file named on the command line; without one the view is left as it is. The Start Page
// command comes through here as well.
void CMainFrame::OnInitialUpdate() {
    if (!m_info.fileName.isEmpty()) m_view->Navigate(QUrl::fromLocalFile(m_info.fileName));
}

void CMainFrame::OnCommand(int command) {
    // This range is tested first, so no other command may have an ID inside it. ID 3586 is index
    // 2; an index past the end of the list does nothing.
    if (command >= kFirstFavoriteCommand && command <= kLastFavoriteCommand) {
        qsizetype index = command - kFirstFavoriteCommand;
        if (index < m_favoriteAddresses.size()) NavigateToText(m_favoriteAddresses[index]);
        return;
    }
    for (const WebPageCommand& page : kWebPageCommands) {
        if (page.command == command) return m_view->Navigate(QUrl(LoadString(page.addressId)));
    }
    for (const TextSizeCommand& size : kTextSizeCommands) {
        if (size.command == command) return m_view->SetTextSize(size.size);
    }
    switch (command) {
        case kCmdOpen:
            return OpenFile();
        case kCmdPrint:
            return Print();
        case kCmdClose:
            close();
            return;
        case kCmdToolbar:
            // isHidden() tells whether the bar itself was hidden, whatever the state of the window
            // around it. The mark is then set from the bar, so the two agree even if the command
            // did not come from a menu click.
            m_toolBar->setHidden(!m_toolBar->isHidden());
            m_actions.value(kCmdToolbar)->setChecked(!m_toolBar->isHidden());
            return;
        case kCmdStatusBar:
            statusBar()->setHidden(!statusBar()->isHidden());
            m_actions.value(kCmdStatusBar)->setChecked(!statusBar()->isHidden());
            return;
        case kCmdStop:
            return m_view->stop();
        case kCmdRefresh:
            return m_view->reload();
        case kCmdBack:
            return m_view->back();
        case kCmdForward:
            return m_view->forward();
        case kCmdStartPage:
            // The help viewer's home is the page it was started with.
            return OnInitialUpdate();
        case kCmdAbout:
            return viewers::Prompts().ShowAbout(this, QString::fromUtf8(kAboutCaption),
                                                QString::fromUtf8(kAboutText), windowIcon());
        default:
            return;  // favourites beyond the last command ID, and unknown commands
    }
}

void CMainFrame::OnAddressEntered() {
    QString text = m_addressBox->currentText().trimmed();
    if (text.isEmpty()) return;
    // Added at each Enter, so an address entered twice is listed twice.
    m_addressBox->addItem(text);
    NavigateToText(text);
}

void CMainFrame::NavigateToText(const QString& text) {
    if (text.isEmpty()) return;
    // fromUserInput() completes what people type: an absolute path becomes a file address, and a
    // bare host name gets a scheme.
    m_view->Navigate(QUrl::fromUserInput(text));
}

void CMainFrame::OnDocumentComplete(bool ok) {
    // After a failed load the box keeps its text, so a mistyped address can be corrected.
    if (!ok) return;
    // Changes only the text shown and adds nothing to the list. Local pages appear as plain paths.
    m_addressBox->setEditText(m_view->url().toDisplayString(QUrl::PreferLocalFile));
}

void CMainFrame::OnTitleChange(const QString& title) {
    QString app = LoadString(kIdsAppTitle);
    // A page titled "Index" gives "Index - " followed by the application title; an untitled page
    // leaves the application title alone.
    setWindowTitle(title.isEmpty() ? app : title + QStringLiteral(" - ") + app);
}

void CMainFrame::OpenFile() {
    QString path =
        viewers::Prompts().ChooseFileToOpen(this, ToDialogFilter(LoadString(kIdsOpenFilter)));
    // The dialog gives only local files; the view's rule decides like for any address.
    if (!path.isEmpty()) m_view->Navigate(QUrl::fromLocalFile(path));
}

void CMainFrame::Print() {
    if (m_printing) return;  // one print at a time
    // Made at the first print and then kept, so the next dialog starts from the printer settings
    // used last.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!viewers::Prompts().ChoosePrinter(this, m_printer.get())) return;
    // Set only once the user has accepted, as a cancelled dialog brings no end signal to clear it,
    // and before the print starts, as OnPrintEnded() ignores signals that arrive without it.
    m_printing = true;
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        // The engine writes the PDF itself: the page's text stays text, and it is quick.
        m_view->printToPdf(m_printer->outputFileName(), m_printer->pageLayout(),
                           m_printer->pageRanges());
    } else {
        // Returns before the pages are drawn; the printer must stay alive until printFinished
        // arrives.
        m_view->print(m_printer.get());
    }
}

void CMainFrame::OnPrintEnded(bool ok) {
    if (!m_printing) return;
    // Cleared before close(), since closeEvent() would otherwise refuse again. printEnded goes out
    // first, which also releases a waiting WaitForPrint().
    m_printing = false;
    emit printEnded(ok);
    if (m_closeAfterPrint) close();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (m_printing) {
        // The close is put off, not dropped: the window stays open and OnPrintEnded() closes it
        // when the print ends, whether or not it succeeded.
        m_closeAfterPrint = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::WaitForPrint() {
    if (!m_printing) return;
    // A nested event loop keeps events flowing, without which the end signal could not arrive. It
    // ends at printEnded or after 120 seconds, whichever comes first, and the caller is not told
    // which.
    QEventLoop loop;
    connect(this, &CMainFrame::printEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(kPrintEndWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace pagora
