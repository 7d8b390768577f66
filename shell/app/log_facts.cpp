/*
 * Builds the fixed list of three library rows for the log. Qt's version comes from qVersion, which
 * reports the library running now and not the one compiled against; GStreamer's comes from opening
 * that library for a moment. When GStreamer gives no answer its text stays empty and its row
 * remains.
 */
#include "shell/app/log_facts.h"

#include <dlfcn.h>

#include <QtGlobal>
#include <string>

#include "platform/speech/speech_service.h"

namespace shell {
namespace {

std::string QtVersion() { return qVersion(); }

// GStreamer is loaded by the media layer, not linked: ask the library itself when it is there.
std::string GStreamerVersion() {
    // RTLD_NODELETE keeps the library in memory after the dlclose below, because GLib-based
    // libraries do not support being unloaded.
    void* library = ::dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) return {};
    using VersionFunction = void (*)(unsigned*, unsigned*, unsigned*, unsigned*);
    auto version = reinterpret_cast<VersionFunction>(::dlsym(library, "gst_version"));
    std::string text;
    if (version) {
        unsigned major = 0, minor = 0, micro = 0, nano = 0;
        version(&major, &minor, &micro, &nano);
        text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(micro) +
               "." + std::to_string(nano);
    }
    ::dlclose(library);
    return text;
}

}  // namespace

std::vector<records::LibraryVersion> LibraryVersions() {
    return {
        {"libQt6Core.so.6", QtVersion()},
        {"libespeak-ng.so.1", platform::SpeechLibraryVersion()},
        {"libgstreamer-1.0.so.0", GStreamerVersion()},
    };
}

}  // namespace shell
