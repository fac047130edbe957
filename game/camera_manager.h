#pragma once
// Chooses which of the scene's virtual cameras frames the game: the live one has priority 10, the
// others 0, and the space key moves on to the next camera of the list, wrapping round.
#include <vector>

#include "platform/camera/virtual_camera.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class CameraManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(CameraManager, engine::Behaviour)
public:
    static constexpr int kLivePriority = 10;
    static constexpr int kIdlePriority = 0;

    std::vector<engine::Ref<engine::VirtualCamera>> cameras;  // in cycling order
    int activeCameraIndex = 0;

    void SwitchToNextCamera();
    // Makes `camera` live without moving activeCameraIndex, so the next cycle goes on from the
    // camera that was live before.
    void SwitchToCamera(engine::VirtualCamera& camera);

    static void Reflect(engine::TypeBuilder<CameraManager>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    static void SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority);
};

}  // namespace Tovrin::Game
