#!/usr/bin/env bash
# Walks the real program through Posture and Fingers on a virtual X display of the given size,
# as a new student does with the mouse and the keyboard, and grabs the screens on the way:
#   tools/xvfb_posture_fingers_walk.sh [WIDTHxHEIGHT] [OUTPUT_FOLDER] [PROGRAM]
# (defaults 640x480, ./walk-grabs, build-test/bin/dravimox), under the openbox window manager.
# The program runs on a fresh program folder; the script waits on the program's trace file
# (DRAVIMOX_TRACE): screen and sub-screen switches, the keys the screens get, the screens that
# are ready for keys and the keys the drill asks for, never on the clock alone. Needs Xvfb,
# openbox, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
size="${1:-640x480}"
out="$(mkdir -p "${2:-walk-grabs}" && cd "${2:-walk-grabs}" && pwd)"
program="${3:-$here/build-test/bin/dravimox}"
width="${size%x*}"
height="${size#*x}"

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "xvfb_posture_fingers_walk.sh: $*" >&2
    import -window root "$out/$size-failed.png" 2>/dev/null || true
    tail -8 "$trace" >&2
    exit 1
}
# Waits, generously, for a condition; the bound only ends a walk that has already failed.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq 3000); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "gave up waiting for $what"
}

trace="$work/trace.txt"
: >"$trace"
lines_seen=0
# Takes the next trace line after the ones already taken that starts with the text; its rest
# is left in $found.
found=""
traced() {
    local line
    line="$(tail -n +"$((lines_seen + 1))" "$trace" | grep -n -m1 -- "^$1" || true)"
    [ -n "$line" ] || return 1
    lines_seen=$((lines_seen + ${line%%:*}))
    found="${line#*:}"
    found="${found#"$1"}"
}
expect() { wait_until "\"$1\" in the trace" traced "$1"; }
keys() { xdotool key --delay 40 "$@"; }
# Input is discarded while a screen paces itself in; a key that reaches the screen (a letter
# none of these screens answers) shows that the program takes input again.
settle() {
    for _ in $(seq 600); do
        keys q
        for _ in $(seq 10); do
            if traced "key 113"; then return 0; fi
            sleep 0.1
        done
    done
    fail "the program took no keys"
}
grab() { import -window root "$out/$size-$1.png"; }

# Where the screen's container lies on the display: the view starts below the menu bar (its
# grey rows) at the window's left edge, the screen at the activity place of the view.
screen_x=0
screen_y=0
locate_screen() {
    local shot="$work/locate.png" x y menu=-1 left=-1 top=-1
    import -window root "$shot"
    pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
    for y in $(seq 0 "$((height / 3))"); do
        if [ "$(pixel "$((width / 2))" "$y")" = "srgb(239,239,239)" ]; then menu=$y; break; fi
    done
    [ "$menu" -ge 0 ] || fail "no menu bar found"
    for x in $(seq 0 "$((width / 2))"); do
        if [ "$(pixel "$x" "$((menu + 2))")" = "srgb(239,239,239)" ]; then left=$x; break; fi
    done
    for y in $(seq "$menu" "$((menu + 60))"); do
        case "$(pixel "$((left + 3))" "$y")" in
            "srgb(239,239,239)" | "srgb(214,214,214)") top=$((y + 1)) ;;
        esac
    done
    if [ "$width" -gt 640 ] && [ "$height" -gt 480 ]; then
        screen_x=$((left + 100))
        screen_y=$((top + 46))
    else
        screen_x=$((left + 59))
        screen_y=$((top + 31))
    fi
}
# A click at a point of the screen's container.
click() {
    xdotool mousemove "$((screen_x + $1))" "$((screen_y + $2))" click 1
    xdotool mousemove "$((width - 2))" "$((height - 2))"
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
xdotool mousemove "$((width / 2))" "$((height / 2))"

# A new record, as in the first visit: the first-run notice, the student choice, the wizard.
expect "modal This copy of Dravimox is being run for the first"
sleep 1
keys Return
expect "screen 5105"
main_shown() { xdotool search --onlyvisible --name '^Dravimox 4.0$' >/dev/null 2>&1; }
wait_until "the main window" main_shown
settle
keys Return
expect "screen 5107"
settle
keys ctrl+n
expect "modal 24501"
sleep 1
xdotool type --delay 60 Ann
keys Tab
xdotool type --delay 60 Lee
keys Return
for dialog in 24537 24539; do
    expect "modal $dialog"
    sleep 1
    xdotool type --delay 60 abcd
    keys Return
done
for dialog in 24502 24503; do
    expect "modal $dialog"
    sleep 1
    keys Return
done
expect "screen 5119"
settle
locate_screen

# Posture: the introduction, both slides, the panorama and a fact, the puzzle, the end.
keys ctrl+1
expect "screen 5121"
settle
grab posture-5121
keys space
expect "subscreen 5122"
settle
grab posture-5122-slide0
keys space
settle
grab posture-5122-slide1
keys space
expect "subscreen 5123"
settle
grab posture-5123
if [ "$width" -gt 640 ]; then click 528 262; else click 496 244; fi  # the next fact
settle
grab posture-5123-fact
keys space
expect "subscreen 5124"
settle
if [ "$width" -gt 640 ]; then picture_x=14 picture_y=130; else picture_x=0 picture_y=112; fi
# A point of each fault's click area that no later area covers.
for point in "60,130" "80,100" "100,30" "70,60" "120,125" "150,160" "205,200" "160,100"; do
    click "$((picture_x + ${point%,*}))" "$((picture_y + ${point#*,}))"
    expect "played"
done
grab posture-5124-solved
expect "subscreen 5125"
settle
grab posture-5125
keys space
expect "screen 5119"
settle
grab menu-after-posture

# Fingers: the introduction, the typist's movie to its end, the names, the drill.
keys ctrl+2
expect "screen 5131"
expect "ready 5131"
grab fingers-5131
keys space
expect "subscreen 5132"
settle
grab fingers-5132-playing
expect "ready 5132 next"
grab fingers-5132-notes
keys space
expect "screen 5201"
for key in f f f a s d f; do
    expect "ready 520"
    [ "$key" = a ] && grab fingers-5201-names
    keys "$key"
done
expect "subscreen 5202"
for key in j k l semicolon space space space; do
    expect "ready 520"
    [ "$key" = j ] && grab fingers-5202
    keys "$key"
done
expect "subscreen 5203"
strikes=0
while [ "$strikes" -lt 40 ]; do
    expect "ask "
    [ "$strikes" = 0 ] && grab fingers-5203
    case "$found" in
        semi-colon) keys semicolon ;;
        thumb) keys space ;;
        *) keys "$(echo "$found" | tr 'A-Z' 'a-z')" ;;
    esac
    strikes=$((strikes + 1))
done
expect "ask "
keys Return
expect "played 23027"
expect "ready 5203 done"
grab fingers-5203-done
keys space
expect "screen 5119"
settle
grab menu-after-fingers
echo "xvfb_posture_fingers_walk.sh: walked Posture and Fingers at $size; grabs in $out"
