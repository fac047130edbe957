#include "tools/autoplay/ending_reading.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/ending/ending_clock_manager_script.h"
#include "game/gun/bullet.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace tools::autoplay {

namespace {

using Tovrin::Game::EndingClockManagerScript;

// How far past a target's centre a bullet's position may be and the bullet still touch it: its
// trigger trails 0.9 behind its tip, the target's box is 0.7 deep and a bullet moves 0.4 a frame.
constexpr float kReachPastTarget = 2;

// The depth in the big clock's own axes (the gun stops on its -z side and fires towards +z) past
// which a bullet has left every one of its targets behind; none for a clock without targets.
std::optional<float> FarthestReach(const EndingClockManagerScript& clock) {
    std::optional<float> farthest;
    for (const auto& target : clock._targetList)
        if (target) {
            const float depth = clock.transform().InverseTransformPoint(target->transform().position()).z;
            farthest = std::max(farthest.value_or(depth), depth);
        }
    if (farthest) *farthest += kReachPastTarget;
    return farthest;
}

// Whether a bullet flies that may still hit a target. Bullets fly straight, so one past every target
// pays nothing more: a fan bullet fired on the track with a long range flies on beside the ending
// until its range ends, for up to a minute, and waiting for it would hold the ending screen that long.
bool BulletsInReach(const std::vector<EndingClockManagerScript*>& clocks) {
    struct Reach {
        const engine::Transform* clock;
        float farthest;
    };
    std::vector<Reach> reaches;
    bool everyBulletCounts = clocks.empty();  // nothing to measure by
    for (const EndingClockManagerScript* clock : clocks) {
        if (const std::optional<float> farthest = FarthestReach(*clock))
            reaches.push_back({&clock->transform(), *farthest});
        else
            everyBulletCounts = true;
    }
    // The newest roots first: the bullets' holder is made during play, after the level's pieces.
    const std::vector<engine::GameObject*> roots = engine::Engine::Get().AllRoots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        for (const Tovrin::Game::Bullet* bullet : (*root)->GetComponentsInChildren<Tovrin::Game::Bullet>()) {
            if (everyBulletCounts) return true;
            const engine::Vector3 at = bullet->transform().position();
            for (const Reach& reach : reaches)
                if (reach.clock->InverseTransformPoint(at).z <= reach.farthest) return true;
        }
    return false;
}

}  // namespace

bool EndingPaidOut() {
    const std::vector<EndingClockManagerScript*> clocks = engine::FindObjectsOfType<EndingClockManagerScript>();
    for (const EndingClockManagerScript* clock : clocks) {
        if (clock->countingDown) return false;
        // The hand closes on its target a fraction each step and the target falls back by itself, so
        // a climbing hand meets it and turns; the marks lie above its resting angle, out of reach of
        // a hand whose target is back at rest.
        const bool climbing = clock->zAngle < clock->newZAngle;
        if (climbing && clock->newZAngle > EndingClockManagerScript::kHandRestAngle) return false;
    }
    return !BulletsInReach(clocks);
}

}  // namespace tools::autoplay
