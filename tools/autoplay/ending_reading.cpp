#include "tools/autoplay/ending_reading.h"

#include "game/ending/ending_clock_manager_script.h"
#include "game/gun/bullet.h"
#include "platform/runtime/engine.h"

namespace tools::autoplay {

bool EndingPaidOut() {
    using Tovrin::Game::EndingClockManagerScript;
    for (const auto* clock : engine::FindObjectsOfType<EndingClockManagerScript>()) {
        if (clock->countingDown) return false;
        // The hand closes on its target a fraction each step and the target falls back by itself, so
        // a climbing hand meets it and turns; the marks lie above its resting angle, out of reach of
        // a hand whose target is back at rest.
        const bool climbing = clock->zAngle < clock->newZAngle;
        if (climbing && clock->newZAngle > EndingClockManagerScript::kHandRestAngle) return false;
    }
    return engine::FindObjectsOfType<Tovrin::Game::Bullet>().empty();
}

}  // namespace tools::autoplay
