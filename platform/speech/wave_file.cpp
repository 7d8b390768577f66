/*
 * Reads and writes WAVE data in one format, 16-bit mono PCM at kPcmSampleRate, putting numbers
 * together byte by byte so that the host's byte order does not matter. ParseWave walks the chunks
 * of a RIFF file, while MakeWave and WaveFileWriter produce only the 44-byte header followed by
 * samples. The writer continues a file that already has this layout or starts it anew, and
 * rewrites the header from m_dataBytes after an append, so the file can be parsed between writes.
 */
#include "platform/speech/wave_file.h"

#include <array>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr size_t kCanonicalHeaderBytes = 44;
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
constexpr uint32_t kBlockAlign = kChannels * kBitsPerSample / 8;

// The caller makes sure that at + width lies within bytes and that width is at most 4. The bytes
// 44 AC give 0xAC44, or 44100; without the cast to unsigned char a negative AC would set the
// higher bits too.
uint32_t ReadLe(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return value;
}

void PutLe(std::string& out, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The canonical 44-byte header: RIFF, a 16-byte "fmt " chunk, then the "data" chunk.
std::string CanonicalHeader(uint32_t dataBytes) {
    std::string header;
    header.reserve(kCanonicalHeaderBytes);
    header += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    PutLe(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLe(header, 16, 4);
    PutLe(header, kFormatPcm, 2);
    PutLe(header, kChannels, 2);
    PutLe(header, kPcmSampleRate, 4);
    PutLe(header, kPcmSampleRate * kBlockAlign, 4);
    PutLe(header, kBlockAlign, 2);
    PutLe(header, kBitsPerSample, 2);
    header += "data";
    PutLe(header, dataBytes, 4);
    return header;
}

// Takes the body of a "fmt " chunk. The size is tested first because ReadLe does not check bounds;
// longer bodies pass, and their extra bytes are ignored.
bool IsOutputFormat(std::string_view fmt) {
    return fmt.size() >= 16 && ReadLe(fmt, 0, 2) == kFormatPcm && ReadLe(fmt, 2, 2) == kChannels &&
           ReadLe(fmt, 4, 4) == kPcmSampleRate && ReadLe(fmt, 14, 2) == kBitsPerSample;
}

// An odd last byte is dropped: 5 bytes give 2 samples.
PcmSamples SamplesOf(std::string_view data) {
    PcmSamples samples(data.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(ReadLe(data, 2 * i, 2));
    }
    return samples;
}

}  // namespace

// Bounds come from the real length, not from the RIFF size field. Without a data chunk the result
// is nullopt, whereas an empty data chunk after a good format gives an empty list.
std::optional<PcmSamples> ParseWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    bool formatOk = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const size_t size = ReadLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body within bytes, so the subtraction cannot wrap, as adding a
        // huge claimed size to body might.
        if (size > bytes.size() - body) {
            // A data chunk cut short keeps the samples that are there.
            if (id == "data" && formatOk) return SamplesOf(bytes.substr(body));
            return std::nullopt;
        }
        if (id == "fmt ") formatOk = IsOutputFormat(bytes.substr(body, size));
        if (id == "data") {
            // The format has to come before the data; samples are not read under an unknown one.
            if (!formatOk) return std::nullopt;
            return SamplesOf(bytes.substr(body, size));
        }
        // Chunks start at even offsets, so a 3-byte body is followed by one padding byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::string MakeWave(const PcmSamples& samples) {
    std::string wave = CanonicalHeader(static_cast<uint32_t>(samples.size() * 2));
    for (int16_t sample : samples) PutLe(wave, static_cast<uint16_t>(sample), 2);
    return wave;
}

WaveFileWriter::WaveFileWriter(std::string path) : m_path(std::move(path)) {
    // "r+b" keeps the contents but fails if there is no file; "w+b" below then creates it.
    m_file = std::fopen(m_path.c_str(), "r+b");
    if (m_file) {
        std::array<char, kCanonicalHeaderBytes> header{};
        const size_t got = std::fread(header.data(), 1, header.size(), m_file);
        const std::string_view view(header.data(), got);
        std::fseek(m_file, 0, SEEK_END);
        const long size = std::ftell(m_file);
        // The length test comes first because substr throws when it starts beyond a shorter view.
        // The file must end exactly with its data, 50 bytes for three samples, since Append writes
        // at the end of the file.
        const bool ours =
            got == kCanonicalHeaderBytes && view.substr(0, 4) == "RIFF" &&
            view.substr(8, 8) == "WAVEfmt " && IsOutputFormat(view.substr(20, 16)) &&
            view.substr(36, 4) == "data" && size >= 0 &&
            static_cast<uint64_t>(size) == kCanonicalHeaderBytes + uint64_t{ReadLe(view, 40, 4)};
        if (ours) {
            m_dataBytes = ReadLe(view, 40, 4);
            return;
        }
        std::fclose(m_file);
    }
    m_file = std::fopen(m_path.c_str(), "w+b");
    if (m_file) WriteHeader();
}

WaveFileWriter::~WaveFileWriter() {
    if (m_file) std::fclose(m_file);
}

void WaveFileWriter::Append(const int16_t* samples, size_t count) {
    if (!m_file || count == 0) return;
    std::string data;
    data.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) PutLe(data, static_cast<uint16_t>(samples[i]), 2);
    // The header was read or written last, so the position is not at the end. C also requires a
    // seek between reading and writing the same stream.
    std::fseek(m_file, 0, SEEK_END);
    // Counts the bytes fwrite accepted, so a short write does not make the header claim more.
    m_dataBytes += std::fwrite(data.data(), 1, data.size(), m_file);
    WriteHeader();
}

// Needs an open m_file. The flush lets others read a complete file while the writer still holds it
// open.
void WaveFileWriter::WriteHeader() {
    const std::string header = CanonicalHeader(static_cast<uint32_t>(m_dataBytes));
    std::fseek(m_file, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), m_file);
    std::fflush(m_file);
}

}  // namespace platform
