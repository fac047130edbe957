#pragma once
// Marks the runner's figure: while enabled, its transform is the one the interface bus gives for
// the transform type, so track pieces find where the figure is without a reference to it.
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class Player : public engine::Behaviour {
    CLOCKRUN_OBJECT(Player, engine::Behaviour)
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tovrin::Game
