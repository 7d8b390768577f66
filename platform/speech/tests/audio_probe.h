// Helpers for tests that check what was played: read a capture file, measure loudness, and
// wait for a posted signal without sleeping longer than needed.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/speech/pcm.h"
#include "platform/speech/wave_file.h"

namespace platform::testing {

inline PcmSamples ReadCapture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseWave(bytes).value_or(PcmSamples{});
}

inline double Rms(const PcmSamples& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (int16_t s : samples) sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

// The frames a capture file holds so far, from its size alone: cheap enough to poll while a
// long sound plays (the writer fills in the header's sizes later).
inline size_t CapturedFrames(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff bytes = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    return bytes > 44 ? static_cast<size_t>(bytes - 44) / 2 : 0;
}

// Runs the event loop until done() holds or the time is up; returns done(). The bound only
// ends a test that has already failed, so it is far longer than a loaded machine needs.
inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 120'000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return done();
}

}  // namespace platform::testing
