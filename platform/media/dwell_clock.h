// The time a pointer rests on a panorama's hot spot: a steady clock with one alarm. The
// view's own runs on the event loop; tests give the view a fake one (testing/).
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace platform {

class DwellClock {
  public:
    virtual ~DwellClock() = default;
    virtual qint64 NowMs() const = 0;
    // Runs due once, ms from now, in place of an alarm set before.
    virtual void SetAlarm(int ms, std::function<void()> due) = 0;
    virtual void CancelAlarm() = 0;
};

class SteadyDwellClock final : public DwellClock {
  public:
    SteadyDwellClock() {
        m_started.start();
        m_alarm.setSingleShot(true);
        QObject::connect(&m_alarm, &QTimer::timeout, [this] {
            auto due = std::move(m_due);
            m_due = nullptr;
            if (due) due();
        });
    }
    qint64 NowMs() const override { return m_started.elapsed(); }
    void SetAlarm(int ms, std::function<void()> due) override {
        m_due = std::move(due);
        m_alarm.start(ms);
    }
    void CancelAlarm() override {
        m_alarm.stop();
        m_due = nullptr;
    }

  private:
    QElapsedTimer m_started;
    QTimer m_alarm;
    std::function<void()> m_due;
};

}  // namespace platform
