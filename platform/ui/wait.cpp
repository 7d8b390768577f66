/*
 * Runs the waits and keeps the work they hold back. A WaitScope raises the depth that IsWaiting
 * reports; events processed meanwhile can hand actions to DeferUntilWaitEnds, and the end of the
 * outermost scope runs them in the order they came. The state is global and has no locks, so it
 * belongs to one thread.
 */
#include "platform/ui/wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/ui/keys.h"

namespace platform {
namespace {

class RealClock final : public WaitClock {
  public:
    void Pass(int milliseconds) override {
        // Without an application there is no event loop to run, so the thread just sleeps.
        if (!QCoreApplication::instance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

RealClock g_realClock;
WaitClock* g_clock = nullptr;
int g_waitDepth = 0;
std::vector<std::function<void()>> g_deferred;

void ProcessPendingEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Marks a wait for the input filter and the windows; the outermost one releases what was held.
class WaitScope {
  public:
    WaitScope() {
        InstallKeyStateTable();
        ++g_waitDepth;
    }
    ~WaitScope() {
        if (--g_waitDepth > 0) return;
        std::vector<std::function<void()>> held;
        // The list is emptied first, so an action may start a new wait that defers more without
        // changing the vector being looped over.
        held.swap(g_deferred);
        for (auto& action : held) action();
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

}  // namespace

WaitClock* SetWaitClock(WaitClock* clock) {
    WaitClock* previous = g_clock;
    g_clock = clock;
    return previous;
}

int TicksToMilliseconds(int ticks) { return ticks * 100 / 6; }

void WaitTicks(int ticks) {
    if (ticks <= 0) return;
    WaitMilliseconds(TicksToMilliseconds(ticks));
}

void WaitMilliseconds(int milliseconds) {
    if (milliseconds <= 0) return;
    WaitScope scope;
    // Handles what was queued before the wait while the scope is already active, so old input is
    // discarded too.
    ProcessPendingEvents();
    (g_clock ? g_clock : &g_realClock)->Pass(milliseconds);
    ProcessPendingEvents();
}

void DiscardPendingInput() {
    WaitScope scope;
    ProcessPendingEvents();
}

bool IsWaiting() { return g_waitDepth > 0; }

void DeferUntilWaitEnds(std::function<void()> action) {
    if (g_waitDepth == 0) {
        action();
        return;
    }
    g_deferred.push_back(std::move(action));
}

}  // namespace platform
