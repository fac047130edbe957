#pragma once
// A part of the level's HUD that steps aside as the runner nears the finish line: its group fades
// out once the runner is distanceBeforeFinish from it (read from the progress bar beneath it), or a
// moment after the crossing without one, leaving the top of the screen to the ending's big clock,
// which rises there on the approach (its marks and hand the level badge and the progress bar would
// cover). The HUD comes with each level, so the next level brings it back.
#include "framework/core/game_events.h"
#include "game/feel/level_progress_bar.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"

namespace Tovrin::Game {

class FadeOutAfterFinish : public engine::Behaviour {
    CLOCKRUN_OBJECT(FadeOutAfterFinish, engine::Behaviour)
public:
    engine::Ref<engine::CanvasGroup> group;
    float delay = 0.3f;     // seconds shown after the finish (the progress bar full)
    float duration = 0.4f;  // seconds to fade out
    float distanceBeforeFinish = 0;  // world units before the finish line to fade at; 0: after it

    void OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&);

    static void Reflect(engine::TypeBuilder<FadeOutAfterFinish>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void StepAside(float after);

    engine::Ref<LevelProgressBar> bar_;
    bool steppedAside_ = false;
};

}  // namespace Tovrin::Game
