/*
 * Checks the table reader and the renderer through their public functions, with small tables
 * written in the tests. The reader is tested on good lines and on one fault at a time; the
 * renderer is judged by length, peak, last sample and repeatability rather than by exact sample
 * values.
 */
#include "tools/sounds/sound_recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tools {
namespace {

TEST(SoundTable, ReadsPartialsByNameSkippingCommentsAndBlankLines) {
    // One line ends in CR LF and one is indented; both must still add to the same sound, in table
    // order.
    const ParseResult result = ParseSoundTable(
        "# a comment\n"
        "\n"
        "23020  0 18 noise 3000 0.3 0 3\r\n"
        "  23020 5 14 sine 1500 0.15 0 3\n"
        "default 0 100 triangle 440 0.5 4 0\n");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.sounds.size(), 2u);
    const std::vector<Partial>& click = result.sounds.at("23020");
    ASSERT_EQ(click.size(), 2u);
    EXPECT_EQ(click[1].startMs, 5);
    EXPECT_EQ(click[1].wave, Wave::kSine);
    EXPECT_DOUBLE_EQ(click[1].frequency, 1500);
    EXPECT_EQ(result.sounds.at("default")[0].wave, Wave::kTriangle);
}

TEST(SoundTable, AFaultyLineIsNamedByItsNumber) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each line is good up to the one fault it shows, since the reader reports the first it meets.
    // The 20000 Hz case relies on a sample rate of at most 40000.
    const Case cases[] = {
        {"1 0 10 sine 440",
         "line 2: expected: name start length wave frequency level attack decay"},
        {"1 0 10 square 440 0.5 0 0", "line 2: unknown wave square (sine, triangle, noise)"},
        {"1 0 10 sine 440 0.5 0 0 loud", "line 2: unexpected text after the decay: loud"},
        {"1 0 0 sine 440 0.5 0 0", "line 2: length out of range"},
        {"1 0 10 sine 20000 0.5 0 0", "line 2: frequency out of range"},
        {"1 0 10 sine 440 1.5 0 0", "line 2: level out of range"},
        {"1 0 10 sine 440 0.5 20 0", "line 2: envelope out of range"},
    };
    for (const Case& c : cases) {
        // The comment put in front makes the faulty line the second, which shows that skipped
        // lines count.
        EXPECT_EQ(ParseSoundTable(std::string("# first\n") + c.line + "\n").error, c.error);
    }
    EXPECT_EQ(ParseSoundTable("# nothing\n").error, "the table describes no sound");
}

TEST(SoundRender, MixesPartialsOverTheirSpanBelowFullScaleEndingInSilence) {
    const ParseResult table = ParseSoundTable(
        "a 0 100 sine 440 1.0 0 0\n"
        "a 50 100 sine 660 1.0 0 0\n");
    ASSERT_EQ(table.error, "");
    const platform::PcmSamples samples = Render(table.sounds.at("a"));
    // The second partial starts at 50 ms and lasts 100, so the sound is 150 ms long.
    EXPECT_EQ(samples.size(), static_cast<size_t>(platform::kPcmSampleRate) * 150 / 1000);
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    // The cap is 90 % of 32767, or 29490, with one more allowed for rounding. The lower bound
    // catches a mix scaled down too far.
    EXPECT_LE(peak, 32767 * 9 / 10 + 1) << "two full-level partials are scaled down together";
    EXPECT_GT(peak, 32767 * 8 / 10);
    EXPECT_LT(std::abs(int(samples.back())), 200) << "the end fades out";
}

TEST(SoundRender, TheSameTableAlwaysMakesTheSameSound) {
    const ParseResult table = ParseSoundTable("n 0 50 noise 2000 0.5 0 10\n");
    ASSERT_EQ(table.error, "");
    // This holds because every noise partial starts its own source from the same state.
    EXPECT_EQ(Render(table.sounds.at("n")), Render(table.sounds.at("n")));
}

}  // namespace
}  // namespace tools
