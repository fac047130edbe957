#pragma once
// A rigidbody gathers the colliders on its object and below it into one body: their trigger
// contacts are also sent to the rigidbody's object, and they never touch each other. Bodies are
// moved by their transforms only (no forces, no gravity); the flags are kept for the game's data.
#include <cstdint>

#include "platform/scene/component.h"

namespace engine {

class Rigidbody final : public Component {
    CLOCKRUN_OBJECT(Rigidbody, Component)
public:
    bool isKinematic = false;
    bool useGravity = true;
    Rigidbody() { ++generation_; }
    ~Rigidbody() override { ++generation_; }
    static void Reflect(TypeBuilder<Rigidbody>& t);
    // Counts the rigidbodies made and destroyed: a collider's attached one is looked up again
    // only after this or the hierarchy changes.
    static uint64_t Generation() { return generation_; }

private:
    static inline uint64_t generation_ = 0;  // the engine's scene runs on one thread
};

}  // namespace engine
