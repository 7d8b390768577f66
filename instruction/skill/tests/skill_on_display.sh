#!/usr/bin/env bash
# A scripted student takes a skill check with real key presses on a virtual X display of its
# own: skill_on_display.sh WIDTHxHEIGHT program. Every step waits for the line of the program's
# trace (DRAVIMOX_TRACE) that says the program is ready for it; the waits are bounds on a
# failure only. The record on disk must hold the test afterwards. With DRAVIMOX_GRAB_DIR set,
# the display is grabbed at each screen for a look.
set -euo pipefail
screen="$1"
program="$2"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "skill_on_display.sh: $1" >&2
    echo "--- trace" >&2
    cat "$work/trace.txt" >&2 || true
    exit 1
}

# Waits until the trace holds a line that starts with the text (after the line count given).
trace_lines() { [ -e "$work/trace.txt" ] && wc -l < "$work/trace.txt" || echo 0; }
wait_for_line() {
    local after="$2"
    for _ in $(seq 1200); do
        if tail -n "+$((after + 1))" "$work/trace.txt" 2>/dev/null | grep -q "^$1"; then return 0; fi
        sleep 0.1
    done
    fail "gave up waiting for \"$1\""
}
# Presses the key until the trace shows the line: a key that arrives while a screen is still
# revealing its elements is discarded by the program, and only then, after a generous wait for
# the line, is it pressed again.
press_until() {
    local key="$1" line="$2"
    for _ in $(seq 12); do
        local before
        before="$(trace_lines)"
        xdotool key "$key"
        for _ in $(seq 100); do
            if tail -n "+$((before + 1))" "$work/trace.txt" | grep -q "^$line"; then return 0; fi
            sleep 0.1
        done
    done
    fail "\"$key\" never led to \"$line\""
}
grab() {
    if [ -n "${DRAVIMOX_GRAB_DIR:-}" ] && command -v import >/dev/null; then
        import -window root "$DRAVIMOX_GRAB_DIR/on_display_${screen}_$1.png"
    fi
}

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1200); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "no virtual display"; }
export DISPLAY=":$(tr -d '\n' < "$work/display")"

export DRAVIMOX_HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
export DRAVIMOX_TRACE="$work/trace.txt" DRAVIMOX_SCREEN="$screen"
mkdir -p "$DRAVIMOX_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -r "${DRAVIMOX_STAGE_DIR:?DRAVIMOX_STAGE_DIR names no stage folder}/DMOXMOV1" "$DRAVIMOX_HOME/"
# The keys go to the window under the pointer: the middle of the display.
xdotool mousemove $((${screen%x*} / 2)) $((${screen#*x} / 2))

DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="detect_leaks=0" \
    "$program" >"$work/program.log" 2>&1 &
pids+=($!)

# The first run's notice, then the main menu and from there the Riziza Duvov's own.
wait_for_line "modal" 0
press_until Return "screen 5105"
wait_for_line "screen 5119" 0
# With no window manager, the program's window gets the keyboard as a user's click would give
# it, so that the window is active and its focus moves as the program moves it.
xdotool search --sync --onlyvisible --name "Dravimox" windowfocus --sync
press_until ctrl+4 "screen 5158"
grab 5158
press_until Return "screen 5160"
grab 5160
press_until Return "screen 5159"
grab 5159
press_until Return "screen 5161"
grab 5161
press_until space "screen 5162"
wait_for_line "armed 5162" 0
# Slow enough that the run lasts several seconds of the run clock; one wrong key.
xdotool type --delay 150 "a lad adds alfalfa; a lass adds salsd"
grab 5162
before="$(trace_lines)"
xdotool key Return
wait_for_line "screen 5164" "$before"
# The level is newly passed: the best-score message, then the result page.
wait_for_line "modal" "$before"
grab 5164_message
press_until Return "key"
grab 5164
for page in 5165 5166; do
    press_until space "page $page"
    grab "$page"
done
press_until Escape "screen 5158"

record="$DRAVIMOX_HOME/DMOXMGMT/GENERAL/FILE1000.DX4"
grep -q "Alfalfa Salad" "$record" || { cat "$record" >&2; fail "the record does not hold the check"; }
echo "skill_on_display.sh: the record holds the skill check"
