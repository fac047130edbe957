/*
 * Builds game objects into a scene's tree and keeps their cached activity flag in step with their
 * ancestors. The scene's object list owns each object, while parent, child and root links are
 * plain pointers. A change of the active flag goes through HierarchyChanged, which refreshes the
 * flags of the whole subtree before it runs a callback, so callbacks see the new state throughout.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>

#include "platform/core/fault_guard.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_host.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(GameObject)

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    // Taken before the move below empties t. The transform becomes the first component and is
    // linked by hand, so no callbacks run.
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::Reflect(TypeBuilder<GameObject>& t) {
    t.Method("SetActive", &GameObject::SetActive)
        .Method("SetTag", &GameObject::SetTag)
        .Method("SetLayer", &GameObject::SetLayer);
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    SceneContents* scene = parent ? parent->gameObject().owner_ : nullptr;
    if (!scene) scene = &SceneHost::Current().SceneForNewObjects();
    return CreateIn(*scene, std::move(name), parent);
}

GameObject& GameObject::CreateIn(SceneContents& scene, std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    ref.owner_ = &scene;
    scene.objects.push_back(std::move(object));
    if (parent) {
        ref.transform_->parent_ = parent;
        ref.transform_->ParentChanged();
        parent->children_.push_back(ref.transform_);
        // A new object's own flag is true, so its cached flag equals the parent's: under an
        // inactive parent it starts out inactive.
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        scene.AddRoot(ref);
    }
    return ref;
}

Scene GameObject::scene() const {
    return Scene(owner_ ? owner_->handle : 0);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("GameObject::SetLayer: layer must be 0..31, got " + std::to_string(layer));
    layer_ = layer;
}

namespace {
// Components of `root` and of its descendants that follow its activation (their own flag is on).
void CollectFollowing(GameObject& root, std::vector<Ref<Component>>& out) {
    for (const auto& c : root.components()) out.emplace_back(c.get());
    // A child that is itself switched off was inactive before and stays so, hence its whole branch
    // is skipped.
    for (Transform* child : root.transform().children())
        if (child->gameObject().activeSelf()) CollectFollowing(child->gameObject(), out);
}
}  // namespace

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    HierarchyChanged();
}

void GameObject::HierarchyChanged() {
    bool wasActive = activeInHierarchy_;
    Transform* parent = transform_->parent();
    // A root counts as having an active parent. Switching on an object under an inactive parent
    // gives false before and after, so the test below returns without callbacks.
    RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy_ : true);
    bool nowActive = activeInHierarchy_;
    if (building_ || wasActive == nowActive) return;
    std::vector<Ref<Component>> affected;
    CollectFollowing(*this, affected);
    SceneHost& host = SceneHost::Current();
    for (auto& c : affected) {
        // Callbacks run earlier in this loop may destroy components, so each reference is tested
        // before use and once more after OnHostDeactivated.
        if (!c) continue;
        if (nowActive) {
            host.ActivateComponent(*c);
        } else {
            Guard(c.Get(), "OnHostDeactivated", [&] { c->OnHostDeactivated(); });
            if (c) host.DeactivateComponent(*c);
        }
    }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_->children())
        child->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> component, bool runLifecycle) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (runLifecycle && !building_ && activeInHierarchy()) SceneHost::Current().ActivateComponent(c);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create || !type.IsA(Component::StaticType()))
        throw std::invalid_argument("GameObject::AddComponent: \"" + type.name +
                                    "\" is not a component type");
    if (&type == &Transform::StaticType())
        throw std::invalid_argument("GameObject::AddComponent: an object has exactly one Transform");
    std::unique_ptr<Object> created = type.create();
    // The IsA check above makes this downcast valid; ownership passes straight on to the
    // unique_ptr in the next line.
    auto* c = static_cast<Component*>(created.release());
    Attach(std::unique_ptr<Component>(c), true);
    return *c;
}

}  // namespace engine
