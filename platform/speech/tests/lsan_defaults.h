// LeakSanitizer settings for test binaries that reach the system's audio and media
// libraries; included once, by the binary's main.
//
// GStreamer loads plug-ins whose thread-local storage the leak checker's thread scan crashes
// on (GCC 12 with glibc 2.36), so that scan is off; the suppressions cover what the loader,
// PulseAudio and the streaming libraries keep until exit.
#pragma once

extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dl_resize_dtv\nleak:libpulse\nleak:libsrt\n";
}
