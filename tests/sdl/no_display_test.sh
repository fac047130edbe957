#!/bin/sh
# Without a display: a windowed run says so on stderr and plays headless (exit 0), and a screenshot
# that cannot be rendered anywhere is a start-up error (exit 1) that says why. The same when the
# window module is missing (a game copied without its lib/clockrun/): the reason names the module.
# Usage: no_display_test.sh CLOCKRUN
set -u
clockrun=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "no_display_test: FAIL: $*" >&2
    failed=1
}

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$clockrun" --frames 3 --save-dir "$tmp/save" 2>&1)
rc=$?
[ "$rc" = 0 ] || fail "a windowed run without a display exited $rc"
echo "$out" | grep -q "cannot open a window (no display" || fail "a windowed run without a display did not say so"
echo "$out" | grep -q "clockrun: 3 frames" || fail "the headless fallback did not run its frames"

# SDL's dummy video driver has no OpenGL: nothing can render.
out=$(env SDL_VIDEODRIVER=dummy "$clockrun" --headless --screenshot "$tmp/shot.png" --save-dir "$tmp/save" 2>&1)
rc=$?
[ "$rc" = 1 ] || fail "a screenshot without any renderer exited $rc, expected 1"
echo "$out" | grep -q "screenshot needs a window to render in" || fail "a screenshot without any renderer did not say why"
[ ! -e "$tmp/shot.png" ] || fail "a screenshot appeared without a renderer"

# The executable alone, away from the module built beside it.
mkdir -p "$tmp/alone"
cp "$clockrun" "$tmp/alone/clockrun"
out=$("$tmp/alone/clockrun" --frames 3 --save-dir "$tmp/save" 2>&1)
rc=$?
[ "$rc" = 0 ] || fail "a windowed run without its window module exited $rc"
echo "$out" | grep -q "cannot open a window (cannot load the window module libclockrun_window.so" ||
    fail "a windowed run without its window module did not name it"
echo "$out" | grep -q "clockrun: 3 frames" || fail "without its window module the run did not play headless"
out=$("$tmp/alone/clockrun" --headless --screenshot "$tmp/shot.png" --save-dir "$tmp/save" 2>&1)
[ $? = 1 ] || fail "a screenshot without the window module did not fail"
echo "$out" | grep -q "screenshot needs a window to render in.*window module" ||
    fail "a screenshot without the window module did not say why"
"$tmp/alone/clockrun" --has-window-support && fail "--has-window-support says yes without the module"

[ "$failed" = 0 ] || { echo "$out" >&2; exit 1; }
echo "no-display runs behave"
