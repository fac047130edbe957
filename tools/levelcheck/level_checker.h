#pragma once
// Checks the levels of the level database as a level designer would before shipping them, from
// their data alone (nothing is played): each level loads without data errors; its finish is
// reachable (ahead of the runner, the track unbroken up to it, no row of standing obstacles
// closing every lane); a big clock stands behind the finish; every gate and clock sits where the
// gun can reach it (across the runner's lanes, spanning the bullets' height, before the finish);
// no two pieces overlap; the expected run (start to finish at the runner's speed) lies within the
// curve's band for the level's place. A level's failures name their check: "loads",
// "finish reachable", "big clock", "gun range", "overlap", "play time".
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "tools/levelcheck/level_curve.h"

namespace tools::levelcheck {

struct LevelCheck {
    int index = 0;       // in the database
    std::string name;    // the level's name (its file's stem when it does not load)
    std::string prefab;  // its data path
    float length = 0;    // from the runner's start to the finish line
    float expectedSeconds = 0;
    int gatesAndClocks = 0;
    int obstaclesAndBelts = 0;  // shuttles included: how busy the track is
    std::vector<std::string> failures;  // "check: what is wrong"

    bool ok() const { return failures.empty(); }
    // "level 4 Level4 ok: 190 units, 38.0 s, 18 gates and clocks, 17 obstacles and belts", or the
    // failures after "FAILED".
    std::string Line() const;
    // The names of the checks that failed, each once, in order ("overlap, play time").
    std::string FailedChecks() const;
};

// Checks a level's template; `index` is its place in the database (the curve's band is that of
// level number index + 1).
LevelCheck CheckLevelTemplate(const engine::GameObject& level, int index, const LevelCurve& curve);
// Loads a level prefab and checks it: a load error is its "loads" failure.
LevelCheck CheckLevel(const std::string& prefab, int index, const LevelCurve& curve);
// Every level of the prefab level database that the module registry lists, in order. Throws
// engine::DataError when the registry, the database's list or the curve cannot be read.
std::vector<LevelCheck> CheckLevelDatabase();

}  // namespace tools::levelcheck
