/*
 * Turns typing counts into whole words per minute. Both public functions let FactorsFor reduce the
 * method and its settings to three numbers and hand those to Wpm, so the methods differ in their
 * factors and not in the arithmetic. No state is kept between calls.
 */
#include "instruction/analysis/wpm.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace analysis {
namespace {

constexpr int kDefaultKeystrokesPerWord = 5;

// Keystrokes per word (k), words deducted per error word (P), wpm deducted per error word (Q).
struct SpeedFactors {
    std::int64_t k = kDefaultKeystrokesPerWord;
    std::int64_t p = 0;
    std::int64_t q = 0;
};

// Only method 2 reads the settings passed in, and penaltyKind lets at most one of p and q through;
// a kind other than 0 or 1 drops both.
SpeedFactors FactorsFor(int method, int penaltyKind, int keystrokesPerWord, int wordsPerErrorWord,
                        int wpmPerErrorWord) {
    switch (method) {
        case 1:
            return {kDefaultKeystrokesPerWord, 2, 0};
        case 2:
            return {keystrokesPerWord > 0 ? keystrokesPerWord : kDefaultKeystrokesPerWord,
                    penaltyKind == 0 ? wordsPerErrorWord : 0,
                    penaltyKind == 1 ? wpmPerErrorWord : 0};
        default:
            return {};
    }
}

// 64-bit arithmetic, so counts read from a damaged record cannot overflow.
int Wpm(int correct, int replaced, int omitted, int errorWords, int seconds,
        const SpeedFactors& f) {
    if (seconds == 0) {
        return 0;
    }
    // Adding k - 1 rounds a started word up: 24 characters with k = 5 give 28 / 5 = 5.
    const std::int64_t words = (std::int64_t{correct} + replaced + omitted + f.k - 1) / f.k;
    // Multiplying by 60 before dividing keeps the precision: 52 words in 90 seconds give 3120 / 90
    // = 34, where 52 / 90 would truncate to 0.
    const std::int64_t wpm = (words - errorWords * f.p) * 60 / seconds - errorWords * f.q;
    // Clamped while still 64-bit, because a large count over few seconds can exceed int before the
    // cast.
    return static_cast<int>(std::clamp<std::int64_t>(wpm, 0, INT_MAX));
}

}  // namespace

int ComputeWpm(int correct, int /*inserted*/, int replaced, int omitted, int errorWords,
               int seconds, const SpeedSettings& settings) {
    return Wpm(correct, replaced, omitted, errorWords, seconds,
               FactorsFor(settings.method, settings.penaltyKind, settings.keystrokesPerWord,
                          settings.wordsPerErrorWord, settings.wpmPerErrorWord));
}

int ComputeWpmWithOptions(int correct, int /*inserted*/, int replaced, int omitted, int errorWords,
                          int seconds, int method, int penaltyKind, int keystrokesPerWord,
                          int wordsPerErrorWord, int wpmPerErrorWord) {
    return Wpm(correct, replaced, omitted, errorWords, seconds,
               FactorsFor(method & 0xFF, penaltyKind, keystrokesPerWord, wordsPerErrorWord,
                          wpmPerErrorWord));
}

}  // namespace analysis
