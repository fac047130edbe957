#pragma once
// What an obstacle does when the runner has run into it: once its collider is off (the Obstacle
// let the figure through) it flies off the track, tumbling and shrinking, and then goes; a sturdier
// one that still stands wobbles. Beside the Obstacle on the object with the collider; the runner's
// RunnerFeel tells it of the run-in (the obstacle's own contact may be gone once it has opened).
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class KnockedObstacle : public engine::Behaviour {
    CLOCKRUN_OBJECT(KnockedObstacle, engine::Behaviour)
public:
    float flyDistance = 7;     // units sideways, away from the runner
    float flyHeight = 2.5f;    // units, the top of its arc
    float flyDuration = 0.7f;  // seconds until it is gone

    bool knockedOff() const { return knockedOff_; }
    // The runner, at world x `runnerX`, has run into this obstacle.
    void OnRunIn(float runnerX);

    static void Reflect(engine::TypeBuilder<KnockedObstacle>& t);

private:
    engine::Routine React(float runnerX);
    void FlyOff(float runnerX);

    bool knockedOff_ = false;
};

}  // namespace Tovrin::Game
