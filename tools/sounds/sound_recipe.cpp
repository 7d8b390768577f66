/*
 * Turns a text table into 16-bit samples in two separate steps. ParseSoundTable reads line by
 * line, has each line checked and appends its partial to the sound it names, stopping at the first
 * fault. Render then adds a sound's partials into one buffer of doubles, each shaped by its
 * envelope, and only at the end scales and rounds the sum. Nothing is kept between calls, so equal
 * partials give equal samples.
 */
#include "tools/sounds/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFadeMs = 4;
constexpr double kHeadroom = 0.9;  // the loudest sample reaches at most 90 % of full scale

std::optional<Wave> WaveNamed(const std::string& name) {
    if (name == "sine") return Wave::kSine;
    if (name == "triangle") return Wave::kTriangle;
    if (name == "noise") return Wave::kNoise;
    return std::nullopt;
}

// Returns an empty string on success. The partial is stored only after all checks have passed, so
// a faulty line adds nothing to the table.
std::string ParseLine(const std::string& line, SoundTable& sounds) {
    std::istringstream in(line);
    std::string name, waveName, extra;
    Partial p;
    if (!(in >> name >> p.startMs >> p.lengthMs >> waveName >> p.frequency >> p.level >>
          p.attackMs >> p.decayMs)) {
        return "expected: name start length wave frequency level attack decay";
    }
    if (in >> extra) return "unexpected text after the decay: " + extra;
    const std::optional<Wave> wave = WaveNamed(waveName);
    if (!wave) return "unknown wave " + waveName + " (sine, triangle, noise)";
    p.wave = *wave;
    if (p.startMs < 0 || p.lengthMs <= 0 || p.lengthMs > 5000) return "length out of range";
    // A tone at or above half the sample rate cannot be represented and would fold back to a lower
    // pitch.
    if (p.frequency <= 0 || p.frequency >= platform::kPcmSampleRate / 2.0)
        return "frequency out of range";
    if (p.level <= 0 || p.level > 1) return "level out of range";
    if (p.attackMs < 0 || p.decayMs < 0 || p.attackMs > p.lengthMs) return "envelope out of range";
    sounds[name].push_back(p);
    return "";
}

// A small deterministic noise source, so that every build makes the same files.
class Noise {
  public:
    double Next() {
        // The unsigned product wraps at 64 bits, which is well defined. The top 53 bits fit a
        // double exactly and are mapped to -1 up to, but not including, 1.
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

  private:
    uint64_t m_state = 0x2545F4914F6CDD1DULL;
};

// The phase counts whole cycles, not radians. The triangle starts at its lowest point: phase 0
// gives -1, 0.25 gives 0 and 0.5 gives 1. Noise ignores the phase and moves on by one value per
// call.
double Oscillator(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::kSine:
            return std::sin(2 * kPi * phase);
        case Wave::kTriangle:
            return 4 * std::abs(phase - std::floor(phase + 0.5)) - 1;
        case Wave::kNoise:
            return noise.Next();
    }
    return 0;
}

// Three factors are multiplied. With length 18, attack 0 and decay 3, the fall is down to 0.37 at
// 3 ms, and at 16 ms the fade halves what is left. A partial shorter than the fade never reaches
// full level.
double Envelope(const Partial& p, double ms) {
    const double rise = p.attackMs > 0 ? std::min(1.0, ms / p.attackMs) : 1.0;
    const double fall = p.decayMs > 0 ? std::exp(-std::max(0.0, ms - p.attackMs) / p.decayMs) : 1.0;
    const double fade = std::min(1.0, (p.lengthMs - ms) / kFadeMs);
    return rise * fall * std::max(0.0, fade);
}

void AddPartial(const Partial& p, std::vector<double>& mix) {
    Noise noise;
    // Noise is narrowed to a band around its frequency by a simple resonant filter.
    const double r = 0.95;
    // The filter's poles lie at this angle with radius r; r must stay below 1 or the output would
    // grow without end.
    const double theta = 2 * kPi * p.frequency / platform::kPcmSampleRate;
    double y1 = 0, y2 = 0;
    // Multiplying before dividing keeps the precision that a whole number of samples per
    // millisecond would lose.
    const size_t first = static_cast<size_t>(p.startMs) * platform::kPcmSampleRate / 1000;
    const size_t count = static_cast<size_t>(p.lengthMs) * platform::kPcmSampleRate / 1000;
    // The buffer only grows, so partials may come in any order and overlap; gaps between them stay
    // silent.
    if (mix.size() < first + count) mix.resize(first + count, 0);
    for (size_t i = 0; i < count; ++i) {
        const double ms = 1000.0 * i / platform::kPcmSampleRate;
        double value = Oscillator(p.wave, p.frequency * i / platform::kPcmSampleRate, noise);
        if (p.wave == Wave::kNoise) {
            const double y = (1 - r) * value + 2 * r * std::cos(theta) * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            // Only the value passed on is raised; y1 and y2 keep the plain output, as the filter
            // feeds on it.
            value = y * 4;
        }
        mix[first + i] += p.level * Envelope(p, ms) * value;
    }
}

}  // namespace

ParseResult ParseSoundTable(const std::string& text) {
    ParseResult result;
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted too, so the number matches the line in the table.
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string error = ParseLine(line, result.sounds);
        // Sounds from earlier lines stay in the result, so a caller has to look at the error
        // first.
        if (!error.empty()) {
            result.error = "line " + std::to_string(number) + ": " + error;
            return result;
        }
    }
    if (result.sounds.empty()) result.error = "the table describes no sound";
    return result;
}

platform::PcmSamples Render(const std::vector<Partial>& partials) {
    std::vector<double> mix;
    for (const Partial& p : partials) AddPartial(p, mix);
    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    // Loud mixes are scaled down and quiet ones left alone: a peak of 1.8 gives a scale of 0.5, a
    // peak of 0.5 stays. The result therefore always fits 16 bits.
    const double scale = peak > kHeadroom ? kHeadroom / peak : 1.0;
    platform::PcmSamples samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale * 32767));
    }
    return samples;
}

}  // namespace tools
