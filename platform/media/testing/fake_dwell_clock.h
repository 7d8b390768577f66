// The dwell clock of the tests: time passes only when the test says so, and an alarm that
// falls due meanwhile runs at its moment.
#pragma once

#include <functional>

#include "platform/media/dwell_clock.h"

namespace platform::testing {

class FakeDwellClock final : public DwellClock {
  public:
    qint64 NowMs() const override { return m_now; }
    void SetAlarm(int ms, std::function<void()> due) override {
        m_alarmAt = m_now + ms;
        m_due = std::move(due);
    }
    void CancelAlarm() override { m_due = nullptr; }

    // Lets the milliseconds pass.
    void Advance(qint64 ms) {
        const qint64 end = m_now + ms;
        while (m_due && m_alarmAt <= end) {
            m_now = m_alarmAt;
            auto due = std::move(m_due);
            m_due = nullptr;
            due();
        }
        m_now = end;
    }
    bool HasAlarm() const { return m_due != nullptr; }

  private:
    qint64 m_now = 1000;
    qint64 m_alarmAt = 0;
    std::function<void()> m_due;
};

}  // namespace platform::testing
