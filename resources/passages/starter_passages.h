// The starter library the program installs on its first run: the sources in
// resources/passages/checks (skill checks) and resources/passages/tests (typing tests), built
// into the program. Each source is UTF-8 text: a "<NAME>", a "<NOTE>" and a "<LEVEL>" line,
// then a "<CONTENT>" line followed by the passage, one paragraph per line.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace resources {

struct EmbeddedPassageFile {
    std::string_view path;  // "checks/level00-a.txt"
    const unsigned char* bytes;
    std::size_t size;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes), size}; }
};

// Every source, in file name order.
std::span<const EmbeddedPassageFile> EmbeddedPassageFiles();

}  // namespace resources
