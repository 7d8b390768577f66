// Shared by the companion programs' tests: the test run with a private environment, and
// prompts that answer from a script and record what was shown.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>

#include "viewers/web/companion_prompts.h"

namespace viewers {

// Points HOME, XDG_RUNTIME_DIR and DRAVIMOX_HOME at a fresh temporary folder (so sockets and
// locks of tests running side by side never meet), makes the QApplication on the offscreen
// platform unless told otherwise, and runs the tests.
int RunViewerTests(int argc, char** argv);

// Writes content to path, making its folder; returns path ("" on failure).
QString WriteTestFile(const QString& path, const QByteArray& content);

class ScriptedPrompts final : public ViewerPrompts {
  public:
    ScriptedPrompts() { SetPrompts(this); }
    ~ScriptedPrompts() override { SetPrompts(nullptr); }

    void ShowMessage(QWidget*, const QString& caption, const QString& text,
                     QMessageBox::Icon) override {
        messages << caption + QStringLiteral(": ") + text;
    }
    QString ChooseFileToOpen(QWidget*, const QString& filter) override {
        filters << filter;
        return fileToOpen;
    }
    bool ChoosePrinter(QWidget*, QPrinter* printer) override {
        return choosePrinter ? choosePrinter(printer) : false;
    }
    void ShowAbout(QWidget*, const QString& caption, const QString&, const QIcon&) override {
        messages << caption;
    }

    QStringList messages;  // "caption: text" of each message, the caption of each About box
    QStringList filters;   // the filter of each Open dialog
    QString fileToOpen;    // the Open dialog's answer
    std::function<bool(QPrinter*)> choosePrinter;  // the print dialog's answer; none: cancel
};

}  // namespace viewers
