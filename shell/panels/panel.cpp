/*
 * Implements a child window that sits above its siblings and paints a tiled picture behind its
 * controls. The constructor loads the tile, so the picture must be registered before a panel is
 * constructed. Create then attaches, names, places and raises the window, and paintEvent fills it
 * until a derived class turns the tiling off.
 */
#include "shell/panels/panel.h"

#include <QPainter>

#include "platform/ui/qt_text.h"
#include "resources/pictures/pictures.h"
#include "resources/strings.h"

namespace shell {

CPanel::CPanel(QWidget* parent)
    : platform::Window(parent), m_background(resources::LoadPictureByName(kPanelBackgroundName)) {
    // Qt no longer clears the area before painting, so every pixel must be painted here or by a
    // derived class that skips the tiling.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CPanel::~CPanel() = default;

bool CPanel::Create(std::string_view windowName, bool visible, const QRect& rect, QWidget* parent,
                    int controlId) {
    if (parent && parentWidget() != parent) setParent(parent);
    setObjectName(QString::fromLatin1(windowName.data(), static_cast<int>(windowName.size())));
    SetControlId(controlId);
    setGeometry(rect);
    // Raised after the change of parent, so that the panel comes out on top of its new siblings.
    raise();
    setVisible(visible);
    return true;
}

void CPanel::SuspendDrawing(int /*flag*/) {}

void CPanel::SetBackgroundPicture(const QImage& picture) {
    m_background = picture;
    update();
}

void CPanel::AddTool(QWidget* tool, int tipStringId) {
    if (!tool) return;
    tool->setToolTip(platform::QStringFromCp1252(resources::LoadString(tipStringId)));
}

void CPanel::paintEvent(QPaintEvent* /*event*/) {
    if (!m_tiled) return;
    QPainter painter(this);
    // A plain fill replaces a null picture, whose zero width and height would also keep the loops
    // below from advancing.
    if (m_background.isNull()) {
        painter.fillRect(rect(), QColor(0xB4, 0xC3, 0xD4));
        return;
    }
    for (int y = 0; y < height(); y += m_background.height())
        for (int x = 0; x < width(); x += m_background.width())
            painter.drawImage(x, y, m_background);
}

}  // namespace shell
