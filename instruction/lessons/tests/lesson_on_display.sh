#!/usr/bin/env bash
# The real program on a virtual X display of its own, typed into with xdotool as a student
# types: a record named on the command line, the lesson menu, lesson 2's first key step typed
# line by line (each line as the program's trace says it wants it, each key only once the
# program said it takes keys), and the record on disk holding the step afterwards.
#   lesson_on_display.sh WIDTHxHEIGHT PROGRAM FIXTURE_RECORD [GRAB_FOLDER]
set -euo pipefail
screen="$1"
program="$2"
fixture="$3"
grabs="${4:-}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

trace="$work/trace.txt"
fail() {
    echo "lesson_on_display.sh: $1" >&2
    [ -f "$trace" ] && tail -n 30 "$trace" >&2
    exit 1
}

# Waits, generously (the bound only ends a run that has already failed), until the trace
# holds at least count lines that start with the text.
count_of() {
    local n
    n="$(grep -c -F -x -e "$1" "$trace" 2>/dev/null || true)"
    echo "${n:-0}"
}
wait_for() {
    local text="$1" count="${2:-1}"
    for _ in $(seq 1800); do
        [ "$(count_of "$text")" -ge "$count" ] && return 0
        sleep 0.1
    done
    fail "gave up waiting for \"$text\" (x$count)"
}
finished_lines() {
    local n
    n="$(grep -c '^word .* 1$' "$trace" 2>/dev/null || true)"
    echo "${n:-0}"
}
grab() { [ -n "$grabs" ] && import -window root "$grabs/$1.png" || true; }

# A program folder that has run before, with the student's record.
home="$work/home"
mkdir -p "$home/DMOXMGMT" "$work/tmp" "$work/run"
chmod 700 "$work/run"
for name in DRAVIMOX.DXP DRAVIMOX.DXC MANAGER.DXC; do : > "$home/DMOXMGMT/$name"; done
record="$home/FILE1000.DX4"
"$fixture" "$record" Ada Lee

# The server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "no virtual display"
export DISPLAY=":$(tr -d '\n' < "$work/display")"

DRAVIMOX_HOME="$home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" DRAVIMOX_TRACE="$trace" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb \
    "$program" "$record" >"$work/program.log" 2>&1 &
pids+=($!)

# Without a window manager the frame takes the keyboard only when told to.
focus_program() {
    local window=""
    for _ in $(seq 600); do
        window="$(xdotool search --onlyvisible --name '^Dravimox' 2>/dev/null | head -n 1 || true)"
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no program window"
    xdotool windowfocus --sync "$window"
}

wait_for "screen 5105"
focus_program
xdotool key Return
wait_for "screen 5119"
focus_program
# The main menu paces its start and drops keys meanwhile: a key it ignores is pressed until it
# reaches the screen (the trace's "key 120"), then the Lessons key once.
for _ in $(seq 120); do
    xdotool type "x"
    for _ in $(seq 20); do
        [ "$(count_of "key 120")" -ge 1 ] && break 2
        sleep 0.1
    done
done
wait_for "key 120"
xdotool key ctrl+3
wait_for "ready 5138"
xdotool type "2"
xdotool key Return
wait_for "ready 5139"
grab "5139_$screen"
xdotool type "2"
xdotool key Return
wait_for "ready 5141"
xdotool key space
# A lesson started at a later step offers the warm-up once: no.
wait_for "modal 24623"
xdotool key alt+n
wait_for "ready 5145"
xdotool type "i"
wait_for "ready 5145" 2
grab "5145_$screen"

# Each line as the trace names it; the step is done when the program records it.
for _ in $(seq 60); do
    [ "$(count_of "step 1 1")" -ge 1 ] && break
    model="$(grep '^model ' "$trace" | tail -n 1 | cut -c7-)"
    [ -n "$model" ] || fail "no line to type"
    done_lines="$(finished_lines)"
    models="$(grep -c '^model ' "$trace" || true)"
    xdotool type --delay 30 "$model"
    for _ in $(seq 1800); do
        [ "$(finished_lines)" -gt "$done_lines" ] && break
        sleep 0.1
    done
    # A finished line is followed by the next line's model or by the step's end: type on only
    # once one of them is written.
    for _ in $(seq 1800); do
        [ "$(count_of "step 1 1")" -ge 1 ] && break
        [ "$(grep -c '^model ' "$trace" || true)" -gt "$models" ] && break
        sleep 0.1
    done
done
wait_for "step 1 1"
grab "5145_end_$screen"

# The record on disk holds the key's step: two steps done.
progress="$("$fixture" --progress "$record" 1)"
[ "$progress" = 2 ] || fail "the record holds $progress steps of lesson 2, not 2"
echo "lesson_on_display.sh: lesson 2's first key step typed and recorded on $screen"
