/*
 * Installs or finds the engine's camera system and steps it by frame number. Every camera and
 * brain runs in its own Guard, so one that throws loses only its own update and the rest still
 * run.
 */
#include "platform/camera/camera_system.h"

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/fault_guard.h"
#include "platform/core/time.h"
#include "platform/runtime/engine.h"

namespace engine {

CameraSystem& CameraSystem::Install() {
    Engine& engine = Engine::Get();
    if (auto* existing = engine.GetSystem<CameraSystem>()) return *existing;
    return engine.AddSystem(std::make_unique<CameraSystem>());
}

CameraSystem* CameraSystem::Find() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<CameraSystem>() : nullptr;
}

void CameraSystem::UpdateIfNeeded() {
    if (updatedFrame_ == Time::frameCount()) return;
    UpdateCameras();
}

void CameraSystem::UpdateCameras() {
    // Stamped before the work, so an UpdateIfNeeded call made during a framing returns at once
    // instead of recursing.
    updatedFrame_ = Time::frameCount();
    const float dt = Time::deltaTime();
    cameras_.ForEach([dt](VirtualCamera& c) { Guard(&c, "camera framing", [&] { c.UpdateFraming(dt); }); });
    brains_.ForEach([](CameraBrain& b) {
        Guard(&b, "camera brain update",
              [&] { b.UpdateBrain(b.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); });
    });
}

}  // namespace engine
