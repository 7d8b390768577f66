/*
 * Drives an AudioMixer directly, with no audio device and no clock, and compares the mixed samples
 * with values worked out by hand. OpenWith queues a filled stream in one call and MixAll pulls
 * whatever is ready, so a test reads as input streams followed by the expected output.
 * TakeFinished is then given a count of played frames and tells which streams are over and whether
 * they were stopped. Mixing and playing are separate positions: a natural end is reported only
 * when the given count reaches the stream's last sample, however much has been mixed.
 */
#include "platform/speech/audio_mixer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

PcmSamples Constant(int16_t value, size_t count) { return PcmSamples(count, value); }

// With end = false the stream stays open, and the caller must append to the returned id or end it
// later.
AudioStreamId OpenWith(AudioMixer& mixer, AudioChannel channel, const PcmSamples& samples,
                       bool end = true) {
    const AudioStreamId id = mixer.Open(channel);
    mixer.Append(id, samples.data(), samples.size());
    if (end) mixer.End(id);
    return id;
}

// Mix returns how many frames it wrote and the buffer shrinks to that, so an empty result means
// nothing was ready.
PcmSamples MixAll(AudioMixer& mixer, size_t maxFrames = 1000) {
    PcmSamples out(maxFrames);
    out.resize(mixer.Mix(out.data(), out.size()));
    return out;
}

TEST(AudioMixer, StreamsOfOneChannelPlayOneAfterAnother) {
    AudioMixer mixer;
    const AudioStreamId first = OpenWith(mixer, AudioChannel::kSpeech, Constant(100, 3));
    const AudioStreamId second = OpenWith(mixer, AudioChannel::kSpeech, Constant(200, 2));
    EXPECT_EQ(MixAll(mixer), (PcmSamples{100, 100, 100, 200, 200}));

    // The streams fill output frames 0-2 and 3-4, so they are over at 3 and at 5 played frames. A
    // stream taken once is not handed out again.
    EXPECT_TRUE(mixer.TakeFinished(2).empty())
        << "the first stream's last sample is not played yet";
    auto finished = mixer.TakeFinished(3);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, first);
    EXPECT_FALSE(finished[0].stopped);
    finished = mixer.TakeFinished(5);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, second);
    EXPECT_FALSE(mixer.HasStreams());
}

TEST(AudioMixer, ChannelsSoundTogetherAndClipInsteadOfWrapping) {
    AudioMixer mixer;
    OpenWith(mixer, AudioChannel::kSpeech, {1000, 30000, -30000, 5});
    OpenWith(mixer, AudioChannel::kSounds, {-1, 30000, -30000});
    // 1000 - 1 is 999; 60000 and -60000 are clipped to the 16-bit limits; the last 5 sounds alone
    // because the other stream is one sample shorter.
    EXPECT_EQ(MixAll(mixer), (PcmSamples{999, 32767, -32768, 5}));
}

TEST(AudioMixer, AStreamStillBeingFilledWaitsAndKeepsTheOnesBehindIt) {
    AudioMixer mixer;
    const AudioStreamId growing = OpenWith(mixer, AudioChannel::kSpeech, {1, 2}, /*end=*/false);
    OpenWith(mixer, AudioChannel::kSpeech, {9});
    EXPECT_EQ(MixAll(mixer), (PcmSamples{1, 2}));
    EXPECT_TRUE(MixAll(mixer).empty()) << "nothing is ready while the first stream starves";
    const int16_t more[] = {3};
    mixer.Append(growing, more, 1);
    mixer.End(growing);
    // One call crosses from the ended stream into the next without a gap.
    EXPECT_EQ(MixAll(mixer), (PcmSamples{3, 9}));
}

TEST(AudioMixer, MixProducesNoMoreThanAsked) {
    AudioMixer mixer;
    OpenWith(mixer, AudioChannel::kSounds, Constant(7, 10));
    EXPECT_EQ(MixAll(mixer, 4).size(), 4u);
    EXPECT_EQ(MixAll(mixer, 4).size(), 4u);
    EXPECT_EQ(MixAll(mixer, 4).size(), 2u);
    EXPECT_EQ(mixer.MixedFrames(), 10u);
}

TEST(AudioMixer, StoppedStreamsAreReportedAsStoppedWhereverTheyWere) {
    AudioMixer mixer;
    const AudioStreamId played = OpenWith(mixer, AudioChannel::kSpeech, Constant(1, 2));
    const AudioStreamId playing = OpenWith(mixer, AudioChannel::kSpeech, Constant(2, 5));
    const AudioStreamId queued = OpenWith(mixer, AudioChannel::kSpeech, Constant(3, 5));
    const AudioStreamId sound = OpenWith(mixer, AudioChannel::kSounds, Constant(4, 50));
    MixAll(mixer, 4);  // all of "played" and part of "playing" are mixed
    mixer.StopChannel(AudioChannel::kSpeech);

    // The four mixed frames were two of "played" and two of "playing". At a played count of 0 none
    // of them has been heard, so even the fully mixed stream counts as stopped.
    auto finished = mixer.TakeFinished(0);
    ASSERT_EQ(finished.size(), 3u);
    for (const FinishedStream& f : finished) {
        EXPECT_TRUE(f.stopped);
        EXPECT_TRUE(f.id == played || f.id == playing || f.id == queued);
    }
    EXPECT_TRUE(mixer.IsKnown(sound)) << "the other channel plays on";
    // The channels were mixed side by side, so the sound lost 4 of its 50 samples.
    EXPECT_EQ(MixAll(mixer), Constant(4, 46));
}

TEST(AudioMixer, StoppingOneStreamLetsTheNextOneStartAtOnce) {
    AudioMixer mixer;
    const AudioStreamId first = OpenWith(mixer, AudioChannel::kSpeech, Constant(1, 5));
    OpenWith(mixer, AudioChannel::kSpeech, Constant(2, 2));
    MixAll(mixer, 2);
    mixer.Stop(first);
    EXPECT_EQ(MixAll(mixer), (PcmSamples{2, 2}));
    mixer.Stop(first);  // a second stop of the same stream reports nothing more
    // Two frames of the first stream and two of the second have been mixed, which makes 4.
    auto finished = mixer.TakeFinished(4);
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].id, first);
    EXPECT_TRUE(finished[0].stopped);
    EXPECT_FALSE(finished[1].stopped);
}

TEST(AudioMixer, AnEmptyStreamFinishesWithoutOutput) {
    AudioMixer mixer;
    const AudioStreamId empty = OpenWith(mixer, AudioChannel::kSpeech, {});
    EXPECT_TRUE(MixAll(mixer).empty());
    // Nothing was mixed, so this asks at position 0, where a stream without samples is already
    // over.
    auto finished = mixer.TakeFinished(mixer.MixedFrames());
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].id, empty);
    EXPECT_FALSE(finished[0].stopped);
}

TEST(AudioMixer, SamplesForAnEndedOrUnknownStreamAreIgnored) {
    AudioMixer mixer;
    const AudioStreamId id = OpenWith(mixer, AudioChannel::kSounds, {1});
    const int16_t late[] = {2};
    mixer.Append(id, late, 1);
    mixer.Append(id + 100, late, 1);
    EXPECT_EQ(MixAll(mixer), (PcmSamples{1}));
}

}  // namespace
}  // namespace platform
