/*
 * Selects the view by priority: switching lowers the camera at activeCameraIndex and raises
 * another. Awake sets the starting priorities, and the Space key steps through the list.
 */
#include "game/camera_manager.h"

#include "platform/input/input.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(CameraManager)

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& t) {
    t.Field("cameras", &CameraManager::cameras)
        .Field("activeCameraIndex", &CameraManager::activeCameraIndex)
        .Method("SwitchToNextCamera", &CameraManager::SwitchToNextCamera);
}

// Every listed camera is activated, because selection here works through priority, not by
// switching objects off.
void CameraManager::Awake() {
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]) continue;
        cameras[i]->gameObject().SetActive(true);
        SetPriority(cameras[i], static_cast<int>(i) == activeCameraIndex ? kLivePriority : kIdlePriority);
    }
}

void CameraManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) SwitchToNextCamera();
}

// Wraps at the end: with 3 cameras, index 2 leads to 0. An index of -5 gives -4 % 3 = -1, then 2.
void CameraManager::SwitchToNextCamera() {
    const int count = static_cast<int>(cameras.size());
    if (count == 0) return;
    if (activeCameraIndex >= 0 && activeCameraIndex < count)
        SetPriority(cameras[activeCameraIndex], kIdlePriority);
    // Kept in range even from a negative index set in the data.
    activeCameraIndex = ((activeCameraIndex + 1) % count + count) % count;
    // Raising after lowering keeps a lone camera live.
    SetPriority(cameras[activeCameraIndex], kLivePriority);
}

// The camera need not be in the list.
void CameraManager::SwitchToCamera(engine::VirtualCamera& camera) {
    if (activeCameraIndex >= 0 && activeCameraIndex < static_cast<int>(cameras.size()))
        SetPriority(cameras[activeCameraIndex], kIdlePriority);
    camera.SetPriority(kLivePriority);
}

// Empty list slots are skipped.
void CameraManager::SetPriority(const engine::Ref<engine::VirtualCamera>& camera, int priority) {
    if (camera) camera->SetPriority(priority);
}

}  // namespace Tovrin::Game
