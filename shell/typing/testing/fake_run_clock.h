// The run clock of the tests: it shows the seconds a test sets and is installed for the
// object's life.
#pragma once

#include "shell/typing/run_clock.h"

namespace shell::testing {

class FakeRunClock final : public RunClock {
  public:
    FakeRunClock() : m_previous(SetRunClock(this)) {}
    ~FakeRunClock() override { SetRunClock(m_previous); }
    FakeRunClock(const FakeRunClock&) = delete;
    FakeRunClock& operator=(const FakeRunClock&) = delete;

    long long NowSeconds() const override { return m_now; }
    void Set(long long seconds) { m_now = seconds; }
    void Advance(long long seconds) { m_now += seconds; }

  private:
    long long m_now = 1000;
    RunClock* m_previous;
};

}  // namespace shell::testing
