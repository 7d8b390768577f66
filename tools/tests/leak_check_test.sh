#!/usr/bin/env bash
# The leak checker, with the suppressions ./test.sh gives it, still reports a leak of ours
# that is made inside a slot (where every frame below ours is Qt's or the event loop's).
set -euo pipefail
program="$1"
suppressions="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$work/out" >&2
    exit 1
}

# Both ways of recording allocation stacks that the test binaries use: the quick one, which
# stops at the first library frame, and the whole one, which records every frame below.
for unwind in fast_unwind_on_malloc=1 fast_unwind_on_malloc=0; do
    status=0
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:$unwind" \
        LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
        QT_QPA_PLATFORM=offscreen "$program" > "$work/out" 2>&1 || status=$?
    if [ "$status" -eq 0 ]; then fail "$unwind: the program's leak was not reported"; fi
    if ! grep -q "ERROR: LeakSanitizer: detected memory leaks" "$work/out"; then
        fail "$unwind: no leak report"
    fi
    if ! grep -q "4096 byte(s) in 1 object(s) allocated" "$work/out"; then
        fail "$unwind: the report does not hold the 4 KB leak"
    fi
    if ! grep -q "LeakFourKilobytesInSlot" "$work/out"; then
        fail "$unwind: the report does not name the function that leaked"
    fi
done
exit 0
