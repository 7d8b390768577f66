#include "platform/core/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

struct TraceFile {
    bool loaded = false;
    std::string path;
};

TraceFile& Trace() {
    static TraceFile trace;
    if (!trace.loaded) {
        const char* path = std::getenv("DRAVIMOX_TRACE");
        trace.path = path ? path : "";
        trace.loaded = true;
    }
    return trace;
}

}  // namespace

bool IsTracing() { return !Trace().path.empty(); }

void ReloadTraceSetting() { Trace() = TraceFile{}; }

void TraceLine(std::string_view kind, std::string_view detail) {
    const TraceFile& trace = Trace();
    if (trace.path.empty()) return;
    std::string line(kind);
    if (!detail.empty()) {
        line += ' ';
        for (char c : detail) line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    line += '\n';
    // Opened for each line with O_APPEND, so lines of one run never interleave mid-line and a
    // reader sees every line as soon as it is written.
    const int fd = ::open(trace.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const ssize_t written = ::write(fd, line.data(), line.size());
    (void)written;
    ::close(fd);
}

}  // namespace platform
