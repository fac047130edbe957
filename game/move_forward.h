#pragma once
// The runner's forward run: standing on the start screen, running along its own forward axis from
// the level start until the finish line is crossed.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class MoveForward : public engine::Behaviour {
    CLOCKRUN_OBJECT(MoveForward, engine::Behaviour)
public:
    float moveSpeed = 5;  // units per second

    void OnLevelStart(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnFinishLineCrossedEvent(engine::Object* sender, const FinishLineCrossedEvent& e);

    float CurrentSpeed() const { return _currentSpeed; }

    static void Reflect(engine::TypeBuilder<MoveForward>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float _currentSpeed = 0;
};

}  // namespace Tovrin::Game
