// The description our sounds are made from: each line of the table is one partial (a tone
// or a noise burst with its own envelope), and the partials of one sound are mixed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/speech/pcm.h"

namespace tools {

enum class Wave { kSine, kTriangle, kNoise };

struct Partial {
    int startMs = 0;
    int lengthMs = 0;
    Wave wave = Wave::kSine;
    double frequency = 0;  // Hz; for noise, the centre of its band
    double level = 0;      // 0 to 1 of full scale
    int attackMs = 0;      // linear rise
    int decayMs = 0;       // exponential fall's time constant; 0 holds the level
};

// Sound name ("23020", "default") -> its partials, in table order.
using SoundTable = std::map<std::string, std::vector<Partial>>;

struct ParseResult {
    SoundTable sounds;
    std::string error;  // "line 7: ..." when the table is faulty
};

ParseResult ParseSoundTable(const std::string& text);

// The samples of one sound: partials mixed, the end faded over a few milliseconds so that
// nothing clicks, and the whole kept below full scale.
platform::PcmSamples Render(const std::vector<Partial>& partials);

}  // namespace tools
