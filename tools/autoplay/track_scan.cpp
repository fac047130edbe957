/*
 * Turns the colliders and scripts of the loaded level into flat footprints and values for the
 * planner. Collect finds the pieces once and has to run again for another level; View then goes
 * through them each frame, drops what is gone, switched off or out of reach, and returns the rest.
 * Each piece has a FootprintCache at the same index, so the lists and their caches must change
 * together. ForecastShuttle steps a moving obstacle ahead, and RewardOf weighs gates and clocks.
 */
#include "tools/autoplay/track_scan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/gates/filling_gate.h"
#include "game/gates/numbered_level_door.h"
#include "game/gates/upgrade_gate.h"
#include "game/track/collectiable_clock_manager_script.h"
#include "game/track/collectiable_clock_script.h"

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tools::autoplay {

using engine::Vector3;

namespace {

Footprint FootprintOf(const engine::Collider& collider, const engine::ColliderShape& shape) {
    const engine::Transform& t = collider.transform();
    const Vector3 centre = t.TransformPoint(collider.center);
    Footprint f{centre.x, centre.z, shape.radius, shape.radius};
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        const engine::Quaternion r = t.rotation();
        const Vector3 h = shape.size * 0.5f;
        // Each half edge is turned into world space and its x and z parts are added without their
        // signs, which gives the rectangle along the axes round the turned box. A box 2 wide and 1
        // deep, turned 45 degrees about y, gets 0.71 + 0.35 = 1.06 each way.
        const Vector3 ax = r * Vector3{h.x, 0, 0}, ay = r * Vector3{0, h.y, 0}, az = r * Vector3{0, 0, h.z};
        f.halfWidth = std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x);
        f.halfDepth = std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z);
    } else if (shape.kind == engine::ColliderShape::Kind::Capsule) {
        // An upright capsule is a circle of its radius from above; a lying one takes half its
        // height both ways, whichever axis it lies on.
        f.halfWidth = f.halfDepth = shape.direction == 1 ? shape.radius : 0.5f * shape.height;
    }
    return f;
}

}  // namespace

Footprint FootprintOf(const engine::Collider& collider) {
    return FootprintOf(collider, collider.WorldShape(collider.transform().lossyScale()));
}

Footprint FootprintCache::Of(const engine::Collider& collider) {
    // Most obstacles and belts stand still, and the planner looks at all of them every frame: the
    // footprint is read again only once a transform up the parents, the centre or the shape changed.
    const bool still = collider_ == &collider &&
                       std::memcmp(&centre_, &collider.center, sizeof(Vector3)) == 0 &&
                       collider.transform().UnchangedSince(readAt_);
    // With the transforms unchanged, the scale from the last reading still holds and need not be
    // asked for again. The shape is compared all the same, because a size or radius can change
    // with no transform moving.
    if (still && collider.WorldShape(scale_) == shape_) return footprint_;
    collider_ = &collider;
    readAt_ = engine::Transform::ChangeClock();
    centre_ = collider.center;
    scale_ = collider.transform().lossyScale();
    shape_ = collider.WorldShape(scale_);
    footprint_ = FootprintOf(collider, shape_);
    return footprint_;
}

std::vector<Vector3> ForecastShuttle(const Tovrin::Game::BackAndForthMovement& shuttle, float sampleStep,
                                     int samples, float frameTime) {
    Vector3 p = shuttle.transform().position();
    bool toEnd = shuttle.movingToEnd;
    float wait = shuttle.waitTimer;
    // A sampleStep of 0.1 s at 1/60 s a frame makes 6 frames; a step shorter than a frame still
    // takes one. frameTime divides here, so it must be above zero.
    const int framesPerSample = std::max(1, static_cast<int>(std::lround(sampleStep / frameTime)));
    std::vector<Vector3> out{p};
    for (int s = 0; s < samples; ++s) {
        for (int f = 0; f < framesPerSample; ++f) {
            if (wait > 0) {
                wait -= frameTime;
                continue;
            }
            const Vector3 goal = toEnd ? shuttle.endPosition : shuttle.startPosition;
            p = Vector3::MoveTowards(p, goal, shuttle.moveSpeed * frameTime);
            if (Vector3::Distance(p, goal) < Tovrin::Game::BackAndForthMovement::kArrivalDistance) {
                toEnd = !toEnd;
                wait = shuttle.waitTime;
            }
        }
        out.push_back(p);
    }
    return out;
}

std::optional<Reward> RewardOf(const engine::Behaviour& piece, FootprintCache* footprints) {
    namespace game = Tovrin::Game;
    // Gates pass once and clocks are shot open; less than a tenth of what a hazard costs.
    constexpr float kGateValue = 8, kSealedGateValue = 3, kClockValue = 6;
    const engine::Collider* collider = nullptr;
    float value = kGateValue;
    // With each clock of the series completed the collider stays null, and the check at the end
    // returns none.
    if (const auto* series = dynamic_cast<const game::CollectiableClockManagerScript*>(&piece)) {
        // The clock showing now, unless it has been shot open.
        for (auto* clock : series->GetComponentsInChildren<game::CollectiableClockScript>())
            if (!clock->IsCompleted()) {
                collider = clock->GetComponent<engine::Collider>();
                break;
            }
        value = kClockValue;
    } else if (const auto* filling = dynamic_cast<const game::FillingGate*>(&piece)) {
        // It pays a minute hand for each full third of its bar: worth passing once one is full.
        const int thirds = static_cast<int>(filling->value / (100.0f / 3));
        if (thirds < 1) return std::nullopt;
        collider = piece.GetComponent<engine::Collider>();
        // A bar at 70 holds two full thirds and counts 8 x 2 = 16; the cap holds a fuller bar at
        // 24.
        value = kGateValue * static_cast<float>(std::min(thirds, 3));
    } else {
        collider = piece.GetComponent<engine::Collider>();
        if (const auto* gate = dynamic_cast<const game::UpgradeGate*>(&piece)) {
            // Read as it stands now (shots change it on the way): the sign says whether it pays or
            // takes, the size how much, so of two gates side by side the better one draws more.
            const float size = std::fabs(gate->value);
            // The weight runs from 1 towards 2: a size of 10 gives 1.5, so an open gate at 10
            // counts 12 and one at -10 counts -12, while a sealed gate of either sign counts 4.5.
            const float weight = 1 + size / (size + 10);
            value = gate->IsSealed() ? kSealedGateValue * weight
                                     : std::copysign(kGateValue * weight, gate->value);
            // copysign would give a gate at zero the full 8, so it is set apart: it draws a little
            // if its valueChanger is above zero, otherwise not at all.
            if (gate->value == 0) value = gate->valueChanger > 0 ? kSealedGateValue : 0;
        }
    }
    if (!collider || !collider->enabled()) return std::nullopt;
    return Reward{footprints ? footprints->Of(*collider) : FootprintOf(*collider), value};
}

void TrackPieces::Collect() {
    obstacles_.clear();
    treadmills_.clear();
    for (auto* obstacle : engine::FindObjectsOfType<Tovrin::Game::Obstacle>())
        obstacles_.emplace_back(obstacle);
    for (auto* treadmill : engine::FindObjectsOfType<Tovrin::Game::Treadmilll>())
        treadmills_.emplace_back(treadmill);
    // Fresh caches, one for each piece just found; View pairs them by index, so the lists must be
    // filled first.
    obstacleFootprints_.assign(obstacles_.size(), {});
    treadmillFootprints_.assign(treadmills_.size(), {});
    rewards_.clear();
    for (auto* door : engine::FindObjectsOfType<Tovrin::Game::NumberedLevelDoor>())
        rewards_.emplace_back(door);
    for (auto* gate : engine::FindObjectsOfType<Tovrin::Game::UpgradeGate>()) rewards_.emplace_back(gate);
    for (auto* gate : engine::FindObjectsOfType<Tovrin::Game::FillingGate>()) rewards_.emplace_back(gate);
    for (auto* series : engine::FindObjectsOfType<Tovrin::Game::CollectiableClockManagerScript>())
        rewards_.emplace_back(series);
    rewardFootprints_.assign(rewards_.size(), {});
}

TrackView TrackPieces::View(const RunnerState& runner, const PlannerSettings& settings) const {
    // At speed 5, with 20 samples 0.1 s apart, the runner gets 10 units on; the radius adds its
    // front edge.
    const float reach = runner.forwardSpeed * settings.sampleStep * settings.samples + runner.radius;
    // A piece is in reach while some part of it lies between just behind the runner and the reach.
    auto inReach = [&](float zMin, float zMax) {
        return zMax > runner.z - 2 * runner.radius && zMin < runner.z + reach;
    };

    TrackView view;
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        const auto& obstacle = obstacles_[i];
        if (!obstacle || !obstacle->isActiveAndEnabled()) continue;
        const engine::Collider* collider = obstacle->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;  // opened: the runner passes through
        const Footprint now = obstacleFootprints_[i].Of(*collider);
        Hazard hazard;
        const auto* shuttle = obstacle->GetComponent<Tovrin::Game::BackAndForthMovement>();
        if (shuttle && shuttle->enabled()) {
            // It stays between its two ends; only one whose path is in reach is worth a forecast.
            const Vector3 origin = shuttle->transform().position();
            // now.z is the collider's centre, which may stand off the transform that the shuttle
            // moves, so the ends are shifted by that offset. With the centre at 11, the transform
            // at 10 and the ends at 8 and 14, the path runs from 9 to 15.
            const float zFrom = now.z + std::min(shuttle->startPosition.z, shuttle->endPosition.z) - origin.z;
            const float zTo = now.z + std::max(shuttle->startPosition.z, shuttle->endPosition.z) - origin.z;
            if (!inReach(zFrom - now.halfDepth, zTo + now.halfDepth)) continue;
            for (const Vector3& p :
                 ForecastShuttle(*shuttle, settings.sampleStep, settings.samples, runner.frameTime)) {
                Footprint f = now;
                // Only the position is forecast, the extent stays as it is now. The forecast's
                // first point is the origin itself, so the first footprint equals now.
                f.x += p.x - origin.x;
                f.z += p.z - origin.z;
                hazard.forecast.push_back(f);
            }
        } else {
            if (!inReach(now.z - now.halfDepth, now.z + now.halfDepth)) continue;
            hazard.forecast.push_back(now);
        }
        view.hazards.push_back(std::move(hazard));
    }
    for (size_t i = 0; i < treadmills_.size(); ++i) {
        const auto& treadmill = treadmills_[i];
        if (!treadmill || !treadmill->isActiveAndEnabled()) continue;
        const engine::Collider* collider = treadmill->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        const Footprint area = treadmillFootprints_[i].Of(*collider);
        if (inReach(area.z - area.halfDepth, area.z + area.halfDepth))
            view.belts.push_back({area, treadmill->treadmillSpeed});
    }
    for (size_t i = 0; i < rewards_.size(); ++i) {
        const auto& piece = rewards_[i];
        if (!piece || !piece->isActiveAndEnabled()) continue;
        if (auto reward = RewardOf(*piece, &rewardFootprints_[i]);
            reward && inReach(reward->area.z, reward->area.z))
            view.rewards.push_back(*reward);
    }
    return view;
}

}  // namespace tools::autoplay
