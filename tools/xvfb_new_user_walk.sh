#!/usr/bin/env bash
# Walks the real program through a new user's first visit on a virtual X display of the given
# size, with the keyboard as a student would use it, and grabs every screen and dialog:
#   tools/xvfb_new_user_walk.sh [WIDTHxHEIGHT] [OUTPUT_FOLDER] [PROGRAM]
# (defaults 800x600, ./walk-grabs, build-test/bin/dravimox), under the openbox window manager,
# which gives each new window the keyboard as a desktop does. The program runs on a fresh
# program folder; the script waits on the program's trace file (DRAVIMOX_TRACE) and on the
# window that takes the keyboard, never on the clock alone. Needs Xvfb, openbox, xdotool and
# ImageMagick's import (tools/install-deps.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
size="${1:-800x600}"
out="$(mkdir -p "${2:-walk-grabs}" && cd "${2:-walk-grabs}" && pwd)"
program="${3:-$here/build-test/bin/dravimox}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits, generously, for a condition; the bound only ends a walk that has already failed.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq 1200); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    echo "xvfb_new_user_walk.sh: gave up waiting for $what" >&2
    fail_grab
    echo "active: $(active) $(xdotool getactivewindow getwindowname 2>/dev/null) main: $main" >&2
    tail -5 "$trace" >&2
    exit 1
}

trace="$work/trace.txt"
: >"$trace"
lines_seen=0
# Waits for the next trace line after the ones already taken that starts with the text.
traced() {
    local line
    line="$(tail -n +"$((lines_seen + 1))" "$trace" | grep -n -m1 -F -- "$1" || true)"
    [ -n "$line" ] || return 1
    lines_seen=$((lines_seen + ${line%%:*}))
}
expect() { wait_until "\"$1\" in the trace" traced "$1"; }

main=""
active() { xdotool getactivewindow 2>/dev/null || echo none; }
# A window other than the one given and the main window has the keyboard.
new_active() {
    local now
    now="$(active)"
    [ "$now" != none ] && [ "$now" != "$1" ] && [ "$now" != "$main" ]
}
# A modal is traced before it shows: until its window has the keyboard, in place of the window
# that had it when the last keys were sent.
sent_to=none
modal() {
    expect "modal $1"
    wait_until "the window of modal $1" new_active "$sent_to"
}
visible_windows() { { xdotool search --onlyvisible --class dravimox 2>/dev/null || true; } | wc -l; }
more_windows() { [ "$(visible_windows)" -gt "$1" ]; }
# A menu of the menu bar by its mnemonic, then its item by its own.
menu() {
    local before
    before="$(visible_windows)"
    keys "alt+$1"
    wait_until "menu $1 to open" more_windows "$before"
    xdotool key --delay 40 "$2"
}
# A screen is traced when its switch begins, and input is discarded while it slides in; a key
# that reaches the screen (a letter no screen of the walk answers) shows that the program
# takes input again. The letter is sent again until one arrives.
settle() {
    for _ in $(seq 120); do
        keys q
        for _ in $(seq 10); do
            if traced "key 113"; then return 0; fi
            sleep 0.1
        done
    done
    echo "xvfb_new_user_walk.sh: the program took no keys" >&2
    fail_grab
    exit 1
}
grab() { import -window root "$out/$size-$1.png"; }
fail_grab() { import -window root "$out/$size-failed.png" 2>/dev/null || true; }
keys() {
    sent_to="$(active)"
    xdotool key --delay 40 "$@"
}
type_text() {
    sent_to="$(active)"
    xdotool type --delay 60 "$1"
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until "the X server" test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

mkdir -p "$work/home" "$work/run" "$work/tmp"
chmod 700 "$work/run"
DRAVIMOX_HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp" \
    DRAVIMOX_TRACE="$trace" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" \
    "$program" >"$work/program.log" 2>&1 &
pids+=($!)
# The pointer rests in the middle, over the dialogs, which take the keyboard there.
width="${size%x*}"
height="${size#*x}"
xdotool mousemove "$((width / 2))" "$((height / 2))"

# The first run's notice, the first screen, the student choice of the General records.
modal "This copy of Dravimox is being run for the first"
grab 01-first-run
keys Return
expect "screen 5105"
main_shown() { main="$(xdotool search --onlyvisible --name '^Dravimox 4.0$' 2>/dev/null | head -1)"; [ -n "$main" ]; }
wait_until "the main window" main_shown
wait_until "the main window to take the keyboard" test "$(active)" = "$main"
grab 02-5105
keys Return
expect "screen 5107"
settle
grab 03-5107

# The new-record wizard.
keys ctrl+n
modal 24501
grab 04-24501
type_text Ann
keys Tab
type_text Lee
grab 05-24501-names
keys Return
modal 24537
grab 06-24537
type_text abcd
keys Return
modal 24539
grab 07-24539
type_text ABCD
keys Return
modal 24502
keys Down
grab 08-24502
keys Return
modal 24503
grab 09-24503
keys Return
expect "screen 5119"
settle
grab 10-5119

# The student's own changes from the Edit menu.
menu e n
modal 24542
type_text e
grab 11-24542
keys Return
menu e l
modal 24543
keys End
grab 12-24543
keys Return
modal 24540
grab 13-24540
keys Return
menu e i
modal 24552
grab 14-24552
keys Return

# Close, then open the record again with its password.
menu f c
expect "screen 5105"
settle
keys Return
expect "screen 5107"
settle
grab 15-5107-record
keys Return
modal 24538
grab 16-24538
type_text wrong
keys Return
modal 24625  # the talking message: "That password is incorrect. Try again."
grab 17-7108
keys Return
modal 24538
type_text AbCd
keys Return
expect "screen 5119"
settle
grab 18-5119-again
echo "xvfb_new_user_walk.sh: walked at $size; grabs in $out"
