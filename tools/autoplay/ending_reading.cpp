#include "tools/autoplay/ending_reading.h"

#include <vector>

#include "game/ending/ending_clock_manager_script.h"
#include "game/gun/bullet.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace tools::autoplay {

namespace {

// Whether any bullet flies. A long ending has hundreds in the air, watched for every frame: the
// first one found answers, without gathering the rest. The newest roots are looked in first: the
// bullets' holder is made during play, after the level's pieces.
bool BulletsInFlight() {
    const std::vector<engine::GameObject*> roots = engine::Engine::Get().AllRoots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        if ((*root)->GetComponentInChildren<Tovrin::Game::Bullet>()) return true;
    return false;
}

}  // namespace

bool EndingPaidOut() {
    using Tovrin::Game::EndingClockManagerScript;
    // The bullets first: while they fly the clocks need no search among them.
    if (BulletsInFlight()) return false;
    for (const auto* clock : engine::FindObjectsOfType<EndingClockManagerScript>()) {
        if (clock->countingDown) return false;
        // The hand closes on its target a fraction each step and the target falls back by itself, so
        // a climbing hand meets it and turns; the marks lie above its resting angle, out of reach of
        // a hand whose target is back at rest.
        const bool climbing = clock->zAngle < clock->newZAngle;
        if (climbing && clock->newZAngle > EndingClockManagerScript::kHandRestAngle) return false;
    }
    return true;
}

}  // namespace tools::autoplay
