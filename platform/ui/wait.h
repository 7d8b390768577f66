// The program's short waits, counted in sixtieths of a second. A wait paces what the user
// sees without freezing it: windows keep painting, user input that arrives meanwhile is
// discarded, and window timers and posted commands are held until the wait ends. Time
// passes on an injectable clock, so tests never wait for real.
#pragma once

#include <functional>

namespace platform {

class WaitClock {
  public:
    virtual ~WaitClock() = default;
    // Lets the given milliseconds pass. The real clock runs the event loop meanwhile.
    virtual void Pass(int milliseconds) = 0;
};

// Installs the clock behind every wait (null: the real clock). Returns the one it replaces
// (null for the real clock). The caller keeps ownership.
WaitClock* SetWaitClock(WaitClock* clock);

// n sixtieths of a second in milliseconds: n x 100 / 6 in integer arithmetic.
int TicksToMilliseconds(int ticks);

// Waits n sixtieths of a second; n <= 0 returns at once.
void WaitTicks(int ticks);
void WaitMilliseconds(int milliseconds);

// Discards keyboard and mouse input that is waiting to be delivered, and paints what is due.
void DiscardPendingInput();

// True while a wait runs.
bool IsWaiting();
// Runs the action when the outermost wait ends (at once when no wait runs).
void DeferUntilWaitEnds(std::function<void()> action);

}  // namespace platform
