#pragma once
// Every level must end at its big clock: the clock's countdown is what announces GameFinishEvent
// and opens the ending screen. This check runs on each level as it loads; a level without an
// active big clock is a data error, logged with the level's name, and so that its run still ends,
// the first finish-line touch of that level then announces GameFinishEvent itself.
#include <optional>
#include <string>

#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

// What keeps the live level under `levelRoot` from ending at a big clock, or nothing when it can.
std::optional<std::string> FindEndingProblem(const engine::GameObject& levelRoot);

class LevelEndingCheck : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelEndingCheck, engine::Behaviour)
public:
    // The loaded level has no big clock: its finish line ends the run.
    bool endsAtFinishLine() const { return endsAtFinishLine_; }

    void OnLevelLoadCompleted(engine::Object* sender,
                              const Karrow::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    void OnFinishLineCrossed(engine::Object* sender, const FinishLineCrossedEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FinishNextFrame();

    bool endsAtFinishLine_ = false;
};

}  // namespace Tovrin::Game
