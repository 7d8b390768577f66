// Pagora's command line: the switches "a" (address box), "h" (Home button) and "w" (internet
// pages allowed), then the page to show.
#pragma once

#include <QString>
#include <QStringList>

namespace pagora {

struct CPagoraCommandLineInfo {
    int addressBox = 0;
    int homeButton = 0;
    int internetAllowed = 0;
    QString fileName;  // the start page; "" when none is named
};

// arguments without the program name.
CPagoraCommandLineInfo ParsePagoraCommandLine(const QStringList& arguments);

// The Open dialog's filter in the form "Name|patterns;...|...||" as a Qt file-dialog filter.
QString ToDialogFilter(const QString& filter);

}  // namespace pagora
