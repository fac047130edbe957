// A level's colour theme recolours the shared materials, the sky and the haze when the level wakes,
// and the next level's theme replaces it.
#include <gtest/gtest.h>

#include "game/feel/level_theme.h"
#include "game/register_types.h"
#include "platform/data/assets.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_fixture.h"

namespace {

using Tovrin::Game::ThemedLevel;

class LevelThemeTest : public testing_support::EngineTest {};

TEST_F(LevelThemeTest, EachLevelWakesWithItsOwnColours) {
    // The JSON files name their types as strings, so the types are registered before anything is
    // loaded.
    Tovrin::Game::RegisterGameTypes();
    // White differs from both tints, so red and then green can only come from the themes.
    WriteData("materials/Runway.material.json", R"({ "type": "Material", "baseColor": "#FFFFFF" })");
    WriteData("themes/Day.theme.json",
              R"({ "type": "LevelTheme", "skyColor": "#0000FF", "fogColor": "#00FF00",
        "tints": [ { "material": "materials/Runway.material.json", "baseColor": "#FF0000" } ] })");
    WriteData("themes/Dusk.theme.json",
              R"({ "type": "LevelTheme", "skyColor": "#FF8000", "fogColor": "#FFC000",
        "tints": [ { "material": "materials/Runway.material.json", "baseColor": "#00FF00" } ] })");
    auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    auto& fog = engine::GameObject::Create("Sun").AddComponent<engine::Fog>();
    // This one pointer is read after both levels wake, so a theme has to recolour the shared asset
    // itself and not a copy of it.
    auto* runway = engine::Assets::Load<engine::Material>("materials/Runway.material.json");

    auto level = [](const char* theme) {
        engine::GameObject& root = engine::GameObject::Create("Level");
        // The root stays inactive until the theme is assigned. Added to an active object, the
        // component would wake before it had a theme to apply.
        root.SetActive(false);
        root.AddComponent<ThemedLevel>().theme = engine::Assets::Load<Tovrin::Game::LevelTheme>(theme);
        root.SetActive(true);
    };
    level("themes/Day.theme.json");
    EXPECT_EQ(runway->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(camera.backgroundColor, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(fog.color, engine::Color(0, 1, 0, 1));
    // The first level is still present, so the second theme has to overwrite its colours without
    // help from any clean-up.
    level("themes/Dusk.theme.json");
    EXPECT_EQ(runway->color(), engine::Color(0, 1, 0, 1));
    // The green byte 0x80 is 128, and 128 / 255 is about 0.502, so the comparison allows for
    // rounding.
    EXPECT_NEAR(camera.backgroundColor.g, 128.0f / 255.0f, 1e-3f);
}

}  // namespace
