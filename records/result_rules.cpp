/*
 * Judges typing results against the settings passed in, without changing either. Speed is worked
 * out first, the pass rule and the comparison build on it, the search for the best result uses
 * both, and the trend combines that search with the pass state of the last two results. Lists must
 * run from oldest to newest for the trend to make sense.
 */
#include "records/result_rules.h"

namespace records {

analysis::SpeedSettings SpeedSettingsOf(const CConfigDoc& settings) {
    // The five values are passed by position, so their order must match the members of
    // SpeedSettings.
    const auto& speed = settings.m_values.speedCalc;
    return {speed[0], speed[1], speed[2], speed[3], speed[4]};
}

int ResultWpm(const CResultRec& result, const CConfigDoc& settings) {
    return analysis::ComputeWpm(result.m_nonErrors, result.m_insertErrors, result.m_replaceErrors,
                                result.m_deleteErrors, result.m_wordErrors, result.m_seconds,
                                SpeedSettingsOf(settings));
}

bool MeetsPassRule(const CResultRec& result, const CConfigDoc& settings) {
    const int level = settings.m_currentLevel;
    if (level < 0 || level > 3) return true;  // no level in force: nothing is required
    const ChallengeLevel& required = settings.m_values.levels[level];
    bool pass = true;
    if (required.accuracyRequired != 0) pass = result.m_accuracy >= required.accuracy;
    // Speed is computed only if the accuracy requirement has not already failed the result.
    if (required.speedRequired != 0 && pass) pass = ResultWpm(result, settings) >= required.speed;
    return pass;
}

BetterRule BetterRuleOf(const CConfigDoc& settings) {
    return {settings.m_values.whatsBetter[0], settings.m_values.whatsBetter[1]};
}

bool IsBetterResult(int accuracy, int wpm, int bestAccuracy, int bestWpm, const BetterRule& rule) {
    if (accuracy == bestAccuracy && wpm > bestWpm) return true;
    if (bestAccuracy < rule.highAccuracy) {
        // Integer division rounds the limit down: with a drop of 25 and a best speed of 41, 75 *
        // 41 / 100 gives 30, so 30 is still fast enough.
        const long long slowest = (100LL - rule.permittedDrop) * bestWpm / 100;
        return accuracy > bestAccuracy && wpm >= slowest;
    }
    // A less accurate result can win here: with a high accuracy of 98, 98 at speed 42 (140) beats
    // 99 at speed 40 (139).
    return accuracy >= rule.highAccuracy && 0LL + wpm + accuracy > 0LL + bestWpm + bestAccuracy;
}

int FindBestResult(std::span<const CResultRec> results, const CConfigDoc& settings,
                   bool preferPasses) {
    const int count = static_cast<int>(results.size());
    if (count == 0) return -1;
    if (count == 1) return 0;
    const BetterRule rule = BetterRuleOf(settings);
    int best = 0;
    int bestAccuracy = 0;
    int bestWpm = 0;
    bool passSeen = false;
    for (int i = 0; i < count; ++i) {
        const int accuracy = results[i].m_accuracy;
        const int wpm = ResultWpm(results[i], settings);
        const bool better = IsBetterResult(accuracy, wpm, bestAccuracy, bestWpm, rule);
        bool takes = better;
        if (preferPasses) {
            const bool passes = MeetsPassRule(results[i], settings);
            // The first pass displaces a failing best even when it is not better. Ties never take
            // over, so the earlier of two equal results stays best.
            takes = passSeen ? passes && better : passes || better;
            passSeen = passSeen || passes;
        }
        if (takes) {
            best = i;
            bestAccuracy = accuracy;
            bestWpm = wpm;
        }
    }
    return best;
}

SkillCheckTrend ComputeTrend(std::span<const CResultRec> results, const CConfigDoc& settings) {
    SkillCheckTrend trend;
    const int count = static_cast<int>(results.size());
    if (count == 0) return trend;
    const int best = FindBestResult(results, settings, true);
    const int previous = count > 1 ? (MeetsPassRule(results[count - 2], settings) ? 1 : 0) : -1;
    const bool latest = MeetsPassRule(results[count - 1], settings);
    // A failing latest result can be the best only if no earlier one passed, because passes are
    // preferred.
    const bool isBest = best == count - 1;
    // Covers both a failed predecessor (0) and none at all (-1). Cases matching no branch, such as
    // a pass followed by a failure, keep both codes at 0.
    if (previous != 1 && latest) {
        trend.passCode = 1;
        trend.trendCode = 1;
    } else if (previous == 0 && !latest && isBest) {
        trend.bestCode = 1;
        trend.trendCode = 2;
    } else if (previous == 1 && latest && isBest) {
        trend.bestCode = 2;
        trend.trendCode = 3;
    } else if (previous == 1 && latest) {
        trend.passCode = 2;
        trend.trendCode = 4;
    }
    trend.previousPassState = previous;
    if (count > 1) {
        trend.previousAccuracy = results[count - 2].m_accuracy;
        trend.previousSpeed = ResultWpm(results[count - 2], settings);
    }
    return trend;
}

int RoundedAverage(long long sum, int n) {
    if (n <= 0) return 0;
    // Adding half of n first rounds to nearest: sum 10 over 4 gives (10 + 2) / 4 = 3.
    return static_cast<int>((sum + n / 2) / n);
}

}  // namespace records
