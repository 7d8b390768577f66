/*
 * Keeps the registered screen factories, element makers and keyboard panel factory in
 * function-local statics, so folders can register in whatever order they start. Screen factories
 * cover ID ranges, both ends included; makers are held one per kind. A look-up that finds nothing
 * gives null, while the keyboard panel falls back to a plain CPanel.
 */
#include "shell/screens/screen_registry.h"

#include <map>
#include <vector>

#include "shell/panels/panel.h"
#include "shell/screens/tvc_screen.h"

namespace shell {
namespace {

struct FactoryRange {
    int firstId;
    int lastId;
    ScreenFactory factory;
};

std::vector<FactoryRange>& Factories() {
    static std::vector<FactoryRange> factories;
    return factories;
}

const FactoryRange* FindRange(int screenId) {
    const std::vector<FactoryRange>& factories = Factories();
    // The newest registration wins.
    for (auto range = factories.rbegin(); range != factories.rend(); ++range) {
        if (screenId >= range->firstId && screenId <= range->lastId) return &*range;
    }
    return nullptr;
}

std::map<int, ElementMaker>& Makers() {
    static std::map<int, ElementMaker> makers;
    return makers;
}

KeyboardPanelFactory& PanelFactory() {
    static KeyboardPanelFactory factory;
    return factory;
}

}  // namespace

void RegisterScreenFactory(int firstId, int lastId, ScreenFactory factory) {
    // Earlier ranges stay in the list, so a later one may cover just part of them: 5120 to 5125
    // followed by 5122 alone changes only 5122.
    Factories().push_back({firstId, lastId, std::move(factory)});
}

bool HasScreenFactory(int screenId) { return FindRange(screenId) != nullptr; }

std::unique_ptr<CTVCScreen> MakeRegisteredScreen(int screenId) {
    const FactoryRange* range = FindRange(screenId);
    if (!range || !range->factory) return nullptr;
    return range->factory(screenId);
}

void RegisterElementMaker(int kind, ElementMaker maker) { Makers()[kind] = std::move(maker); }

const ElementMaker* FindElementMaker(int kind) {
    const auto found = Makers().find(kind);
    // A maker registered empty counts as none, so the caller gets null instead of a function it
    // cannot call.
    return found != Makers().end() && found->second ? &found->second : nullptr;
}

void SetKeyboardPanelFactory(KeyboardPanelFactory factory) { PanelFactory() = std::move(factory); }

std::unique_ptr<CPanel> MakeKeyboardPanel() {
    if (PanelFactory()) return PanelFactory()();
    return std::make_unique<CPanel>();
}

}  // namespace shell
