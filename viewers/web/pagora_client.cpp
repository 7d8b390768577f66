#include "viewers/web/pagora_client.h"

#include "viewers/web/companion_channel.h"

namespace viewers {

namespace {

// The main program asks whenever it becomes active: a missing Pagora must cost nothing.
constexpr int kRequestTimeoutMs = 500;

}  // namespace

bool IsPagoraRunning() { return IsCompanionAnswering(kPagoraWindowClass, kRequestTimeoutMs); }

bool AskPagoraToClose() {
    return SendCompanionRequest(kPagoraWindowClass, kCloseRequest, kRequestTimeoutMs);
}

}  // namespace viewers
