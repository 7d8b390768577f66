#!/usr/bin/env bash
# A scripted student on a virtual X display of its own takes a skill check and a typing test
# with real key presses and prints each from its report screen's Print button through the
# system's print dialog into a PDF: latest_on_display.sh WIDTHxHEIGHT program. The skill-check
# report prints the latest skill check alone, the typing-test report the latest typing test
# alone. Every step waits for the program's trace line; the waits bound a failure only. With
# DRAVIMOX_GRAB_DIR set, the display and the first page of each PDF are saved for a look.
set -euo pipefail
screen="$1"
program="$2"
script_name=latest_on_display.sh
# The print dialog proposes print.pdf in the user's home folder.
userhome="$(mktemp -d)"
export HOME="$userhome"
cd "$userhome"
# shellcheck source=../../../instruction/typing/tests/on_display_start.sh
source "${BASH_SOURCE[0]%/*}/../../../instruction/typing/tests/on_display_start.sh"
trap 'cleanup; rm -rf "$userhome"' EXIT

# Clicks the report screen's Print button, accepts the print dialog and checks the PDF: the
# section's title and texts on it, the texts of the other sections nowhere.
print_report() {
    local name="$1" section="$2" before x y
    wait_for_line "print-button $3" 0
    read -r _ _ x y < <(grep "^print-button $3 " "$work/trace.txt" | tail -n 1)
    before="$(trace_lines)"
    xdotool mousemove "$x" "$y" click 1
    wait_for_line "modal 57607" "$before"
    sleep 0.5
    grab "${name}_print_dialog"
    xdotool key Return
    for _ in $(seq 1200); do
        pdfinfo "$userhome/print.pdf" >/dev/null 2>&1 && break
        sleep 0.1
    done
    pdfinfo "$userhome/print.pdf" >/dev/null 2>&1 || fail "no PDF was printed"
    mv "$userhome/print.pdf" "$work/$name.pdf"
    # Without a window manager nothing gives the keyboard back to the program's window when
    # the dialog closes, and its menu keys need the window active.
    xdotool search --sync --onlyvisible --name "Dravimox" windowfocus --sync
    local text
    text="$(pdftotext -layout "$work/$name.pdf" -)"
    grep -q "$section" <<<"$text" || { echo "$text" >&2; fail "$name: no \"$section\""; }
    shift 3
    for wanted in "$@"; do
        grep -qF -- "$wanted" <<<"$text" || { echo "$text" >&2; fail "$name: no \"$wanted\""; }
    done
    for other in "Progress Report" "Overall Performance" "Performance Chart" \
        "Performance Report"; do
        if grep -q "$other" <<<"$text"; then echo "$text" >&2; fail "$name: \"$other\""; fi
    done
    if [ -n "${DRAVIMOX_GRAB_DIR:-}" ]; then
        pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/$name.pdf" \
            "$DRAVIMOX_GRAB_DIR/on_display_${screen}_${name}_pdf"
    fi
    echo "$script_name: $name printed $(pdfinfo "$work/$name.pdf" | grep Pages)"
}

press_until ctrl+4 "screen 5158"
press_until Return "screen 5160"
press_until Return "screen 5159"
press_until Return "screen 5161"
press_until space "screen 5162"
wait_for_line "armed 5162" 0
xdotool type --delay 150 "a lad adds alfalfa; a lass adds salsd"
before="$(trace_lines)"
xdotool key Return
wait_for_line "screen 5164" "$before"
# The level is newly passed: the best-score message, then the result page.
wait_for_line "modal" "$before"
press_until Return "key"
grab 5164
print_report skill "Skill Check: Most Recent Results" 5164 \
    "What you were asked to type:" "a lad adds alfalfa" "a lass adds salsd"
if pdftotext "$work/skill.pdf" - | grep -q "Riziza Duvov"; then fail "skill: a typing-test section"; fi

press_until Escape "screen 5158"
press_until Escape "screen 5119"
press_until ctrl+5 "screen 5180"
press_until Return "screen 5192"
press_until Return "screen 5183"
press_until Return "screen 5185"
press_until space "screen 5187"
wait_for_line "armed 5187" 0
xdotool type --delay 150 "a lad ass dad; dad asks a lsd"
before="$(trace_lines)"
xdotool key Return
wait_for_line "screen 5189" "$before"
sleep 0.5
grab 5189
print_report test "Riziza Duvov: Most Recent Results" 5189 \
    "Title: 'Home Row Warm-Up'" "a lad asks dad; dad asks a lad" "a lad ass dad; dad asks a lsd"
if pdftotext "$work/test.pdf" - | grep -q "Skill Check"; then fail "test: a skill-check section"; fi
