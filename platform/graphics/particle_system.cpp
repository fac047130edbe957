/*
 * Emits, moves and expires the particles of one system. Enabling adds the system to the shared
 * ParticleSimulation, which calls Simulate each frame; disabling removes it and drops its
 * particles. Play seeds the generator and opens a cycle, Simulate turns elapsed time into Emit
 * calls, and AppendDraws hands the living particles to the frame. Movement does not depend on the
 * playing state, so particles from a direct Emit or left after Stop still fly and expire.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>

#include "platform/graphics/particle_simulation.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(ParticleSystem)

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("additive", &ParticleSystem::additive)
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::OnEnable() {
    ParticleSimulation::Install().list().Add(*this);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (auto* simulation = ParticleSimulation::Find()) simulation->list().Remove(*this);
    Stop(false, true);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>()) p->Play(false);
        return;
    }
    if (playing_) return;
    // Reseeding on each start is what makes an effect replay the same; a call while playing has
    // already returned and leaves the sequence alone.
    random_.Seed(static_cast<uint32_t>(randomSeed));
    playing_ = true;
    StartCycle();
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false, clear);
        return;
    }
    playing_ = emitting_ = burstDue_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) p->particles_.clear();
        return;
    }
    particles_.clear();
}

void ParticleSystem::StartCycle() {
    emitting_ = true;
    burstDue_ = true;  // read at the first step, so a burst set right after Play still counts
    cycleTime_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Emit(int count) {
    // At the limit the remaining particles are dropped, not queued for later.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

// The number and order of random draws here decide how a seed plays out, so reordering them or
// adding one changes existing effects.
void ParticleSystem::EmitOne() {
    Particle p;
    // A cone around local up: tilt by up to shapeAngle, then spin about the axis.
    const float tilt = random_.Range(0.0f, shapeAngle) * Mathf::Deg2Rad;
    const float spin = random_.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    // Tilt 0 gives (0, 1, 0), straight up; tilt 90 with spin 0 gives (1, 0, 0). The length is 1
    // throughout, so startSpeed is the true speed.
    const Vector3 local{Mathf::Sin(tilt) * Mathf::Cos(spin), Mathf::Cos(tilt),
                        Mathf::Sin(tilt) * Mathf::Sin(spin)};
    const Vector3 direction = transform().rotation() * local;
    p.position = transform().position();
    if (shapeRadius > 0) {
        const Vector3 offset{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                             random_.Range(-1.0f, 1.0f)};
        p.position += offset.Normalized() * random_.Range(0.0f, shapeRadius);
    }
    p.velocity = direction * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaTime) {
    const Vector3 gravity = Vector3::Down() * (kGravity * gravityModifier * deltaTime);
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity += gravity;
        p.position += p.velocity * deltaTime;
    }
    // Expired particles go before emission, which frees their places under maxParticles. New ones
    // are added after the movement and so start at age 0, unmoved.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (burstDue_) {
            burstDue_ = false;
            Emit(burstCount);
        }
        // The floor keeps a zero or negative duration from giving a cycle without length.
        const float cycle = std::max(duration, 1e-3f);
        // Only time inside the cycle emits: at 0.98 of a 1 second cycle, a 0.05 step counts for
        // 0.02.
        const float emitTime = std::min(deltaTime, cycle - cycleTime_);
        emitDebt_ += rateOverTime * emitTime;
        // Whole particles are emitted and the fraction is kept. At 10 per second and 0.016 second
        // steps the debt grows by 0.16, so the seventh step reaches 1.12, emits one and keeps
        // 0.12.
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ += deltaTime;
        if (cycleTime_ >= cycle) {
            if (looping) {
                // Saved before StartCycle zeroes the time, so a cycle ending at 1.03 starts the
                // next at 0.03. The cap below keeps the next emitTime from going negative after a
                // very long step.
                const float carry = cycleTime_ - cycle;
                StartCycle();
                cycleTime_ = std::min(carry, cycle);
            } else {
                emitting_ = false;
            }
        }
    }
    // A finished one-shot stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AppendDraws(std::vector<ParticleDraw>& out) const {
    for (const Particle& p : particles_) {
        ParticleDraw d;
        d.position = p.position;
        d.size = p.size;
        d.color = p.color;
        // Fades in a straight line from the start colour's alpha: at a quarter of its life a
        // particle keeps 0.75 of it. The lifetime test avoids a division by zero.
        if (fadeOut && p.lifetime > 0) d.color.a *= 1.0f - Mathf::Clamp01(p.age / p.lifetime);
        d.additive = additive;
        out.push_back(d);
    }
}

}  // namespace engine
