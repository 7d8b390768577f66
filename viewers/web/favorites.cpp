/*
 * Turns a folder tree of shortcut files into a menu and a parallel list of addresses.
 * LoadFavoritesMenu() starts LoadFolder(), which calls itself for sub-folders; one running index
 * passes down as an argument and back up as the result, tying an item's command ID to its place in
 * the list. A folder's own shortcuts are numbered before those of its sub-folders, although the
 * popups stand above them in the menu.
 */
#include "viewers/web/favorites.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/filesystem.h"
#include "platform/core/text_codec.h"

namespace pagora {

namespace {

constexpr char kShortcutSuffix[] = ".url";

struct Favorite {
    QString title;
    QString address;
};

bool LessIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

QString Join(const QString& folder, const std::string& name) {
    return folder + '/' + QFile::decodeName(name.c_str());
}

// The shortcuts of one folder, sorted by title; equal titles keep the listing's order.
std::vector<Favorite> ReadFolderShortcuts(const QString& folder,
                                          const std::vector<platform::FoundFile>& entries) {
    std::vector<Favorite> favorites;
    for (const platform::FoundFile& entry : entries) {
        if (entry.isDirectory || entry.isHidden) continue;
        const std::string& name = entry.name;
        // The suffix is compared exactly: "x.URL" is not a shortcut.
        constexpr size_t kSuffixLength = sizeof kShortcutSuffix - 1;
        // "Home.url" has 8 characters, 4 of them suffix, which leaves the title "Home". A file
        // named just ".url" is passed over, as no title would remain.
        if (name.size() <= kSuffixLength ||
            name.compare(name.size() - kSuffixLength, kSuffixLength, kShortcutSuffix) != 0) {
            continue;
        }
        QString title = QFile::decodeName(name.substr(0, name.size() - kSuffixLength).c_str());
        // A shortcut without a readable address is kept with an empty one, so it still gets an
        // item and an index.
        favorites.push_back({title, ReadInternetShortcut(Join(folder, name))});
    }
    std::stable_sort(favorites.begin(), favorites.end(), [](const Favorite& a, const Favorite& b) {
        return LessIgnoringCase(a.title, b.title);
    });
    return favorites;
}

// Inserts popup among the popups at the top of menu, keeping them sorted by title.
void InsertSortedPopup(QMenu* menu, QMenu* popup) {
    QAction* before = nullptr;
    for (QAction* action : menu->actions()) {
        // Stops at the first plain item or the first popup with a later title, so equal titles go
        // after those already there. If nothing stops the loop, before stays null and the popup is
        // appended.
        if (!action->menu() || LessIgnoringCase(popup->title(), action->menu()->title())) {
            before = action;
            break;
        }
    }
    menu->insertMenu(before, popup);
}

// One folder and, below it, its sub-folders. visited holds the real paths of the folders
// being read, so a link back up the tree is not followed round for ever.
int LoadFolder(const QString& folder, int firstIndex, QMenu* popup, QStringList& addresses,
               QSet<QString>& visited) {
    QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || visited.contains(real)) return firstIndex;
    visited.insert(real);

    std::vector<platform::FoundFile> entries =
        platform::FindFiles(QFile::encodeName(folder).toStdString(), "*");

    int next = firstIndex;
    // With firstIndex 0, two shortcuts here get IDs 3584 and 3585, and the next one, from a
    // sub-folder, gets 3586. addresses must hold at least next entries for the insertion to be
    // valid.
    for (Favorite& favorite : ReadFolderShortcuts(folder, entries)) {
        QAction* item = popup->addAction(favorite.title);
        item->setData(kFirstFavoriteCommand + next);
        addresses.insert(next, favorite.address);
        ++next;
    }

    for (const platform::FoundFile& entry : entries) {
        if (!entry.isDirectory) continue;
        auto* sub = new QMenu(QFile::decodeName(entry.name.c_str()), popup);
        int after = LoadFolder(Join(folder, entry.name), next, sub, addresses, visited);
        // The index also comes back unchanged for a link to a folder still being read.
        if (after == next) {
            delete sub;  // folders without any shortcut get no popup
            continue;
        }
        next = after;
        InsertSortedPopup(popup, sub);
    }
    // Taken out again so that a folder reached by a second route, not from inside itself, is
    // listed there too.
    visited.remove(real);
    return next;
}

}  // namespace

QString ReadInternetShortcut(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bool inSection = false;
    while (!file.atEnd()) {
        std::string raw = file.readLine().toStdString();
        QString line = QString::fromStdString(platform::Utf8FromCp1252(raw)).trimmed();
        if (line.startsWith('[')) {
            inSection = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        qsizetype equals = line.indexOf('=');
        if (!inSection || equals < 0) continue;
        if (line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0) {
            // Cut at the first equals sign only, so "URL=page?a=b" gives "page?a=b". The first URL
            // line of the section wins.
            return line.mid(equals + 1).trimmed();
        }
    }
    return {};
}

int LoadFavoritesMenu(const QString& folder, int firstIndex, QMenu* popup, QStringList& addresses) {
    QSet<QString> visited;
    return LoadFolder(folder, firstIndex, popup, addresses, visited);
}

}  // namespace pagora
