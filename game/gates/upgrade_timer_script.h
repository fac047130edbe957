#pragma once
// The timer gate: a frame holding level gates. When the figure passes it, every level gate gives
// its level to the gun (in childGates order), then the frame sinks into the track and goes.
#include <vector>

#include "game/track_object_interfaces.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class LevelGateScript;

class UpgradeTimerScript : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(UpgradeTimerScript, engine::Behaviour)
public:
    static constexpr float kSinkY = -20;
    static constexpr float kSinkDuration = 0.7f;

    std::vector<engine::Ref<LevelGateScript>> childGates;

    // Pays once: a second contact (after a knock-back) gives nothing.
    void Interact() override;

    static void Reflect(engine::TypeBuilder<UpgradeTimerScript>& t);

private:
    bool _passed = false;
};

}  // namespace Tovrin::Game
