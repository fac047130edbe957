#pragma once
// A part of the level's HUD that steps aside once the runner has crossed the finish line: its group
// fades out after a moment, leaving the top of the screen to the ending's big clock (whose top mark
// and hand the level badge and the progress bar would cover). The HUD comes with each level, so the
// next level brings it back.
#include "framework/core/game_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"

namespace Tovrin::Game {

class FadeOutAfterFinish : public engine::Behaviour {
    CLOCKRUN_OBJECT(FadeOutAfterFinish, engine::Behaviour)
public:
    engine::Ref<engine::CanvasGroup> group;
    float delay = 0.3f;     // seconds shown after the finish (the progress bar full)
    float duration = 0.4f;  // seconds to fade out

    void OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&);

    static void Reflect(engine::TypeBuilder<FadeOutAfterFinish>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tovrin::Game
