#!/usr/bin/env bash
# A scripted student takes a skill check with real key presses on a virtual X display of its
# own: skill_on_display.sh WIDTHxHEIGHT program. Every step waits for the line of the program's
# trace (DRAVIMOX_TRACE) that says the program is ready for it; the waits are bounds on a
# failure only. The record on disk must hold the test afterwards. With DRAVIMOX_GRAB_DIR set,
# the display is grabbed at each screen for a look.
set -euo pipefail
screen="$1"
program="$2"
script_name=skill_on_display.sh
# shellcheck source=../../typing/tests/on_display_start.sh
source "${BASH_SOURCE[0]%/*}/../../typing/tests/on_display_start.sh"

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
