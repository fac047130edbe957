#pragma once
// The level label: it shows "Level N", N being the active loader's virtual level index plus one,
// from its first frame and again each time it is shown after that, so a label on a screen that
// outlives the levels (the ending card) names the level it opens for.
#include "framework/levels/level_loader_interface.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/text.h"

namespace Tovrin::Game {

class LevelNumberView : public engine::Behaviour {
    CLOCKRUN_OBJECT(LevelNumberView, engine::Behaviour)
public:
    engine::Ref<engine::Text> levelLabel;

    static void Reflect(engine::TypeBuilder<LevelNumberView>& t);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Show(const Karrow::Common::LevelManagement::ILevelLoader& loader);
};

}  // namespace Tovrin::Game
