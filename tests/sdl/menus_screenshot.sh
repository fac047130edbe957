#!/bin/sh
# The developer menus as a tester sees them on a phone-sized screen (540x960, a hidden window under a
# virtual X server with Mesa's software rasteriser), each opened by its corner gesture in a --dev
# run: the cheat menu with its gold title, its green ad switches and its red CLOSE button, and the
# debug menu with its blue title and its developer values in a scrolling list, before and after a
# drag, and both on a taller phone. Each picture must be a real picture with those colours where
# they belong.
# Usage: menus_screenshot.sh CLOCKRUN PNG_CHECK DATA_DIR OUT_DIR
set -eu
clockrun=$1
png_check=$2
data=$3
out=$4

fail() {
    echo "menus_screenshot: FAIL: $*" >&2
    exit 1
}
command -v xvfb-run >/dev/null 2>&1 ||
    fail "xvfb-run is not installed, so no virtual display can be started (install the xvfb package; scripts/setup does)"
"$clockrun" --has-window-support || fail "this clockrun was built without the windowed presenter (CLOCKRUN_PRESENTER=OFF)"

export LIBGL_ALWAYS_SOFTWARE=1
rm -rf "$out"
mkdir -p "$out"

shoot() {  # shoot NAME FRAME SCRIPT [SCREEN]: plays SCRIPT (text) on SCREEN (540x960), saves $out/NAME.png at FRAME
    name=$1
    frame=$2
    printf '%s\n' "$3" >"$out/$name.txt"
    screen=${4:-540x960}
    if ! xvfb-run -a -s "-screen 0 1280x1280x24" "$clockrun" --headless --dev --seed 1 --screen "$screen" \
        --data "$data" --save-dir "$out/save-$name" --script "$out/$name.txt" --screenshot "$out/$name.png" \
        --at-frame "$frame" --frames "$((frame + 1))" >"$out/$name.log" 2>&1; then
        cat "$out/$name.log" >&2
        fail "clockrun ($name) failed; its output is above"
    fi
    [ -f "$out/$name.png" ] || { cat "$out/$name.log" >&2; fail "clockrun ($name) saved no screenshot"; }
}

# Three taps in a corner after the splash; the menu is up a few frames later (frame 300 + 6 + 20).
corner_taps() {
    printf 'wait 300\ntap %s %s\ntap %s %s\ntap %s %s\n' "$1" "$2" "$1" "$2" "$1" "$2"
}

# The cheat menu (top left corner): its gold title, the red CLOSE button, and the interstitial
# switch of a fresh install, on and green.
shoot cheat 330 "$(corner_taps 20 20)"
"$png_check" "$out/cheat.png" 540x960 20,30,140,30 "#FFD21F" 0.15 || fail "the cheat menu shows no title"
"$png_check" "$out/cheat.png" 540x960 410,20,110,45 "#B8452E" || fail "the cheat menu shows no CLOSE button"
"$png_check" "$out/cheat.png" 540x960 30,655,150,45 "#00FF00" || fail "the cheat menu's INT ADS switch is not on and green"

# The debug menu (top right corner): its blue title, the green LOAD LEVEL button, the SAVE button of
# the first developer value's line, and the scrollbar's handle at the top of its track.
shoot debug 330 "$(corner_taps 520 20)"
"$png_check" "$out/debug.png" 540x960 55,30,210,30 "#7FE0FF" 0.15 || fail "the debug menu shows no title"
"$png_check" "$out/debug.png" 540x960 200,130,240,45 "#2E9B57" || fail "the debug menu shows no LOAD LEVEL button"
"$png_check" "$out/debug.png" 540x960 385,405,75,45 "#2E9B57" || fail "the debug menu's first value line has no SAVE button"
"$png_check" "$out/debug.png" 540x960 494,400,14,150 "#7FE0FF" || fail "the value list's scrollbar is not at its top"

# The same list dragged up by a finger on a line's name: the last line's SAVE button and the handle
# come to the bottom, while the lines that left the view stay clipped to it and leave the panels
# above it (DELETE SAVES, the list's gold title) uncovered.
shoot debug-scrolled 480 "$(corner_taps 520 20)
wait 20
drag 100 700 100 150 20"
"$png_check" "$out/debug-scrolled.png" 540x960 385,770,75,45 "#2E9B57" || fail "the dragged list does not show its last line's SAVE button"
"$png_check" "$out/debug-scrolled.png" 540x960 494,680,14,140 "#7FE0FF" || fail "the dragged list's scrollbar is not at its bottom"
"$png_check" "$out/debug-scrolled.png" 540x960 290,280,210,45 "#B8452E" || fail "lines scrolled out of the list cover DELETE SAVES"
"$png_check" "$out/debug-scrolled.png" 540x960 30,358,430,16 "#FFD21F" 0.08 || fail "lines scrolled out of the list cover its title"

# A taller phone (19.5:9): both menus fit across it (the first blocker's ALL LEVELS button, at the
# right, whole; DELETE SAVES where it is on the shorter phone), and the debug menu's list reaches
# further down, to an eighth line.
shoot cheat-tall 330 "$(corner_taps 20 20)" 540x1170
"$png_check" "$out/cheat-tall.png" 540x1170 365,330,140,45 "#B8452E" || fail "the cheat menu does not fit across a tall phone"
shoot debug-tall 330 "$(corner_taps 520 20)" 540x1170
"$png_check" "$out/debug-tall.png" 540x1170 290,280,210,45 "#B8452E" || fail "the debug menu does not fit across a tall phone"
"$png_check" "$out/debug-tall.png" 540x1170 385,970,75,45 "#2E9B57" || fail "the debug menu's list does not reach down a tall phone"
echo "menu screenshots pass"
