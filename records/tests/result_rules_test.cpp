/*
 * Checks the rules that judge typing results: speed, passing, which result is better, the best of
 * a list, the trend of the latest one, and averages. Each test runs a table of cases, with
 * CConfigDoc supplying the speed method and the level in force. The rules build on each other: the
 * speed is worked out from key counts and time, passing uses that speed, and the best result and
 * the trend depend on both speed and passing. A change to the speed rule can therefore shift the
 * outcome of the later tables.
 */
#include "records/result_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "student_record_support.h"

namespace records {
namespace {

using testing::ResultAt;

TEST(ResultRules, SpeedIsRecomputedByTheMethodInForce) {
    struct Case {
        const char* what;
        std::array<int, 5> speedCalc;  // method, k, P, Q, penalty kind
        int correct, replaced, omitted, inserted, errorWords, seconds;
        int wpm;
    };
    // Correct, replaced and omitted keys count, inserted ones do not: 250 + 4 + 2 = 256 keys, and
    // 256 / 5 rounds up to 52 words. Contest rules take 2 words for each of the 3 error words,
    // giving 46. With k 6 there are 43 words, less 3 at Q 1, so 40. With P 3 the penalty is 9, so
    // 43. Rounding up comes before scaling to a minute: one key is one word, and in one second
    // that makes 60. A time of 0 gives 0 instead of a division.
    const Case kCases[] = {
        {"gross speed", {0, 5, 2, 0, 0}, 250, 4, 2, 9, 3, 60, 52},
        {"contest rules", {1, 5, 2, 0, 0}, 250, 4, 2, 9, 3, 60, 46},
        {"custom, wpm penalty", {2, 6, 2, 1, 1}, 250, 4, 2, 9, 3, 60, 40},
        {"custom, word penalty", {2, 5, 3, 9, 0}, 250, 4, 2, 0, 3, 60, 43},
        {"custom with k 0 uses 5", {2, 0, 0, 0, 0}, 250, 4, 2, 0, 3, 60, 52},
        {"contest rules never below 0", {1, 5, 2, 0, 0}, 20, 0, 0, 0, 3, 60, 0},
        {"no time, no speed", {0, 5, 2, 0, 0}, 250, 0, 0, 0, 0, 0, 0},
        {"one key in one second", {0, 5, 2, 0, 0}, 1, 0, 0, 0, 0, 1, 60},
        {"inserted keys alone", {1, 5, 2, 0, 0}, 0, 0, 0, 40, 0, 60, 0},
    };
    for (const Case& c : kCases) {
        CConfigDoc settings;
        std::copy(c.speedCalc.begin(), c.speedCalc.end(), settings.m_values.speedCalc.begin());
        CResultRec result;
        result.m_nonErrors = c.correct;
        result.m_replaceErrors = c.replaced;
        result.m_deleteErrors = c.omitted;
        result.m_insertErrors = c.inserted;
        result.m_wordErrors = c.errorWords;
        result.m_seconds = c.seconds;
        result.m_speed = 99;  // what was stored when the test ended does not count
        EXPECT_EQ(ResultWpm(result, settings), c.wpm) << c.what;
    }
}

TEST(ResultRules, PassRuleChecksWhatTheLevelInForceRequires) {
    struct Case {
        const char* what;
        int accuracyRequired, speedRequired;
        int accuracy, wpm;
        bool passes;
    };
    // The level in force asks for 95 % and 30 wpm when it asks for them.
    const Case kCases[] = {
        {"both met", 1, 1, 95, 30, true},
        {"accuracy short", 1, 1, 94, 40, false},
        {"speed short", 1, 1, 99, 29, false},
        {"speed not required", 1, 0, 95, 5, true},
        {"accuracy not required", 0, 1, 50, 30, true},
        {"nothing required", 0, 0, 10, 1, true},
    };
    for (const Case& c : kCases) {
        CConfigDoc settings;
        // Levels are indexed from 0, so index 2 is the one titled "Level 3".
        settings.m_currentLevel = 2;
        ChallengeLevel& level = settings.m_values.levels[2];
        level = {1, c.accuracyRequired, c.speedRequired, 95, 30, 1, "Level 3"};
        EXPECT_EQ(MeetsPassRule(ResultAt(c.accuracy, c.wpm), settings), c.passes) << c.what;
    }
}

TEST(ResultRules, PassRuleUsesTheRecomputedSpeedNotTheStoredOne) {
    CConfigDoc settings;
    settings.m_currentLevel = 0;
    settings.m_values.levels[0] = {1, 0, 1, 90, 30, 1, ""};
    // The stored 45 would meet the required 30, but the key counts give 29, so the result must
    // fail.
    CResultRec result = ResultAt(100, 29);
    result.m_speed = 45;
    EXPECT_FALSE(MeetsPassRule(result, settings));
    settings.m_values.speedCalc[0] = 1;  // the contest rules take 2 words per error word
    CResultRec fast = ResultAt(100, 31);
    // One error word costs two words under the contest rules, which is enough to bring 31 below
    // the required 30.
    fast.m_wordErrors = 1;
    EXPECT_FALSE(MeetsPassRule(fast, settings));
}

TEST(ResultRules, BetterResultComparison) {
    struct Case {
        const char* what;
        int a, w, bestA, bestW;
        bool better;
    };
    const BetterRule rule{25, 98};  // D 25, T 98
    // With D 25 a more accurate result may be up to 25 per cent slower: against 40 wpm, 30 is
    // enough and 29 is not. At equal accuracy only a higher speed wins, and lower accuracy loses
    // even at 60 wpm. Once both accuracies reach T 98, the sum of accuracy and speed decides: 99 +
    // 38 = 137 loses to 138, while 139 wins.
    const Case kCases[] = {
        {"more accurate, speed at least 30 of 40", 97, 39, 96, 40, true},
        {"more accurate at exactly 75 per cent of the speed", 97, 30, 96, 40, true},
        {"more accurate but too slow", 97, 29, 96, 40, false},
        {"as accurate and faster", 96, 41, 96, 40, true},
        {"as accurate and as fast", 96, 40, 96, 40, false},
        {"less accurate and faster", 95, 60, 96, 40, false},
        {"both high: 99 + 38 is not above 98 + 40", 99, 38, 98, 40, false},
        {"both high: 99 + 40 is above 98 + 40", 99, 40, 98, 40, true},
        {"best high, candidate below T", 97, 90, 98, 40, false},
        {"first result against nothing", 80, 10, 0, 0, true},
        {"first result of accuracy 0", 0, 0, 0, 0, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(IsBetterResult(c.a, c.w, c.bestA, c.bestW, rule), c.better) << c.what;
    }
}

TEST(ResultRules, BestResultWalks) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> results;  // accuracy, wpm
        bool preferPasses;
        int best;
    };
    // The level in force asks for 95 % at 30 wpm; T 98, D 25.
    const Case kCases[] = {
        {"no results", {}, false, -1},
        {"one result", {{50, 5}}, false, 0},
        {"second more accurate, fast enough", {{96, 40}, {97, 39}}, false, 1},
        {"high accuracy pair, first stays", {{98, 40}, {99, 38}}, false, 0},
        {"a later better one replaces it", {{90, 20}, {91, 20}, {92, 25}}, false, 2},
        {"a pass after failures wins though slower", {{94, 60}, {93, 50}, {95, 30}}, true, 2},
        {"without the pass preference it does not", {{94, 60}, {93, 50}, {95, 30}}, false, 0},
        {"after a pass a better failure does not take over", {{95, 30}, {97, 29}}, true, 0},
        {"a better pass takes over", {{95, 30}, {94, 80}, {96, 31}}, true, 2},
        {"no pass: the better failure", {{80, 20}, {85, 19}}, true, 1},
    };
    CConfigDoc settings;
    settings.m_currentLevel = 1;
    settings.m_values.levels[1] = {1, 1, 1, 95, 30, 1, ""};
    for (const Case& c : kCases) {
        std::vector<CResultRec> results;
        for (auto [accuracy, wpm] : c.results) results.push_back(ResultAt(accuracy, wpm));
        EXPECT_EQ(FindBestResult(results, settings, c.preferPasses), c.best) << c.what;
    }
}

TEST(ResultRules, TrendOfTheLatestSkillCheck) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> results;  // accuracy, wpm
        SkillCheckTrend trend;  // best, pass, previous pass, trend, previous accuracy, speed
    };
    // The level in force asks for 95 % at 30 wpm.
    const Case kCases[] = {
        {"first result passes", {{96, 31}}, {0, 1, -1, 1, 0, 0}},
        {"first result fails", {{80, 31}}, {0, 0, -1, 0, 0, 0}},
        {"newly passed", {{80, 20}, {96, 31}}, {0, 1, 0, 1, 80, 20}},
        {"improved without passing", {{80, 20}, {85, 20}}, {1, 0, 0, 2, 80, 20}},
        {"worse without passing", {{85, 20}, {80, 20}}, {0, 0, 0, 0, 85, 20}},
        {"passed again with a new best", {{95, 30}, {96, 31}}, {2, 0, 1, 3, 95, 30}},
        {"passed again, not the best", {{97, 40}, {95, 30}}, {0, 2, 1, 4, 97, 40}},
        {"failed after a pass", {{97, 40}, {80, 30}}, {0, 0, 1, 0, 97, 40}},
    };
    CConfigDoc settings;
    settings.m_currentLevel = 0;
    settings.m_values.levels[0] = {1, 1, 1, 95, 30, 1, ""};
    for (const Case& c : kCases) {
        std::vector<CResultRec> results;
        for (auto [accuracy, wpm] : c.results) results.push_back(ResultAt(accuracy, wpm));
        EXPECT_EQ(ComputeTrend(results, settings), c.trend) << c.what;
    }
}

TEST(ResultRules, AveragesRoundHalfUp) {
    struct Case {
        long long sum;
        int n;
        int average;
    };
    // 287 / 3 = 95.67 and 3 / 2 = 1.5 both go up, to 96 and 2. A count of 0 gives 0 instead of a
    // division.
    const Case kCases[] = {
        {95, 1, 95}, {95 + 96 + 96, 3, 96}, {1 + 2, 2, 2}, {95 + 96 + 96 + 96, 4, 96}, {0, 0, 0}};
    for (const Case& c : kCases) {
        EXPECT_EQ(RoundedAverage(c.sum, c.n), c.average) << c.sum << "/" << c.n;
    }
}

}  // namespace
}  // namespace records
