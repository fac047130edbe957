/*
 * Turns bullet damage into the angle of a clock hand. Start scales the health, OnHit adds up angle
 * and damage, and the hit that reaches 360 degrees calls Complete, whose spin ends in HandOver.
 * The _completed flag shuts OnHit from then on, so the handover starts once.
 */
#include "game/track/collectiable_clock_script.h"

#include <algorithm>
#include <string>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "game/clock_level.h"
#include "game/track/collectiable_clock_manager_script.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(CollectiableClockScript)

void CollectiableClockScript::Reflect(engine::TypeBuilder<CollectiableClockScript>& t) {
    t.Field("clockHand", &CollectiableClockScript::clockHand)
        .Field("clockHealt", &CollectiableClockScript::clockHealt)
        .Field("particleEffect", &CollectiableClockScript::particleEffect)
        .Field("animator", &CollectiableClockScript::animator)
        .Field("progressTXT", &CollectiableClockScript::progressTXT)
        .Method("CheckTxt", &CollectiableClockScript::CheckTxt);
}

void CollectiableClockScript::Start() {
    if (clockHealt < 1) {
        // Every hit divides by the health.
        engine::Log::Warning("CollectiableClockScript: \"" + gameObject().name() + "\" has clockHealt " +
                             std::to_string(clockHealt) + "; using 1");
        clockHealt = 1;
    }
    // A clockHealt of 10 at clock level 2 becomes 30.
    clockHealt *= ClockLevel::Read() + 1;
    CheckTxt();
}

void CollectiableClockScript::CheckTxt() {
    // The last hit can overshoot: 28 of 30 plus 5 damage is 33, which the label shows as 30/30.
    if (progressTXT)
        progressTXT->text = std::to_string(std::min(HitCount, clockHealt)) + "/" + std::to_string(clockHealt);
}

void CollectiableClockScript::OnHit(int damage) {
    // The five bullets of a fan may all arrive in the step that completes the clock.
    if (_completed) return;
    // With health 30, a hit of 3 adds 36 degrees, so ten such hits make the full turn.
    _increaseRate += 360.0f / static_cast<float>(std::max(1, clockHealt)) * static_cast<float>(damage);
    if (clockHand) {
        // The earlier turn is ended first so that two tweens don't drive the hand; the new target
        // is the total angle, so no hit is lost.
        engine::Tweens::Kill(*clockHand, true);
        engine::Tweens::LocalRotate(*clockHand, {0, _increaseRate, 0}, kHandSpeed).SetSpeedBased();
    }
    if (animator) animator->SetTrigger(ClockShot);
    HitCount += damage;
    CheckTxt();
    if (_increaseRate >= 360) Complete();
}

void CollectiableClockScript::Complete() {
    _completed = true;
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (particleEffect) particleEffect->SetActive(true);
    // The spin outlasts this call, so the callback tests its reference in case the clock is gone
    // by then.
    engine::Ref<CollectiableClockScript> self(this);
    engine::Tweens::Rotate(transform(), {0, 360, 0}, kSpinDuration, engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
            if (self) self->HandOver();
        });
}

// The series is advanced before the event goes out, and hiding comes last because at the end of
// the series the manager activates the last child again.
void CollectiableClockScript::HandOver() {
    if (auto* series = GetComponentInParent<CollectiableClockManagerScript>())
        series->OnNextClockEvent();
    else
        engine::Log::Error("CollectiableClockScript: \"" + gameObject().name() +
                           "\" has no CollectiableClockManagerScript in its parents to show the next clock");
    Karrow::Common::EventBus<NextClockEvent>::Emit(this, {});
    gameObject().SetActive(false);
}

}  // namespace Tovrin::Game
