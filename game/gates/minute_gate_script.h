#pragma once
// The minute gate: a numbered level door that, when the figure passes it, adds as many minute
// hands to the gun as its level, then goes.
#include "game/gates/numbered_level_door.h"
#include "platform/anim/animator.h"

namespace Tovrin::Game {

class MinuteGateScript : public NumberedLevelDoor {
    CLOCKRUN_OBJECT(MinuteGateScript, NumberedLevelDoor)
public:
    static constexpr int Hit = engine::Animator::StringToHash("Hit");  // kept; nothing sets it

    // Pays once: a second contact (after a knock-back) gives nothing.
    void Interact() override;
};

}  // namespace Tovrin::Game
