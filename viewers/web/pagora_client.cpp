#include "viewers/web/pagora_client.h"

#include <QLocalSocket>

#include "viewers/web/companion_channel.h"

namespace viewers {

namespace {

// The main program asks whenever it becomes active: a missing Pagora must cost nothing.
constexpr int kRequestTimeoutMs = 500;

}  // namespace

bool IsPagoraRunning() {
    QLocalSocket socket;
    socket.connectToServer(CompanionSocketPath(kPagoraWindowClass));
    return socket.waitForConnected(kRequestTimeoutMs);
}

bool AskPagoraToClose() {
    return SendCompanionRequest(kPagoraWindowClass, kCloseRequest, kRequestTimeoutMs);
}

}  // namespace viewers
