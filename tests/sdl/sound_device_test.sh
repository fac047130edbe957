#!/bin/sh
# A windowed game opens the sound device through SDL's ALSA driver: where there is a sound card it
# plays and says nothing, where there is none it warns once and plays silently; either way the
# console shows no line of ALSA's own (it printed "ALSA lib pcm.c:...: Unknown PCM default").
# Usage: sound_device_test.sh CLOCKRUN
set -u
clockrun=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "sound_device_test: FAIL: xvfb-run is not installed" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

out=$(SDL_AUDIODRIVER=alsa xvfb-run -a -s "-screen 0 1280x1024x24" "$clockrun" --frames 3 \
    --save-dir "$tmp/save" 2>&1)
rc=$?
fail() {
    echo "$out" >&2
    echo "sound_device_test: FAIL: $*" >&2
    exit 1
}
[ "$rc" = 0 ] || fail "the windowed run exited $rc"
echo "$out" | grep -q "clockrun: 3 frames" || fail "the windowed run did not play its frames"
warnings=$(echo "$out" | grep -c "no sound device")
[ "$warnings" -le 1 ] || fail "the missing sound device was reported $warnings times"
echo "$out" | grep -q "^ALSA lib" && fail "ALSA's own messages reached the console"
echo "the sound device opens quietly (${warnings} warning)"
