#pragma once
// Sits on the real camera and makes it show the live virtual camera: the enabled one with the
// highest priority (a tie goes to the one enabled last). When the live one changes, position,
// rotation and field of view blend over `blendTime` seconds (eased in and out; 0 cuts), unless
// CutToNextCamera asked for the next change to cut (a level load: no flight through the scenery).
// Shake adds a decaying tremble to the shown pose, on top of any blend. The
// camera system runs the brains after LateUpdate, in the frame's presentation phase, so game code
// that moves follow targets in Update or LateUpdate is framed in the same frame.
#include "platform/camera/virtual_camera.h"
#include "platform/scene/component.h"

namespace engine {

class CameraBrain final : public Component {
    CLOCKRUN_OBJECT(CameraBrain, Component)
public:
    float blendTime = 0.5f;
    bool ignoreTimeScale = false;

    VirtualCamera* liveCamera() const { return live_.Get(); }
    bool isBlending() const { return blending_; }

    // The next change of live camera cuts instead of blending.
    void CutToNextCamera() { cutNext_ = true; }
    bool cutPending() const { return cutNext_; }
    // Trembles the camera by up to `amplitude` units across the view, fading out over `duration`
    // seconds; a stronger shake replaces a weaker one.
    void Shake(float amplitude, float duration);
    bool isShaking() const { return shakeElapsed_ < shakeDuration_; }

    // Picks the live camera and places the camera (the system calls this after the framings).
    void UpdateBrain(float deltaTime);

    static void Reflect(TypeBuilder<CameraBrain>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60;
    };
    Pose PoseOf(const VirtualCamera& camera) const;
    Pose CurrentPose() const;
    void Apply(const Pose& pose);

    Ref<VirtualCamera> live_;
    // The blend source: the outgoing camera while it stays enabled, else its last pose.
    Ref<VirtualCamera> from_;
    Pose fromPose_;
    float blendElapsed_ = 0;
    bool blending_ = false;
    bool hasShown_ = false;
    bool cutNext_ = false;
    float shakeAmplitude_ = 0, shakeDuration_ = 0, shakeElapsed_ = 0;
};

}  // namespace engine
