#pragma once
// The difficulty curve the levels are held to: bands of level numbers (from 1, in database order)
// with the shortest and longest expected run each allows. Read from data/levels/curve.json:
//   { "bands": [ { "fromLevel": 1, "minSeconds": 20, "maxSeconds": 40 }, ... ] }
// A band holds from its first level up to the next band's; the last one holds for every later level.
#include <optional>
#include <string>
#include <vector>

namespace tools::levelcheck {

struct CurveBand {
    int fromLevel = 1;
    float minSeconds = 0, maxSeconds = 0;
};

struct LevelCurve {
    static constexpr const char* kPath = "levels/curve.json";

    std::vector<CurveBand> bands;  // by rising fromLevel

    // Reads the curve file; throws engine::DataError on a malformed one.
    static LevelCurve Load(const std::string& path = kPath);
    // The band of a level number; none before the first band.
    std::optional<CurveBand> For(int levelNumber) const;
};

}  // namespace tools::levelcheck
