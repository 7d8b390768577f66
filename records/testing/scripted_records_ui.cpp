/*
 * Logs notice calls with their time and, on the scripted clock, lets waiting code run without real
 * delays. WaitBriefly moves that clock, and the escape rule, the wait hook and the notice times
 * all read it through Elapsed.
 */
#include "records/testing/scripted_records_ui.h"

#include <algorithm>

namespace records {

void ScriptedRecordsUi::ShowDelayNotice(const std::string& firstText,
                                        const std::string& secondText) {
    m_notices.push_back({NoticeEvent::kShow, firstText, secondText, Elapsed()});
}

void ScriptedRecordsUi::UpdateDelayNotice(const std::string& firstText,
                                          const std::string& secondText) {
    m_notices.push_back({NoticeEvent::kUpdate, firstText, secondText, Elapsed()});
}

void ScriptedRecordsUi::HideDelayNotice() {
    m_notices.push_back({NoticeEvent::kHide, {}, {}, Elapsed()});
}

void ScriptedRecordsUi::SetWaitCursor(bool on) {
    // A show is a change from off to on, so the calls on, on, off, on count 2.
    if (on && !m_waitCursor) ++m_waitCursorShows;
    m_waitCursor = on;
}

bool ScriptedRecordsUi::IsEscapeHeld() { return m_escapeRule && m_escapeRule(Elapsed()); }

int64_t ScriptedRecordsUi::NowMilliseconds() {
    return m_clock == Clock::kReal ? m_real.NowMilliseconds() : m_scriptedNow;
}

void ScriptedRecordsUi::WaitBriefly(int milliseconds) {
    m_longestWait = std::max(m_longestWait, milliseconds);
    if (m_clock == Clock::kReal) {
        m_real.WaitBriefly(milliseconds);
    } else {
        m_scriptedNow += milliseconds;
    }
    // The clock has already moved here: a first scripted wait of 50 passes 50 to the hook.
    if (m_waitHook) m_waitHook(Elapsed());
}

}  // namespace records
