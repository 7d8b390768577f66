// The shell's own pictures, drawn from simple shapes when first asked for: the program icon,
// the About card's background and picture buttons, and the best-score background.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace shell {

// The colours every screen and dialog of the program shares.
namespace look {
inline const QColor kDesktop{0xC9, 0xD5, 0xE2};       // soft blue-grey desktop
inline const QColor kDesktopShade{0xB4, 0xC3, 0xD4};  // its darker lower edge
inline const QColor kPanel{0xF7, 0xF9, 0xFC};         // light content panel
inline const QColor kPanelFrame{0x8A, 0x9B, 0xB0};    // thin frame of a panel
inline const QColor kAccent{0x2F, 0x6F, 0xB5};        // the program's blue
inline const QColor kText{0x1F, 0x2A, 0x37};
}  // namespace look

// The program icon (icon resource 28630) at the given edge length.
QPixmap ProgramIconPixmap(int edge);
QIcon ProgramIcon();

// The main view's desktop (bitmap IDB_DESKTOP1B), drawn 1:1 from the view's top-left corner.
QPixmap DesktopBackground(QSize size);

// The About card's background (bitmap 419) and its two picture buttons (422 left, 421 right).
QPixmap AboutBackground(QSize size);
QPixmap AboutPictureLeft();
QPixmap AboutPictureRight();

// The best-score message's background (bitmap 24622).
QPixmap BestScoreBackground(QSize size);

}  // namespace shell
