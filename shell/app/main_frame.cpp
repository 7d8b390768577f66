#include "shell/app/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "resources/ids/commands.h"
#include "shell/app/dravimox_view.h"
#include "shell/dialogs/program_art.h"

#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
#include "viewers/web/pagora_client.h"
#endif

namespace shell {
namespace {

constexpr int kFrameHeight = 620;

// The area the frame must fit in: the available part of the screen the program lays itself
// out for; a forced screen size (DRAVIMOX_SCREEN) stands for a whole screen of that size.
QRect AvailableArea() {
    const QSize layout = platform::ScreenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->size() != layout) return QRect(QPoint(0, 0), layout);
    return screen->availableGeometry();
}

void AskHelpViewerToClose() {
#ifdef DRAVIMOX_HAVE_VIEWERS_CLIENT
    viewers::AskPagoraToClose();
#endif
}

}  // namespace

FrameGeometry FrameGeometryFor(int screenWidth) {
    if (screenWidth > 800) return FrameGeometry{0, 0, 808, kFrameHeight};
    return FrameGeometry{2, 0, screenWidth == 800 ? 796 : 636, kFrameHeight};
}

QSize& FrameFixedSize() {
    static QSize size;
    return size;
}

bool& AllowFrameResize() {
    static bool allow = false;
    return allow;
}

CMainFrameSDI::CMainFrameSDI()
    : platform::Window(nullptr), m_closeHelpViewer(AskHelpViewerToClose) {
    setObjectName(QString::fromLatin1(kMainWindowClass));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    // The start-up screens' new-record and new-class buttons send this; at the frame it ends.
    BindCommand(kCmdStartupNewButton, [](const platform::Command&) {});
    BindCommand(kCmdAppExit, [this](const platform::Command&) { close(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && m_closeHelpViewer) m_closeHelpViewer();
            });
}

CMainFrameSDI::~CMainFrameSDI() = default;

void CMainFrameSDI::Create() {
    const FrameGeometry geometry = FrameGeometryFor(platform::ScreenSize().width());
    m_designedSize = QSize(geometry.width, geometry.height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    layout->setMenuBar(m_menuBar);
    m_view = new CDravimoxView(this);
    layout->addWidget(m_view);
    setGeometry(geometry.left, geometry.top, geometry.width, geometry.height);
    ApplyResizeRule();
    PlaceInArea();
}

QSize CMainFrameSDI::FittedSize() const {
    // The window manager's title bar and borders, once it has drawn them, must fit too.
    const QSize decorations = frameGeometry().size() - size();
    return m_designedSize.boundedTo(AvailableArea().size() - decorations);
}

void CMainFrameSDI::ApplyResizeRule() {
    // A maximised frame is sized by the window manager, which a fixed size would stop.
    if (AllowFrameResize() || (windowState() & Qt::WindowMaximized)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    FrameFixedSize() = FittedSize();
    setFixedSize(FrameFixedSize());
}

void CMainFrameSDI::PlaceInArea() {
    const QRect area = AvailableArea();
    QRect placed(QPoint(0, 0), frameGeometry().size());
    placed.moveCenter(area.center());
    move(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()));
}

void CMainFrameSDI::ShowMaximized() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where no window manager maximises it, the frame covers the area itself.
    setGeometry(AvailableArea());
    showMaximized();
}

void CMainFrameSDI::RemoveMaximizeBox() { SetMaximizeBox(false); }

void CMainFrameSDI::AddMaximizeBox() { SetMaximizeBox(true); }

void CMainFrameSDI::SetMaximizeBox(bool shown) {
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == shown) return;
    const bool visible = isVisible();
    const Qt::WindowStates state = windowState();
    setWindowFlag(Qt::WindowMaximizeButtonHint, shown);
    if (!visible) return;
    setWindowState(state);
    show();
}

void CMainFrameSDI::ShowInPlaceOfView(QWidget* pane) {
    if (!pane || pane == m_pane) return;
    ShowView();
    m_pane = pane;
    pane->setParent(this);
    layout()->addWidget(pane);
    if (m_view) m_view->hide();
    pane->show();
    pane->setFocus(Qt::OtherFocusReason);
}

void CMainFrameSDI::ShowView() {
    if (m_pane) {
        layout()->removeWidget(m_pane);
        m_pane->hide();
        m_pane = nullptr;
    }
    if (m_view) {
        m_view->show();
        m_view->setFocus(Qt::OtherFocusReason);
    }
}

void CMainFrameSDI::SetMenuResource(int menuId) {
    if (!m_menuBar) return;
    m_menuBar->clear();
    const platform::MenuResource* menu = menuId ? platform::FindMenu(menuId) : nullptr;
    if (menu) platform::LoadMenuBar(m_menuBar, *menu, m_view);
    m_menuBar->setVisible(menu != nullptr);
}

void CMainFrameSDI::closeEvent(QCloseEvent* event) {
    if (m_closeCheck && !m_closeCheck()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void CMainFrameSDI::changeEvent(QEvent* event) {
    platform::Window::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible() || isMinimized()) return;
    ApplyResizeRule();
    if (!isMaximized()) PlaceInArea();
}

void CMainFrameSDI::showEvent(QShowEvent* event) {
    platform::Window::showEvent(event);
    // A window manager reports its decorations, and changes them with the window's state, by
    // moving the frame around the window: each time the frame is fitted again.
    if (QWindow* window = windowHandle(); window && window != m_watchedWindow) {
        window->installEventFilter(this);
        m_watchedWindow = window;
    }
}

bool CMainFrameSDI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Move) FitDecorations();
    return platform::Window::eventFilter(watched, event);
}

void CMainFrameSDI::FitDecorations() {
    if (!isVisible() || isMaximized() || isMinimized() || AllowFrameResize()) return;
    // Only a change of the decorations counts: where the user moves the frame is theirs.
    const QSize decorations = frameGeometry().size() - size();
    if (decorations == m_fittedDecorations) return;
    m_fittedDecorations = decorations;
    ApplyResizeRule();
    if (!AvailableArea().contains(frameGeometry())) PlaceInArea();
}

}  // namespace shell
