/*
 * Registers the saved fields of both level record types with the reflection system and derives a
 * scene level's display name from its path.
 */
#include "framework/levels/level.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::LevelManagement {

void PrefabLevel::Reflect(engine::TypeBuilder<PrefabLevel>& t) {
    t.Field("prefab", &PrefabLevel::prefab)
        .Field("levelType", &PrefabLevel::levelType)
        .Field("levelAdRelation", &PrefabLevel::levelAdRelation);
}

void SceneLevel::Reflect(engine::TypeBuilder<SceneLevel>& t) {
    t.Field("sceneReference", &SceneLevel::sceneReference)
        .Field("levelType", &SceneLevel::levelType)
        .Field("levelAdRelation", &SceneLevel::levelAdRelation);
}

std::string SceneLevel::Name() const {
    // Without a separator, npos + 1 wraps to 0 and the whole string is kept.
    std::string name = sceneReference.substr(sceneReference.find_last_of("/\\") + 1);
    // Scene files are "<name>.scene.json": the data format's ".json" is part of the extension.
    const std::string json = ".json";
    if (name.size() > json.size() && name.compare(name.size() - json.size(), json.size(), json) == 0)
        name.resize(name.size() - json.size());
    // "Forest.scene" becomes "Forest" and "A.b.scene" becomes "A.b"; a leading dot is kept, so
    // this cut cannot empty the name.
    if (size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
