#pragma once
// A level's colour theme: a data asset (data/themes/*.theme.json) that recolours the shared
// materials of the track and the meadow and sets the sky and the haze, and the component on a level's
// root that applies it when the level wakes. Every level names one, so each level's look is its own
// whatever was played before.
//
//   { "type": "LevelTheme", "skyColor": "#8FD3FF", "fogColor": "#BFE6FF",
//     "tints": [ { "material": "materials/Runway.material.json", "baseColor": "#AEB7CC" } ] }
#include <vector>

#include "platform/data/asset.h"
#include "platform/graphics/material.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

struct MaterialTint {
    static constexpr const char* kTypeName = "MaterialTint";
    engine::Ref<engine::Material> material;
    engine::Color baseColor{1, 1, 1, 1};

    static void Reflect(engine::TypeBuilder<MaterialTint>& t);
};

class LevelTheme final : public engine::Asset {
    CLOCKRUN_OBJECT(LevelTheme, engine::Asset)
public:
    std::vector<MaterialTint> tints;
    engine::Color skyColor{0.56f, 0.83f, 1, 1};
    engine::Color fogColor{0.75f, 0.9f, 1, 1};

    // Recolours the materials, the camera's background and the fog of the loaded scenes.
    void Apply() const;

    static void Reflect(engine::TypeBuilder<LevelTheme>& t);
};

class ThemedLevel : public engine::Behaviour {
    CLOCKRUN_OBJECT(ThemedLevel, engine::Behaviour)
public:
    engine::Ref<LevelTheme> theme;

    static void Reflect(engine::TypeBuilder<ThemedLevel>& t);

protected:
    void OnEnable() override;
};

}  // namespace Tovrin::Game
