/*
 * Times a run and draws its progress, then tells the screen when the counted seconds have passed.
 * Start notes the run clock and sets a timer, whose ticks repaint the bar and test the time.
 * Painting may find the time up as well; both ways lead to TimeUp, which leaves the running state
 * before it posts, so the later test does nothing.
 */
#include "shell/typing/time_bar.h"

#include <QPainter>

#include "platform/ui/qt_text.h"
#include "resources/ids/commands.h"
#include "resources/ids/strings.h"
#include "shell/typing/run_clock.h"
#include "shell/typing/text_box_support.h"
#include "shell/utility/texts.h"

namespace shell {

namespace {

constexpr int kFrameWidth = 3;
constexpr int kFillInset = 2;

}  // namespace

CTimeBar::CTimeBar() { setObjectName(QStringLiteral("TimeBar")); }

void CTimeBar::Create(int minutes, bool visible, const QRect& rect, QWidget* parent,
                      int controlId) {
    m_state = kIdle;
    m_minutes = minutes;
    m_totalSeconds = minutes * 60;
    m_label = LoadPlainString(kIdsTimeBarLabelBase + minutes);
    // The placeholder value must be set before the label is filled from it.
    SetPlaceholders(NumberToText(minutes));
    FillPlaceholders(m_label);
    setParent(parent);
    setGeometry(rect);
    SetControlId(controlId);
    setVisible(visible);
}

void CTimeBar::Start() {
    m_startTime = RunSeconds();
    SetTimer(kTimeBarTimer, kTimeBarTimerMilliseconds);
    m_state = kRunning;
}

void CTimeBar::TimeUp() {
    Stop();
    PostToScreen(this, kCmdTimeUp);
}

void CTimeBar::Stop() {
    KillTimer(kTimeBarTimer);
    m_stopTime = RunSeconds();
    m_state = kFinished;
}

void CTimeBar::SetLabel(const std::string& label) {
    m_label = label;
    if (isVisible()) {
        repaint();
    } else {
        // A hidden bar is not painted, so the test that painting would have made is done here.
        TestTime();
    }
}

long long CTimeBar::Elapsed() const { return RunSeconds() - m_startTime; }

void CTimeBar::TestTime() {
    if (m_state == kRunning && Elapsed() >= CountedSeconds()) TimeUp();
}

void CTimeBar::OnTimer(int id) {
    if (id != kTimeBarTimer) return;
    // The paint tests the time as it draws; the test is made here as well, so that time is
    // up on time even when the bar is shown but not painted (a covered window).
    if (isVisible()) repaint();
    TestTime();
}

void CTimeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = rect();
    painter.fillRect(client, Qt::black);
    const QRect inner = client.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    painter.fillRect(inner, Qt::white);
    if (m_state == kRunning) {
        long long elapsed = Elapsed();
        if (elapsed >= CountedSeconds()) {
            TimeUp();
            elapsed = CountedSeconds();
        }
        // With 300 counted seconds, 75 elapsed fill a quarter of the width. A clock reading before
        // the start counts as 0.
        const int width =
            static_cast<int>(inner.width() * std::max(elapsed, 0LL) / CountedSeconds());
        painter.fillRect(
            QRect(inner.left(), inner.top() + kFillInset, width, inner.height() - 2 * kFillInset),
            QColor::fromRgb(kTimeBarFill));
    }
    // This also holds when TimeUp was called just above, so the same paint ends with a completely
    // filled bar.
    if (m_state == kFinished) painter.fillRect(inner, QColor::fromRgb(kTimeBarFill));
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine,
                     platform::QStringFromCp1252(m_label));
}

}  // namespace shell
