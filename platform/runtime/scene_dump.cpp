/*
 * Turns the live scene tree into nested JSON by walking from scenes to root objects to children.
 * DumpGameObject recurses through one subtree and can be used by itself, DumpScenes applies it to
 * the roots of the loaded scenes, and DumpComponent reads fields through reflection.
 */
#include "platform/runtime/scene_dump.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/scene_manager.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

Json Vector(const Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

Json DumpComponent(const Component& c) {
    Json fields = Json::object();
    for (const FieldInfo& f : c.GetType().fields) {
        // Caught per field, so one that throws is replaced by an "unreadable" entry with the
        // message and the remaining fields are still written.
        try {
            f.write(&c, fields[f.name]);
        } catch (const std::exception& e) {
            fields[f.name] = {{"unreadable", e.what()}};  // a dump shows what it can
        }
    }
    return {{"type", c.GetType().name}, {"enabled", c.enabled()}, {"fields", std::move(fields)}};
}

}  // namespace

Json DumpGameObject(const GameObject& object) {
    const Transform& t = object.transform();
    Json components = Json::array();
    // Components already marked for destruction are left out, though they are still attached.
    for (const auto& c : object.components())
        if (!c->IsDestroyRequested()) components.push_back(DumpComponent(*c));
    Json children = Json::array();
    for (const Transform* child : t.children()) children.push_back(DumpGameObject(child->gameObject()));
    return {{"name", object.name()},
            {"path", PathOf(object)},
            {"activeSelf", object.activeSelf()},
            {"activeInHierarchy", object.activeInHierarchy()},
            {"tag", object.tag()},
            {"layer", object.layer()},
            {"position", Vector(t.position())},
            {"rotation", Vector(t.eulerAngles())},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

Json DumpScenes(const SceneManager& scenes) {
    Json list = Json::array();
    // The persistent scene and scenes made by CreateScene come out with an empty path, since they
    // have no file.
    for (const SceneContents* s : scenes.LoadedScenes(true)) {
        Json objects = Json::array();
        for (const GameObject* root : s->roots) objects.push_back(DumpGameObject(*root));
        list.push_back({{"name", s->name}, {"path", s->path}, {"objects", std::move(objects)}});
    }
    const Scene active = scenes.GetActiveScene();
    // Wrapping both branches as Json gives the conditional one type, so having no active scene is
    // written as null.
    return {{"activeScene", active.IsValid() ? Json(active.name()) : Json(nullptr)},
            {"scenes", std::move(list)}};
}

}  // namespace engine
