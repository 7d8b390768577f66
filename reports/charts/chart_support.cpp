/*
 * Paints labels converted from Windows-1252 without clipping, so text wider than its box still
 * shows whole. A right click replaces any running speech with the chart's text, and focus returns
 * to the main window even when speech is off.
 */
#include "reports/charts/chart_support.h"

#include "platform/ui/font.h"
#include "platform/ui/qt_text.h"
#include "shell/speech/speaker.h"
#include "shell/typing/text_box_support.h"

namespace reports {

QFont ChartFont() { return platform::MakeFont({"Arial", -12}); }

void DrawLabel(QPainter& painter, const QRect& box, const std::string& text, int alignment) {
    painter.drawText(box, alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     platform::QStringFromCp1252(text));
}

void SpeakChartText(QWidget* chart, const std::string& text) {
    if (shell::GetSpeechMode() > shell::kSpeechModeOff) {
        shell::CSpeaker speaker;
        speaker.Stop();
        speaker.Speak(text);
    }
    shell::GiveFocusToMainWindow(chart);
}

}  // namespace reports
