// The time bar of timed runs: a framed bar that fills from the left as the minutes pass and
// tells its screen when the time is up. Time is read from the run clock; a window timer looks
// four times a second.
#pragma once

#include <QRect>
#include <string>

#include "platform/ui/window.h"

namespace shell {

inline constexpr int kTimeBarTimer = 101;
inline constexpr int kTimeBarTimerMilliseconds = 250;

// The fill colour of the elapsed time.
inline constexpr QRgb kTimeBarFill = 0xFFFFCBFF;  // RGB(255, 203, 255)

class CTimeBar : public platform::Window {
  public:
    enum State { kIdle = 0, kRunning = 1, kFinished = 2 };

    CTimeBar();

    // Idle, for the minutes given, labelled "N minute timing"; placed at rect in parent with
    // the control ID, shown or hidden.
    void Create(int minutes, bool visible, const QRect& rect, QWidget* parent, int controlId);
    // Starts timing now.
    void Start();
    // Stops timing and tells the screen that the time is up.
    void TimeUp();
    // Stops timing without a word to the screen.
    void Stop();
    // Replaces the label: repainted at once when the bar is shown, else the time is tested.
    void SetLabel(const std::string& label);

    int GetState() const { return m_state; }
    int Minutes() const { return m_minutes; }
    int TotalSeconds() const { return m_totalSeconds; }
    const std::string& Label() const { return m_label; }
    long long StartTime() const { return m_startTime; }
    long long StopTime() const { return m_stopTime; }

    void OnTimer(int id) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A total of 72 seconds or less counts as one minute.
    int CountedSeconds() const { return m_totalSeconds <= 72 ? 60 : m_totalSeconds; }
    long long Elapsed() const;
    // Time up once the counted seconds have passed in a running bar.
    void TestTime();

    std::string m_label;
    int m_totalSeconds = 0;
    int m_minutes = 0;
    int m_state = kIdle;
    long long m_startTime = 0;
    long long m_stopTime = 0;
};

}  // namespace shell
