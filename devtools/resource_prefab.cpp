/*
 * Builds the asset path from a bare resource name, given without folder or extension.
 */
#include "devtools/resource_prefab.h"

#include "platform/data/assets.h"

namespace Tovrin::DevTools {

engine::GameObject* LoadResourcePrefab(const std::string& name) {
    return engine::Assets::LoadPrefab("resources/" + name + ".prefab.json");
}

}  // namespace Tovrin::DevTools
