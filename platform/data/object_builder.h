#pragma once
// Builds object trees from game data (scene files, prefab files, nested prefab instances with
// overrides) into a staging scene, so that a failed load leaves nothing behind.
//
//   object:   { "name", "id", "active", "tag", "layer", "position", "rotation" (Euler degrees),
//               "scale", "components": [ { "type": "MoveForward", "id", "enabled", ...fields } ],
//               "children": [ object... ] }
//   instance: { "prefab": "prefabs/Runner.prefab.json", "name", "id", "active", "position", ...,
//               "overrides": { "Body:RunnerController.speed": 4, "Visual.active": false },
//               "components": [...extra], "children": [...extra] }
//   reference field values: "id", "id/Child/Path" (an object, or its component of the field's
//               type), "path/to/asset.json", or null.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/load_context.h"
#include "platform/scene/game_object.h"

namespace engine {

class ObjectBuilder : public LoadContext {
public:
    explicit ObjectBuilder(std::string file);
    ~ObjectBuilder() override;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;

    // Builds one object spec under `parent` (or as a root of `scene`). Objects are left in the
    // building state: no callbacks have run. Throws DataError.
    GameObject& Build(const Json& spec, SceneContents& scene, Transform* parent);
    // Resolves every reference met so far; throws DataError for a dangling one.
    void ResolveReferences();

    void Reference(const Json& value, RefKind kind, std::string expected,
                   std::function<bool(Object*)> assign) override;

    // Reads `fields` (an object of name → value) into a reflected object; unknown names fail.
    void ReadFields(Object& target, const Json& fields, const std::vector<std::string>& skip);

    // Marks a whole tree as built: callbacks may run from now on.
    static void FinishBuilding(GameObject& root);

private:
    struct PendingRef {
        std::string value;
        RefKind kind;
        std::string expected;
        std::function<bool(Object*)> assign;
        std::string path;
    };
    GameObject& BuildPlain(const Json& spec, SceneContents& scene, Transform* parent);
    GameObject& BuildInstance(const Json& spec, SceneContents& scene, Transform* parent);
    void ApplyObjectProperties(GameObject& object, const Json& spec);
    void AddComponents(GameObject& object, const Json& list);
    void AddChildren(GameObject& object, const Json& list, SceneContents& scene);
    void ApplyOverride(GameObject& root, const std::string& key, const Json& value);
    void RegisterId(const std::string& id, Object& object);
    Object* Lookup(const std::string& ref) const;

    // Bounds on recursion: prefabs within prefabs (a prefab containing itself never ends) and the
    // object tree as a whole (far past any designed scene, well short of exhausting the stack).
    static constexpr int kMaxPrefabDepth = 32;
    static constexpr int kMaxObjectDepth = 512;

    // The prefab files met while the outermost builder lives (the nested ones, and those of the
    // assets its references load, share it), each read and parsed once however many instances use
    // it: the levels place the same tree or obstacle hundreds of times. Dropped with that builder,
    // so a later load reads the files again.
    const Json& PrefabFile(const std::string& path);
    std::unique_ptr<std::map<std::string, Json>> ownPrefabFiles_;

    std::map<std::string, Object*> ids_;
    std::vector<PendingRef> pending_;
    int depth_ = 0;
    int prefabDepth_ = 0;
};

}  // namespace engine
