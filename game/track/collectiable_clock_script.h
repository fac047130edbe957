#pragma once
// A clock on the track, wound by bullets: each hit turns its hand by damage / health of a full
// turn and counts on its label ("12/30"); a full turn completes it: it spins once, hands over to
// the next clock of its series and disappears. Its health grows with the clock level.
#include "game/gun/hitable.h"
#include "platform/anim/animator.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class CollectiableClockScript : public engine::Behaviour, public IHitable {
    CLOCKRUN_OBJECT(CollectiableClockScript, engine::Behaviour)
public:
    static constexpr int ClockShot = engine::Animator::StringToHash("ClockShot");
    static constexpr int NextClock = engine::Animator::StringToHash("NextClock");  // not used
    static constexpr float kHandSpeed = 100;                                       // degrees per second
    static constexpr float kSpinDuration = 0.5f;

    engine::Ref<engine::Transform> clockHand;
    int clockHealt = 1;  // damage that completes the clock; times (clock level + 1) from the first frame
    engine::Ref<engine::GameObject> particleEffect;  // shown on completion
    float _increaseRate = 0;                         // the hand's angle, degrees
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TextMesh> progressTXT;
    int HitCount = 0;  // damage received

    void OnHit(int damage) override;
    void CheckTxt();
    bool IsCompleted() const { return _completed; }

    static void Reflect(engine::TypeBuilder<CollectiableClockScript>& t);

protected:
    void Start() override;

private:
    void Complete();
    void HandOver();
    bool _completed = false;
};

}  // namespace Tovrin::Game
