#!/bin/sh
# The shipped game rendered headless (a hidden window, the virtual clock) under a virtual X server
# with Mesa's software rasteriser: a mid-run frame of the bot's first level, whose progress bar has
# begun to fill and whose figure keeps its shading, the big clock's countdown with its targets and
# hand and its top mark clear of the level badge, and the ending screen after a scripted run, with
# its green NEXT LEVEL button; and the start screen, with the figure in sight between the hint and
# the upgrade cards, and on a tall phone (540x1170) the cards inside the screen; on both a nine-digit
# coin amount inside its pill; and on a landscape window the start screen and the ending in a column. Each picture must
# be its screen's size, not one flat colour, with the expected colour where it belongs.
# Usage: game_screenshot.sh CLOCKRUN PNG_CHECK DATA_DIR OUT_DIR
set -eu
clockrun=$1
png_check=$2
data=$3
out=$4

fail() {
    echo "game_screenshot: FAIL: $*" >&2
    exit 1
}
command -v xvfb-run >/dev/null 2>&1 ||
    fail "xvfb-run is not installed, so no virtual display can be started (install the xvfb package; scripts/setup does)"
"$clockrun" --has-window-support || fail "this clockrun was built without the windowed presenter (CLOCKRUN_PRESENTER=OFF)"

export LIBGL_ALWAYS_SOFTWARE=1
rm -rf "$out"
mkdir -p "$out"

screen=540x960
shoot() {  # shoot NAME FRAME ARGS...: saves $out/NAME.png at FRAME on $screen
    name=$1
    frame=$2
    shift 2
    if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$clockrun" --headless --seed 1 --screen "$screen" \
        --data "$data" --save-dir "$out/save-$name" --screenshot "$out/$name.png" --at-frame "$frame" \
        --frames "$((frame + 1))" "$@" >"$out/$name.log" 2>&1; then
        cat "$out/$name.log" >&2
        fail "clockrun ($name) failed; its output is above"
    fi
    [ -f "$out/$name.png" ] || { cat "$out/$name.log" >&2; fail "clockrun ($name) saved no screenshot"; }
}

# Mid-run: the left end of the level's progress bar (canvas scale 0.5) is filled yellow.
shoot midrun 400 --autoplay
"$png_check" "$out/midrun.png" 540x960 155,109,14,10 "#FFD21F" || fail "the mid-run frame has no filling progress bar"
# The sunlit, self-lit figure keeps its shading: no channel of its body clips.
"$png_check" "$out/midrun.png" 540x960 230,520,80,120 clipped 0.02 || fail "the figure's colour clips in the mid-run frame"

# The countdown at the big clock: red pop-up targets in the row before the figure's gun, and the
# red hand on the clock's face above them.
shoot countdown 2300 --script "$data/scripts/straight_run.txt"
"$png_check" "$out/countdown.png" 540x960 0,295,540,70 "#F4323A" 0.02 || fail "the countdown frame shows no targets"
"$png_check" "$out/countdown.png" 540x960 180,40,180,195 "#F4342F" 0.003 || fail "the countdown frame shows no clock hand"
# Nothing of the level's HUD covers the clock's top mark (the magenta 6x): the badge has stepped aside.
"$png_check" "$out/countdown.png" 540x960 235,35,50,50 "#F247F3" 0.05 || fail "the countdown's top mark is covered"

# Half a second before the finish line the big clock has risen into the top of the screen, and the
# level badge and the progress bar have stepped aside: its top mark shows.
shoot approach 1840 --script "$data/scripts/straight_run.txt"
"$png_check" "$out/approach.png" 540x960 235,25,50,50 "#F247F3" 0.05 || fail "the HUD covers the big clock as the finish nears"

# The ending, once the big clock has counted down: the lower band of the NEXT LEVEL button.
shoot ending 2640 --script "$data/scripts/straight_run.txt"
"$png_check" "$out/ending.png" 540x960 100,874,340,22 "#38C74A" || fail "the ending frame shows no NEXT LEVEL button"
# The start screen: the yellow figure shows above the upgrade cards.
shoot start 400
"$png_check" "$out/start.png" 540x960 248,565,44,60 "#EDDB1E" 0.3 || fail "the start screen covers the figure"

# A nine-digit amount stays inside the coin pill on both phones: its gold digits are drawn in the
# pill's label and none reaches the level badge beside it.
coins_fit() {  # coins_fit NAME SIZE
    shoot "$1" 700 --script "$data/scripts/many_coins.txt"
    "$png_check" "$out/$1.png" "$2" 54,45,75,35 "#FFD21F" 0.03 || fail "the coin counter shows no amount ($1)"
    if "$png_check" "$out/$1.png" "$2" 152,30,223,65 "#FFD21F" 0.002 >/dev/null; then
        fail "a nine-digit amount runs out of the coin pill into the level badge ($1)"
    fi
}
coins_fit coins 540x960

# On a 19.5:9 phone the row of cards keeps a margin of runway at both sides: the outer cards' dark
# rims are on screen, and no card colour reaches the screen's edges.
screen=540x1170
shoot start-tall 400
card="#222E53"
"$png_check" "$out/start-tall.png" 540x1170 57,880,12,150 "$card" || fail "the leftmost card is not where it should be on a tall screen"
"$png_check" "$out/start-tall.png" 540x1170 471,880,12,150 "$card" || fail "the rightmost card is not where it should be on a tall screen"
for edge in 0,880,44,150 496,880,44,150; do
    if "$png_check" "$out/start-tall.png" 540x1170 "$edge" "$card" 0.05 >/dev/null; then
        fail "the upgrade cards reach the side of a tall screen (rect $edge)"
    fi
done
coins_fit coins-tall 540x1170

# A landscape window lays the portrait screens out as a column in its middle: on the start screen
# the coins, the title's gold "RUN" and the START button each show where the column puts them, with
# no upgrade card over them; on the ending the card's stars and its NEXT LEVEL button are on screen.
screen=1280x720
shoot start-wide 400
"$png_check" "$out/start-wide.png" 1280x720 490,36,45,22 "#FFD21F" 0.08 || fail "the coins are covered on a wide screen"
"$png_check" "$out/start-wide.png" 1280x720 672,100,100,34 "#FFD21F" 0.1 || fail "the title is covered on a wide screen"
"$png_check" "$out/start-wide.png" 1280x720 515,635,60,55 "#38C74A" || fail "no START button in the column on a wide screen"
shoot ending-wide 2640 --script "$data/scripts/straight_run.txt"
"$png_check" "$out/ending-wide.png" 1280x720 580,210,120,35 "#FFD21F" 0.05 || fail "the ending's stars are off a wide screen"
"$png_check" "$out/ending-wide.png" 1280x720 520,660,240,10 "#38C74A" || fail "the ending's NEXT LEVEL button is off a wide screen"
echo "game screenshots pass"
