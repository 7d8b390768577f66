// The window base of the program: a QWidget with a control ID, an owner, command routing,
// window timers by ID and the program's key codes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace platform {

// A command as windows pass it on: the command ID, the high word (a notification code, or a
// value such as the screen ID of the navigation command) and the object that sent it.
struct Command {
    int id = 0;
    int high = 0;
    QObject* source = nullptr;
};

// The state an update handler gives a command before its menu item or accelerator is used.
// A handler that enables nothing leaves the enabling to the menu's rule (menu.h).
struct CommandState {
    int id = 0;
    bool enabled = true;
    bool checked = false;
    bool enableSet = false;
    bool checkSet = false;

    void Enable(bool on = true) {
        enabled = on;
        enableSet = true;
    }
    void SetCheck(bool on = true) {
        checked = on;
        checkSet = true;
    }
};

// Every widget can carry a control ID; look-ups by ID use it.
void SetControlId(QWidget* widget, int id);
int ControlIdOf(const QWidget* widget);

// Depth-first search below root: children from the top of the stacking order down; a child
// whose ID matches is the result, else its own subtree is searched before the next sibling.
// root itself is not a candidate. Null when nothing matches (or root is null).
QWidget* FindItemById(const QWidget* root, int id);

class Window : public QWidget {
  public:
    explicit Window(QWidget* parent = nullptr, int controlId = 0);
    ~Window() override;

    int ControlId() const { return ControlIdOf(this); }
    void SetControlId(int id) { platform::SetControlId(this, id); }

    // The owner receives what a window posts to "its owner, else its parent".
    Window* Owner() const { return m_owner; }
    void SetOwner(Window* owner) { m_owner = owner; }
    // The nearest ancestor that is a Window, or null.
    Window* ParentWindow() const;
    Window* OwnerOrParent() const { return m_owner ? m_owner.data() : ParentWindow(); }

    void ShowWindow(bool show) { setVisible(show); }
    void EnableWindow(bool enable) { setEnabled(enable); }

    // Commands: a bound handler runs; otherwise the command goes to the parent window.
    // Returns whether some window handled it.
    virtual bool OnCommand(const Command& command);
    // Update handlers: a bound one fills the state; otherwise the parent's is asked. Returns
    // whether some window had an update handler for the command.
    virtual bool OnUpdateCommand(CommandState& state);
    // Whether this window or one of its parents has a handler for the command.
    virtual bool HandlesCommand(int id) const;

    using CommandHandler = std::function<void(const Command&)>;
    using UpdateHandler = std::function<void(CommandState&)>;
    void BindCommand(int id, CommandHandler handler) {
        BindCommandRange(id, id, std::move(handler));
    }
    void BindCommandRange(int firstId, int lastId, CommandHandler handler);
    void BindUpdate(int id, UpdateHandler handler) { BindUpdateRange(id, id, std::move(handler)); }
    void BindUpdateRange(int firstId, int lastId, UpdateHandler handler);

    // Window timers by ID (non-zero). Setting a running ID restarts it with the new interval.
    // SetTimer returns the ID, or 0 when the ID or interval is unusable.
    int SetTimer(int id, int milliseconds);
    bool KillTimer(int id);
    bool HasTimer(int id) const { return m_timers.count(id) != 0; }
    virtual void OnTimer(int id);

    // A key in the program's codes (keys.h); true when handled. Unhandled keys go on to the
    // parent widget as Qt passes them.
    virtual bool OnKey(int code);

    QWidget* FindItemById(int id) const { return platform::FindItemById(this, id); }

  protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    template <typename Handler>
    struct Binding {
        int firstId;
        int lastId;
        Handler handler;
    };
    template <typename Handler>
    static const Handler* FindBinding(const std::vector<Binding<Handler>>& bindings, int id);

    void DeliverTimer(int id);

    QPointer<Window> m_owner;
    std::vector<Binding<CommandHandler>> m_commands;
    std::vector<Binding<UpdateHandler>> m_updates;
    std::map<int, int> m_timers;  // our ID -> Qt timer ID
    std::set<int> m_heldTicks;    // timers that fired during a wait, delivered after it
};

// Queues a command for the target; it is delivered when the event loop runs, never during
// this call. False when there is no target.
bool PostCommand(Window* target, int id, int high = 0, QObject* source = nullptr);
// Delivers a command at once; returns whether it was handled.
bool SendCommand(Window* target, int id, int high = 0, QObject* source = nullptr);

}  // namespace platform
