#pragma once
// The finish gate: the runner touching it ends the run, pays the run's coins and records the level
// as completed. Every touch repeats that; the progression manager refuses a second completion.
#include "game/track_object_interfaces.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class FinishLine : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(FinishLine, engine::Behaviour)
public:
    static constexpr const char* kRewardResource = "Gold";
    static constexpr float kReward = 50;

    void Interact() override;
};

}  // namespace Tovrin::Game
