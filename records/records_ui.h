// What the records layer needs of the user interface while it waits for a blocked file: the
// delay notice with its two texts, the wait cursor, the Escape key, discarding queued input,
// and a clock with a short wait that keeps the interface painted. The shell installs its real
// implementation at start-up; without one a console implementation serves (no notice window,
// Escape never held); tests install ScriptedRecordsUi.
#pragma once

#include <cstdint>
#include <string>

namespace records {

class RecordsUi {
  public:
    virtual ~RecordsUi() = default;

    // The modeless delay notice: shown once, its texts changed while the wait goes on, hidden
    // when the wait ends. Each call repaints the notice at once.
    virtual void ShowDelayNotice(const std::string& firstText, const std::string& secondText) = 0;
    virtual void UpdateDelayNotice(const std::string& firstText, const std::string& secondText) = 0;
    virtual void HideDelayNotice() = 0;

    virtual void SetWaitCursor(bool on) = 0;
    // True while the Escape key is held down (or was struck in the delay notice).
    virtual bool IsEscapeHeld() = 0;
    // Discards pending keyboard and mouse input.
    virtual void FlushInput() = 0;

    // A steady clock in milliseconds.
    virtual int64_t NowMilliseconds() = 0;
    // Waits about milliseconds while the interface keeps painting and seeing keys.
    virtual void WaitBriefly(int milliseconds) = 0;
};

// No window: the notice texts go to standard error, Escape is never held, the wait sleeps.
class ConsoleRecordsUi : public RecordsUi {
  public:
    void ShowDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void UpdateDelayNotice(const std::string& firstText, const std::string& secondText) override;
    void HideDelayNotice() override {}
    void SetWaitCursor(bool) override {}
    bool IsEscapeHeld() override { return false; }
    void FlushInput() override {}
    int64_t NowMilliseconds() override;
    void WaitBriefly(int milliseconds) override;
};

// The implementation in use (the console one until another is installed).
RecordsUi& CurrentRecordsUi();
// Installs ui (nullptr: the console one again); returns the previous one.
RecordsUi* InstallRecordsUi(RecordsUi* ui);

// Installs a user interface for the life of a scope.
class ScopedRecordsUi {
  public:
    explicit ScopedRecordsUi(RecordsUi* ui) : m_previous(InstallRecordsUi(ui)) {}
    ~ScopedRecordsUi() { InstallRecordsUi(m_previous); }
    ScopedRecordsUi(const ScopedRecordsUi&) = delete;
    ScopedRecordsUi& operator=(const ScopedRecordsUi&) = delete;

  private:
    RecordsUi* m_previous;
};

}  // namespace records
