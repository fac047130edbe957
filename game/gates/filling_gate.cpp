/*
 * Collects clocks into a fill value and pays it out when the gun arrives. Each clock that enters
 * the trigger goes through TakeClock, which adds its worth by FillGate and removes it from the
 * scene. The gun's first contact runs CheckFillAmount, which opens up to three gates and emits one
 * event for each, and then the gate sinks. Clocks must therefore arrive before the gun to count
 * towards the payout.
 */
#include "game/gates/filling_gate.h"

#include <algorithm>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "game/clock_level.h"
#include "game/track/collectiable_clock_script.h"
#include "game/track/filling_collectible.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(FillingGate)

void FillingGate::Reflect(engine::TypeBuilder<FillingGate>& t) {
    t.Field("value", &FillingGate::value)
        .Field("_gateValue", &FillingGate::_gateValue)
        .Field("animator", &FillingGate::animator)
        .Field("gateBarTransform", &FillingGate::gateBarTransform)
        .Field("doorBarTransform", &FillingGate::doorBarTransform)
        .Method("FillGate", &FillingGate::FillGate)
        .Method("CheckFillAmount", &FillingGate::CheckFillAmount);
}

void FillingGate::FillGate(float increase) {
    // The last clock may carry the value past 100; after that nothing more is added.
    if (value < 100) value += increase / static_cast<float>(ClockLevel::Read() + 1);
    if (gateBarTransform)
        engine::Tweens::ScaleX(*gateBarTransform, std::clamp(value * 0.01f, 0.0f, 1.0f), kBarDuration);
    // Maps the value onto an x scale from -3 to 0: 0 gives -3, 50 gives -1.5, and 100 or more
    // gives 0.
    if (doorBarTransform)
        engine::Tweens::ScaleX(*doorBarTransform, std::clamp(value * 0.03f - 3, -3.0f, 0.0f), kBarDuration);
}

// The thresholds are separate checks, not alternatives, so a value of 70 emits two events and 100
// emits three. Nothing here remembers an earlier payout: each call emits again, and _paid in
// OnTriggerEnter is what limits the gun to one.
void FillingGate::CheckFillAmount() {
    auto addHand = [this] { Karrow::Common::EventBus<AddNewMinuteEvent>::Emit(this, {1}); };
    if (value >= 33.3f) {
        isFirstGateAvailable = true;
        addHand();
    }
    if (value >= 66.6f) {
        isSecondGateAvailable = true;
        addHand();
    }
    if (value >= 99.9f) {
        isThirdGateAvailable = true;
        addHand();
    }
}

void FillingGate::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kGunTag)) {
        // The gun pays once: a second contact after a knock-back gives nothing.
        if (_paid) return;
        _paid = true;
        CheckFillAmount();
        engine::Tweens::MoveY(transform(), kSinkY, kSinkDuration);
    } else if (other.CompareTag(kClockTag)) {
        TakeClock(other);
    }
}

void FillingGate::TakeClock(engine::Collider& clock) {
    // Turned off before anything else, so this clock cannot be taken twice. That covers the early
    // return below too, where the clock stays in the scene.
    clock.SetEnabled(false);
    if (animator) animator->SetTrigger(Collected);
    auto* script = clock.GetComponentInChildren<CollectiableClockScript>(true);
    if (!script) {
        engine::Log::Error("FillingGate: \"" + clock.gameObject().name() + "\" is tagged \"" + kClockTag +
                           "\" but carries no CollectiableClockScript");
        return;
    }
    engine::Log::Info("Gelen Değer : " + engine::ToString(value));
    // Reads the script while its clock still exists; the removal below comes after.
    FillGate(static_cast<float>(script->clockHealt) * kClockWorth);
    // The clock rides on its filling collectible: that goes. Anything else above it (the belt that
    // carried it, the level) must stay, so a clock without its collectible goes alone.
    engine::Transform* parent = clock.transform().parent();
    if (parent && parent->gameObject().GetComponent<FillingCollectible>()) {
        engine::Destroy(&parent->gameObject());
    } else {
        engine::Log::Warning("FillingGate: \"" + clock.gameObject().name() +
                             "\" is not carried by a FillingCollectible; only the clock is removed");
        engine::Destroy(&clock.gameObject());
    }
}

}  // namespace Tovrin::Game
