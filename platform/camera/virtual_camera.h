#pragma once
// A virtual camera: a framing (where to stand, where to look, how wide) that the real camera takes
// on while this one is live. The camera brain makes the enabled virtual camera with the highest
// priority live; among equals, the one enabled last. A virtual camera keeps its own transform on
// its framing every frame, live or not, so a switch blends towards where it already is.
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace engine {

class VirtualCamera final : public Component {
    CLOCKRUN_OBJECT(VirtualCamera, Component)
public:
    // Stands at follow's position plus followOffset (in world axes, or in the target's own axes
    // with offsetInTargetSpace); without a follow target it stays where its transform is.
    Ref<Transform> follow;
    Vector3 followOffset{0, 5, -10};
    bool offsetInTargetSpace = false;
    // Turns to face lookAt; without one it keeps its transform's rotation.
    Ref<Transform> lookAt;
    // Seconds the position takes to close 99% of a jump of its target (0 sticks to the target).
    float damping = 0;
    float fieldOfView = 60;

    int priority() const { return priority_; }
    // Read by the camera system at its next update (this frame's, if it has not run yet).
    void SetPriority(int priority) { priority_ = priority; }
    // The order in which the enabled virtual cameras were enabled: a later one wins a tie.
    int activationOrder() const { return activationOrder_; }

    // Moves the transform to the framing, damped. Called by the camera system every frame; the first
    // call after enabling jumps straight there.
    void UpdateFraming(float deltaTime);

    static void Reflect(TypeBuilder<VirtualCamera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    int activationOrder_ = 0;
    bool snap_ = true;
};

}  // namespace engine
