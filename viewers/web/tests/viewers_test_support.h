// Shared by the companion programs' tests: the test run with a private environment, and
// prompts that answer from a script and record what was shown.
#pragma once

#include <QIcon>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "viewers/web/companion_prompts.h"

namespace viewers {

// The bound of every wait for an event in these tests: it only ends a test that has already
// failed, so it is far longer than the slowest loaded machine takes.
inline constexpr int kEventWaitMs = 240'000;

// Points HOME, XDG_RUNTIME_DIR and DRAVIMOX_HOME at a fresh temporary folder (so sockets and
// locks of tests running side by side never meet), makes the QApplication on the offscreen
// platform unless told otherwise, and runs the tests.
int RunViewerTests(int argc, char** argv);

// Writes content to path, making its folder; returns path ("" on failure).
QString WriteTestFile(const QString& path, const QByteArray& content);

// Holds windowClass's place as a running copy would and calls start, a second start; true
// when start asked that copy to come forward.
bool AsksRunningCopyForward(const QString& windowClass, const std::function<void()>& start);

// A companion program started by a test; killed at the end if it still runs.
class ProgramRun {
  public:
    ProgramRun(const QString& program, const QStringList& arguments);
    ~ProgramRun();

    // Waits until the program answers on its request channel.
    bool WaitForChannel(const QString& windowClass);
    // Waits for the program's end: its exit code, or -1 when it crashed or did not end.
    int WaitForEnd();
    bool IsRunning() const { return m_process.state() == QProcess::Running; }
    // What the program wrote, for failure messages.
    std::string Output();

  private:
    QProcess m_process;
};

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
