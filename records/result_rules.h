// The rules that judge kept results against the settings in force: the speed of a result, the
// pass rule of the challenge level, which of two results is better, the best result of a list,
// the trend of the latest skill check and the rounded averages. Speeds are always recomputed
// with the speed method in force; the speed a result stored when it was made is not used.
#pragma once

#include <span>

#include "instruction/analysis/wpm.h"
#include "records/config_doc.h"
#include "records/result_rec.h"

namespace records {

// The speed-calculation values of settings (SPEEDCALC 1 to 5).
analysis::SpeedSettings SpeedSettingsOf(const CConfigDoc& settings);

// Words per minute of a result by the speed method of settings.
int ResultWpm(const CResultRec& result, const CConfigDoc& settings);

// True when result meets the requirements of the challenge level in force in settings: the
// accuracy when the level requires it, then the speed when it requires that.
bool MeetsPassRule(const CResultRec& result, const CConfigDoc& settings);

// The "what's better" rule (WHATSBETTER): a candidate with accuracy a and speed w beats the best
// so far (A, W) when it is as accurate and faster; or, while the best is below the high
// accuracy T, when it is more accurate and at most D per cent slower; or, once the best has
// reached T, when the candidate has reached T too and its speed plus accuracy is higher.
struct BetterRule {
    int permittedDrop = 25;  // D, per cent
    int highAccuracy = 98;   // T, per cent
};
BetterRule BetterRuleOf(const CConfigDoc& settings);
bool IsBetterResult(int accuracy, int wpm, int bestAccuracy, int bestWpm, const BetterRule& rule);

// The index of the best result (-1 for none, 0 for one): a walk from the first result that
// starts from accuracy and speed 0 and takes every better result. With passes preferred, the
// first passing result becomes the best at once, and after it only better passing results do.
int FindBestResult(std::span<const CResultRec> results, const CConfigDoc& settings,
                   bool preferPasses);

// What the latest skill check of a level tells against the one before it.
struct SkillCheckTrend {
    int bestCode = 0;  // 1 the new result is the best and neither it nor the one before passed;
                       // 2 it is the best and passed, as the one before did
    int passCode = 0;  // 1 it passes and the one before did not (or there was none);
                       // 2 it passes again and is not the best
    int previousPassState = -1;  // -1 no result before; 0 it did not pass; 1 it passed
    int trendCode = 0;  // 1 newly passed; 2 improved without passing; 3 passed again with a new
                        // best; 4 passed again, not the best
    int previousAccuracy = 0;  // of the result before the new one (0 when none)
    int previousSpeed = 0;

    bool operator==(const SkillCheckTrend&) const = default;
};
// The trend of the last result of a level's list (its best and pass flags by the rules above).
SkillCheckTrend ComputeTrend(std::span<const CResultRec> results, const CConfigDoc& settings);

// (sum + n / 2) / n in integers: the average rounded half up; 0 when n is 0.
int RoundedAverage(long long sum, int n);

}  // namespace records
