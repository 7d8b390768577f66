#include "shell/app/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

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
    FrameFixedSize() = QSize(geometry.width, geometry.height);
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
    // Centred on the screen the program lays itself out for.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(0, 0), FrameFixedSize());
        placed.moveCenter(screen->geometry().center());
        move(placed.topLeft().x() < 0 ? geometry.left : placed.left(),
             placed.topLeft().y() < 0 ? geometry.top : placed.top());
    }
}

void CMainFrameSDI::ApplyResizeRule() {
    if (AllowFrameResize()) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    setFixedSize(FrameFixedSize());
}

void CMainFrameSDI::ShowMaximized() {
    QRect area(QPoint(0, 0), platform::ScreenSize());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        area = QRect(available.topLeft(), area.size().boundedTo(available.size()));
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(area);
    showMaximized();
}

void CMainFrameSDI::RemoveMaximizeBox() {
    const bool shown = isVisible();
    const bool maximized = isMaximized();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (!shown) return;
    if (maximized) {
        showMaximized();
    } else {
        show();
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
    if (event->type() == QEvent::WindowStateChange && !isMaximized() && !isMinimized() &&
        isVisible()) {
        ApplyResizeRule();
    }
}

}  // namespace shell
