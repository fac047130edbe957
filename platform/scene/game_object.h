#pragma once
// A game object: a named node of the scene with a transform, a tag, a layer, an active flag and
// its components. Scenes own their objects; objects own their components.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace engine {

class GameObject final : public Object {
    CLOCKRUN_OBJECT(GameObject, Object)
public:
    // Creates a root object in the active scene (or under `parent`), active, with a transform.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Engine internal: a new object owned by `scene` (which may be a staging area), no callbacks.
    static GameObject& CreateIn(SceneContents& scene, std::string name, Transform* parent);
    ~GameObject() override;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene scene() const;
    SceneContents* owner() const { return owner_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // True once Destroy was asked for this object or one of its ancestors (it goes at frame end).
    bool IsBeingDestroyed() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (t->gameObject().IsDestroyRequested()) return true;
        return false;
    }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable on the affected components at once, inside this call.
    void SetActive(bool active);

    // Adds a component; on an active object its Awake and OnEnable run at once.
    template <typename T>
    T& AddComponent() {
        auto c = std::make_unique<T>();
        T& ref = *c;
        Attach(std::move(c), true);
        return ref;
    }
    Component& AddComponent(const TypeInfo& type);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = detail::ComponentAs<T>(*c); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = detail::ComponentAs<T>(*c); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (T* t = detail::ComponentAs<T>(*c); t && !c->destroyed_) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The methods data may call on an object (a button's click, a trigger adapter's lists).
    static void Reflect(TypeBuilder<GameObject>& t);

    // Engine internals: attach without running callbacks while a tree is being built.
    void Attach(std::unique_ptr<Component> component, bool runLifecycle);
    void SetBuilding(bool building) { building_ = building; }
    // Recomputes the cached hierarchy flag after a parent change and runs OnEnable/OnDisable
    // on the components whose activity changed.
    void HierarchyChanged();
    bool IsBuilding() const { return building_; }
    explicit GameObject(std::string name = "GameObject");

private:
    friend class Engine;
    friend struct SceneContents;
    friend class SceneManager;
    friend class Transform;
    void RefreshActiveInHierarchy(bool parentActive);
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    SceneContents* owner_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // cached: activeSelf here and on every ancestor
    bool building_ = false;  // part of a tree under construction: no callbacks yet
    bool dying_ = false;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
