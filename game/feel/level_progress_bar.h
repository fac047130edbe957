#pragma once
// The level's progress bar: a horizontal filled image that shows how far the runner has come from
// where it stood at the start to the finish line, both found in the level this bar belongs to; full
// once the finish line is crossed (the runner's trigger reaches it a little before its centre does).
// Its group stays hidden on the start screen (the title is there) and fades in with the run.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tovrin::Game {

class LevelProgressBar : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelProgressBar, engine::Behaviour)
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::CanvasGroup> group;  // the bar's, hidden until the run starts

    // 0 at the start line, 1 at the finish; 0 when the level has no runner or finish line.
    float progress() const;
    // World units from the runner to the finish line: 0 once it is crossed, infinity without a
    // runner or a finish line.
    float distanceToFinish() const;

    void OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&);
    void OnLevelStart(engine::Object*, const Karrow::Common::LevelStartEvent&);

    static void Reflect(engine::TypeBuilder<LevelProgressBar>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> runner_;
    float startZ_ = 0, finishZ_ = 0;
    bool finished_ = false;
};

}  // namespace Tovrin::Game
