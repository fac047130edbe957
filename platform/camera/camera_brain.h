#pragma once
// Sits on the real camera and makes it show the live virtual camera: the enabled one with the
// highest priority (a tie goes to the one enabled last). When the live one changes, position,
// rotation and field of view blend over `blendTime` seconds (eased in and out; 0 cuts). The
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
};

}  // namespace engine
