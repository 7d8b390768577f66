// Pagora's own texts, by the IDs its menus, toolbar and commands use.
#pragma once

#include <QString>

namespace pagora {

enum StringId : int {
    kIdsWebTutorial = 736,
    kIdsFreeStuff = 737,
    kIdsFasterAccess = 738,
    kIdsQuestions = 741,
    kIdsInternetStart = 742,
    kIdsOnlineSupport = 743,
    kIdsFeedback = 744,
    kIdsBestOfWeb = 745,
    kIdsSearchWeb = 746,
    kIdsMakerHome = 747,
    kIdsBack = 748,
    kIdsForward = 749,
    kIdsStop = 750,
    kIdsRefresh = 751,
    kIdsHome = 752,
    kIdsPrint = 755,
    kIdsAddress = 757,
    kIdsOpenFilter = 1201,
    kIdsAppTitle = 57344,
};

struct StringEntry {
    int id;
    const char* text;
};

// The fixed web pages are those of the web engine Pagora is built on.
inline constexpr StringEntry kStrings[] = {
    {kIdsWebTutorial, "https://doc.qt.io/qt-6/qtwebengine-overview.html"},
    {kIdsFreeStuff, "https://www.qt.io/download-open-source"},
    {kIdsFasterAccess, "https://doc.qt.io/qt-6/qtwebengine-features.html"},
    {kIdsQuestions, "https://doc.qt.io/qt-6/qtwebengine-debugging.html"},
    {kIdsInternetStart, "https://www.qt.io/"},
    {kIdsOnlineSupport, "https://forum.qt.io/"},
    {kIdsFeedback, "https://bugreports.qt.io/"},
    {kIdsBestOfWeb, "https://www.qt.io/blog"},
    {kIdsSearchWeb, "https://www.qt.io/search"},
    {kIdsMakerHome, "https://www.qt.io/"},
    {kIdsBack, "Back"},
    {kIdsForward, "Forward"},
    {kIdsStop, "Stop"},
    {kIdsRefresh, "Refresh"},
    {kIdsHome, "Home"},
    {kIdsPrint, "Print"},
    {kIdsAddress, "Address"},
    {kIdsOpenFilter,
     "HTML Files|*.htm;*.html|Text Files|*.txt|GIF Files|*.gif|JPEG Files|*.jpg;*.jpeg|AU "
     "Files|*.au|AIFF Files|*.aif;*.aiff|XBM Files|*.xbm|All Files|*.*||"},
    {kIdsAppTitle, "Pagora"},
};

// The text of id, or "" when there is none.
inline QString LoadString(int id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) return QString::fromUtf8(entry.text);
    }
    return {};
}

// Texts shown without an ID of their own.
inline constexpr char kInternetDisabledText[] =
    "Internet access has been disabled on this copy of Dravimox.";
inline constexpr char kWarningCaption[] = "Warning";
inline constexpr char kStartPageMissingText[] =
    "Cannot open the page \"%1\": there is no such file.";
inline constexpr char kAboutCaption[] = "About Pagora";
inline constexpr char kAboutText[] = "Pagora Version 1.0\nThe help viewer of Dravimox.";

}  // namespace pagora
