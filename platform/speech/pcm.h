// The one sample format every sound and every utterance is played in: mono, signed 16-bit,
// at the rate espeak-ng synthesises. Our own WAVE sounds are generated in it too.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kPcmSampleRate = 22050;

using PcmSamples = std::vector<int16_t>;

// Milliseconds of a number of samples at the output rate.
inline constexpr int64_t PcmMilliseconds(uint64_t samples) {
    return static_cast<int64_t>(samples * 1000 / kPcmSampleRate);
}

}  // namespace platform
