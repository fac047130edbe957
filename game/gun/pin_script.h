#pragma once
// One pin on the clock face: its power is the damage of the bullets a hand sweeping over it sets
// off, shown on its world-space label every frame.
#include "platform/graphics/text_mesh.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class PinScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(PinScript, engine::Behaviour)
public:
    static constexpr const char* kPinTag = "ClockPin";

    int pinPower = 1;
    engine::Ref<engine::TextMesh> pinPowerText;

    // The pin a hand touches: null when `other` is no "ClockPin", and (after an error naming
    // `hand`) when the pin's object and its parents carry no PinScript.
    static PinScript* Touched(const engine::Component& hand, engine::Collider& other);

    static void Reflect(engine::TypeBuilder<PinScript>& t);

protected:
    void Start() override { ShowPower(); }
    void Update() override { ShowPower(); }

private:
    void ShowPower();
};

}  // namespace Tovrin::Game
