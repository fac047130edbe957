/*
 * Hides the switch between levels behind a cut and a fading veil. It listens for the load event
 * only while enabled, and each event restarts the whole effect. The camera cut comes before the
 * veil check, so it happens even with no veil assigned.
 */
#include "game/feel/level_transition.h"

#include "framework/core/event_bus.h"
#include "platform/camera/camera_brain.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelManagement::Events::LevelLoadStartedEvent;

CLOCKRUN_DEFINE_OBJECT(LevelTransition)

void LevelTransition::Reflect(engine::TypeBuilder<LevelTransition>& t) {
    t.Field("veil", &LevelTransition::veil).Field("fadeDuration", &LevelTransition::fadeDuration);
}

void LevelTransition::OnEnable() {
    EventBus<LevelLoadStartedEvent>::AddListener({this, &LevelTransition::OnLevelLoadStarted});
}

void LevelTransition::OnDisable() {
    EventBus<LevelLoadStartedEvent>::RemoveListener({this, &LevelTransition::OnLevelLoadStarted});
}

void LevelTransition::OnLevelLoadStarted(engine::Object*, const LevelLoadStartedEvent&) {
    if (auto* brain = engine::FindObjectOfType<engine::CameraBrain>()) brain->CutToNextCamera();
    if (!veil) return;
    // A fade still running from an earlier load would go on changing the alpha against the new
    // one.
    engine::Tweens::Kill(*veil);
    veil->SetAlpha(1);
    // InQuad starts slowly: half way through, the alpha is still 0.75.
    engine::Tweens::Fade(*veil, 0, fadeDuration).SetEase(engine::Ease::InQuad).SetUpdate(true);
}

}  // namespace Tovrin::Game
