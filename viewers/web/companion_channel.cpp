#include "viewers/web/companion_channel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <utility>

#include "platform/core/single_instance.h"
#include "platform/core/system_info.h"

namespace viewers {

namespace {

// A request is a short word; a peer that sends more without a line end is dropped.
constexpr qint64 kMaxRequestLength = 64;
// How long a second start keeps trying to reach the first one, and its pause between tries.
constexpr int kForwardTimeoutMs = 2000;
constexpr int kConnectRetryMs = 50;

QString InstanceName(const QString& windowClass) {
    return windowClass + QString::number(platform::UserId());
}

}  // namespace

QString CompanionSocketPath(const QString& windowClass) {
    return QString::fromStdString(platform::UserRuntimeFolder()) + '/' + InstanceName(windowClass);
}

bool IsCompanionAnswering(const QString& windowClass, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(CompanionSocketPath(windowClass));
    return socket.waitForConnected(timeoutMs);
}

bool SendCompanionRequest(const QString& windowClass, const QByteArray& request, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(CompanionSocketPath(windowClass));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(request + '\n');
    bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

void BringWindowForward(QWidget* window) {
    if (!window) return;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != window) {
        dialog->raise();
        dialog->activateWindow();
    }
}

CompanionServer::CompanionServer(QString windowClass, QObject* parent)
    : QObject(parent), m_windowClass(std::move(windowClass)) {}

CompanionServer::~CompanionServer() = default;

CompanionServer::Start CompanionServer::Claim() {
    m_lock =
        std::make_unique<platform::SingleInstanceLock>(InstanceName(m_windowClass).toStdString());
    if (!m_lock->Acquire()) {
        m_lock.reset();
        // Another instance holds the lock; it may still be on its way to listening. It is
        // asked to come forward, and this start ends whether or not it answers in time.
        QDeadlineTimer deadline(kForwardTimeoutMs);
        while (!SendCompanionRequest(m_windowClass, kRaiseRequest, kForwardTimeoutMs) &&
               !deadline.hasExpired()) {
            QThread::msleep(kConnectRetryMs);
        }
        return Start::kForwarded;
    }
    // Holding the lock, any socket left at the path belongs to a program that has ended.
    QString path = CompanionSocketPath(m_windowClass);
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) return Start::kFailed;
    connect(m_server, &QLocalServer::newConnection, this, &CompanionServer::AcceptConnections);
    return Start::kFirst;
}

void CompanionServer::AcceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        ReadRequests(socket);
    }
}

void CompanionServer::ReadRequests(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        QByteArray line = socket->readLine(kMaxRequestLength + 2).trimmed();
        if (line == kRaiseRequest) emit raiseRequested();
        if (line == kCloseRequest) emit closeRequested();
    }
    if (socket->bytesAvailable() > kMaxRequestLength) socket->abort();
}

}  // namespace viewers
