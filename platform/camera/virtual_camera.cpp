/*
 * Computes a position from the follow target, then a rotation from that position, and writes both
 * to the camera's own transform. CameraSystem drives this for the cameras that OnEnable has
 * registered.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera_system.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(VirtualCamera)

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority_)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("offsetInTargetSpace", &VirtualCamera::offsetInTargetSpace)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("damping", &VirtualCamera::damping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Method("SetPriority", &VirtualCamera::SetPriority);
}

void VirtualCamera::OnEnable() {
    CameraSystem& system = CameraSystem::Install();
    // Each enabling takes a fresh, higher number, so re-enabling a camera makes it win ties again.
    activationOrder_ = system.NextActivationOrder();
    system.cameras().Add(*this);
    snap_ = true;
}

void VirtualCamera::OnDisable() {
    if (auto* system = CameraSystem::Find()) system->cameras().Remove(*this);
}

void VirtualCamera::UpdateFraming(float deltaTime) {
    Transform& self = transform();
    Vector3 position = self.position();
    if (Transform* target = follow.Get()) {
        const Vector3 offset = offsetInTargetSpace ? target->rotation() * followOffset : followOffset;
        const Vector3 goal = target->position() + offset;
        // Exponential approach: ln(100) time constants in `damping` seconds leaves 1% of the gap.
        const float closed = snap_ || damping <= 0 ? 1.0f : 1.0f - Mathf::Exp(-4.6052f * deltaTime / damping);
        // With damping 1 and a deltaTime of 0.5 the exponent is about -2.3, which closes 90% of
        // the gap. Two such steps leave 1%, the same as one step of 1 second.
        position = Vector3::LerpUnclamped(position, goal, closed);
    }
    Quaternion rotation = self.rotation();
    if (Transform* target = lookAt.Get()) {
        // Measured from the new position, so the aim matches where the camera will stand.
        const Vector3 toTarget = target->position() - position;
        // Closer than 0.0001 units there is no usable direction, so the old rotation stays.
        if (toTarget.SqrMagnitude() > 1e-8f) rotation = Quaternion::LookRotation(toTarget);
    }
    self.SetPositionAndRotation(position, rotation);
    // Cleared even without a follow target, so one assigned later is approached with damping.
    snap_ = false;
}

}  // namespace engine
