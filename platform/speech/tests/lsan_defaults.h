// Sanitizer settings for test binaries that reach the system's audio and media libraries;
// included once, by the binary's main.
//
// GStreamer loads plug-ins with dynamic thread-local storage, whose tracking in the address
// sanitizer's __tls_get_addr interceptor crashes (GCC 12 with glibc 2.36): that interceptor
// is off, and the leak checker still scans every thread's storage. Allocation stacks are
// recorded whole, through the libraries' frames, so that the suppressions of tools/lsan.supp
// can name the library function an allocation came from.
#pragma once

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:fast_unwind_on_malloc=0";
}
