/*
 * Builds trees of GameObjects from JSON descriptions, expanding prefabs in place, and fills the
 * fields of reflected objects. Build chooses between a plain object and a prefab instance and
 * recurses through AddChildren, while PathScopes keep the JSON path for errors. References are
 * only queued on the way, so the caller must call ResolveReferences after the last Build or
 * ReadFields, when all ids are known. Each prefab instance gets its own nested builder, hence its
 * own ids, but parsed prefab files are shared through one map for as long as the outermost builder
 * lives.
 */
#include "platform/data/object_builder.h"

#include <nlohmann/json.hpp>

#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"

namespace engine {
namespace {
// Shared by BuildPlain and BuildInstance, which reject any key not listed. A new object key has to
// be added here as well as where it is read.
const char* const kObjectKeys[] = {"name",     "id",    "active",     "tag",      "layer",  "position",
                                   "rotation", "scale", "components", "children", "prefab", "overrides"};

// The ending alone tells an asset path from an id in ResolveReferences, so an id that ends in
// .json is looked up as a file. ".json" by itself is too short to count.
bool IsAssetPath(const std::string& s) {
    return s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0;
}

void SetBuildingTree(GameObject& root, bool building) {
    root.SetBuilding(building);
    for (Transform* child : root.transform().children()) SetBuildingTree(child->gameObject(), building);
}
}  // namespace

namespace {
// The outermost live builder's prefab files (loading runs on one thread).
std::map<std::string, Json>* g_prefabFiles = nullptr;
}  // namespace

// The first live builder creates the map of prefab files and later ones borrow it, so a prefab
// placed many times in one load is parsed once. Borrowers must be destroyed before the owner.
ObjectBuilder::ObjectBuilder(std::string file) {
    file_ = std::move(file);
    if (!g_prefabFiles) {
        ownPrefabFiles_ = std::make_unique<std::map<std::string, Json>>();
        g_prefabFiles = ownPrefabFiles_.get();
    }
}

ObjectBuilder::~ObjectBuilder() {
    // Only the owner unhooks the map; a nested builder that did so would leave the outer one
    // without it.
    if (ownPrefabFiles_) g_prefabFiles = nullptr;
}

GameObject& ObjectBuilder::Build(const Json& spec, SceneContents& scene, Transform* parent) {
    if (!spec.is_object()) Fail("expected an object description");
    // Build recurses through AddChildren and BuildInstance, so this limit also bounds the call
    // stack.
    if (++depth_ > kMaxObjectDepth)
        Fail("objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
    GameObject& built =
        spec.contains("prefab") ? BuildInstance(spec, scene, parent) : BuildPlain(spec, scene, parent);
    --depth_;
    return built;
}

// Keys are checked before the object is created, so a misspelt one fails without leaving a
// half-built object in the scene.
GameObject& ObjectBuilder::BuildPlain(const Json& spec, SceneContents& scene, Transform* parent) {
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        bool known = false;
        for (const char* k : kObjectKeys) known |= it.key() == k;
        // "overrides" is in the shared list but has meaning only beside "prefab", and Build sends
        // those specs to BuildInstance.
        if (!known || it.key() == "overrides") {
            PathScope scope(*this, it.key());
            Fail("unknown key \"" + it.key() +
                 "\" of an object (expected name, id, active, tag, layer, position, "
                 "rotation, scale, components, children, or prefab with overrides)");
        }
    }
    std::string name = "GameObject";
    if (spec.contains("name")) {
        PathScope scope(*this, "name");
        FieldTraits<std::string>::Read(name, spec["name"], *this);
    }
    GameObject& object = GameObject::CreateIn(scene, name, parent);
    // Set before properties and components are applied; the mark stays until FinishBuilding walks
    // the tree.
    object.SetBuilding(true);
    ApplyObjectProperties(object, spec);
    if (spec.contains("components")) AddComponents(object, spec["components"]);
    if (spec.contains("children")) AddChildren(object, spec["children"], scene);
    return object;
}

// Expands the prefab first, then applies the instance's own settings over it: name, properties,
// overrides, extra components, extra children. The later steps win because they run on the
// finished prefab tree.
GameObject& ObjectBuilder::BuildInstance(const Json& spec, SceneContents& scene, Transform* parent) {
    std::string prefabPath;
    {
        PathScope scope(*this, "prefab");
        FieldTraits<std::string>::Read(prefabPath, spec["prefab"], *this);
    }
    const Json* file = nullptr;
    try {
        file = &PrefabFile(prefabPath);
    } catch (const DataError& e) {
        PathScope scope(*this, "prefab");
        // Reports the error at the "prefab" key of the file being built, with the prefab file's
        // own message inside, so both places are named.
        Fail("cannot use prefab \"" + prefabPath + "\": " + e.what());
    }
    const Json& prefab = *file;
    if (!prefab.is_object() || !prefab.contains("root")) {
        PathScope scope(*this, "prefab");
        Fail("prefab \"" + prefabPath + "\" has no \"root\" object");
    }
    // A prefab that contains itself would expand forever; each nested builder is one deeper, so
    // the chain stops here.
    if (prefabDepth_ + 1 > kMaxPrefabDepth) {
        PathScope scope(*this, "prefab");
        Fail("prefabs nest more than " + std::to_string(kMaxPrefabDepth) +
             " levels deep (a prefab containing itself?)");
    }
    // The prefab's own ids and references stay inside the prefab.
    ObjectBuilder inner(prefabPath);
    // For an instance at depth 3, inner starts at 2 and its Build raises it to 3, so the depth
    // limit counts straight through prefab borders.
    inner.depth_ = depth_ - 1;  // the root it builds stands where this instance stands
    inner.prefabDepth_ = prefabDepth_ + 1;
    GameObject& root = inner.Build(prefab["root"], scene, parent);
    // Has to happen here: the queue and ids belong to inner, which ends with this function. It
    // also comes before the renaming and overrides below, so id paths see the prefab's own child
    // names, and a reference queued by an override is assigned later and wins.
    inner.ResolveReferences();
    if (spec.contains("name")) {
        PathScope scope(*this, "name");
        std::string name;
        FieldTraits<std::string>::Read(name, spec["name"], *this);
        root.SetName(name);
    }
    // An "id" here registers the root in the outer file's ids, separate from any id the prefab
    // gives it.
    ApplyObjectProperties(root, spec);
    if (spec.contains("overrides")) {
        PathScope scope(*this, "overrides");
        const Json& overrides = spec["overrides"];
        if (!overrides.is_object()) Fail("expected an object of \"path:Component.field\": value");
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            PathScope key(*this, it.key());
            ApplyOverride(root, it.key(), *it);
        }
    }
    // Added after the overrides, so an override key can reach only what the prefab itself
    // contains.
    if (spec.contains("components")) AddComponents(root, spec["components"]);
    if (spec.contains("children")) AddChildren(root, spec["children"], scene);
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        bool known = false;
        for (const char* k : kObjectKeys) known |= it.key() == k;
        if (!known) {
            PathScope scope(*this, it.key());
            Fail("unknown key \"" + it.key() + "\" of a prefab instance");
        }
    }
    return root;
}

// The returned reference stays valid while nested instances add more files, because std::map does
// not move its elements. If reading throws, nothing is stored. The key is the path as written, not
// normalised.
const Json& ObjectBuilder::PrefabFile(const std::string& path) {
    if (auto found = g_prefabFiles->find(path); found != g_prefabFiles->end()) return found->second;
    return g_prefabFiles->emplace(path, ReadDataFile(path)).first->second;
}

// Absent keys leave the object as it is. That lets one method serve new objects, prefab instances
// that change only some values, and the single-property specs made by ApplyOverride. "name" is
// left to the callers.
void ObjectBuilder::ApplyObjectProperties(GameObject& object, const Json& spec) {
    if (spec.contains("id")) {
        PathScope scope(*this, "id");
        std::string id;
        FieldTraits<std::string>::Read(id, spec["id"], *this);
        RegisterId(id, object);
    }
    if (spec.contains("active")) {
        PathScope scope(*this, "active");
        bool active = true;
        FieldTraits<bool>::Read(active, spec["active"], *this);
        object.SetActive(active);
    }
    if (spec.contains("tag")) {
        PathScope scope(*this, "tag");
        std::string tag;
        FieldTraits<std::string>::Read(tag, spec["tag"], *this);
        object.SetTag(tag);
    }
    if (spec.contains("layer")) {
        PathScope scope(*this, "layer");
        int layer = 0;
        FieldTraits<int>::Read(layer, spec["layer"], *this);
        if (layer < 0 || layer > 31) Fail("expected a layer from 0 to 31");
        object.SetLayer(layer);
    }
    Transform& t = object.transform();
    if (spec.contains("position")) {
        PathScope scope(*this, "position");
        Vector3 p = t.localPosition();
        FieldTraits<Vector3>::Read(p, spec["position"], *this);
        t.SetLocalPosition(p);
    }
    if (spec.contains("rotation")) {
        PathScope scope(*this, "rotation");
        Quaternion q = t.localRotation();
        FieldTraits<Quaternion>::Read(q, spec["rotation"], *this);
        t.SetLocalRotation(q);
    }
    if (spec.contains("scale")) {
        PathScope scope(*this, "scale");
        Vector3 s = t.localScale();
        FieldTraits<Vector3>::Read(s, spec["scale"], *this);
        t.SetLocalScale(s);
    }
}

void ObjectBuilder::AddComponents(GameObject& object, const Json& list) {
    PathScope scope(*this, "components");
    if (!list.is_array()) Fail("expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope item(*this, i);
        const Json& spec = list[i];
        if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
            Fail("expected a component { \"type\": \"TypeName\", ...fields }");
        std::string typeName = spec["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            PathScope t(*this, "type");
            Fail("unknown component type \"" + typeName + "\"");
        }
        // Transform is refused because a GameObject already has its own. The IsA check is also
        // what makes the static_cast below valid.
        if (!type->create || !type->IsA(Component::StaticType()) || type == &Transform::StaticType()) {
            PathScope t(*this, "type");
            Fail("\"" + typeName + "\" is not a component type that can be added");
        }
        auto created = type->create();
        auto* component = static_cast<Component*>(created.release());
        // Attached before its fields are read; the object owns it from here on, and the raw
        // pointer serves for the rest of the loop.
        object.Attach(std::unique_ptr<Component>(component), false);
        if (spec.contains("id")) {
            PathScope id(*this, "id");
            if (!spec["id"].is_string()) Fail("expected a string");
            RegisterId(spec["id"].get<std::string>(), *component);
        }
        if (spec.contains("enabled")) {
            PathScope e(*this, "enabled");
            bool enabled = true;
            FieldTraits<bool>::Read(enabled, spec["enabled"], *this);
            component->SetEnabled(enabled);
        }
        // These three keys were handled above and would otherwise be looked up as fields and
        // rejected.
        ReadFields(*component, spec, {"type", "id", "enabled"});
    }
}

// Fields the JSON does not mention keep their present values, while an unknown key is an error, so
// a typo cannot pass unnoticed. Assets::LoadAny uses this for asset files too.
void ObjectBuilder::ReadFields(Object& target, const Json& fields, const std::vector<std::string>& skip) {
    const TypeInfo& type = target.GetType();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool skipped = false;
        for (const auto& s : skip) skipped |= it.key() == s;
        if (skipped) continue;
        PathScope scope(*this, it.key());
        const FieldInfo* field = type.FindField(it.key());
        if (!field) Fail("unknown field \"" + it.key() + "\" of " + type.name);
        field->read(&target, *it, *this);
    }
}

void ObjectBuilder::AddChildren(GameObject& object, const Json& list, SceneContents& scene) {
    PathScope scope(*this, "children");
    if (!list.is_array()) Fail("expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        PathScope item(*this, i);
        // Goes back through Build, so a child may itself be a prefab instance and counts towards
        // the depth limit.
        Build(list[i], scene, &object.transform());
    }
}

void ObjectBuilder::ApplyOverride(GameObject& root, const std::string& key, const Json& value) {
    // "Body/Visual:MeshRenderer.material", ":MoveForward.speed", "Body.active", "position"
    std::string path, member;
    // With a colon, "Body/Visual:MeshRenderer.material" splits into path "Body/Visual" and member
    // "MeshRenderer.material". Without one, the last dot splits, so "Wheel.L.active" means
    // "active" on the child "Wheel.L", and plain "position" means the root.
    size_t colon = key.find(':');
    if (colon != std::string::npos) {
        path = key.substr(0, colon);
        member = key.substr(colon + 1);
    } else {
        size_t dot = key.rfind('.');
        path = dot == std::string::npos ? std::string() : key.substr(0, dot);
        member = dot == std::string::npos ? key : key.substr(dot + 1);
    }
    Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!target) Fail("no child \"" + path + "\" in the prefab \"" + root.name() + "\"");
    GameObject& object = target->gameObject();
    if (colon == std::string::npos) {
        if (member == "name") {
            std::string name;
            FieldTraits<std::string>::Read(name, value, *this);
            object.SetName(name);
            return;
        }
        static const char* const props[] = {"active", "tag", "layer", "position", "rotation", "scale"};
        for (const char* p : props)
            if (member == p) {
                // Wraps the value as a one-key spec so that reading and checks, such as the layer
                // range, are the same as for a whole object.
                ApplyObjectProperties(object, Json::object({{member, value}}));
                return;
            }
        Fail("unknown object property \"" + member +
             "\" (expected name, active, tag, layer, position, rotation, scale)");
    }
    size_t dot = member.find('.');
    if (dot == std::string::npos) Fail("expected \"path:Component.field\"");
    std::string typeName = member.substr(0, dot), fieldName = member.substr(dot + 1);
    // The type name must match exactly, so a base class name finds nothing, and of two components
    // of the same type only the first can be overridden.
    for (const auto& c : object.components()) {
        if (c->GetType().name != typeName) continue;
        if (fieldName == "enabled") {
            bool enabled = true;
            FieldTraits<bool>::Read(enabled, value, *this);
            c->SetEnabled(enabled);
            return;
        }
        const FieldInfo* field = c->GetType().FindField(fieldName);
        if (!field) Fail("unknown field \"" + fieldName + "\" of " + typeName);
        field->read(c.get(), value, *this);
        return;
    }
    Fail("no component " + typeName + " on \"" + object.name() + "\"");
}

void ObjectBuilder::RegisterId(const std::string& id, Object& object) {
    // '/' separates an id from a child path in Lookup, so an id containing one could never be
    // found. Objects and components share one set of ids.
    if (id.empty() || id.find('/') != std::string::npos) Fail("an id must be non-empty and without '/'");
    if (!ids_.emplace(id, &object).second) Fail("the id \"" + id + "\" is used twice in this file");
}

// "door/Hinge/Pin" finds the id "door" and then the child path "Hinge/Pin" below it; if the id
// names a component, the search starts at its object. A path gives a GameObject, a bare id
// whatever was registered.
Object* ObjectBuilder::Lookup(const std::string& ref) const {
    size_t slash = ref.find('/');
    auto it = ids_.find(ref.substr(0, slash));
    if (it == ids_.end()) return nullptr;
    if (slash == std::string::npos) return it->second;
    Transform* base = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(it->second))
        base = &go->transform();
    else if (auto* c = dynamic_cast<Component*>(it->second))
        base = &c->transform();
    Transform* found = base ? base->Find(ref.substr(slash + 1)) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

void ObjectBuilder::Reference(const Json& value, RefKind kind, std::string expected,
                              std::function<bool(Object*)> assign) {
    if (!value.is_string()) Fail("expected " + expected + " (an id, an id path or an asset path)");
    // path() is stored now because the scopes that form it are gone by the time the reference
    // resolves.
    pending_.push_back({value.get<std::string>(), kind, std::move(expected), std::move(assign), path()});
}

void ObjectBuilder::ResolveReferences() {
    std::vector<PendingRef> pending;
    // Taking the whole list leaves pending_ empty, so a second call does not assign the same
    // references again.
    pending.swap(pending_);
    for (auto& ref : pending) {
        const std::string text = ref.value;
        // Uses the stored path, since Fail would report the builder's current position.
        auto fail = [&](const std::string& message) { throw DataError(file_, ref.path, message); };
        if (IsAssetPath(text)) {
            Object* asset = nullptr;
            try {
                // This may load further files through new builders. An asset already being loaded
                // comes back from the cache, which ends circles.
                asset = Assets::LoadAny(text);
            } catch (const DataError& e) {
                fail("cannot load \"" + text + "\": " + e.what());
            }
            if (!asset) fail("no asset file \"" + text + "\"");
            if (!ref.assign(asset)) fail("\"" + text + "\" is not " + ref.expected);
            continue;
        }
        Object* found = Lookup(text);
        if (!found) fail("no object with id \"" + text + "\" in this file (expected " + ref.expected + ")");
        bool ok = false;
        if (ref.kind == RefKind::Component) {
            // An id often names an object where a component is wanted: the object itself is tried
            // first, then its components in order, and the first one that assign accepts is taken.
            ok = ref.assign(found);
            if (!ok)
                if (auto* go = dynamic_cast<GameObject*>(found))
                    for (const auto& c : go->components())
                        if ((ok = ref.assign(c.get()))) break;
        } else if (ref.kind == RefKind::GameObject) {
            // The reverse case: the id of a component stands for the object it sits on.
            if (auto* c = dynamic_cast<Component*>(found)) found = &c->gameObject();
            ok = ref.assign(found);
        } else {
            ok = ref.assign(found);
        }
        if (!ok) fail("\"" + text + "\" is not " + ref.expected);
    }
}

// Clears the mark BuildPlain set, for the whole tree. Expanded prefab instances hang under the
// same root, so one call on the outermost root covers them.
void ObjectBuilder::FinishBuilding(GameObject& root) {
    SetBuildingTree(root, false);
}

}  // namespace engine
