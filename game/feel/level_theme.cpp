/*
 * Pushes a theme's colours into the scene when a ThemedLevel is enabled. Apply writes to the
 * shared materials themselves and keeps no earlier colours, so nothing is restored on disable: a
 * material that the next theme does not list stays as the last one left it.
 */
#include "game/feel/level_theme.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(LevelTheme)
CLOCKRUN_DEFINE_OBJECT(ThemedLevel)

void MaterialTint::Reflect(engine::TypeBuilder<MaterialTint>& t) {
    t.Field("material", &MaterialTint::material).Field("baseColor", &MaterialTint::baseColor);
}

void LevelTheme::Reflect(engine::TypeBuilder<LevelTheme>& t) {
    t.Field("tints", &LevelTheme::tints)
        .Field("skyColor", &LevelTheme::skyColor)
        .Field("fogColor", &LevelTheme::fogColor);
}

void LevelTheme::Apply() const {
    for (const MaterialTint& tint : tints)
        if (tint.material) tint.material->SetColor(tint.baseColor);
    // Only the one camera the search returns gets the sky colour, and likewise one fog below.
    if (auto* camera = engine::FindObjectOfType<engine::Camera>()) camera->backgroundColor = skyColor;
    if (auto* fog = engine::FindObjectOfType<engine::Fog>()) fog->color = fogColor;
}

void ThemedLevel::Reflect(engine::TypeBuilder<ThemedLevel>& t) {
    t.Field("theme", &ThemedLevel::theme);
}

void ThemedLevel::OnEnable() {
    if (theme) theme->Apply();
}

}  // namespace Tovrin::Game
