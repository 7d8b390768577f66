// Sanitizer settings for the companion programs and their tests, linked only into
// sanitizer builds. The web engine and the media libraries trip checks inside their own
// code: the engine deletes through mismatched types and keeps allocations until exit, and the
// leak checker's handling of their dynamic thread-local storage crashes it. None of this is
// our code. Allocation stacks are recorded whole, through the libraries' frames, so that
// suppressions can name the library function an allocation came from.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0:fast_unwind_on_malloc=0";
}

// The web engine's own allocations (Chromium, and the font patterns it keeps from fontconfig)
// are made in frames that have no names of their own, so the engine is named whole; the
// companion programs' code outside the engine's signals is still checked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6WebEngineCore\n"; }
