/*
 * Paints a chart from one content value that the derived class gathers from the record and the
 * settings, so that scale, bars, table and pass labels agree within a paint. The base class draws
 * and answers the right click; the derived classes choose the results and pass values and word the
 * spoken text. Painting depends on its order: grid first, then the shading, frame, numbers and
 * bars of each result, and last the outlines that the shading has partly covered. The setters only
 * store a value and ask for a repaint.
 */
#include "reports/charts/results_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "records/dravimox_doc.h"
#include "records/records_globals.h"
#include "records/result_rules.h"
#include "reports/charts/chart_support.h"
#include "resources/ids/strings.h"
#include "shell/utility/texts.h"

namespace reports {

namespace {

constexpr QRgb kSpeedColour = qRgb(0, 0, 223);
constexpr QRgb kAccuracyColour = qRgb(0, 238, 112);
constexpr QRgb kSpeedPassShade = qRgb(216, 232, 248);
constexpr QRgb kAccuracyPassShade = qRgb(184, 248, 176);

// The chart area: from x 75 to 421, from the top line at y 25 to the baseline at 215, and the
// value table below it, speeds from y 215 to 245 and accuracies from 245 to 275.
constexpr int kLeft = 75;
// Ten cells of 34 pixels from x 75 would end at 415; the tenth is widened to reach this edge.
constexpr int kRight = 421;
constexpr int kTop = 25;
constexpr int kSpeedRowBottom = 245;
constexpr int kTableBottom = 275;
constexpr int kCellWidth = 34;
constexpr int kMaxResults = 10;

ChartResult ChartResultOf(const records::CResultRec& result) {
    return {std::max(result.m_accuracy, kChartLowestAccuracy),
            records::ResultWpm(result, records::CurrentSettings())};
}

void DrawPolyline(QPainter& painter, std::initializer_list<QPoint> points) {
    const std::vector<QPoint> line(points);
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
}

void Fill(QPainter& painter, const QRect& box, QRgb colour) {
    painter.fillRect(box, QColor(colour));
}

// A rectangle framed one pixel inside box.
void Frame(QPainter& painter, const QRect& box, QRgb colour) {
    // drawRect with a one-pixel pen covers one column and one row more than the rectangle's size,
    // so both are reduced by 1. A cell from x 144 up to 177 gets its side lines at 145 and 175.
    const QRect inner = box.adjusted(1, 1, -1, -1);
    painter.setPen(QColor(colour));
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
}

std::string Number(int value) { return shell::NumberToText(value); }

}  // namespace

// The last element is called the most recent, so the results must come oldest first. An empty list
// gives an empty text.
std::string ResultSentences(const std::vector<ChartResult>& results) {
    std::string text;
    for (size_t i = 0; i < results.size(); ++i) {
        text += "Result " + Number(static_cast<int>(i + 1)) + ", ";
        if (i + 1 == results.size()) text += "most recent result. ";
        text += "Speed " + Number(results[i].speed) + " wpm. ";
        text += "Accuracy " + Number(results[i].accuracy) + " percent. ";
    }
    return text;
}

ResultsChart::ResultsChart(bool shadesPasses) : m_shadesPasses(shadesPasses) {
    setObjectName(QStringLiteral("Display"));
    setAutoFillBackground(false);
}

// Only the pointer is kept, so the record must outlive its use here. Results added to it later
// appear at the next repaint.
void ResultsChart::SetRecord(const records::CDravimoxDoc* record) {
    m_record = record;
    update();
}

void ResultsChart::paintEvent(QPaintEvent*) {
    const ResultsChartContent content = Content();
    const SpeedScale scale = ComputeSpeedScale(content.results, content.passSpeed);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(ChartFont());
    painter.setPen(Qt::black);

    DrawLabel(painter, Box(45, 20, 75, 35), Number(scale.top), Qt::AlignHCenter);
    DrawLabel(painter, Box(421, 20, 451, 35), "100", Qt::AlignHCenter);
    // The five steps of 38 pixels make up the scale height of 190, and the fifth line falls on the
    // baseline, 25 + 190 = 215. Each label box is centred on its line, as 38k + 25 is the middle
    // of 38k to 38k + 50. On a speed scale from 10 to 35 the labels read 30, 25, 20, 15 and 10,
    // beside accuracies 96 down to 80.
    for (int k = 1; k <= 5; ++k) {
        DrawLabel(painter, Box(45, 38 * k, 75, 38 * k + 50), Number(scale.top - k * scale.step),
                  Qt::AlignHCenter);
        painter.drawLine(kLeft, kTop + 38 * k, kRight, kTop + 38 * k);
        DrawLabel(painter, Box(421, 38 * k, 451, 38 * k + 50), Number(100 - 4 * k),
                  Qt::AlignHCenter);
    }

    for (size_t n = 0; n < content.results.size(); ++n) {
        const int i = static_cast<int>(n);
        const ChartResult& result = content.results[n];
        // The tenth cell runs from 382 to 421 instead of stopping at 415.
        const int cellRight = i == kMaxResults - 1 ? kRight : kLeft + kCellWidth * (i + 1);
        const int cellLeft = kLeft + 1 + kCellWidth * i;
        painter.drawLine(cellRight, kChartBaseline, cellRight, kTableBottom);
        const bool best = i == content.best;
        if (m_shadesPasses) {
            // A pass speed of 0 means none is required, and every speed from 0 up then counts as
            // passing and is shaded. The accuracy test below works the same way.
            if (result.speed >= content.passSpeed) {
                Fill(painter, Box(cellLeft, kChartBaseline, cellRight, kSpeedRowBottom),
                     kSpeedPassShade);
            }
            // The frame follows the shading, which fills the whole cell and would paint over it.
            if (best) Frame(painter, Box(cellLeft, 216, cellRight, kSpeedRowBottom), kSpeedColour);
            if (result.accuracy >= content.passAccuracy) {
                Fill(painter, Box(cellLeft, kSpeedRowBottom, cellRight, kTableBottom),
                     kAccuracyPassShade);
            }
            if (best) Frame(painter, Box(cellLeft, 246, cellRight, kTableBottom), kAccuracyColour);
        }
        DrawLabel(painter, Box(cellLeft, kSpeedRowBottom, cellRight, kTableBottom),
                  Number(result.accuracy), Qt::AlignHCenter);
        DrawLabel(painter, Box(cellLeft, kChartBaseline, cellRight, kSpeedRowBottom),
                  Number(result.speed), Qt::AlignHCenter);
        const int x = kLeft + kCellWidth * i;
        // Both bars stand inside the result's 34 pixels: in the first cell speed covers x 83 to 90
        // and accuracy 93 to 100. A value at the bottom of its scale gives a box of no height, so
        // no bar.
        Fill(painter, Box(x + 8, SpeedY(result.speed, scale), x + 16, kChartBaseline),
             kSpeedColour);
        Fill(painter, Box(x + 18, AccuracyY(result.accuracy), x + 26, kChartBaseline),
             kAccuracyColour);
    }

    // The shading starts on the baseline and on the line between the two rows, so the table's
    // outlines are drawn after the cells.
    DrawPolyline(painter, {{kLeft, kTableBottom},
                           {kRight, kTableBottom},
                           {kRight, kSpeedRowBottom},
                           {kLeft, kSpeedRowBottom},
                           {kLeft, kTableBottom}});
    DrawPolyline(painter, {{kLeft, kSpeedRowBottom},
                           {kLeft, kChartBaseline},
                           {kRight, kChartBaseline},
                           {kRight, kSpeedRowBottom}});

    DrawLabel(painter, Box(0, kSpeedRowBottom, kLeft, kTableBottom),
              shell::LoadPlainString(kIdsChartAccuracy), Qt::AlignLeft);
    DrawLabel(painter, Box(381, 0, kRight, 20), shell::LoadPlainString(kIdsChartPercent),
              Qt::AlignRight);
    Fill(painter, Box(427, 0, 435, 15), kAccuracyColour);
    DrawLabel(painter, Box(0, kChartBaseline, kLeft, kSpeedRowBottom),
              shell::LoadPlainString(kIdsChartSpeed), Qt::AlignLeft);
    DrawLabel(painter, Box(kLeft, 0, 125, 20), shell::LoadPlainString(kIdsChartWpm), Qt::AlignLeft);
    Fill(painter, Box(61, 0, 69, 15), kSpeedColour);
    // This caption lies below the table, from y 275 to 305, and shows only in a window tall enough
    // for it.
    if (m_shadesPasses) {
        DrawLabel(painter, Box(kLeft, kTableBottom, 415, 305),
                  shell::LoadPlainString(kIdsChartPassesShaded), Qt::AlignLeft);
    }

    DrawPolyline(painter,
                 {{kLeft, kTableBottom}, {kLeft, kTop}, {kRight, kTop}, {kRight, kTableBottom}});

    if (content.passSpeed > 0) {
        // The scale was computed with the pass speed included, so this height lies within the
        // chart.
        const int y = SpeedY(content.passSpeed, scale);
        DrawLabel(painter, Box(0, y - 5, kLeft, y + 5), shell::LoadPlainString(kIdsChartPassSpeed),
                  Qt::AlignLeft);
    }
    if (content.passAccuracy > 0) {
        const int y = AccuracyY(content.passAccuracy);
        DrawLabel(painter, Box(kRight, y - 5, 496, y + 5),
                  shell::LoadPlainString(kIdsChartPassAccuracy), Qt::AlignRight);
    }
}

void ResultsChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) SpeakChartText(this, SpokenText());
}

ResultsChartContent CTestResultsChart::Content() const {
    ResultsChartContent content;
    if (!m_record) return content;
    const int count = std::min(m_record->GetTypingTestCount(), kMaxResults);
    for (int i = 0; i < count; ++i) {
        records::CResultRec result;
        // A result that cannot be read is left out, and those after it move one cell to the left.
        if (m_record->GetTypingTest(i, &result)) content.results.push_back(ChartResultOf(result));
    }
    return content;
}

std::string CTestResultsChart::SpokenText() const {
    return "Your typing test results are. " + ResultSentences(Content().results);
}

// This level picks the skill-check results; the pass values come from the challenge level in the
// settings, which is a separate number.
void CSkillResultsChart::SetLevel(int level) {
    m_level = level;
    update();
}

ResultsChartContent CSkillResultsChart::Content() const {
    ResultsChartContent content;
    const records::CConfigDoc& settings = records::CurrentSettings();
    const int challenge = settings.m_currentLevel;
    // A level number outside the list leaves both pass values at 0, which stands for no
    // requirement.
    if (challenge >= 0 && challenge < static_cast<int>(settings.m_values.levels.size())) {
        const records::ChallengeLevel& level = settings.m_values.levels[size_t(challenge)];
        content.passSpeed = level.speedRequired ? level.speed : 0;
        content.passAccuracy = level.accuracyRequired ? level.accuracy : 0;
    }
    // The pass values are already set here, so a chart without a record still marks and speaks
    // them.
    if (!m_record) return content;
    const int count = std::min(m_record->GetSkillCheckCount(m_level), kMaxResults);
    for (int i = 0; i < count; ++i) {
        records::CResultRec result;
        if (m_record->GetSkillCheck(m_level, i, &result)) {
            content.results.push_back(ChartResultOf(result));
        }
    }
    // The painter compares this index with the cell number, so it has to count from the same first
    // result as the loop above.
    content.best = m_record->FindBestSkillCheck(m_level);
    return content;
}

// A pass value of 0 is left out of the sentence, but the opening words are spoken in any case.
std::string CSkillResultsChart::SpokenText() const {
    const ResultsChartContent content = Content();
    std::string text = "Pass levels are.  ";
    if (content.passSpeed != 0) text += "Speed " + Number(content.passSpeed) + " wpm. ";
    if (content.passAccuracy != 0)
        text += "Accuracy " + Number(content.passAccuracy) + " percent. ";
    return text + "Your skill check results are. " + ResultSentences(content.results);
}

}  // namespace reports
