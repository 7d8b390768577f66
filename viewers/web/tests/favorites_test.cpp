/*
 * Checks how a folder tree of ".url" shortcuts becomes a menu and a list of addresses. The tests
 * create their files in a temporary folder through the fixture, call the loader or the shortcut
 * reader, and compare the outcome. Menu and list are tied by number: an item carries a command ID,
 * and that ID minus kFirstFavoriteCommand is the index of its address.
 */
#include "viewers/web/favorites.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace pagora {
namespace {

// Each test gets a fresh temporary folder, removed when the test ends. Write creates missing
// parent folders, so a name such as deep/sub/x.url is enough to build a tree.
class FavoritesTest : public ::testing::Test {
  protected:
    void Write(const QString& relative, const QByteArray& content) {
        QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void Shortcut(const QString& relative, const QString& url) {
        Write(relative, "[InternetShortcut]\r\nURL=" + url.toUtf8() + "\r\n");
    }
    QString Root() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

// One line per menu entry: "[title]" for a popup (its entries indented below it), else
// "title=index address".
void Describe(const QMenu* menu, const QStringList& addresses, const QString& indent,
              QStringList& lines) {
    for (const QAction* action : menu->actions()) {
        if (action->menu()) {
            lines << indent + '[' + action->menu()->title() + ']';
            Describe(action->menu(), addresses, indent + "  ", lines);
            continue;
        }
        // Turns the command ID back into a list index. For an index outside the list, value()
        // gives an empty string, so a wrong ID shows up as a differing line.
        int index = action->data().toInt() - kFirstFavoriteCommand;
        lines << indent + action->text() + '=' + QString::number(index) + ' ' +
                     addresses.value(index);
    }
}

TEST_F(FavoritesTest, FoldersFirstSortedIgnoringCaseEmptyFoldersSkipped) {
    Shortcut("zeta.url", "http://z.example/");
    Shortcut("Alpha.url", "file:///a.htm");
    Shortcut("beta.url", "http://b.example/");
    // This and the next two must stay out of the menu: the ending is matched by case, a leading
    // dot hides a file, and a text file is no shortcut.
    Shortcut("notes.URL", "http://not-a-shortcut/");
    Shortcut(".hidden.url", "http://hidden/");
    Write("readme.txt", "text");
    Shortcut("Links/one.url", "http://one/");
    Shortcut("apps/b.url", "http://apps-b/");
    Shortcut("deep/sub/x.url", "http://x/");
    // Holds no shortcut at any depth, so neither folder may leave a popup behind.
    QDir(Root()).mkpath("empty/emptier");

    QMenu menu;
    QStringList addresses;
    // The result is the next free index: six shortcuts numbered from 0 give 6.
    EXPECT_EQ(LoadFavoritesMenu(Root(), 0, &menu, addresses), 6);

    // Numbering and display order differ: the shortcut in Links gets 3 and the one in apps gets 4,
    // although the menu shows apps first.
    QStringList lines;
    Describe(&menu, addresses, "", lines);
    // Indices run through this folder's shortcuts, then the sub-folders in listing order.
    EXPECT_EQ(lines, QStringList({
                         "[apps]",
                         "  b=4 http://apps-b/",
                         "[deep]",
                         "  [sub]",
                         "    x=5 http://x/",
                         "[Links]",
                         "  one=3 http://one/",
                         "Alpha=0 file:///a.htm",
                         "beta=1 http://b.example/",
                         "zeta=2 http://z.example/",
                     }));
}

TEST_F(FavoritesTest, ShortcutsBeyondTheLastCommandIdStillGetItems) {
    // Padding to three digits makes the names sort as they count, s000 to s519, so the last menu
    // item is number 519.
    for (int i = 0; i < 520; ++i) Shortcut(QString("s%1.url").arg(i, 3, 10, QChar('0')), "x");
    QMenu menu;
    QStringList addresses;
    EXPECT_EQ(LoadFavoritesMenu(Root(), 0, &menu, addresses), 520);
    EXPECT_EQ(menu.actions().last()->data().toInt(), kFirstFavoriteCommand + 519);
    EXPECT_GT(menu.actions().last()->data().toInt(), kLastFavoriteCommand);
}

TEST_F(FavoritesTest, LinkBackUpTheTreeIsNotFollowedForEver) {
    Shortcut("a.url", "http://a/");
    // The link points at the root itself, so following it would find a.url again at every level. A
    // single entry shows that it is not entered even once.
    ASSERT_TRUE(QFile::link(Root(), m_dir.filePath("loop")));
    QMenu menu;
    QStringList addresses;
    EXPECT_EQ(LoadFavoritesMenu(Root(), 0, &menu, addresses), 1);
    EXPECT_EQ(menu.actions().size(), 1);
}

TEST_F(FavoritesTest, MissingFolderGivesNothing) {
    QMenu menu;
    QStringList addresses;
    // The start index 7 comes back unchanged because nothing was added.
    EXPECT_EQ(LoadFavoritesMenu(Root() + "/none", 7, &menu, addresses), 7);
    EXPECT_TRUE(menu.isEmpty());
}

TEST_F(FavoritesTest, ShortcutAddressIsReadFromItsSection) {
    struct Case {
        const char* content;
        const char* url;
    };
    // The cases cover, in order: a plain shortcut, names in lower case with spaces around the
    // value, a URL in another section, a section without a URL, a URL before any section, and the
    // single byte E9, which must be read as an accented e.
    const Case cases[] = {
        {"[InternetShortcut]\r\nURL=http://a/\r\n", "http://a/"},
        {"[internetshortcut]\nurl = file:///b.htm \n", "file:///b.htm"},
        {"[Other]\nURL=http://wrong/\n[InternetShortcut]\nIconIndex=0\nURL=http://c/\n",
         "http://c/"},
        {"[InternetShortcut]\nIconFile=x\n", ""},
        {"URL=http://outside/\n", ""},
        {"[InternetShortcut]\nURL=http://caf\xe9/\n", "http://caf\xc3\xa9/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Opening for writing empties the file, so each case replaces the one before it.
        Write("s.url", c.content);
        EXPECT_EQ(ReadInternetShortcut(m_dir.filePath("s.url")).toStdString(), c.url);
    }
    // A long address is read whole.
    QString longUrl = "http://long/" + QString(5000, 'x');
    Shortcut("long.url", longUrl);
    EXPECT_EQ(ReadInternetShortcut(m_dir.filePath("long.url")), longUrl);
}

}  // namespace
}  // namespace pagora
