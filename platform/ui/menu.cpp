/*
 * Turns flat tables of menu entries and keys into Qt menus, actions and shortcuts that send
 * command IDs to a target window. A registry per resource type finds the tables by ID. FillMenu
 * walks the entries recursively, and the popups it makes refresh their items through UpdateItems
 * just before they open, while a shortcut asks StateOf at the moment its key is pressed. The
 * target is held in a QPointer, so menus and shortcuts may outlive it and then send nothing.
 */
#include "platform/ui/menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <map>

#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

namespace platform {
namespace {

// Marks the popups made by AddPopup, so that LoadMenuBar deletes those and leaves other QMenu
// children of the bar alone.
constexpr char kPopupProperty[] = "dravimoxPopup";

template <typename Resource>
std::map<int, const Resource*>& Registry() {
    // Created on first use, so a table can be registered from a static initialiser in another file
    // whatever the order. Each resource type has its own map, so a menu and an accelerator table
    // may share an ID.
    static std::map<int, const Resource*> registry;
    return registry;
}

template <typename Resource>
bool Register(const Resource& resource) {
    // The map keeps the address of the caller's object, not a copy, and emplace leaves an existing
    // entry untouched.
    return Registry<Resource>().emplace(resource.id, &resource).second;
}

template <typename Resource>
const Resource* Find(int id) {
    const auto& registry = Registry<Resource>();
    const auto it = registry.find(id);
    return it == registry.end() ? nullptr : it->second;
}

// The state the command has now, as the target's update handlers and the enabling rule
// give it, starting from the current one.
CommandState StateOf(int commandId, bool enabled, bool checked, Window* target,
                     MenuEnabling enabling) {
    CommandState state{commandId, enabled, checked};
    if (!target) return state;
    target->OnUpdateCommand(state);
    // An enable set by an update handler wins. Without one, automatic enabling overrides the
    // current state in both directions: an item greyed in the resource becomes enabled once the
    // target handles its command.
    if (!state.enableSet && enabling == MenuEnabling::kAutomatic) {
        state.enabled = target->HandlesCommand(commandId);
    }
    return state;
}

void SetChecked(QAction* action, bool checked) {
    // Qt toggles a checkable action when it is chosen, so an item becomes checkable only once it
    // is first checked. It stays checkable afterwards.
    if (checked) action->setCheckable(true);
    action->setChecked(checked);
}

void UpdateItems(QMenu* menu, const QPointer<Window>& target, MenuEnabling enabling) {
    for (QAction* action : menu->actions()) {
        // Separators carry no command, and a nested popup updates its own items when it opens.
        if (action->isSeparator() || action->menu()) continue;
        const CommandState state = StateOf(action->data().toInt(), action->isEnabled(),
                                           action->isChecked(), target.data(), enabling);
        action->setEnabled(state.enabled);
        SetChecked(action, state.checked);
    }
}

QMenu* AddPopup(QWidget* owner, const MenuEntry& entry, const QPointer<Window>& target,
                MenuEnabling enabling) {
    auto* popup = new QMenu(QStringFromCp1252(entry.text), owner);
    popup->setProperty(kPopupProperty, true);
    // This state lasts, because UpdateItems skips entries that open a popup.
    popup->setEnabled(!(entry.flags & kMenuGrayed));
    QObject::connect(popup, &QMenu::aboutToShow, popup,
                     [popup, target, enabling] { UpdateItems(popup, target, enabling); });
    return popup;
}

// Adds to owner (a menu bar or a popup) the entries from index up to the end of its popup;
// returns the index after it.
size_t FillMenu(QWidget* owner, std::span<const MenuEntry> entries, size_t index,
                const QPointer<Window>& target, MenuEnabling enabling) {
    // For popup, item, end, popup, end, the outer call adds the first popup and recurses at index
    // 1; the inner call takes the item and the end line and returns 3, where the outer loop goes
    // on. If the last end line is absent, the end of the table closes the open levels.
    while (index < entries.size()) {
        const MenuEntry& entry = entries[index++];
        switch (entry.kind) {
            case MenuEntryKind::kEndPopup:
                return index;
            case MenuEntryKind::kSeparator:
                owner->addAction(QString())->setSeparator(true);
                break;
            case MenuEntryKind::kPopup: {
                QMenu* popup = AddPopup(owner, entry, target, enabling);
                // Only QWidget's own action functions are used on owner, so the same code fills a
                // menu bar and a popup.
                owner->addAction(popup->menuAction());
                index = FillMenu(popup, entries, index, target, enabling);
                break;
            }
            case MenuEntryKind::kItem: {
                QAction* action = owner->addAction(QStringFromCp1252(entry.text));
                action->setData(entry.commandId);
                action->setEnabled(!(entry.flags & kMenuGrayed));
                SetChecked(action, entry.flags & kMenuChecked);
                QObject::connect(action, &QAction::triggered, action,
                                 [target, id = entry.commandId, action] {
                                     if (target) SendCommand(target, id, 0, action);
                                 });
                break;
            }
        }
    }
    return index;
}

QKeySequence KeyOf(const Accelerator& accelerator) {
    int modifiers = 0;
    if (accelerator.modifiers & kAccelShift) modifiers |= Qt::SHIFT;
    if (accelerator.modifiers & kAccelCtrl) modifiers |= Qt::CTRL;
    if (accelerator.modifiers & kAccelAlt) modifiers |= Qt::ALT;
    // A Qt::Key leaves the modifier bits free, so Key_S with kAccelCtrl and kAccelShift combines
    // to Ctrl+Shift+S.
    return QKeySequence(accelerator.qtKey | modifiers);
}

}  // namespace

bool RegisterMenu(const MenuResource& menu) { return Register(menu); }
const MenuResource* FindMenu(int id) { return Find<MenuResource>(id); }
bool RegisterAccelerators(const AcceleratorTable& table) { return Register(table); }
const AcceleratorTable* FindAccelerators(int id) { return Find<AcceleratorTable>(id); }

void LoadMenuBar(QMenuBar* bar, const MenuResource& menu, Window* target, MenuEnabling enabling) {
    bar->clear();
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        // Clearing the bar removes the actions but not the popup widgets, which are its children.
        // Deletion is deferred because the bar may be reloaded by a command from one of these
        // popups, still on the call stack. Nested popups go with their parents.
        if (old->property(kPopupProperty).toBool()) old->deleteLater();
    }
    FillMenu(bar, menu.entries, 0, QPointer<Window>(target), enabling);
}

void LoadPopupMenu(QMenu* menu, const MenuResource& resource, Window* target,
                   MenuEnabling enabling) {
    const QPointer<Window> guarded(target);
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, guarded, enabling] { UpdateItems(menu, guarded, enabling); });
    const auto& entries = resource.entries;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (entries[index].kind != MenuEntryKind::kPopup) continue;
        // Starting after the popup's own line makes FillMenu stop at the matching end line, so
        // later popups in the resource are not added.
        FillMenu(menu, entries, index + 1, guarded, enabling);
        return;
    }
}

QObject* InstallAccelerators(const AcceleratorTable& table, QWidget* window, Window* target,
                             MenuEnabling enabling) {
    auto* holder = new QObject(window);
    const QPointer<Window> guardedTarget(target);
    for (const Accelerator& accelerator : table.entries) {
        // The parent is window, not holder, because the parent widget decides where the key is
        // active. If window deletes the shortcut first, its connection to holder goes too, so it
        // is not deleted twice.
        auto* shortcut = new QShortcut(KeyOf(accelerator), window);
        shortcut->setContext(Qt::WindowShortcut);
        // The keys go with the holder at once, so that a table installed in its place right
        // after never shares a key with them.
        QObject::connect(holder, &QObject::destroyed, shortcut, [shortcut] { delete shortcut; });
        QObject::connect(shortcut, &QShortcut::activated, holder,
                         [guardedTarget, enabling, id = accelerator.commandId, shortcut] {
                             if (!guardedTarget) return;
                             // A key has no action whose state could be read, so it starts as
                             // enabled and unchecked; with manual enabling it works unless an
                             // update handler disables it.
                             if (!StateOf(id, true, false, guardedTarget, enabling).enabled) return;
                             SendCommand(guardedTarget, id, 0, shortcut);
                         });
    }
    return holder;
}

}  // namespace platform
