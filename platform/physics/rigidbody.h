#pragma once
// A rigidbody gathers the colliders on its object and below it into one body: their trigger
// contacts are also sent to the rigidbody's object, and they never touch each other. Bodies are
// moved by their transforms only (no forces, no gravity); the flags are kept for the game's data.
#include "platform/scene/component.h"

namespace engine {

class Rigidbody final : public Component {
    CLOCKRUN_OBJECT(Rigidbody, Component)
public:
    bool isKinematic = false;
    bool useGravity = true;
    static void Reflect(TypeBuilder<Rigidbody>& t);
};

}  // namespace engine
