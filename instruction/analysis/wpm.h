// Words per minute from the counts of a typing analysis: the one speed formula every screen,
// record and report uses.
#pragma once

namespace analysis {

// The speed-calculation settings, in the settings' order, with their defaults.
struct SpeedSettings {
    int method = 0;  // 0 gross speed, 1 contest rules, 2 custom
    int keystrokesPerWord = 5;
    int wordsPerErrorWord = 2;
    int wpmPerErrorWord = 0;
    int penaltyKind = 0;  // 0 words per error word, 1 words per minute per error word
};

// Speed by the given settings (the caller passes the settings in force). The inserted count
// is accepted and not used. Never negative; 0 when seconds is 0.
int ComputeWpm(int correct, int inserted, int replaced, int omitted, int errorWords, int seconds,
               const SpeedSettings& settings);

// The same formula on the values of an analysis-options record; only the low byte of the
// method counts.
int ComputeWpmWithOptions(int correct, int inserted, int replaced, int omitted, int errorWords,
                          int seconds, int method, int penaltyKind, int keystrokesPerWord,
                          int wordsPerErrorWord, int wpmPerErrorWord);

}  // namespace analysis
