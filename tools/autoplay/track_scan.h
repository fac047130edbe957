#pragma once
// Reads the running level in the planner's terms: the runner's state, the obstacles still standing
// (with the shuttles' coming positions), the belts, and the gates and clocks worth passing, as
// footprints on the track.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_and_forth_movement.h"
#include "game/obstacle.h"
#include "game/treadmilll.h"
#include "platform/math/math.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"
#include "tools/autoplay/lane_planner.h"

namespace tools::autoplay {

struct TrackView {
    std::vector<Hazard> hazards;
    std::vector<Belt> belts;
    std::vector<Reward> rewards;
};

// The collider's extent from above, rotation and scale applied (an axis-aligned bound).
Footprint FootprintOf(const engine::Collider& collider);

// A collider's footprint, kept while its transforms, centre and shape stay as they were.
class FootprintCache {
public:
    Footprint Of(const engine::Collider& collider);

private:
    const engine::Collider* collider_ = nullptr;
    uint64_t readAt_ = 0;
    engine::Vector3 centre_, scale_;
    engine::ColliderShape shape_;
    Footprint footprint_;
};

// What passing a gate or running at a series' showing clock is worth; none once it is gone. An
// upgrade gate is read as it stands (its value's sign and size: the better of two draws more, one
// below zero pushes away); a filling gate is worth passing once a third of its bar is full. The
// footprint is read through `footprints` when given (one cache per piece).
std::optional<Reward> RewardOf(const engine::Behaviour& piece, FootprintCache* footprints = nullptr);

// Where a shuttle will stand at each of `samples` + 1 moments `sampleStep` apart, from now, moving
// as it does frame by frame.
std::vector<engine::Vector3> ForecastShuttle(const Tovrin::Game::BackAndForthMovement& shuttle,
                                             float sampleStep, int samples, float frameTime);

// The level's obstacles and belts, found once in the loaded scenes and then read each frame.
class TrackPieces {
public:
    void Collect();
    // The obstacles with a live collider, and the belts, gates and showing clocks that the runner
    // can still meet within the planner's forecast.
    TrackView View(const RunnerState& runner, const PlannerSettings& settings) const;

private:
    std::vector<engine::Ref<Tovrin::Game::Obstacle>> obstacles_;
    std::vector<engine::Ref<Tovrin::Game::Treadmilll>> treadmills_;
    std::vector<engine::Ref<engine::Behaviour>> rewards_;  // gates and clock series
    mutable std::vector<FootprintCache> obstacleFootprints_, treadmillFootprints_, rewardFootprints_;
};

}  // namespace tools::autoplay
