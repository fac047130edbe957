// PathOf is defined here, the lowest folder that knows both game objects and assets, so the fault
// guard and the scene below can name any object without including either.
#include "platform/core/object.h"
#include "platform/data/asset.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace engine {

std::string PathOf(const Object& object) {
    const GameObject* go = dynamic_cast<const GameObject*>(&object);
    if (const auto* c = dynamic_cast<const Component*>(&object)) go = &c->gameObject();
    if (go) {
        std::string path = go->name();
        for (const Transform* t = go->transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        return path;
    }
    if (const auto* asset = dynamic_cast<const Asset*>(&object); asset && !asset->assetPath().empty())
        return asset->assetPath();
    return object.name();
}

}  // namespace engine
