/*
 * Mixes several channels of 16-bit samples into one output. Within a channel, streams play one
 * after another; across channels they sound together. A stream waits in its channel's queue until
 * its samples have been mixed, then sits in draining until the caller reports that its last frame
 * has been played, when TakeFinished() hands it out. Stopped streams skip that wait through
 * m_stopped. None of these methods takes a lock, so use from several threads needs one outside.
 */
#include "platform/speech/audio_mixer.h"

#include <algorithm>
#include <limits>

namespace platform {

AudioStreamId AudioMixer::Open(AudioChannel channel) {
    Stream stream;
    stream.id = m_nextId++;
    m_channels[static_cast<size_t>(channel)].queue.push_back(std::move(stream));
    return m_channels[static_cast<size_t>(channel)].queue.back().id;
}

// Looks in the queues but not among the draining streams, so Append() and End() have no effect on
// a stream that is already fully mixed.
AudioMixer::Stream* AudioMixer::Find(AudioStreamId id) {
    for (Channel& channel : m_channels) {
        for (Stream& stream : channel.queue) {
            if (stream.id == id) return &stream;
        }
    }
    return nullptr;
}

void AudioMixer::Append(AudioStreamId id, const int16_t* samples, size_t count) {
    Stream* stream = Find(id);
    if (!stream || stream->ended) return;
    stream->samples.insert(stream->samples.end(), samples, samples + count);
}

void AudioMixer::End(AudioStreamId id) {
    // Just a mark: samples appended before it still play, and the next Mix() that reaches their
    // end moves the stream on.
    if (Stream* stream = Find(id)) stream->ended = true;
}

void AudioMixer::Stop(AudioStreamId id) {
    for (Channel& channel : m_channels) {
        auto queued = std::find_if(channel.queue.begin(), channel.queue.end(),
                                   [id](const Stream& s) { return s.id == id; });
        if (queued != channel.queue.end()) {
            channel.queue.erase(queued);
            m_stopped.push_back({id, true});
            return;
        }
        // The samples of a draining stream have already been handed out by Mix() and cannot be
        // taken back here; what changes is that its end is reported as stopped. An unknown ID
        // reports nothing.
        auto draining = std::find_if(channel.draining.begin(), channel.draining.end(),
                                     [id](const Draining& d) { return d.id == id; });
        if (draining != channel.draining.end()) {
            channel.draining.erase(draining);
            m_stopped.push_back({id, true});
            return;
        }
    }
}

void AudioMixer::StopChannel(AudioChannel which) {
    Channel& channel = m_channels[static_cast<size_t>(which)];
    // Draining streams came before the queued ones, so this order reports the ends in playing
    // order.
    for (const Draining& d : channel.draining) m_stopped.push_back({d.id, true});
    for (const Stream& s : channel.queue) m_stopped.push_back({s.id, true});
    channel.draining.clear();
    channel.queue.clear();
}

// Adds the channel's samples into sum, passing from one stream to the next without a gap, and
// returns how many frames it filled.
size_t AudioMixer::FillChannel(Channel& channel, std::vector<int32_t>& sum, size_t maxFrames) {
    size_t filled = 0;
    while (!channel.queue.empty()) {
        Stream& stream = channel.queue.front();
        // Bounded by what the stream still holds and by the room left. With 100 frames wanted and
        // 30 left in an ended stream, it gives 30 and the next stream can supply the other 70.
        const size_t take = std::min(stream.samples.size() - stream.readPos, maxFrames - filled);
        for (size_t i = 0; i < take; ++i) sum[filled + i] += stream.samples[stream.readPos + i];
        filled += take;
        stream.readPos += take;
        if (stream.ended && stream.readPos == stream.samples.size()) {
            // The end position counts from the first frame ever mixed. m_mixedFrames is not
            // advanced until all channels are filled, so with 1000 frames mixed before and 160
            // filled now, the stream ends at 1160.
            channel.draining.push_back({stream.id, m_mixedFrames + filled});
            channel.queue.pop_front();
            continue;
        }
        // An open stream that has run dry keeps its place, and the streams behind it wait.
        break;  // waiting for samples, or the output is full
    }
    return filled;
}

size_t AudioMixer::Mix(int16_t* out, size_t maxFrames) {
    // Summed in 32 bits, so loud channels are clamped at the end instead of wrapping round: 30000
    // + 10000 gives 32767.
    std::vector<int32_t> sum(maxFrames, 0);
    size_t produced = 0;
    // The longest channel sets the length; shorter ones count as silence for the rest. Frames of
    // out beyond that length are not written.
    for (Channel& channel : m_channels)
        produced = std::max(produced, FillChannel(channel, sum, maxFrames));
    constexpr int32_t kLow = std::numeric_limits<int16_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int16_t>::max();
    for (size_t i = 0; i < produced; ++i)
        out[i] = static_cast<int16_t>(std::clamp(sum[i], kLow, kHigh));
    // Must follow the loop over the channels, since FillChannel() measures stream ends from the
    // old value.
    m_mixedFrames += produced;
    return produced;
}

std::vector<FinishedStream> AudioMixer::TakeFinished(uint64_t playedFrames) {
    std::vector<FinishedStream> finished = std::move(m_stopped);
    // A moved-from vector need not be empty, and leftovers would be reported twice.
    m_stopped.clear();
    for (Channel& channel : m_channels) {
        // Splits off the streams whose last frame has been played, keeping their order.
        // playedFrames has to count on the same scale as m_mixedFrames: a stream ending at 1160 is
        // reported at 1160, not at 1159.
        auto played = std::stable_partition(
            channel.draining.begin(), channel.draining.end(),
            [playedFrames](const Draining& d) { return d.endFrame <= playedFrames; });
        for (auto it = channel.draining.begin(); it != played; ++it)
            finished.push_back({it->id, false});
        channel.draining.erase(channel.draining.begin(), played);
    }
    return finished;
}

bool AudioMixer::HasStreams() const {
    // A stop that TakeFinished() has not yet collected still counts as a stream here, though
    // IsKnown() no longer finds its ID.
    if (!m_stopped.empty()) return true;
    return std::any_of(m_channels.begin(), m_channels.end(),
                       [](const Channel& c) { return !c.queue.empty() || !c.draining.empty(); });
}

bool AudioMixer::IsKnown(AudioStreamId id) const {
    for (const Channel& channel : m_channels) {
        for (const Stream& s : channel.queue) {
            if (s.id == id) return true;
        }
        for (const Draining& d : channel.draining) {
            if (d.id == id) return true;
        }
    }
    return false;
}

}  // namespace platform
