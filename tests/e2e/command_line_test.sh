#!/usr/bin/env bash
# The command line contract: --help exits 0, bad options exit 2 with the usage, bad data exits 1
# with the reason, and a headless run prints its summary line.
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
    out="$("$bin" "$@" 2>&1)"
    local rc=$?
    if [ "$rc" -eq "$code" ] && grep -qE -- "$pattern" <<<"$out"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $name: exit $rc (wanted $code), output:"
        echo "$out" | head -20
    fi
}

check help 0 "usage: clockrun" -- --help
check version 0 "^clockrun [0-9]+\.[0-9]+\.[0-9]+$" -- --version
check unknown-option 2 "unknown option --bogus" -- --bogus
check bad-number 2 "--frames needs" -- --headless --frames ten
check bad-screen 2 "--screen needs" -- --screen 12
check missing-data 1 "no game data in $tmp/none" -- --headless --frames 1 --data "$tmp/none" --save-dir "$tmp/save"
check headless-run 0 "clockrun: 30 frames, 0.50 simulated seconds" -- --headless --frames 30 --data "$data" --save-dir "$tmp/save"
# The console keeps to progress, warnings and errors; the whole log is the player log in the save
# folder (the session before kept beside it), and --verbose puts it on the console as well.
quiet="$("$bin" --headless --frames 30 --data "$data" --save-dir "$tmp/save" 2>&1)"
if ! grep -q "Registering level loader" <<<"$quiet" && grep -q "Registering level loader" "$tmp/save/clockrun.log" &&
    [ -f "$tmp/save/clockrun-prev.log" ]; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    echo "FAIL player-log: console: $(head -c 300 <<<"$quiet")"
fi
check verbose 0 "LevelServiceLocator: Registering level loader" -- --headless --frames 30 --verbose --data "$data" --save-dir "$tmp/save"
# --scene as typed from the project root, as a data-relative path, by name, and one that does not exist.
(cd "$data/.." && "$bin" --headless --frames 2 --scene data/scenes/Game.scene.json --data "$data" --save-dir "$tmp/save" >/dev/null 2>&1) \
    && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAIL scene-from-project-root"; }
check scene-by-name 0 "clockrun: 2 frames" -- --headless --frames 2 --scene Game --data "$data" --save-dir "$tmp/save"
check scene-missing 1 "no scene scenes/Nope.scene.json \(looked for $data/scenes/Nope.scene.json and " -- \
    --headless --frames 2 --scene scenes/Nope.scene.json --data "$data" --save-dir "$tmp/save"
# A headless run that nothing ends is refused at once, naming what would end it.
check headless-endless 2 "a headless run needs something that ends it: --frames N, --seconds S, --levels N" -- \
    --headless --data "$data" --save-dir "$tmp/save"
check headless-bot-endless 2 "needs something that ends it" -- --headless --autoplay --data "$data" --save-dir "$tmp/save"
check check-levels-screenshot 2 "--check-levels checks the data and exits; it cannot go with --screenshot" -- \
    --check-levels --screenshot "$tmp/x.png" --data "$data"
check at-frame-alone 2 "--at-frame needs --screenshot or --dump-scene" -- --headless --at-frame 3
# A dump ends the run at its frame unless something else says how long it lasts.
check dump-scene 0 "clockrun: 12 frames" -- --headless --scene scenes/Game.scene.json --dump-scene "$tmp/dumps/new/dump.json" --at-frame 12 --data "$data" --save-dir "$tmp/save"
if grep -q '"frame": 12' "$tmp/dumps/new/dump.json" && grep -q '"path": "Canvas/StartScreen"' "$tmp/dumps/new/dump.json"; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    echo "FAIL dump-scene-content: $(head -c 300 "$tmp/dumps/new/dump.json")"
fi
check dump-too-late 1 "scene dump .* was not written: the run ended before frame 50" -- --headless --frames 10 --dump-scene "$tmp/late.json" --at-frame 50 --data "$data" --save-dir "$tmp/save"

# Scripts: a missing or malformed one is a bad argument naming the line; a good one plays to its end.
check missing-script 2 "cannot read the script $tmp/none.txt" -- --headless --script "$tmp/none.txt"
printf 'wait 3\ntap 10 ten\n' > "$tmp/bad.txt"
check malformed-script 2 "bad.txt line 2: 'ten' is not a screen coordinate" -- --headless --script "$tmp/bad.txt"
printf 'tap 150%% 20\n' > "$tmp/off.txt"
check script-off-screen 2 "off.txt line 1: '150%' is off the screen" -- --headless --script "$tmp/off.txt"
check example-script 0 "clockrun: [0-9]+ frames" -- --headless --script "$data/scripts/first_run.txt" \
    --data "$data" --save-dir "$tmp/save"
# A menu left open pauses the game; --seconds still ends the run on time.
printf 'wait 5s\ntap 20 20\ntap 20 20\ntap 20 20\n' > "$tmp/paused.txt"
check seconds-while-paused 0 "clockrun: 4[78][0-9] frames" -- --headless --script "$tmp/paused.txt" --seconds 8 \
    --data "$data" --save-dir "$tmp/save"
# A quick second tap on NEXT LEVEL lands where the next start screen's START button stands: it is
# ignored, and the next level waits on its start screen (the upgrade cards) for a tap of its own.
printf 'click Canvas/StartScreen/StartButton\nwait 48s\ntap 270 842\nwait 12\ntap 270 842\nwait 3s\n' > "$tmp/double.txt"
"$bin" --headless --seed 5 --script "$tmp/double.txt" --data "$data" --save-dir "$tmp/double-save" \
    --analytics-log "$tmp/double.jsonl" >/dev/null 2>&1
# The same second tap a second later starts the level: the taps do hit NEXT LEVEL and START.
sed 's/^wait 12$/wait 1s/' "$tmp/double.txt" > "$tmp/later.txt"
"$bin" --headless --seed 5 --script "$tmp/later.txt" --data "$data" --save-dir "$tmp/later-save" \
    --analytics-log "$tmp/later.jsonl" >/dev/null 2>&1
if grep -q '"type":"level_completed","level":0' "$tmp/double.jsonl" &&
    ! grep -q '"type":"level_started","level":1' "$tmp/double.jsonl" &&
    grep -q '"type":"level_started","level":1' "$tmp/later.jsonl"; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    echo "FAIL double-tap-next: quick: $(grep -o '"type":"level_[a-z]*","level":[0-9]*' "$tmp/double.jsonl" | tr '\n' ' ')" \
        "later: $(grep -o '"type":"level_[a-z]*","level":[0-9]*' "$tmp/later.jsonl" | tr '\n' ' ')"
fi
# A click whose object never comes stops the script, and the run fails with it.
printf 'wait 3\nclick Canvas/NoSuchButton\n' > "$tmp/lost.txt"
check script-gives-up 1 "the script $tmp/lost.txt stopped on an error" -- --headless --script "$tmp/lost.txt" \
    --data "$data" --save-dir "$tmp/save"

# Files named for the run that cannot be used stop it before it starts.
check remote-settings-missing 1 "no remote settings file $tmp/none.json" -- --headless --frames 1 \
    --remote-settings "$tmp/none.json" --data "$data" --save-dir "$tmp/save"
touch "$tmp/plain-file"
check analytics-log-unwritable 1 "cannot open the analytics log $tmp/plain-file/a.jsonl" -- --headless --frames 1 \
    --analytics-log "$tmp/plain-file/a.jsonl" --data "$data" --save-dir "$tmp/save"
# Output files may name folders that do not exist yet.
check new-folders 0 "clockrun: 1 frames" -- --headless --frames 1 --log-file "$tmp/logs/a/run.log" \
    --analytics-log "$tmp/logs/b/analytics.jsonl" --data "$data" --save-dir "$tmp/save"
# Checking the levels reads the data only: no save store or player log appears.
check check-levels 0 "clockrun: all [0-9]+ levels pass" -- --check-levels --data "$data" --save-dir "$tmp/untouched"
if [ -e "$tmp/untouched" ]; then
    failed=$((failed + 1))
    echo "FAIL check-levels-save: $(ls -A "$tmp/untouched")"
else
    passed=$((passed + 1))
fi

mkdir -p "$tmp/broken/scenes"
echo '{ "scenes": ["scenes/Bad.scene.json"] }' > "$tmp/broken/build.json"
check no-module-registry 1 "No instances of ModuleRegistry found" -- --headless --frames 1 --data "$tmp/broken" --save-dir "$tmp/save"
# The game's data with a scene of its own at build index 0: the modules and the levels they name boot.
cp -r "$data/." "$tmp/broken/"
echo '{ "scenes": ["scenes/Bad.scene.json"] }' > "$tmp/broken/build.json"
echo '{ "objects": [ { "components": [ { "type": "NoSuchThing" } ] } ] }' > "$tmp/broken/scenes/Bad.scene.json"
check broken-scene 1 "scenes/Bad.scene.json at objects\[0\]\.components\[0\]\.type: unknown component type" -- \
    --headless --frames 1 --data "$tmp/broken" --save-dir "$tmp/save"

# Without a display (nor a Wayland runtime folder) a screenshot renders offscreen, and the console
# holds the run's own line alone: no library's complaint about the display it could not find.
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR
out="$("$bin" --headless --screenshot "$tmp/offscreen.png" --at-frame 2 --data "$data" --save-dir "$tmp/save" 2>&1)"
if [ $? -eq 0 ] && [ -s "$tmp/offscreen.png" ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qE "^clockrun: 2 frames" <<<"$out"; then
    passed=$((passed + 1))
else
    failed=$((failed + 1))
    echo "FAIL offscreen-console: $out"
fi

# A windowed run falls back to headless when something plays or ends it, and is refused otherwise.
check fallback-autoplay 0 "running headless instead" -- --autoplay --frames 5 --data "$data" --save-dir "$tmp/save"
check fallback-nothing-plays 1 "nothing would play the game or end the run: add --autoplay" -- \
    --data "$data" --save-dir "$tmp/save"
check fallback-levels-unplayed 1 "add --autoplay" -- --levels 1 --data "$data" --save-dir "$tmp/save"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
