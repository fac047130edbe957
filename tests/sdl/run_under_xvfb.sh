#!/bin/sh
# Runs a command on a virtual X server with Mesa's software rasteriser; fails, saying why, when
# no virtual display can be started here. Usage: run_under_xvfb.sh COMMAND [ARGS...]
set -eu
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "run_under_xvfb: FAIL: xvfb-run is not installed, so no virtual display can be started" \
         "(install the xvfb package; scripts/setup does)" >&2
    exit 1
fi
export LIBGL_ALWAYS_SOFTWARE=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
