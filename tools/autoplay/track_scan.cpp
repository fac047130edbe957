/*
 * Turns live level objects into flat x/z footprints that a lane planner can test against the
 * runner. Collect gathers obstacle and treadmill references once and has to run before View, which
 * returns an empty result until then. View reads the current state of each held piece, drops those
 * out of reach, and uses FootprintOf for extents and ForecastShuttle for moving obstacles. The
 * forecast works on local copies of the shuttle's state, so planning never moves the real object.
 */
#include "tools/autoplay/track_scan.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace tools::autoplay {

using engine::Vector3;

Footprint FootprintOf(const engine::Collider& collider) {
    const engine::Transform& t = collider.transform();
    const engine::ColliderShape shape = collider.WorldShape(t.lossyScale());
    const Vector3 centre = t.TransformPoint(collider.center);
    Footprint f{centre.x, centre.z, shape.radius, shape.radius};
    if (shape.kind == engine::ColliderShape::Kind::Box) {
        const engine::Quaternion r = t.rotation();
        const Vector3 h = shape.size * 0.5f;
        // Each rotated half edge adds its absolute x and z parts to the bound. Half sizes 1 by 2
        // turned 90 degrees about y give halfWidth 2 and halfDepth 1.
        const Vector3 ax = r * Vector3{h.x, 0, 0}, ay = r * Vector3{0, h.y, 0}, az = r * Vector3{0, 0, h.z};
        f.halfWidth = std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x);
        f.halfDepth = std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z);
    } else if (shape.kind == engine::ColliderShape::Kind::Capsule) {
        // Both axes get one value and the rotation is not consulted: height 3 with direction 0
        // gives 1.5 each way.
        f.halfWidth = f.halfDepth = shape.direction == 1 ? shape.radius : 0.5f * shape.height;
    }
    return f;
}

std::vector<Vector3> ForecastShuttle(const Tovrin::Game::BackAndForthMovement& shuttle, float sampleStep,
                                     int samples, float frameTime) {
    Vector3 p = shuttle.transform().position();
    bool toEnd = shuttle.movingToEnd;
    float wait = shuttle.waitTimer;
    // Whole frames only, and at least one: a step of 0.1 at frame time 0.03 rounds to 3 frames, so
    // samples are really 0.09 apart. frameTime must be above zero.
    const int framesPerSample = std::max(1, static_cast<int>(std::lround(sampleStep / frameTime)));
    std::vector<Vector3> out{p};
    for (int s = 0; s < samples; ++s) {
        for (int f = 0; f < framesPerSample; ++f) {
            // The frame that uses up the wait still stands still: a wait of 0.05 at frame time
            // 0.02 costs three frames.
            if (wait > 0) {
                wait -= frameTime;
                continue;
            }
            const Vector3 goal = toEnd ? shuttle.endPosition : shuttle.startPosition;
            p = Vector3::MoveTowards(p, goal, shuttle.moveSpeed * frameTime);
            // The position is not snapped to the goal, so the way back starts from wherever this
            // frame ended.
            if (Vector3::Distance(p, goal) < Tovrin::Game::BackAndForthMovement::kArrivalDistance) {
                toEnd = !toEnd;
                wait = shuttle.waitTime;
            }
        }
        out.push_back(p);
    }
    return out;
}

void TrackPieces::Collect() {
    obstacles_.clear();
    treadmills_.clear();
    for (auto* obstacle : engine::FindObjectsOfType<Tovrin::Game::Obstacle>())
        obstacles_.emplace_back(obstacle);
    for (auto* treadmill : engine::FindObjectsOfType<Tovrin::Game::Treadmilll>())
        treadmills_.emplace_back(treadmill);
}

TrackView TrackPieces::View(const RunnerState& runner, const PlannerSettings& settings) const {
    // Speed 10, step 0.1, 20 samples and radius 0.5 give a reach of 20.5.
    const float reach = runner.forwardSpeed * settings.sampleStep * settings.samples + runner.radius;
    // A piece is in reach while some part of it lies between just behind the runner and the reach.
    auto inReach = [&](float zMin, float zMax) {
        return zMax > runner.z - 2 * runner.radius && zMin < runner.z + reach;
    };

    TrackView view;
    for (const auto& obstacle : obstacles_) {
        if (!obstacle || !obstacle->isActiveAndEnabled()) continue;
        const engine::Collider* collider = obstacle->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;  // opened: the runner passes through
        const Footprint now = FootprintOf(*collider);
        Hazard hazard;
        const auto* shuttle = obstacle->GetComponent<Tovrin::Game::BackAndForthMovement>();
        if (shuttle && shuttle->enabled()) {
            // It stays between its two ends; only one whose path is in reach is worth a forecast.
            const Vector3 origin = shuttle->transform().position();
            // The collider's centre may sit off the shuttle's origin, so the ends are shifted by
            // that offset: centre 12, origin 10 and ends 5 and 15 give 7 to 17.
            const float zFrom = now.z + std::min(shuttle->startPosition.z, shuttle->endPosition.z) - origin.z;
            const float zTo = now.z + std::max(shuttle->startPosition.z, shuttle->endPosition.z) - origin.z;
            if (!inReach(zFrom - now.halfDepth, zTo + now.halfDepth)) continue;
            for (const Vector3& p :
                 ForecastShuttle(*shuttle, settings.sampleStep, settings.samples, runner.frameTime)) {
                // Only the displacement since now is applied; the half extents stay as measured.
                // The first entry therefore equals the current footprint.
                Footprint f = now;
                f.x += p.x - origin.x;
                f.z += p.z - origin.z;
                hazard.forecast.push_back(f);
            }
        } else {
            if (!inReach(now.z - now.halfDepth, now.z + now.halfDepth)) continue;
            // A still obstacle has one entry, while a shuttle has one more than the sample count,
            // so readers of the forecast must handle both lengths.
            hazard.forecast.push_back(now);
        }
        view.hazards.push_back(std::move(hazard));
    }
    for (const auto& treadmill : treadmills_) {
        if (!treadmill || !treadmill->isActiveAndEnabled()) continue;
        const engine::Collider* collider = treadmill->GetComponent<engine::Collider>();
        if (!collider || !collider->enabled()) continue;
        const Footprint area = FootprintOf(*collider);
        if (inReach(area.z - area.halfDepth, area.z + area.halfDepth))
            view.belts.push_back({area, treadmill->treadmillSpeed});
    }
    return view;
}

}  // namespace tools::autoplay
