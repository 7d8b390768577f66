/*
 * Reads seconds from one global clock pointer, or from the steady clock while it is null;
 * SetRunClock returns the old pointer so that a caller can restore it.
 */
#include "shell/typing/run_clock.h"

#include <chrono>

namespace shell {

namespace {

RunClock* g_clock = nullptr;

}  // namespace

RunClock* SetRunClock(RunClock* clock) {
    RunClock* previous = g_clock;
    g_clock = clock;
    return previous;
}

long long RunSeconds() {
    if (g_clock) return g_clock->NowSeconds();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace shell
