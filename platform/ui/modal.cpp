/*
 * Puts one process-wide hook in front of modal loops: RunModal traces the request, then takes the
 * hook's answer or runs the real loop. The hook is only borrowed, so its owner must uninstall it
 * before destroying it.
 */
#include "platform/ui/modal.h"

#include <string>

#include "platform/core/trace.h"

namespace platform {
namespace {
ModalHook* g_hook = nullptr;
}

ModalHook* InstallModalHook(ModalHook* hook) {
    ModalHook* previous = g_hook;
    g_hook = hook;
    return previous;
}

ModalHook* CurrentModalHook() { return g_hook; }

ModalAnswer RunModal(const ModalRequest& request, const std::function<ModalAnswer()>& realLoop) {
    if (request.dialogId != 0) {
        TraceLine("modal", std::to_string(request.dialogId));
    } else {
        TraceLine("modal", request.texts.empty() ? request.caption : request.texts.front());
    }
    if (g_hook) return g_hook->Answer(request);
    return realLoop();
}

}  // namespace platform
