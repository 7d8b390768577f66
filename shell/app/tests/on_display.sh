#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own, of the given size, under the openbox
# window manager or under none:  on_display.sh 800x600 openbox|none program [arguments]
set -euo pipefail
screen="$1"
wm="$2"
shift 2

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits, generously, until a file has been written by the program we wait for.
wait_for_file() {
    for _ in $(seq 1200); do
        if [ -s "$1" ]; then return 0; fi
        sleep 0.1
    done
    echo "on_display.sh: gave up waiting for $2" >&2
    return 1
}

# The server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for_file "$work/display" "the virtual display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' < "$work/display")"

if [ "$wm" = openbox ]; then
    # openbox runs its start-up command once it manages the display.
    HOME="$work" openbox --sm-disable --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1200); do
        if [ -e "$work/wm-ready" ]; then break; fi
        sleep 0.1
    done
    [ -e "$work/wm-ready" ] || { echo "on_display.sh: openbox did not start" >&2; cat "$work/wm.log" >&2; exit 1; }
fi

# The program under test reaches no message bus of the desktop it runs on.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" QT_QPA_PLATFORM=xcb DRAVIMOX_TEST_WM="$wm" "$@"
