#pragma once
// A bullet in flight (its object is tagged "Bullet"). On touching an object with hittable
// components it calls OnHit(damage) on each of them and goes; an "EndGate" stops it too. Anything
// else (a pin, a bare trigger) it passes.
// The shoot manager that fired it moves it and removes it at the end of its range.
#include "platform/audio/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class Bullet : public engine::Behaviour {
    CLOCKRUN_OBJECT(Bullet, engine::Behaviour)
public:
    static constexpr const char* kTag = "Bullet";
    static constexpr const char* kEndGateTag = "EndGate";

    int damage = 1;
    engine::Ref<engine::AudioClip> hitSound;  // played when it hits something hittable

    static void Reflect(engine::TypeBuilder<Bullet>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Tovrin::Game
