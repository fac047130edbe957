#!/usr/bin/env bash
# The test scripts pass the JOBS count to both the build and ctest, as scripts/build does: a
# shared or small machine must be able to hold the whole suite to a few cores. Runs copies of the
# scripts against recording stand-ins for cmake, ctest and the package check.
set -u
source_scripts="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/scripts" "$tmp/bin"
cp "$source_scripts"/{build,test,test-asan} "$tmp/tree/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tmp/tree/scripts/setup"
for tool in cmake ctest; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$tmp" >"$tmp/bin/$tool"
done
chmod +x "$tmp"/tree/scripts/* "$tmp"/bin/*

fail=0
check() {  # script, JOBS value ("" for unset), expected -j count
    rm -f "$tmp/calls"
    if [ -n "$2" ]; then
        env PATH="$tmp/bin:$PATH" JOBS="$2" "$tmp/tree/scripts/$1" >/dev/null 2>&1
    else
        env -u JOBS PATH="$tmp/bin:$PATH" "$tmp/tree/scripts/$1" >/dev/null 2>&1
    fi
    for tool in "cmake --build" ctest; do
        if ! grep -q "^$tool .*-j $3\( \|$\)" "$tmp/calls" 2>/dev/null; then
            echo "FAIL $1 with JOBS='$2': $tool did not get -j $3:"; cat "$tmp/calls" 2>/dev/null
            fail=1
        fi
    done
}
check test 3 3
check test-asan 3 3
check test "" "$(nproc 2>/dev/null || echo 2)"
exit $fail
