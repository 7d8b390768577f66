// What the records layer asks of the user interface while it waits for a blocked file, done
// with the program's windows: the delay notice, the wait cursor, the Escape key, discarding
// queued input, and waits that keep the windows painting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/records_ui.h"

namespace shell {

class CDelayDialog;
class EscapeWatcher;

class DialogRecordsUi final : public records::RecordsUi {
  public:
    DialogRecordsUi();
    ~DialogRecordsUi() override;

    void ShowDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void UpdateDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void HideDelayNotice() override;
    void SetWaitCursor(bool on) override;
    bool IsEscapeHeld() override;
    void FlushInput() override;
    // Steady time that also counts the waits of the wait clock, so that a wait the clock
    // shortens (tests) still moves time on by what was asked.
    int64_t NowMilliseconds() override;
    void WaitBriefly(int milliseconds) override;

    // The notice while one is shown; null otherwise.
    CDelayDialog* Notice() const { return m_notice.get(); }

  private:
    std::unique_ptr<CDelayDialog> m_notice;
    // Sees an Escape struck while the notice shows, also during the waits that hold input.
    std::unique_ptr<EscapeWatcher> m_escape;
    int64_t m_skipped = 0;  // milliseconds a wait was asked for but did not really take
    int m_cursorDepth = 0;
};

}  // namespace shell
