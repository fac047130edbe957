#pragma once
// The sandbox scene's demo (scenes/Sandbox.scene.json): each click of its button counts on a label,
// spins the showcase object with a tween, punches the button, fills the progress bar a step and
// fires a particle burst; a radial dial sweeps with the game's time; it fills the scroll view's list
// with `listRows` rows for the layout widgets to stack. One press shows the UI, the event system,
// tweens and particles working together.
#include "platform/graphics/particle_system.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace app {

class SandboxDemo final : public engine::Behaviour {
    CLOCKRUN_OBJECT(SandboxDemo, engine::Behaviour)
public:
    engine::Ref<engine::Text> counterLabel;
    engine::Ref<engine::Transform> spinTarget;
    engine::Ref<engine::Transform> button;
    engine::Ref<engine::ParticleSystem> burst;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Image> dial;
    engine::Ref<engine::Transform> listContent;
    int listRows = 12;
    int burstCount = 40;
    float dialPeriod = 4;

    void Click();
    int clicks() const { return clicks_; }

    static void Reflect(engine::TypeBuilder<SandboxDemo>& t);

protected:
    void Awake() override;
    void Start() override { ShowCount(); }
    void Update() override;

private:
    void ShowCount();
    void FillList();

    int clicks_ = 0;
};

}  // namespace app
