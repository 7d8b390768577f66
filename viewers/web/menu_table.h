// Menus written as tables: one row per item, separator or popup, as the programs list them.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QMenuBar;

namespace viewers {

enum class MenuRowKind { kItem, kSeparator, kPopup, kPopupEnd };

struct MenuRow {
    MenuRowKind kind;
    int command;  // items only
    const char* text;
};

// Adds the rows' popups to menuBar; makeAction gives the action of each item. Returns the
// top-level popups in order.
QList<QMenu*> BuildMenuBar(
    QMenuBar* menuBar, std::span<const MenuRow> rows,
    const std::function<QAction*(int command, const QString& text)>& makeAction);

}  // namespace viewers
