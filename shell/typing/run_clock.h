// The clock that times typing runs: whole seconds of a steady clock, so a change of the
// computer's clock during a run can give neither a negative nor a huge time. Only the
// difference of two readings means anything. Tests install a clock of their own.
#pragma once

namespace shell {

class RunClock {
  public:
    virtual ~RunClock() = default;
    virtual long long NowSeconds() const = 0;
};

// Installs the clock that RunSeconds reads (null: the steady clock). Returns the one it
// replaces (null for the steady clock). The caller keeps ownership.
RunClock* SetRunClock(RunClock* clock);

// Seconds of the clock in use.
long long RunSeconds();

}  // namespace shell
