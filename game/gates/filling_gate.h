#pragma once
// The filling gate: a bar that the conveyor belt's clocks fill ("CollectiableClock" objects
// entering its trigger, each worth 1.5 times its health, divided again by the clock level the
// health was raised by). When the gun ("TimerGun") passes, each full third of the bar adds one
// minute hand; then the gate sinks into the track.
#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class FillingGate : public engine::Behaviour {
    CLOCKRUN_OBJECT(FillingGate, engine::Behaviour)
public:
    static constexpr int Collected = engine::Animator::StringToHash("Collected");
    static constexpr const char* kGunTag = "TimerGun";
    static constexpr const char* kClockTag = "CollectiableClock";
    static constexpr float kClockWorth = 1.5f;
    static constexpr float kBarDuration = 1;
    static constexpr float kSinkY = -10;
    static constexpr float kSinkDuration = 1;

    float value = 0;     // the fill, in percent
    int _gateValue = 0;  // kept for the data; nothing reads it
    bool isFirstGateAvailable = false, isSecondGateAvailable = false, isThirdGateAvailable = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> gateBarTransform;  // local x scale 0 (empty) to 1 (full)
    engine::Ref<engine::Transform> doorBarTransform;  // local x scale -3 (empty) to 0 (full)

    void FillGate(float increase);
    // One minute hand for each full third.
    void CheckFillAmount();

    static void Reflect(engine::TypeBuilder<FillingGate>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void TakeClock(engine::Collider& clock);
    bool _paid = false;
};

}  // namespace Tovrin::Game
