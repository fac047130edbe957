#!/usr/bin/env bash
# Hostile input at the process boundary: numbers out of range in data and remote settings, scenes
# that cannot load after the splash, a database without levels, non-finite arguments. Each ends the
# run at once with its exit code and the reason, never a crash or a game left running empty.
set -u
bin="$1"
data="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
passed=0
failed=0

check() {  # check NAME EXPECTED_CODE PATTERN -- ARGS...
    local name="$1" code="$2" pattern="$3"
    shift 4
    local out
    out="$(timeout 120 "$bin" "$@" 2>&1)"
    local rc=$?
    if [ "$rc" -eq "$code" ] && grep -qE -- "$pattern" <<<"$out"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name: exit $rc (wanted $code), output:"
        echo "$out" | tail -20
    fi
}

# A fresh copy of the game's data for each case, changed by the case.
fresh() {
    rm -rf "$tmp/data"
    cp -r "$data" "$tmp/data"
}
run=(--headless --autoplay --levels 1 --data "$tmp/data" --save-dir "$tmp/save")

check seconds-nan 2 "--seconds needs" -- --headless --seconds nan
check dpi-inf 2 "--dpi needs" -- --headless --dpi inf
check dpi-nan 2 "--dpi needs" -- --headless --dpi nan

fresh
perl -0pi -e 's/"position": \[[^\]]*\]/"position": [0, 1e400, 0]/' "$tmp/data/prefabs/FinishLine.prefab.json"
check number-beyond-double 1 "prefabs/FinishLine.prefab.json at .*position\[1\]: number out of range" -- "${run[@]}"

fresh
echo '{ "vorlane_ads_interstitial_display_interval": 1e400 }' > "$tmp/remote.json"
check remote-settings-beyond-double 1 "remote.json at vorlane_ads_interstitial_display_interval: number out of range" \
    -- "${run[@]}" --remote-settings "$tmp/remote.json"

fresh
echo '{ "scenes": ["scenes/Splash.scene.json", "scenes/Gone.scene.json"] }' > "$tmp/data/build.json"
check missing-build-scene 1 "scenes/Gone.scene.json: cannot open the file" -- "${run[@]}"

fresh
printf '{ "objects": [ { "name": "x" \xff ] }' > "$tmp/data/scenes/Game.scene.json"
check game-scene-bad-byte 1 "scenes/Game.scene.json.*syntax error" -- "${run[@]}"

# Parses, but cannot be built: found when the splash loads it, and the run ends there.
fresh
echo '{ "objects": [ { "components": [ { "type": "NoSuchThing" } ] } ] }' > "$tmp/data/scenes/Game.scene.json"
check game-scene-fails-after-splash 1 "cannot load scene: scenes/Game.scene.json at objects\[0\]\.components\[0\]\.type" \
    -- "${run[@]}"

# The splash's own choice of scene: one that is not there, and none at all.
splash_target() {
    fresh
    perl -0pi -e 's/"SceneWithBuildIndexOne"/"CustomScene"/; s/"SceneToLoad": ""/"SceneToLoad": "$ENV{TARGET}"/' \
        "$tmp/data/resources/modules/SplashScreenConfigModule.json"
}
TARGET=scenes/Gone.scene.json splash_target
check splash-target-missing 1 "cannot load scene: scenes/Gone.scene.json: cannot open the file" -- "${run[@]}"
TARGET= splash_target
check splash-target-empty 1 "cannot load scene: .*no scene was named" -- "${run[@]}"

fresh
perl -0pi -e 's/"Levels": \[.*?\]\s*\}/"Levels": [] }/s' "$tmp/data/resources/modules/PrefabLevelDatabase.json"
check empty-level-database 1 "the level database has no levels" -- "${run[@]}"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
