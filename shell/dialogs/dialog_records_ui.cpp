/*
 * Lends the records layer a window, a cursor and a clock while it waits. The first notice text
 * creates the delay dialog and an application-wide Escape filter, later texts rewrite the same
 * dialog, and hiding drops both. Time read from the clock includes the part of each wait that was
 * cut short.
 */
#include "shell/dialogs/dialog_records_ui.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <chrono>

#include "platform/ui/keys.h"
#include "platform/ui/wait.h"
#include "shell/dialogs/message_dialogs.h"
#include "shell/dialogs/notice_dialogs.h"
#include "shell/utility/helpers.h"

namespace shell {
namespace {

int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Sits on the application object, so it sees key presses sent to any widget, not just the notice.
// The strike is remembered until HideDelayNotice destroys the watcher.
class EscapeWatcher final : public QObject {
  public:
    EscapeWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    bool Struck() const { return m_struck; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_struck = true;
        }
        // False lets the event travel on to its receiver.
        return false;
    }

  private:
    bool m_struck = false;
};

DialogRecordsUi::DialogRecordsUi() = default;

DialogRecordsUi::~DialogRecordsUi() {
    while (m_cursorDepth > 0) SetWaitCursor(false);
}

void DialogRecordsUi::ShowDelayNotice(const std::string& firstText, const std::string& secondText) {
    if (!m_notice) {
        m_notice = std::make_unique<CDelayDialog>(DialogOwnerWindow());
        m_notice->Create();
        if (QCoreApplication::instance()) m_escape = std::make_unique<EscapeWatcher>();
    }
    m_notice->SetTexts(firstText, secondText);
}

void DialogRecordsUi::UpdateDelayNotice(const std::string& firstText,
                                        const std::string& secondText) {
    if (!m_notice) {
        ShowDelayNotice(firstText, secondText);
        return;
    }
    m_notice->SetTexts(firstText, secondText);
}

void DialogRecordsUi::HideDelayNotice() {
    m_escape.reset();
    m_notice.reset();
}

void DialogRecordsUi::SetWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        ++m_cursorDepth;
    } else if (m_cursorDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_cursorDepth;
    }
}

bool DialogRecordsUi::IsEscapeHeld() {
    return platform::IsEscapeHeld() || (m_escape && m_escape->Struck()) ||
           (m_notice && m_notice->CancelFlag() != 0);
}

void DialogRecordsUi::FlushInput() { shell::FlushInput(); }

int64_t DialogRecordsUi::NowMilliseconds() { return SteadyMilliseconds() + m_skipped; }

void DialogRecordsUi::WaitBriefly(int milliseconds) {
    const int64_t before = SteadyMilliseconds();
    platform::WaitMilliseconds(milliseconds);
    const int64_t taken = SteadyMilliseconds() - before;
    // Asked for 100 and back after 30, this adds 70, so NowMilliseconds moves on by 100. A wait
    // that overran adds nothing.
    if (taken < milliseconds) m_skipped += milliseconds - taken;
}

}  // namespace shell
