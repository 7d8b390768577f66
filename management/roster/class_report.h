// The class reports' figures: one summary per student and, per skill-check level and lesson,
// how many students completed, attempted and passed, with the medians of accuracy and speed
// (from histograms, so one walk over the cells gives them) and the rounded means of the three
// kinds of error. The figures are kept in the class object, where the report pages read them.
#pragma once

#include <array>
#include <string>

#include "records/dravimox_doc.h"
#include "records/room_doc.h"

namespace management {

inline constexpr int kSpeedCells = 201;     // words per minute 0 to 200
inline constexpr int kAccuracyCells = 101;  // per cent 0 to 100

// The median of count results spread over cells (cells[v] results of value v): the middle
// value, or for an even count the mean of the two middle values with halves rounded up; -1
// when count is 0.
int HistogramMedian(const int* cells, int cellCount, int count);

// (sum + (count + 1) / 2) / count in whole numbers; 0 when count is 0.
int RoundedAverage(int sum, int count);

// One run of the class reports over a roster.
class ClassReportBuilder {
  public:
    // Clears the class's report figures.
    explicit ClassReportBuilder(records::CRoomDoc& room);

    // Counts a record just loaded (judged by the settings in force) and appends its summary.
    void AddRecord(records::CDravimoxDoc& record, const std::string& fileName);
    // Works out the averages and medians.
    void Finish();

  private:
    struct LevelSums {
        int wrong = 0;
        int missed = 0;
        int extra = 0;
        std::array<int, kSpeedCells> speeds{};
        std::array<int, kAccuracyCells> accuracies{};
    };

    records::CRoomDoc& m_room;
    std::array<LevelSums, records::kLevelCount> m_levels{};
};

}  // namespace management
