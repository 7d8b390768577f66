// A records user interface for tests: it records every notice, cursor and flush call, answers
// "Escape held" from a rule the test sets, and runs a scripted clock that advances only by the
// waits asked for (or the real clock, for tests against another process).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/records_ui.h"

namespace records {

class ScriptedRecordsUi : public RecordsUi {
  public:
    enum class Clock { kScripted, kReal };
    explicit ScriptedRecordsUi(Clock clock = Clock::kScripted) : m_clock(clock) {}

    struct NoticeEvent {
        enum Kind { kShow, kUpdate, kHide } kind;
        std::string firstText;
        std::string secondText;
        int64_t atMilliseconds;  // since the object was made
    };

    // Escape is held whenever the rule returns true for the milliseconds since construction.
    void SetEscapeRule(std::function<bool(int64_t)> rule) { m_escapeRule = std::move(rule); }
    // Called after every wait with the milliseconds since construction (to release a file
    // at a scripted moment, for example).
    void SetWaitHook(std::function<void(int64_t)> hook) { m_waitHook = std::move(hook); }

    const std::vector<NoticeEvent>& Notices() const { return m_notices; }
    int FlushCount() const { return m_flushCount; }
    bool WaitCursorOn() const { return m_waitCursor; }
    int WaitCursorShows() const { return m_waitCursorShows; }
    int LongestWait() const { return m_longestWait; }
    int64_t Elapsed() { return NowMilliseconds() - m_start; }

    void ShowDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void UpdateDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void HideDelayNotice() override;
    void SetWaitCursor(bool on) override;
    bool IsEscapeHeld() override;
    void FlushInput() override { ++m_flushCount; }
    int64_t NowMilliseconds() override;
    void WaitBriefly(int milliseconds) override;

  private:
    Clock m_clock;
    ConsoleRecordsUi m_real;
    int64_t m_scriptedNow = 1'000'000;
    int64_t m_start = m_clock == Clock::kReal ? m_real.NowMilliseconds() : m_scriptedNow;
    std::function<bool(int64_t)> m_escapeRule;
    std::function<void(int64_t)> m_waitHook;
    std::vector<NoticeEvent> m_notices;
    int m_flushCount = 0;
    bool m_waitCursor = false;
    int m_waitCursorShows = 0;
    int m_longestWait = 0;
};

}  // namespace records
