#!/bin/sh
# Plays the sandbox scene under a virtual X server with Mesa's software rasteriser and checks the
# frame it saved: once in a window on the real clock, once headless (a hidden window, the virtual
# clock). Each picture must be 540x960, not one flat colour, with the SPIN button's green where
# the button is. Fails, saying why, where it cannot run.
# Usage: sandbox_screenshot.sh CLOCKRUN PNG_CHECK OUT_DIR
set -eu
clockrun=$1
png_check=$2
out=$3

fail() {
    echo "sandbox_screenshot: FAIL: $*" >&2
    exit 1
}
command -v xvfb-run >/dev/null 2>&1 ||
    fail "xvfb-run is not installed, so no virtual display can be started (install the xvfb package; scripts/setup does)"
"$clockrun" --has-window-support || fail "this clockrun was built without the windowed presenter (CLOCKRUN_PRESENTER=OFF)"

export LIBGL_ALWAYS_SOFTWARE=1
rm -rf "$out"
mkdir -p "$out"
# The button: 640x170 canvas units, centred, 100 above the bottom; at 540x960 the canvas scale is 0.5.
button="110,825,320,85 #38C74A"
for mode in windowed headless; do
    flag=""
    [ "$mode" = headless ] && flag="--headless"
    picture="$out/$mode.png"
    # shellcheck disable=SC2086
    if ! xvfb-run -a -s "-screen 0 1280x1024x24" "$clockrun" $flag --scene scenes/Sandbox.scene.json \
        --screenshot "$picture" --at-frame 30 --screen 540x960 --save-dir "$out/save" >"$out/$mode.log" 2>&1; then
        cat "$out/$mode.log" >&2
        fail "clockrun ($mode) failed; its output is above"
    fi
    [ -f "$picture" ] || { cat "$out/$mode.log" >&2; fail "clockrun ($mode) saved no screenshot"; }
    # shellcheck disable=SC2086
    "$png_check" "$picture" 540x960 $button || fail "the $mode screenshot is not the sandbox scene"
done
echo "sandbox screenshots pass"
