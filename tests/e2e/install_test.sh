#!/usr/bin/env bash
# Installs the build to a temporary prefix and plays a headless level from another folder: the
# installed binary finds its installed data by itself (no --data, no source tree variable).
set -u
build="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
if ! cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.out" 2>&1; then
    echo "FAIL install:"; cat "$tmp/install.out"; exit 1
fi
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
out="$(env -u CLOCKRUN_DATA_DIR "$tmp/prefix/bin/clockrun" --headless --autoplay --levels 1 --seed 7 \
    --save-dir "$tmp/save" --log-file "$tmp/run.log" 2>&1)"
rc=$?
if [ "$rc" -ne 0 ] || ! grep -q "level 1 succeeded" <<<"$out"; then
    echo "FAIL run: exit $rc"; echo "$out" | tail -20; exit 1
fi
if ! grep -q "game data in $tmp/prefix/share/clockrun/data" "$tmp/run.log"; then
    echo "FAIL data: the installed binary did not use the installed data:"; grep "game data" "$tmp/run.log"; exit 1
fi
# The window is a module of its own, installed in lib/clockrun/: a headless game starts without SDL
# or OpenGL, and the installed game still finds its window.
if ldd "$tmp/prefix/bin/clockrun" | grep -qE "libSDL2|libOpenGL|libGL\."; then
    echo "FAIL libraries: the game executable links the window's libraries:"; ldd "$tmp/prefix/bin/clockrun"; exit 1
fi
if "$build/clockrun" --has-window-support && ! "$tmp/prefix/bin/clockrun" --has-window-support; then
    echo "FAIL window: the installed game cannot load its window module"; ls -R "$tmp/prefix/lib"; exit 1
fi
echo "installed to $tmp/prefix and played a level from $tmp/elsewhere"
