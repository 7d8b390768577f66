// The Favorites menu: one item per ".url" shortcut of a folder, sub-folders as popups.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;

namespace pagora {

// Favourites carry command IDs from 3584; the frame acts on IDs up to 4095 only.
inline constexpr int kFirstFavoriteCommand = 3584;
inline constexpr int kLastFavoriteCommand = 4095;

// The address of an Internet shortcut: the value "URL" of its section "InternetShortcut"
// ("" when absent). Names are matched ignoring case, as such files are written by hand too.
QString ReadInternetShortcut(const QString& path);

// Fills popup from folder: popups for sub-folders that hold any shortcut, sorted by name
// ignoring case, then this folder's shortcuts sorted by title ignoring case. Each item's data
// is its command ID (kFirstFavoriteCommand + index) and addresses[index] its address.
// firstIndex is the next free index; returns the next free index after this folder.
int LoadFavoritesMenu(const QString& folder, int firstIndex, QMenu* popup, QStringList& addresses);

}  // namespace pagora
