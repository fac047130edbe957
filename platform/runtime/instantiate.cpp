// Instantiate: copies an object tree. Designer fields take the original's current values (through
// reflection), everything else starts as in a new component; references into the copied tree are
// remapped to the copies, references outside it are kept.
#include <unordered_map>

#include "platform/data/object_builder.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"

namespace engine {
namespace {

// Filled by CopyTree and read by the fields' copy functions. An object missing from the map comes
// back unchanged, and so does null.
class CopyMap final : public CloneContext {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// Collected while the tree is built, so that fields can be copied in a second pass once the map is
// complete.
struct Pair {
    const Component* original;
    Component* copy;
};

// Builds the objects and components depth first, a parent before its children, and records them in
// map and pairs. Designer fields are left alone here, because one may refer to an object further
// down the tree that has no copy yet.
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
        // The new object already has its own transform, posed and mapped above. A component
        // waiting to be destroyed is not carried over.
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

}  // namespace

// Copies the tree, places the copy with `place` before it wakes (so Awake and OnEnable already see
// its final pose), copies the designer fields and wakes it.
GameObject& Engine::CopyAndWake(const GameObject& original, Transform* parent,
                                const std::function<void(Transform&)>& place) {
    // The copy joins its parent's scene. Without one it goes to the active scene, and an
    // "Untitled" scene is created when none is active.
    SceneContents* scene = parent ? parent->gameObject().owner() : nullptr;
    if (!scene) {
        Scene active = scenes_->GetActiveScene();
        if (!active.IsValid()) active = scenes_->CreateScene("Untitled");
        scene = active.Contents();
    }
    CopyMap map;
    std::vector<Pair> pairs;
    GameObject& copy = CopyTree(original, *scene, parent, map, pairs);
    // The root alone is renamed: "Runner" becomes "Runner(Clone)" while its children keep their
    // names.
    copy.SetName(original.name() + "(Clone)");
    place(copy.transform());
    // Needs the finished map: a field on the root that points at a child's component is redirected
    // to the copied child's component.
    for (const Pair& p : pairs)
        for (const FieldInfo& f : p.copy->GetType().fields)
            f.copy(static_cast<Object*>(p.copy), static_cast<const Object*>(p.original), map);
    // Must follow the field copy and precede waking, so that Awake runs on an object whose fields
    // are already set.
    ObjectBuilder::FinishBuilding(copy);
    AwakeTree(copy);
    return copy;
}

// Without instantiateInWorldSpace the copy keeps the original's local pose under the new parent. A
// root original at (1,0,0) copied under an unrotated, unscaled parent at (5,0,0) lands at (6,0,0);
// with the flag it stays at (1,0,0).
GameObject& Engine::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    const Vector3 worldPos = original.transform().position();
    const Quaternion worldRot = original.transform().rotation();
    return CopyAndWake(original, parent, [&](Transform& t) {
        if (instantiateInWorldSpace) t.SetPositionAndRotation(worldPos, worldRot);
    });
}

// The position and rotation are world values even when a parent is given; the local scale is still
// the original's.
GameObject& Engine::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    return CopyAndWake(original, parent, [&](Transform& t) { t.SetPositionAndRotation(position, rotation); });
}

}  // namespace engine
