// Sanitizer settings for the companion programs and their tests, linked only into
// sanitizer builds. The web engine and the media libraries trip checks inside their own
// code: the engine deletes through mismatched types and keeps allocations until exit, the
// sound server's client does the same, and the leak checker's handling of their dynamic
// thread-local storage crashes it. None of this is our code.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\n"
           "leak:libpulse\n";
}
