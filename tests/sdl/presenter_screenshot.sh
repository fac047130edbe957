#!/bin/sh
# Renders the presenter's check frame under a virtual X server with Mesa's software rasteriser and
# checks the screenshot; then renders with an empty data folder and checks that each missing
# texture is reported once, not once per frame.
# Usage: presenter_screenshot.sh RENDER_CHECK PNG_CHECK OUT.png
set -eu
render_check=$1
png_check=$2
out=$3

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "presenter_screenshot: FAIL: xvfb-run is not installed, so no virtual display can be started" \
         "(install the xvfb package; scripts/setup does)" >&2
    exit 1
fi
export LIBGL_ALWAYS_SOFTWARE=1
display="-screen 0 1280x1024x24"

rm -f "$out"
xvfb-run -a -s "$display" "$render_check" --out "$out" --frames 30 --size 540x960
"$png_check" "$out" 540x960

empty_data="$out.no-data"
log="$out.missing.log"
mkdir -p "$empty_data"
xvfb-run -a -s "$display" "$render_check" --out "$out.missing.png" --frames 5 --data "$empty_data" >"$log" 2>&1
for texture in belt coin disc; do
    count=$(grep -c "texture '$texture'" "$log" || true)
    if [ "$count" != 1 ]; then
        echo "presenter_screenshot: FAIL: missing texture '$texture' was reported $count times, expected once" >&2
        cat "$log" >&2
        exit 1
    fi
done
echo "missing textures reported once each"
