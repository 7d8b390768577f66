/*
 * Checks the WAVE code byte by byte: parsing, making, and the writer of capture files. Waves from
 * MakeWave are altered at fixed offsets of the 44-byte header to see what ParseWave accepts. Files
 * left by WaveFileWriter are read back whole and compared with samples or with MakeWave's bytes,
 * which serve as the reference.
 */
#include "platform/speech/wave_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes can be read right after
// the call.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(WaveFile, MadeWaveParsesBackToTheSameSamples) {
    // Both ends of the 16-bit range and -1 are included, where a sign error would show.
    const PcmSamples samples{0, 1, -1, 32767, -32768, 1234};
    const std::string wave = MakeWave(samples);
    EXPECT_EQ(wave.size(), 44u + 2 * samples.size());
    EXPECT_EQ(ParseWave(wave), samples);
}

TEST(WaveFile, SkipsForeignChunksBeforeTheData) {
    // Offset 36 is where "fmt " ends: 12 bytes of RIFF header plus 24 for the chunk. The RIFF size
    // is left as it was, since the parser does not use it.
    std::string wave = MakeWave({5, 6});
    // A 3-byte "LIST" chunk (padded to 4) between "fmt " and "data".
    wave.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    EXPECT_EQ(ParseWave(wave), (PcmSamples{5, 6}));
}

TEST(WaveFile, RefusesWhatIsNotTheOutputFormat) {
    const std::string good = MakeWave({1, 2, 3});
    // A case overwrites one field of a good wave, so that field alone causes the refusal. Strings
    // with zero bytes need their length given, or they would end at the first zero.
    struct Case {
        const char* what;
        size_t offset;
        std::string bytes;
    };
    const Case cases[] = {
        {"not RIFF", 0, "RIFX"},
        {"not WAVE", 8, "AVI "},
        {"compressed", 20, std::string("\x02\0", 2)},
        {"stereo", 22, std::string("\x02\0", 2)},
        {"another rate", 24, std::string("\x44\xAC\0\0", 4)},
        {"8-bit", 34, std::string("\x08\0", 2)},
    };
    for (const Case& c : cases) {
        std::string wave = good;
        wave.replace(c.offset, c.bytes.size(), c.bytes);
        EXPECT_FALSE(ParseWave(wave)) << c.what;
    }
    // The "fmt " body starts at byte 20 and claims 16 bytes, but only 10 are left.
    EXPECT_FALSE(ParseWave(good.substr(0, 30))) << "header cut short";
    EXPECT_FALSE(ParseWave("")) << "empty";
}

TEST(WaveFile, KeepsTheSamplesOfADataChunkCutShort) {
    const std::string wave = MakeWave({7, 8, 9});
    // The chunk still claims 6 bytes while 4 remain, which are two whole samples.
    EXPECT_EQ(ParseWave(wave.substr(0, wave.size() - 2)), (PcmSamples{7, 8}));
}

TEST(WaveFileWriter, HeaderIsValidAfterEveryWrite) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("capture.wav").toStdString();
    WaveFileWriter writer(path);
    ASSERT_TRUE(writer.IsOpen());
    EXPECT_EQ(ParseWave(ReadAll(path)), PcmSamples{});
    const int16_t first[] = {1, 2, 3};
    writer.Append(first, 3);
    EXPECT_EQ(ParseWave(ReadAll(path)), (PcmSamples{1, 2, 3}));
    const int16_t second[] = {-4};
    writer.Append(second, 1);
    EXPECT_EQ(ReadAll(path), MakeWave({1, 2, 3, -4}));
}

TEST(WaveFileWriter, ContinuesAnEarlierCaptureAndReplacesAnythingElse) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("capture.wav").toStdString();
    WriteAll(path, MakeWave({10, 11}));
    {
        // The inner block destroys the writer, and so closes the file, before it is read.
        WaveFileWriter writer(path);
        const int16_t more[] = {12};
        writer.Append(more, 1);
    }
    EXPECT_EQ(ParseWave(ReadAll(path)), (PcmSamples{10, 11, 12}));

    WriteAll(path, "not a wave file at all, just text that is long enough to be a header");
    {
        WaveFileWriter writer(path);
        const int16_t one[] = {1};
        writer.Append(one, 1);
    }
    // The old text was longer than these 46 bytes, so equality also shows that the file was
    // emptied first.
    EXPECT_EQ(ReadAll(path), MakeWave({1}));
}

TEST(WaveFileWriter, ReportsAPathThatCannotBeWritten) {
    WaveFileWriter writer("/nonexistent-folder/capture.wav");
    EXPECT_FALSE(writer.IsOpen());
    const int16_t one[] = {1};
    writer.Append(one, 1);  // harmless
}

}  // namespace
}  // namespace platform
