/*
 * Turns the icon a little each frame and shows or hides it by switching its whole game object on
 * or off.
 */
#include "ops/loading_icon.h"

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Tovrin::Karrow::Common::AdManagement {

CLOCKRUN_DEFINE_OBJECT(LoadingIcon)

void LoadingIcon::Reflect(engine::TypeBuilder<LoadingIcon>& t) {
    t.Field("rotationSpeed", &LoadingIcon::rotationSpeed)
        .Method("Display", &LoadingIcon::Display)
        .Method("Hide", &LoadingIcon::Hide);
}

void LoadingIcon::Update() {
    // Scaling by frame time keeps the speed independent of frame rate: at -60, a 0.5 s frame turns
    // it by -30 degrees.
    transform().Rotate({0, 0, rotationSpeed * engine::Time::deltaTime()});
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) Display();
}

void LoadingIcon::Display() {
    gameObject().SetActive(true);
}

void LoadingIcon::Hide() {
    gameObject().SetActive(false);
}

}  // namespace Tovrin::Karrow::Common::AdManagement
