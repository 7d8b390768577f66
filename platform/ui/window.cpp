/*
 * Implements command routing, timers and key delivery for windows. Commands go to the first
 * matching binding, then up through the parent windows. Posted commands and timer ticks arrive as
 * Qt events; if a wait is running, they are stored as deferred actions and posted again when it
 * ends, so handlers called from here do not run in the middle of a wait.
 */
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QVariant>

#include "platform/ui/keys.h"
#include "platform/ui/wait.h"

namespace platform {
namespace {

constexpr char kControlIdProperty[] = "dravimoxControlId";

const QEvent::Type kCommandEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kHeldTimerEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class CommandEvent final : public QEvent {
  public:
    CommandEvent(int id, int high, QObject* source)
        : QEvent(kCommandEvent), m_id(id), m_high(high), m_source(source) {}
    Command ToCommand() const { return Command{m_id, m_high, m_source.data()}; }
    CommandEvent* Copy() const { return new CommandEvent(m_id, m_high, m_source.data()); }

  private:
    int m_id;
    int m_high;
    // Becomes null if the sender is destroyed before the command is delivered, so the handler
    // never gets a dangling pointer.
    QPointer<QObject> m_source;
};

class HeldTimerEvent final : public QEvent {
  public:
    explicit HeldTimerEvent(int id) : QEvent(kHeldTimerEvent), m_id(id) {}
    int Id() const { return m_id; }

  private:
    int m_id;
};

// Posts the event to the window once the running wait is over (the window may be gone by then).
void PostAfterWait(Window* window, QEvent* event) {
    // Until the action runs, it holds the only pointer to the event. Then either postEvent takes
    // ownership or, if the window is gone, the event is deleted here.
    DeferUntilWaitEnds([target = QPointer<Window>(window), event] {
        if (target) {
            QCoreApplication::postEvent(target, event);
        } else {
            delete event;
        }
    });
}

}  // namespace

void SetControlId(QWidget* widget, int id) {
    if (widget) widget->setProperty(kControlIdProperty, id);
}

int ControlIdOf(const QWidget* widget) {
    if (!widget) return 0;
    // A widget without the property gives 0, so 0 means no ID.
    return widget->property(kControlIdProperty).toInt();
}

QWidget* FindItemById(const QWidget* root, int id) {
    if (!root) return nullptr;
    const QObjectList& children = root->children();
    // Qt keeps child widgets in stacking order with the topmost last, so the list is walked
    // backwards.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto* child = qobject_cast<QWidget*>(*it);
        if (!child) continue;
        if (ControlIdOf(child) == id) return child;
        if (QWidget* found = FindItemById(child, id)) return found;
    }
    return nullptr;
}

Window::Window(QWidget* parent, int controlId) : QWidget(parent) {
    if (controlId != 0) SetControlId(controlId);
}

Window::~Window() = default;

Window* Window::ParentWindow() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        // A dynamic_cast, because Window does not declare Q_OBJECT, which qobject_cast needs.
        // Plain widgets in between are skipped.
        if (auto* window = dynamic_cast<Window*>(w)) return window;
    }
    return nullptr;
}

template <typename Handler>
const Handler* Window::FindBinding(const std::vector<Binding<Handler>>& bindings, int id) {
    // The first binding whose range contains the ID wins, both ends included. With 1 to 10 bound
    // first and 5 bound later, 5 still reaches the first handler.
    for (const auto& binding : bindings) {
        if (id >= binding.firstId && id <= binding.lastId) return &binding.handler;
    }
    return nullptr;
}

bool Window::OnCommand(const Command& command) {
    if (const CommandHandler* handler = FindBinding(m_commands, command.id)) {
        (*handler)(command);
        return true;
    }
    Window* parent = ParentWindow();
    // The call is virtual, so a parent that overrides OnCommand is asked in its own way. The climb
    // ends at the first window that returns true.
    return parent && parent->OnCommand(command);
}

bool Window::OnUpdateCommand(CommandState& state) {
    if (const UpdateHandler* handler = FindBinding(m_updates, state.id)) {
        (*handler)(state);
        return true;
    }
    Window* parent = ParentWindow();
    return parent && parent->OnUpdateCommand(state);
}

bool Window::HandlesCommand(int id) const {
    if (FindBinding(m_commands, id)) return true;
    const Window* parent = ParentWindow();
    return parent && parent->HandlesCommand(id);
}

void Window::BindCommandRange(int firstId, int lastId, CommandHandler handler) {
    m_commands.push_back({firstId, lastId, std::move(handler)});
}

void Window::BindUpdateRange(int firstId, int lastId, UpdateHandler handler) {
    m_updates.push_back({firstId, lastId, std::move(handler)});
}

int Window::SetTimer(int id, int milliseconds) {
    if (id == 0 || milliseconds < 0) return 0;
    // Stops the old timer and forgets its held tick. If startTimer then fails, the ID has no timer
    // at all.
    KillTimer(id);
    const int qtId = startTimer(milliseconds);
    if (qtId == 0) return 0;
    m_timers[id] = qtId;
    return id;
}

bool Window::KillTimer(int id) {
    auto it = m_timers.find(id);
    if (it == m_timers.end()) return false;
    killTimer(it->second);
    m_timers.erase(it);
    // The held event itself may still be on its way; DeliverTimer drops it because the ID is no
    // longer in m_timers.
    m_heldTicks.erase(id);
    return true;
}

void Window::OnTimer(int) {}

bool Window::OnKey(int) { return false; }

void Window::DeliverTimer(int id) {
    if (!HasTimer(id)) return;
    if (!IsWaiting()) {
        OnTimer(id);
        return;
    }
    // Ticks during a wait collapse into one, delivered after it.
    if (m_heldTicks.insert(id).second) PostAfterWait(this, new HeldTimerEvent(id));
}

void Window::timerEvent(QTimerEvent* event) {
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == event->timerId()) {
            DeliverTimer(id);
            // Must leave the loop at once: the handler may set or kill timers, which changes the
            // map being walked.
            return;
        }
    }
    QWidget::timerEvent(event);
}

bool Window::event(QEvent* event) {
    if (event->type() == kCommandEvent) {
        auto* command = static_cast<CommandEvent*>(event);
        if (IsWaiting()) {
            // A copy, because Qt deletes the delivered event as soon as this function returns.
            PostAfterWait(this, command->Copy());
        } else {
            OnCommand(command->ToCommand());
        }
        return true;
    }
    if (event->type() == kHeldTimerEvent) {
        const int id = static_cast<HeldTimerEvent*>(event)->Id();
        // Cleared before delivery: if another wait is running by now, DeliverTimer must be able to
        // hold the tick again, and a leftover entry would block that.
        m_heldTicks.erase(id);
        DeliverTimer(id);
        return true;
    }
    return QWidget::event(event);
}

void Window::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> code = ProgramKeyFromEvent(*event);
    if (code && OnKey(*code)) {
        event->accept();
        return;
    }
    // The base class ignores the key, which makes Qt offer it to the parent widget.
    QWidget::keyPressEvent(event);
}

bool PostCommand(Window* target, int id, int high, QObject* source) {
    if (!target) return false;
    // The queue owns the event from here on. True means the command was queued, not that a window
    // handled it.
    QCoreApplication::postEvent(target, new CommandEvent(id, high, source));
    return true;
}

bool SendCommand(Window* target, int id, int high, QObject* source) {
    return target && target->OnCommand(Command{id, high, source});
}

}  // namespace platform
