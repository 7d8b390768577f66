#!/usr/bin/env bash
# A scripted student takes a typing test with real key presses on a virtual X display of its
# own: forum_on_display.sh WIDTHxHEIGHT program. Every step waits for the line of the program's
# trace (DRAVIMOX_TRACE) that says the program is ready for it; the waits are bounds on a
# failure only. The record on disk must hold the test afterwards. With DRAVIMOX_GRAB_DIR set,
# the display is grabbed at each screen for a look.
set -euo pipefail
screen="$1"
program="$2"
script_name=forum_on_display.sh
# shellcheck source=../../typing/tests/on_display_start.sh
source "${BASH_SOURCE[0]%/*}/../../typing/tests/on_display_start.sh"

grab 5119
press_until ctrl+5 "screen 5180"
grab 5180
press_until Return "screen 5192"
grab 5192
press_until Return "screen 5183"
grab 5183
press_until Return "screen 5185"
grab 5185
press_until space "screen 5187"
wait_for_line "armed 5187" 0
# Slow enough that the run lasts several seconds of the run clock.
xdotool type --delay 150 "a lad ass dad; dad asks a lsd"
grab 5187
before="$(trace_lines)"
xdotool key Return
wait_for_line "screen 5189" "$before"
sleep 0.5
grab 5189

record="$DRAVIMOX_HOME/DMOXMGMT/GENERAL/FILE1000.DX4"
grep -q "Home Row Warm-Up" "$record" || { cat "$record" >&2; fail "the record does not hold the test"; }
echo "forum_on_display.sh: the record holds the typing test"
