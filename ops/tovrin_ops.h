#pragma once
// The operations layer's host object: it keeps its scene object (the ad service, its screens and the
// analytics overlay) alive across scene loads, and does nothing else.
#include "platform/scene/behaviour.h"

class TovrinOps : public engine::Behaviour {
    CLOCKRUN_OBJECT(TovrinOps, engine::Behaviour)
protected:
    void Awake() override;
};
