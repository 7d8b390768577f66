/*
 * Checks how arguments become switches and a start page, and how the stored Open filter is turned
 * into Qt's form. The switch letters w, a and h work in either case after "-" or "/", and anything
 * that is not a switch can be the page.
 */
#include "viewers/web/pagora_command_line.h"

#include <gtest/gtest.h>

#include "viewers/web/pagora_strings.h"

namespace pagora {
namespace {

struct Case {
    QStringList arguments;
    int addressBox;
    int homeButton;
    int internetAllowed;
    const char* fileName;
};

// Letters can be joined after "-": "-wah" sets all three values to 1. With no arguments everything
// stays 0 and the page is empty.
const Case kCases[] = {
    {{}, 0, 0, 0, ""},
    {{"/home/u/DMOXHTM/index.htm"}, 0, 0, 0, "/home/u/DMOXHTM/index.htm"},
    {{"/w", "/home/u/p.htm"}, 0, 0, 1, "/home/u/p.htm"},
    {{"/W", "/home/u/p.htm"}, 0, 0, 1, "/home/u/p.htm"},
    {{"-w", "/home/u/p.htm"}, 0, 0, 1, "/home/u/p.htm"},
    {{"-W"}, 0, 0, 1, ""},
    {{"/a", "/H", "p.htm"}, 1, 1, 0, "p.htm"},
    {{"-wah"}, 1, 1, 1, ""},
    // Other switches mean nothing; the first plain argument is the page.
    {{"/x", "-q", "/home/u/a.htm", "/home/u/b.htm"}, 0, 0, 0, "/home/u/a.htm"},
    // "/" with more than one letter is a path, not a switch.
    {{"/wa"}, 0, 0, 0, "/wa"},
};

TEST(PagoraCommandLineTest, SwitchesAndStartPage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        CPagoraCommandLineInfo info = ParsePagoraCommandLine(c.arguments);
        EXPECT_EQ(info.addressBox, c.addressBox);
        EXPECT_EQ(info.homeButton, c.homeButton);
        EXPECT_EQ(info.internetAllowed, c.internetAllowed);
        EXPECT_EQ(info.fileName.toStdString(), c.fileName);
    }
}

TEST(PagoraCommandLineTest, OpenFilterBecomesDialogFilter) {
    // In Qt's form ";;" separates the file types and a space separates the patterns of one type,
    // as in "(*.jpg *.jpeg)".
    EXPECT_EQ(ToDialogFilter(LoadString(kIdsOpenFilter)).toStdString(),
              "HTML Files (*.htm *.html);;Text Files (*.txt);;GIF Files (*.gif);;"
              "JPEG Files (*.jpg *.jpeg);;AU Files (*.au);;AIFF Files (*.aif *.aiff);;"
              "XBM Files (*.xbm);;All Files (*.*)");
}

}  // namespace
}  // namespace pagora
