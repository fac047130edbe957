#pragma once
// A pop-up target of the ending: a bullet's hit plays its hit animation, pays coins equal to the
// bullet's damage, pushes the big clock's hand and closes it. Its animator and its big clock are
// the first ones among its parents, found on its first frame.
#include "game/gun/hitable.h"
#include "platform/anim/animator.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class EndingClockManagerScript;

class EndingTarget : public engine::Behaviour, public IHitable {
    CLOCKRUN_OBJECT(EndingTarget, engine::Behaviour)
public:
    static constexpr int TargetClose = engine::Animator::StringToHash("TargetClose");
    static constexpr int TargetHit = engine::Animator::StringToHash("TargetHit");
    static constexpr int kHandPushPerDamage = 5;
    static constexpr const char* kRewardResource = "Gold";

    int DamageMultiplier = 1;

    void OnHit(int damage) override;

    static void Reflect(engine::TypeBuilder<EndingTarget>& t);

protected:
    void Start() override;

private:
    void FindParents();

    bool parentsFound_ = false;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<EndingClockManagerScript> _endingClockManagerScript;
};

}  // namespace Tovrin::Game
