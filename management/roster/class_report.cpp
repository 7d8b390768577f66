/*
 * Turns a roster's records, one at a time, into the figures held in the class object. The
 * constructor clears those figures, AddRecord counts each record into the rows and into per-level
 * sums and histograms, and Finish then derives the averages and medians from them. Finish must
 * come last, because it divides by the attempted counts that AddRecord builds up.
 */
#include "management/roster/class_report.h"

#include <algorithm>

#include "records/records_globals.h"
#include "records/result_rules.h"
#include "records/student_rec.h"

namespace management {

// Walks the cells with a running total until more than half of the results are covered. With two
// results of 10 and two of 13, the total is exactly half at 10, which is kept as the lower middle,
// and passes half at 13, so the result is (13 + 10 + 1) / 2 = 12.
int HistogramMedian(const int* cells, int cellCount, int count) {
    if (count <= 0) return -1;
    int running = 0;
    int lowerMiddle = -1;
    for (int value = 0; value < cellCount; ++value) {
        running += cells[value];
        if (count % 2 == 0 && lowerMiddle < 0 && 2 * running == count) lowerMiddle = value;
        if (2 * running > count) {
            if (count % 2 != 0) return value;
            // No cell ended exactly on half, so both middle results lie in this one cell.
            const int lower = lowerMiddle < 0 ? value : lowerMiddle;
            return (value + lower + 1) / 2;
        }
    }
    return -1;
}

int RoundedAverage(int sum, int count) { return count == 0 ? 0 : (sum + (count + 1) / 2) / count; }

ClassReportBuilder::ClassReportBuilder(records::CRoomDoc& room) : m_room(room) {
    m_room.ClearReportData();
    for (records::ClassReportRow& row : m_room.m_reportRows) {
        row.medianAccuracy = -1;
        row.medianSpeed = -1;
    }
}

void ClassReportBuilder::AddRecord(records::CDravimoxDoc& record, const std::string& fileName) {
    if (record.HasPostureDate()) ++m_room.m_postureCompleted;
    if (record.HasFingerDate()) ++m_room.m_fingersCompleted;
    // Lessons and levels share the same rows: row 0 holds the completions of lesson 0 and the
    // skill-check figures of level 0.
    for (int lesson = 0; lesson < records::kLessonCount; ++lesson) {
        if (record.IsLessonComplete(lesson)) {
            ++m_room.m_reportRows[static_cast<size_t>(lesson)].lessonsCompleted;
        }
    }
    const records::CConfigDoc& inForce = records::CurrentSettings();
    for (int level = 0; level < records::kLevelCount; ++level) {
        records::CResultRec result;
        if (!record.GetSkillCheck(level, records::ReportedSkillCheckIndex(record, level),
                                  &result)) {
            continue;
        }
        records::ClassReportRow& row = m_room.m_reportRows[static_cast<size_t>(level)];
        LevelSums& sums = m_levels[static_cast<size_t>(level)];
        // Each attempt adds one to each histogram below, so attempted equals the total of the
        // cells, as the median needs.
        ++row.attempted;
        if (record.UpdateSkillCheckPassed(level)) ++row.passed;
        // Out-of-range figures (a damaged or hand-edited record) count at the nearest end.
        const int speed = std::clamp(records::ResultWpm(result, inForce), 0, kSpeedCells - 1);
        const int accuracy = std::clamp(result.m_accuracy, 0, kAccuracyCells - 1);
        ++sums.speeds[static_cast<size_t>(speed)];
        ++sums.accuracies[static_cast<size_t>(accuracy)];
        sums.wrong += result.m_replaceErrors;
        sums.missed += result.m_deleteErrors;
        sums.extra += result.m_insertErrors;
    }
    records::CStudentRec summary;
    summary.FillFromRecord(record, fileName);
    m_room.m_studentRecs.push_back(std::move(summary));
    ++m_room.m_reportCount;
}

// A level nobody attempted gets averages of 0 and medians of -1.
void ClassReportBuilder::Finish() {
    for (int level = 0; level < records::kLevelCount; ++level) {
        records::ClassReportRow& row = m_room.m_reportRows[static_cast<size_t>(level)];
        const LevelSums& sums = m_levels[static_cast<size_t>(level)];
        const int n = row.attempted;
        row.averageWrong = RoundedAverage(sums.wrong, n);
        row.averageMissed = RoundedAverage(sums.missed, n);
        row.averageExtra = RoundedAverage(sums.extra, n);
        row.medianSpeed = HistogramMedian(sums.speeds.data(), kSpeedCells, n);
        row.medianAccuracy = HistogramMedian(sums.accuracies.data(), kAccuracyCells, n);
    }
}

}  // namespace management
