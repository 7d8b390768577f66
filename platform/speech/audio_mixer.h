// The mixing core of the audio output, free of Qt and threads so that its timing rules can
// be tested exactly: each channel plays its streams one after another, the channels sound
// together, and a stream counts as finished only once the sink has played its last sample.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/speech/pcm.h"

namespace platform {

// Speech utterances queue on one channel; feedback sounds replace each other on the other.
enum class AudioChannel { kSpeech = 0, kSounds = 1 };

using AudioStreamId = uint64_t;  // 0 is no stream

struct FinishedStream {
    AudioStreamId id = 0;
    bool stopped = false;  // true when stopped before its end was played
};

class AudioMixer {
  public:
    // A new stream at the back of its channel; samples may follow while it plays.
    AudioStreamId Open(AudioChannel channel);
    void Append(AudioStreamId id, const int16_t* samples, size_t count);
    // No more samples will follow: the stream ends when what it has is played.
    void End(AudioStreamId id);
    // Drops the stream; it is reported as stopped.
    void Stop(AudioStreamId id);
    void StopChannel(AudioChannel channel);

    // Mixes up to maxFrames of output into out and returns how many were made: as many as the
    // channel with the most samples ready can give (0 when none has any).
    size_t Mix(int16_t* out, size_t maxFrames);

    // Streams that finished: every stopped stream, and every ended stream whose last sample
    // lies within the first playedFrames frames that Mix produced.
    std::vector<FinishedStream> TakeFinished(uint64_t playedFrames);

    // Streams not yet reported finished.
    bool HasStreams() const;
    bool IsKnown(AudioStreamId id) const;
    // All frames Mix has produced so far.
    uint64_t MixedFrames() const { return m_mixedFrames; }

  private:
    struct Stream {
        AudioStreamId id = 0;
        PcmSamples samples;
        size_t readPos = 0;
        bool ended = false;
    };
    struct Draining {
        AudioStreamId id = 0;
        uint64_t endFrame = 0;
    };
    struct Channel {
        std::deque<Stream> queue;        // the front one plays
        std::vector<Draining> draining;  // fully mixed, waiting to be played out
    };

    Stream* Find(AudioStreamId id);
    size_t FillChannel(Channel& channel, std::vector<int32_t>& sum, size_t maxFrames);

    static constexpr size_t kChannelCount = 2;
    std::array<Channel, kChannelCount> m_channels;
    std::vector<FinishedStream> m_stopped;
    AudioStreamId m_nextId = 1;
    uint64_t m_mixedFrames = 0;
};

}  // namespace platform
