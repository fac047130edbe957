// Instantiate: copies an object tree. Designer fields take the original's current values (through
// reflection), everything else starts as in a new component; references into the copied tree are
// remapped to the copies, references outside it are kept.
#include <unordered_map>

#include "platform/reflect/load_context.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_manager.h"

namespace engine {
namespace {

class CopyMap final : public CloneContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

struct Pair {
    const Component* original;
    Component* copy;
};

GameObject& CopyTree(const GameObject& original, SceneContents& scene, Transform* parent, CopyMap& map,
                     std::vector<Pair>& pairs) {
    GameObject& copy = GameObject::CreateIn(scene, original.name(), parent);
    copy.SetBuilding(true);
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    copy.SetActive(original.activeSelf());
    const Transform& t = original.transform();
    copy.transform().SetLocalPosition(t.localPosition());
    copy.transform().SetLocalRotation(t.localRotation());
    copy.transform().SetLocalScale(t.localScale());
    map.map[&original] = &copy;
    map.map[&t] = &copy.transform();
    for (const auto& c : original.components()) {
        if (c.get() == &t || c->IsDestroyRequested()) continue;
        const TypeInfo& type = c->GetType();
        if (!type.create) continue;
        auto created = type.create();
        auto* component = static_cast<Component*>(created.release());
        copy.Attach(std::unique_ptr<Component>(component), false);
        component->SetEnabled(c->enabled());
        map.map[c.get()] = component;
        pairs.push_back({c.get(), component});
    }
    for (Transform* child : t.children()) CopyTree(child->gameObject(), scene, &copy.transform(), map, pairs);
    return copy;
}

void FinishTree(GameObject& root) {
    root.SetBuilding(false);
    for (Transform* child : root.transform().children()) FinishTree(child->gameObject());
}

}  // namespace

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    SceneContents* scene = parent ? parent->gameObject().owner() : nullptr;
    if (!scene) {
        Scene active = scenes_->GetActiveScene();
        if (!active.IsValid()) active = scenes_->CreateScene("Untitled");
        scene = active.Contents();
    }
    Vector3 worldPos = original.transform().position();
    Quaternion worldRot = original.transform().rotation();
    CopyMap map;
    std::vector<Pair> pairs;
    GameObject& copy = CopyTree(original, *scene, parent, map, pairs);
    copy.SetName(original.name() + "(Clone)");
    if (instantiateInWorldSpace) copy.transform().SetPositionAndRotation(worldPos, worldRot);
    for (const Pair& p : pairs)
        for (const FieldInfo& f : p.copy->GetType().fields)
            f.copy(static_cast<Object*>(p.copy), static_cast<const Object*>(p.original), map);
    FinishTree(copy);
    AwakeTree(copy);
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    // Placed before the copy wakes, so Awake and OnEnable already see the final pose.
    SceneContents* scene = parent ? parent->gameObject().owner() : nullptr;
    if (!scene) {
        Scene active = scenes_->GetActiveScene();
        if (!active.IsValid()) active = scenes_->CreateScene("Untitled");
        scene = active.Contents();
    }
    CopyMap map;
    std::vector<Pair> pairs;
    GameObject& copy = CopyTree(original, *scene, parent, map, pairs);
    copy.SetName(original.name() + "(Clone)");
    copy.transform().SetPositionAndRotation(position, rotation);
    for (const Pair& p : pairs)
        for (const FieldInfo& f : p.copy->GetType().fields)
            f.copy(static_cast<Object*>(p.copy), static_cast<const Object*>(p.original), map);
    FinishTree(copy);
    AwakeTree(copy);
    return copy;
}

}  // namespace engine
