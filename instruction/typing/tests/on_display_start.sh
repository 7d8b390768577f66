# The start of a scripted student's run on a virtual X display of its own, sourced by the
# display tests of the typing screens with screen (WIDTHxHEIGHT), program and script_name set:
# the display, a program folder of its own, the program started, the first run's notice
# answered, and the main menu shown with the keyboard given to the program's window. It gives
# the steps that follow fail, trace_lines, wait_for_line, press_until and grab.

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$script_name: $1" >&2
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

# The first run's notice, then the main menu.
wait_for_line "modal" 0
press_until Return "screen 5105"
wait_for_line "screen 5119" 0
# With no window manager, the program's window gets the keyboard as a user's click would give
# it, so that the window is active and its focus moves as the program moves it.
xdotool search --sync --onlyvisible --name "Dravimox" windowfocus --sync
