#include "platform/ui/modal.h"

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
    if (g_hook) return g_hook->Answer(request);
    return realLoop();
}

}  // namespace platform
