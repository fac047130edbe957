#pragma once
// Runs the virtual cameras and the camera brains once per frame, in the presentation phase (after
// LateUpdate): framings first, then each brain places its camera. Whoever builds a render frame
// first in a frame may call UpdateIfNeeded so the camera is placed before it is read; the second
// call in the same frame does nothing. Installed by the first enabled virtual camera or brain.
#include <cstdint>

#include "platform/runtime/engine_system.h"
#include "platform/scene/component_list.h"

namespace engine {

class VirtualCamera;
class CameraBrain;

class CameraSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Cameras; }
    static CameraSystem& Install();
    static CameraSystem* Find();

    void Present() override { UpdateIfNeeded(); }
    void UpdateIfNeeded();
    // Updates now, even if this frame's update already ran.
    void UpdateCameras();

    ComponentList<VirtualCamera>& cameras() { return cameras_; }
    ComponentList<CameraBrain>& brains() { return brains_; }
    int NextActivationOrder() { return ++activations_; }

private:
    ComponentList<VirtualCamera> cameras_;
    ComponentList<CameraBrain> brains_;
    int activations_ = 0;
    int64_t updatedFrame_ = -1;
};

}  // namespace engine
