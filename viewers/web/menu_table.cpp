/*
 * Turns a flat list of rows into nested Qt menus in one pass, using a stack of the popups still
 * being filled. A popup row pushes, its end row pops, and items and separators go to the innermost
 * popup. The rows must therefore be balanced, with every item and separator inside a popup.
 */
#include "viewers/web/menu_table.h"

#include <QMenu>
#include <QMenuBar>

namespace viewers {

QList<QMenu*> BuildMenuBar(
    QMenuBar* menuBar, std::span<const MenuRow> rows,
    const std::function<QAction*(int command, const QString& text)>& makeAction) {
    QList<QMenu*> topLevel;
    QList<QMenu*> open;  // the popups being filled, innermost last
    for (const MenuRow& row : rows) {
        QString text = QString::fromUtf8(row.text);
        switch (row.kind) {
            case MenuRowKind::kPopup:
                open.append(open.isEmpty() ? menuBar->addMenu(text) : open.last()->addMenu(text));
                // One open popup after the push means it hangs directly on the menu bar.
                if (open.size() == 1) topLevel.append(open.last());
                break;
            case MenuRowKind::kPopupEnd:
                open.removeLast();
                break;
            case MenuRowKind::kSeparator:
                open.last()->addSeparator();
                break;
            case MenuRowKind::kItem:
                open.last()->addAction(makeAction(row.command, text));
                break;
        }
    }
    return topLevel;
}

}  // namespace viewers
