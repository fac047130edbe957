#pragma once
// Components: the behaviour attached to game objects, with the lifecycle the frame loop drives
// (Awake, OnEnable, Start, FixedUpdate, trigger contacts, Update, LateUpdate, OnDisable, OnDestroy).
#include <vector>

#include "platform/core/object.h"
#include "platform/reflect/type_info.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
    CLOCKRUN_OBJECT(Component, Object)
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // Every component can be switched off; the frame loop calls only enabled ones.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The callbacks this component's class overrides (FramePhases bits): every one when the class
    // has no CLOCKRUN_OBJECT of its own, since its base's info cannot know.
    unsigned OverriddenCallbacks() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

protected:
    // Lifecycle, called by the engine. Exceptions are caught, logged and the frame goes on.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Called when the owning object is being deactivated or destroyed: routines stop here.
    virtual void OnHostDeactivated() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool registered_ = false;           // awake: in the engine's frame-phase lists
    int phaseSlots_[3] = {-1, -1, -1};  // slot in each phase list the class takes part in
    static constexpr unsigned kCallbacksUnknown = ~0u;
    mutable unsigned overriddenCallbacks_ = kCallbacksUnknown;  // filled on first ask
};

}  // namespace engine
