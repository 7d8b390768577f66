/*
 * Maps resource IDs to the addresses of registered dialog templates; the map is built on first
 * use, so registration works however early it runs.
 */
#include "platform/ui/dialog_template.h"

#include <map>

namespace platform {
namespace {
std::map<int, const DialogTemplate*>& Registry() {
    static std::map<int, const DialogTemplate*> registry;
    return registry;
}
}  // namespace

bool RegisterDialogTemplate(const DialogTemplate& dialog) {
    return Registry().emplace(dialog.id, &dialog).second;
}

const DialogTemplate* FindDialogTemplate(int id) {
    const auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

}  // namespace platform
