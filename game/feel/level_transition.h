#pragma once
// A level change that cuts instead of flying: when a level starts loading, the camera brain cuts to
// the new level's camera (no blend through the old scenery) and a full-screen veil, opaque at once,
// fades out to show the new level. The first level fades in the game scene the same way.
#include "framework/core/level_management_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"

namespace Tovrin::Game {

class LevelTransition : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelTransition, engine::Behaviour)
public:
    engine::Ref<engine::CanvasGroup> veil;
    float fadeDuration = 0.45f;  // seconds, unscaled

    void OnLevelLoadStarted(engine::Object*,
                            const Karrow::Common::LevelManagement::Events::LevelLoadStartedEvent&);

    static void Reflect(engine::TypeBuilder<LevelTransition>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tovrin::Game
