#include "shell/app/dravimox_view.h"

#include <QPainter>
#include <QPainterPath>

#include "resources/ids/commands.h"
#include "resources/ids/screens.h"
#include "shell/app/frame_menus.h"
#include "shell/app/main_frame.h"
#include "shell/dialogs/program_art.h"
#include "shell/utility/data_folders.h"

namespace shell {
namespace {

// The start-up screens' size, centred in the view.
constexpr QSize kStartupScreenSize(518, 396);

// The first screen until the class-management screens bring the real one: a light panel
// with the program's title at its top left.
class CBlankScreen final : public platform::Window {
  public:
    CBlankScreen(QWidget* parent, int screenId) : platform::Window(parent, screenId) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF panel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(look::kPanelFrame, 1));
        painter.setBrush(look::kPanel);
        painter.drawRoundedRect(panel, 8, 8);
        constexpr int kIcon = 40;
        painter.drawPixmap(16, 14, ProgramIconPixmap(kIcon));
        QFont title(QStringLiteral("Liberation Sans"));
        title.setPixelSize(24);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(look::kText);
        painter.drawText(QRect(16 + kIcon + 12, 14, width() - kIcon - 44, kIcon),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dravimox"));
        painter.setPen(QPen(look::kPanelFrame, 1));
        painter.drawLine(QPointF(16, 14 + kIcon + 10), QPointF(width() - 16, 14 + kIcon + 10));
    }
};

}  // namespace

CDravimoxView::CDravimoxView(CMainFrameSDI* frame) : platform::Window(frame), m_frame(frame) {
    setObjectName(QStringLiteral("DravimoxView"));
    BindCommand(kCmdGoToScreen,
                [this](const platform::Command& command) { CreateScreen(command.high); });
    BindCommand(kCmdDeletePreviousScreen,
                [this](const platform::Command&) { DeletePreviousScreen(); });
}

CDravimoxView::~CDravimoxView() = default;

void CDravimoxView::OnInitialUpdate() { CreateScreen(kScreenStartup); }

std::unique_ptr<platform::Window> CDravimoxView::MakeScreen(int screenId) {
    if (screenId != kScreenStartup) return nullptr;
    auto screen = std::make_unique<CBlankScreen>(this, screenId);
    screen->setObjectName(QStringLiteral("Startup"));
    screen->resize(kStartupScreenSize);
    return screen;
}

bool CDravimoxView::CreateScreen(int screenId) {
    std::unique_ptr<platform::Window> screen = MakeScreen(screenId);
    if (!screen) return false;
    m_previousScreen = std::move(m_currentScreen);
    if (screenId == kScreenStartup) UserRole() = kRoleStartUp;
    PlaceScreen(screen.get());
    SetFrameMenu(kMenuStartup);
    setFocus();
    m_previousScreenId = m_currentScreenId;
    m_currentScreenId = screenId;
    if (m_previousScreen) {
        m_previousScreen->hide();
        repaint();
    }
    screen->show();
    m_currentScreen = std::move(screen);
    DeletePreviousScreen();
    return true;
}

void CDravimoxView::DeletePreviousScreen() { m_previousScreen.reset(); }

void CDravimoxView::SetFrameMenu(int menuId) {
    if (menuId == m_frameMenuId) return;
    m_frame->SetMenuResource(menuId);
    m_frameMenuId = menuId;
}

void CDravimoxView::PlaceScreen(platform::Window* screen) {
    QRect placed(QPoint(0, 0), screen->size());
    placed.moveCenter(rect().center());
    screen->move(placed.topLeft());
}

void CDravimoxView::paintEvent(QPaintEvent*) {
    if (m_desktop.size() != size()) m_desktop = DesktopBackground(size());
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_desktop);
}

void CDravimoxView::resizeEvent(QResizeEvent* event) {
    platform::Window::resizeEvent(event);
    if (m_currentScreen) PlaceScreen(m_currentScreen.get());
}

}  // namespace shell
