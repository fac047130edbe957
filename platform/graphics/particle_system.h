#pragma once
// A simple particle emitter for effects (sparks, puffs, confetti): particles leave the object's
// position in a cone around its local up axis, fly with gravity and fade over their lifetime.
// Each cycle of `duration` seconds starts with a burst and emits `rateOverTime` per second; a
// looping system repeats cycles until stopped. Particles live in world space, simulated in the
// frame's animation phase with scaled time, from the system's own seeded generator (so effects
// never disturb the game's shared random sequence and replay the same for the same seed).
#include <vector>

#include "platform/core/random.h"
#include "platform/math/math.h"
#include "platform/render/render_frame.h"
#include "platform/scene/component.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color{1, 1, 1, 1};
    float size = 0.2f;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem final : public Component {
    CLOCKRUN_OBJECT(ParticleSystem, Component)
public:
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;
    float rateOverTime = 10;
    int burstCount = 0;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    float shapeAngle = 25;      // half-angle of the cone, degrees
    float shapeRadius = 0;      // particles start anywhere within this distance of the object
    int maxParticles = 1000;
    bool fadeOut = true;
    bool additive = false;
    int randomSeed = 0;

    // Play and Stop also reach the particle systems in the children. Play on a playing system does
    // nothing; Stop ends emission and lets the living particles finish unless told to clear them.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits particles now, playing or not.
    void Emit(int count);
    // Advances the simulation: what the particle simulation system calls every frame.
    void Simulate(float deltaTime);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    void AppendDraws(std::vector<ParticleDraw>& out) const;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartCycle();
    void EmitOne();

    std::vector<Particle> particles_;
    Xorshift128 random_;
    float cycleTime_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace engine
