/*
 * Moves its object, and the Camera on it, to the pose of the virtual camera that ranks highest.
 * UpdateBrain picks that camera, starts a blend or a cut when it differs from live_, mixes the two
 * poses while blending, adds any shake on top and applies the result. The brain is registered with
 * the CameraSystem while enabled.
 */
#include "platform/camera/camera_brain.h"

#include <cmath>

#include "platform/camera/camera_system.h"
#include "platform/graphics/camera.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(CameraBrain)

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
    t.Field("blendTime", &CameraBrain::blendTime).Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

void CameraBrain::OnEnable() {
    CameraSystem::Install().brains().Add(*this);
}

void CameraBrain::OnDisable() {
    if (auto* system = CameraSystem::Find()) system->brains().Remove(*this);
}

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& camera) const {
    return {camera.transform().position(), camera.transform().rotation(), camera.fieldOfView};
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    const Camera* camera = GetComponent<Camera>();
    return {transform().position(), transform().rotation(), camera ? camera->fieldOfView : 60.0f};
}

void CameraBrain::Apply(const Pose& pose) {
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::UpdateBrain(float deltaTime) {
    VirtualCamera* best = nullptr;
    if (auto* system = CameraSystem::Find())
        for (VirtualCamera* c : system->cameras().items())
            if (c && (!best || c->priority() > best->priority() ||
                      (c->priority() == best->priority() && c->activationOrder() > best->activationOrder())))
                best = c;
    // With no camera the view stays where it is and shake time stands still. hasShown_ is kept, so
    // a camera that turns up later can blend from that pose.
    if (!best) {
        live_ = nullptr;
        blending_ = false;
        return;
    }

    if (best != live_.Get()) {
        // The first camera ever, or no blend time, cuts; otherwise blend from what is shown now.
        if (hasShown_ && blendTime > 0 && !cutNext_) {
            // A blend interrupted by another change goes on from the pose shown at that moment, so
            // from_ is left empty and fromPose_ stays fixed. Otherwise from_ follows the outgoing
            // camera as it moves. This must run before live_ is replaced below.
            from_ = blending_ ? Ref<VirtualCamera>() : live_;
            fromPose_ = CurrentPose();
            blendElapsed_ = 0;
            blending_ = true;
        } else {
            blending_ = false;
        }
        live_ = best;
        hasShown_ = true;
        cutNext_ = false;
    }

    Pose pose = PoseOf(*best);
    if (blending_) {
        // Once the outgoing camera is disabled or gone, its last pose serves for the rest of the
        // blend.
        if (const VirtualCamera* from = from_.Get(); from && from->isActiveAndEnabled())
            fromPose_ = PoseOf(*from);
        blendElapsed_ += deltaTime;
        const float t = Mathf::SmoothStep(0, 1, blendElapsed_ / blendTime);
        // When time is up, the pose stays the new camera's own, with nothing mixed in.
        if (blendElapsed_ >= blendTime) {
            blending_ = false;
            from_ = nullptr;
        } else {
            pose.position = Vector3::LerpUnclamped(fromPose_.position, pose.position, t);
            pose.rotation = Quaternion::Slerp(fromPose_.rotation, pose.rotation, t);
            pose.fieldOfView = Mathf::LerpUnclamped(fromPose_.fieldOfView, pose.fieldOfView, t);
        }
    }
    if (isShaking()) {
        shakeElapsed_ += deltaTime;
        const float left = Mathf::Clamp01(1.0f - shakeElapsed_ / shakeDuration_);
        // Two incommensurate wobbles per axis read as a tremble rather than a sway.
        const float s = shakeElapsed_;
        const float x = std::sin(s * 61.0f) * 0.6f + std::sin(s * 23.0f + 1.7f) * 0.4f;
        const float y = std::sin(s * 53.0f + 0.9f) * 0.6f + std::sin(s * 31.0f + 4.1f) * 0.4f;
        // Squared, so the shake dies off quickly: halfway through it is at a quarter. The weights
        // 0.6 and 0.4 keep x and y within -1 to 1, so neither axis moves further than this amount.
        const float amount = shakeAmplitude_ * left * left;
        pose.position += pose.rotation * Vector3(x * amount, y * amount, 0);
    }
    Apply(pose);
}

void CameraBrain::Shake(float amplitude, float duration) {
    if (duration <= 0 || amplitude <= 0) return;
    const float left = isShaking() ? shakeAmplitude_ * (1.0f - shakeElapsed_ / shakeDuration_) : 0.0f;
    // A weaker shake does not interrupt a stronger one. Amplitude 1 over 1 s counts as 0.5 after
    // 0.5 s, so a new 0.4 is dropped and a 0.6 takes over from the start.
    if (amplitude < left) return;
    shakeAmplitude_ = amplitude;
    shakeDuration_ = duration;
    shakeElapsed_ = 0;
}

}  // namespace engine
