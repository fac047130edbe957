/*
 * Turns the JSON curve file into a vector of bands and picks the band for a level number. Load
 * lets through only bands whose fromLevel strictly rises, and For depends on that order, because
 * it scans forward and keeps the last match.
 */
#include "tools/levelcheck/level_curve.h"

#include <nlohmann/json.hpp>

#include "platform/data/data_root.h"

namespace tools::levelcheck {

LevelCurve LevelCurve::Load(const std::string& path) {
    const engine::Json j = engine::ReadDataFile(path);
    if (!j.is_object() || !j.contains("bands") || !j["bands"].is_array() || j["bands"].empty())
        throw engine::DataError(path, "bands", "expected a non-empty list of bands");
    LevelCurve curve;
    for (size_t i = 0; i < j["bands"].size(); ++i) {
        const engine::Json& b = j["bands"][i];
        const std::string at = "bands[" + std::to_string(i) + "]";
        if (!b.is_object() || !b.contains("fromLevel") || !b["fromLevel"].is_number_integer() ||
            !b.contains("minSeconds") || !b["minSeconds"].is_number() || !b.contains("maxSeconds") ||
            !b["maxSeconds"].is_number())
            throw engine::DataError(path, at, "expected fromLevel (a whole number), minSeconds and maxSeconds");
        CurveBand band{b["fromLevel"].get<int>(), b["minSeconds"].get<float>(), b["maxSeconds"].get<float>()};
        // An equal fromLevel is refused like a falling one, so no two bands claim the same first
        // level. The first band has nothing before it to compare with.
        if (band.fromLevel < 1 || band.minSeconds > band.maxSeconds ||
            (!curve.bands.empty() && band.fromLevel <= curve.bands.back().fromLevel))
            throw engine::DataError(path, at,
                                    "expected fromLevel of at least 1 and above the band before it, and "
                                    "minSeconds no more than maxSeconds");
        curve.bands.push_back(band);
    }
    return curve;
}

std::optional<CurveBand> LevelCurve::For(int levelNumber) const {
    std::optional<CurveBand> found;
    // With bands from 1, 5 and 10, level 7 matches 1, then 5, and gets the band from 5.
    for (const CurveBand& band : bands)
        if (band.fromLevel <= levelNumber) found = band;
    return found;
}

}  // namespace tools::levelcheck
