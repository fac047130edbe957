#pragma once
// The pin gate: a numbered level door that, when the figure passes it, raises every pin's power by
// its level, then goes.
#include "game/gates/numbered_level_door.h"
#include "platform/anim/animator.h"

namespace Tovrin::Game {

class PinGateScript : public NumberedLevelDoor {
    CLOCKRUN_OBJECT(PinGateScript, NumberedLevelDoor)
public:
    engine::Ref<engine::Animator> _animator;  // the first in its children; nothing plays it

    // Pays once: a second contact (after a knock-back) gives nothing.
    void Interact() override;

protected:
    void Awake() override;
};

}  // namespace Tovrin::Game
