/*
 * Shows status windows that stay current while their owner is busy. Create places and shows a
 * notice, and every text setter ends in a repaint, which does nothing while the window is hidden.
 * Escape closes nothing; it raises a flag that the owner has to poll.
 */
#include "shell/dialogs/notice_dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "platform/ui/data_exchange.h"
#include "resources/ids/controls.h"
#include "resources/ids/dialogs.h"
#include "shell/dialogs/program_art.h"

namespace shell {

CNoticeDialog::CNoticeDialog(int templateId, QWidget* parent)
    : platform::TemplateDialog(templateId, parent) {
    setModal(false);
}

void CNoticeDialog::Create() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
    CreateModeless();
    raise();
    // Let the window system map the notice before the first status line is painted.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    RepaintNow();
}

void CNoticeDialog::RepaintNow() {
    // Unlike update(), repaint() paints before it returns, so no event loop is needed.
    if (isVisible()) repaint();
}

void CNoticeDialog::keyPressEvent(QKeyEvent* event) {
    // Nothing resets the flag, so it stays 1 for the life of the notice.
    if (event->key() == Qt::Key_Escape) m_cancel = 1;
    // Every key is accepted, so none travels on to the parent widget.
    event->accept();
}

CSplashDialog::CSplashDialog(QWidget* parent) : CNoticeDialog(kIddSplash, parent) {
    if (auto* icon = qobject_cast<QLabel*>(Item(kIdcProgramIcon))) {
        // The icon is square, so the shorter side sets its edge: a 48 by 32 label gets 32.
        icon->setPixmap(ProgramIconPixmap(std::min(icon->width(), icon->height())));
    }
}

void CSplashDialog::SetStatus(const std::string& text) {
    SetItemText(kIdcText2, text);
    RepaintNow();
}

std::string CSplashDialog::Status() const { return ItemText(kIdcText2); }

CDelayDialog::CDelayDialog(QWidget* parent) : CNoticeDialog(kIddDelay, parent) {}

void CDelayDialog::SetTexts(const std::string& firstLine, const std::string& secondLine) {
    // Only the second line is kept for StatusText.
    m_status = secondLine;
    SetItemText(kIdcText1, firstLine);
    SetItemText(kIdcText2, secondLine);
    RepaintNow();
}

CProcessingDialog::CProcessingDialog(QWidget* parent) : CNoticeDialog(kIddProcessing, parent) {}

void CProcessingDialog::DoDataExchange(platform::DataExchange& exchange) {
    exchange.Text(kIdcText2, m_status);
}

void CProcessingDialog::SetStatus(const std::string& text) {
    m_status = text;
    // Sends m_status to its control through DoDataExchange, so the member must be assigned first.
    UpdateData(false);
    RepaintNow();
}

void CProcessingDialog::SetTexts(const std::string& titleLine, const std::string& statusLine) {
    m_status = statusLine;
    // The title has no member in the data exchange and is therefore written straight to its
    // control.
    SetItemText(kIdcText1, titleLine);
    SetItemText(kIdcText2, statusLine);
    RepaintNow();
}

}  // namespace shell
