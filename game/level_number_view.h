#pragma once
// The level label: on its first frame it shows "Level N", N being the active loader's virtual
// level index plus one. It reads the number once, so it belongs to the level's own objects.
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Game {

class LevelNumberView : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelNumberView, engine::Behaviour)
public:
    engine::Ref<engine::Text> levelLabel;

    static void Reflect(engine::TypeBuilder<LevelNumberView>& t);

protected:
    void Start() override;
};

}  // namespace Tovrin::Game
