// WAVE files in the output format: reading a sound resource, and the capture file that
// records everything played.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/speech/pcm.h"

namespace platform {

// The samples of a WAVE file in the output format (PCM, mono, 16-bit, kPcmSampleRate);
// nullopt for anything else or a damaged file. Chunks other than "fmt " and "data" are
// skipped.
std::optional<PcmSamples> ParseWave(std::string_view bytes);

// A complete WAVE file holding the samples.
std::string MakeWave(const PcmSamples& samples);

// Appends samples to a WAVE file, keeping its header valid after every write, so that the
// file can be read at any moment and needs no closing step. An existing file in the output
// format is continued; anything else at the path is replaced.
class WaveFileWriter {
  public:
    explicit WaveFileWriter(std::string path);
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& Path() const { return m_path; }
    void Append(const int16_t* samples, size_t count);

  private:
    void WriteHeader();

    std::string m_path;
    std::FILE* m_file = nullptr;
    uint64_t m_dataBytes = 0;
};

}  // namespace platform
