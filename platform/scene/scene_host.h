#pragma once
// What the objects of a scene ask of the loop that runs them: the lifecycle calls as a component or
// its object turns on or off, the scenes by handle, and the scheduler of the behaviours' routines and
// invokes. scene/ sits below runtime/, so it reaches the running engine only through this interface;
// the Engine is the host from its construction to its destruction.
namespace engine {

class Component;
class Scheduler;
struct SceneContents;

class SceneHost {
public:
    // Throws std::logic_error when no engine is running.
    static SceneHost& Current();
    static SceneHost* TryCurrent();

    virtual void ActivateComponent(Component& c) = 0;    // Awake if needed, OnEnable if enabled
    virtual void DeactivateComponent(Component& c) = 0;  // OnDisable if it had OnEnable
    virtual SceneContents* FindScene(int handle) const = 0;
    // Where a new root object goes: the active scene, made when there is none.
    virtual SceneContents& SceneForNewObjects() = 0;
    virtual Scheduler& scheduler() = 0;

protected:
    SceneHost() = default;
    ~SceneHost() = default;
    static void SetCurrent(SceneHost* host);
};

}  // namespace engine
