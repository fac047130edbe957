/*
 * Keeps a pin's power and its label in step, and finds the pin behind a collider for the hands.
 * Both hand scripts go through Touched and pass the pinPower of the result on as bullet damage.
 */
#include "game/gun/pin_script.h"

#include <string>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(PinScript)

void PinScript::Reflect(engine::TypeBuilder<PinScript>& t) {
    t.Field("pinPower", &PinScript::pinPower).Field("pinPowerText", &PinScript::pinPowerText);
}

PinScript* PinScript::Touched(const engine::Component& hand, engine::Collider& other) {
    if (!other.CompareTag(kPinTag)) return nullptr;
    // The search includes the parents, so the tagged collider may sit on a child of the pin.
    PinScript* pin = other.GetComponentInParent<PinScript>();
    if (!pin)
        engine::Log::Error(std::string(hand.GetType().name) + ": \"" + hand.gameObject().name() +
                           "\" touched pin \"" + other.gameObject().name() +
                           "\" that has no PinScript, no shot");
    return pin;
}

void PinScript::ShowPower() {
    // The label is optional; a pin without one still gives its power to shots.
    if (pinPowerText) pinPowerText->text = std::to_string(pinPower);
}

}  // namespace Tovrin::Game
