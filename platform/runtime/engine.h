#pragma once
// The frame loop and the owner of everything that runs: scenes, the awake components, pending
// Starts, the scheduler of routines and invokes, deferred destruction, and the systems (input, UI,
// physics, tweens, animation, presentation, tools) that plug into fixed steps of the frame. One
// Engine exists at a time; game code reaches it through free functions (Destroy, Instantiate,
// FindObjectsOfType) and Time.
//
// One frame, in this order (Engine::Frame numbers the same steps):
//   1. input: the systems' Input step (input events applied, then the UI's pointer dispatch)
//   2. pending Starts, so a component's Start precedes its first FixedUpdate and Update
//   3. fixed steps while the accumulator holds fixedDeltaTime: FixedUpdate on all, the systems'
//      FixedStep (physics and trigger callbacks), routines waiting for the fixed step
//   4. Update on all enabled components
//   5. routines waiting for the next frame, for seconds or for a condition; then due invokes
//   6. the systems' Animate step: tweens (scaled, then unscaled), animators, particles
//   7. LateUpdate
//   8. the systems' Present step: camera choice, then drawing (with a window)
//   9. end of frame: deferred destruction, the scene loads and unloads asked for this frame,
//      deferred destruction again, then the systems' EndOfFrame step (tools)
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/runtime/engine_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_host.h"
#include "platform/scene/scheduler.h"

namespace engine {

class SceneManager;

struct EngineConfig {
    bool virtualClock = true;  // headless: every frame advances by frameTime exactly
    float frameTime = 1.0f / 60.0f;
};

class Engine final : public SceneHost {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    // Runs one frame. With the virtual clock `realDelta` is ignored and frameTime is used.
    void Frame(float realDelta = 0);
    void RunFrames(int count);
    const EngineConfig& config() const { return config_; }
    void SetFrameTime(float seconds) { config_.frameTime = seconds; }

    SceneManager& scenes() { return *scenes_; }

    // Adds a system at its place in the declared order. One added while a step is under way runs
    // in that step when its place is still to come.
    template <typename S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& ref = *system;
        InsertSystem(std::type_index(typeid(S)), std::move(system));
        return ref;
    }
    template <typename S>
    S* GetSystem() const {
        for (const auto& [type, system] : systems_)
            if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
        return nullptr;
    }

    // Lifetime.
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool instantiateInWorldSpace = false);
    GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // Every component (or interface) of type T in the loaded scenes, in hierarchy order.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : AllRoots()) root->GetComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> AllRoots() const;
    size_t ObjectCount() const;

    // Lifecycle plumbing, used by GameObject, the data loader and Instantiate.
    void AwakeTree(GameObject& root);  // Awake + OnEnable depth first, Starts queued
    void ActivateComponent(Component& c) override;
    void DeactivateComponent(Component& c) override;
    void QueueStart(Component& c);
    SceneContents* FindScene(int handle) const override;
    SceneContents& SceneForNewObjects() override;

    // The routines and invokes that behaviours host.
    Scheduler& scheduler() override { return scheduler_; }
    size_t RoutineCount() const { return scheduler_.RoutineCount(); }

private:
    void RunStarts();
    GameObject& CopyAndWake(const GameObject& original, Transform* parent,
                            const std::function<void(Transform&)>& place);
    void InsertSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void ForEachSystem(void (EngineSystem::*phase)(), const char* site);
    void RunFixedSteps();
    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
    template <Phase phase>
    void RunPhase();
    void DestroyPending();
    void DestroyNow(Object* object);
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& c, bool disable);
    void Unregister(Component& c);
    void Register(Component& c);

    EngineConfig config_;
    std::unique_ptr<SceneManager> scenes_;
    Scheduler scheduler_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;  // by order()
    size_t systemWalk_ = SIZE_MAX;  // the system being called in the current step, if any
    // The awake components whose class overrides a phase's callback, in the order they woke;
    // null where one left (the holes close before the next walk of that phase).
    struct PhaseList {
        std::vector<Component*> items;
        bool hasHoles = false;
        void Compact(int phase);
    };
    PhaseList phases_[kPhaseCount];
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<std::pair<Ref<Object>, double>> pendingDestroy_;  // with the time it is due
    int iterating_ = 0;
    double fixedAccumulator_ = 0;
};

// The usual free functions of game code.
inline void Destroy(Object* object, float delay = 0) {
    Engine::Get().Destroy(object, delay);
}
inline void Destroy(Object& object, float delay = 0) {
    Engine::Get().Destroy(&object, delay);
}
inline void DestroyImmediate(Object* object) {
    Engine::Get().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject& object) {
    Engine::Get().DontDestroyOnLoad(object);
}
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Engine::Get().Instantiate(original, parent);
}
inline GameObject& Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return Engine::Get().Instantiate(original, position, rotation, parent);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectsOfType<T>(includeInactive);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
