/*
 * Translates two text forms: the program's arguments into a small settings struct, and a
 * bar-separated filter into the form Qt's file dialogs take.
 */
#include "viewers/web/pagora_command_line.h"

#include <string>
#include <vector>

#include "platform/core/process.h"

namespace pagora {

CPagoraCommandLineInfo ParsePagoraCommandLine(const QStringList& arguments) {
    std::vector<std::string> raw;
    for (const QString& argument : arguments) raw.push_back(argument.toStdString());
    platform::CommandLine line = platform::ParseCommandLine(raw);

    CPagoraCommandLineInfo info;
    info.addressBox = line.HasSwitch('a') ? 1 : 0;
    info.homeButton = line.HasSwitch('h') ? 1 : 0;
    info.internetAllowed = line.HasSwitch('w') ? 1 : 0;
    // Other switches have no meaning here; the first parameter is the start page.
    if (!line.parameters.empty()) info.fileName = QString::fromStdString(line.parameters.front());
    return info;
}

QString ToDialogFilter(const QString& filter) {
    QStringList parts = filter.split('|');
    QStringList entries;
    // Names and patterns come in pairs, and an empty name ends the list. "HTML
    // Files|*.htm;*.html||" splits into four parts, gives "HTML Files (*.htm *.html)" and stops at
    // the empty third part.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        entries << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace pagora
