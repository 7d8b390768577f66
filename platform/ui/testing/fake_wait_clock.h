// The wait clock of the tests: time passes at once and is only counted.
#pragma once

#include "platform/ui/wait.h"

namespace platform::testing {

class FakeWaitClock final : public WaitClock {
  public:
    void Pass(int milliseconds) override {
        m_elapsed += milliseconds;
        ++m_waits;
    }
    long long ElapsedMilliseconds() const { return m_elapsed; }
    int Waits() const { return m_waits; }
    void Reset() { m_elapsed = 0, m_waits = 0; }

  private:
    long long m_elapsed = 0;
    int m_waits = 0;
};

// The clock that the Qt test main installs for every test.
FakeWaitClock& TestWaitClock();

}  // namespace platform::testing
