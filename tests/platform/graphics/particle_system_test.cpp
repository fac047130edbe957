/*
 * Counts particles after exact numbers of frames to pin down emission, looping, lifetime and
 * clearing. Most tests take a stopped emitter with known settings, call Play and step the engine
 * at 60 frames a second, so each expected count follows from burst, rate and duration. Play and
 * deactivation are also checked through a parent and child pair. The last test compares two
 * systems that share a seed.
 */
#include <gtest/gtest.h>

#include "platform/graphics/particle_system.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A stopped emitter: a burst of 5 then 60 per second (one a frame) for one second, long-lived particles.
    ParticleSystem& Emitter(const char* name = "Sparks", Transform* parent = nullptr) {
        auto& p = GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        // Ends any play begun when the component was added, since playOnAwake is switched off only
        // afterwards.
        p.Stop();
        p.playOnAwake = false;
        p.looping = false;
        p.duration = 1;
        p.burstCount = 5;
        p.rateOverTime = 60;
        p.startLifetime = 10;
        return p;
    }
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstThenTheRateStopEndsEmission) {
    ParticleSystem& p = Emitter();
    Frames(3);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());

    p.Play();
    EXPECT_TRUE(p.isPlaying());
    Frames(1);
    EXPECT_EQ(p.particleCount(), 6);  // the burst and the first of the rate
    Frames(59);
    // After 60 frames the one-second cycle is over: 5 from the burst plus 60 from the rate. The 10
    // s lifetime keeps them all alive.
    EXPECT_EQ(p.particleCount(), 65);
    Frames(30);
    EXPECT_EQ(p.particleCount(), 65) << "a one-shot cycle emits once";
    EXPECT_TRUE(p.isPlaying()) << "its particles still live";

    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    Frames(10);
    EXPECT_EQ(p.particleCount(), 65) << "stopping lets the particles finish";
    // With both flags set the living particles are removed at once, with no frame in between.
    p.Stop(true, true);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, LoopingRepeatsAndAOneShotStopsWhenItsParticlesDie) {
    ParticleSystem& loop = Emitter("Loop");
    loop.looping = true;
    loop.rateOverTime = 0;
    loop.duration = 0.5f;
    loop.Play();
    Frames(45);  // cycles start at 0 and 0.5 s
    // 45 frames are 0.75 s, which covers two bursts of 5.
    EXPECT_EQ(loop.particleCount(), 10);
    Frames(30);
    // At 75 frames, or 1.25 s, the cycle that began at 1 s has added a third burst.
    EXPECT_EQ(loop.particleCount(), 15);

    ParticleSystem& puff = Emitter("Puff");
    puff.rateOverTime = 0;
    // A quarter second is 15 frames, so the burst is alive after 10 frames and gone after 20.
    puff.startLifetime = 0.25f;
    puff.duration = 0.1f;
    puff.Play();
    Frames(10);
    EXPECT_EQ(puff.particleCount(), 5);
    EXPECT_TRUE(puff.isPlaying());
    Frames(10);
    EXPECT_EQ(puff.particleCount(), 0);
    EXPECT_FALSE(puff.isPlaying());
    puff.Play();
    Frames(1);
    EXPECT_EQ(puff.particleCount(), 5) << "a finished system plays again";
}

TEST_F(ParticleSystemTest, PlayReachesChildrenAndDeactivationClears) {
    ParticleSystem& parent = Emitter("Parent");
    ParticleSystem& child = Emitter("Child", &parent.transform());
    parent.Play();
    // Only the parent was told to play.
    EXPECT_TRUE(child.isPlaying());
    Frames(1);
    EXPECT_EQ(child.particleCount(), 6);

    parent.gameObject().SetActive(false);
    // Both systems are cleared inside SetActive, before another frame runs.
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndTheSameSeedGiveTheSameParticles) {
    // The return type is spelled out because a lambda would otherwise deduce a value and not a
    // reference.
    auto make = [](const char* name) -> ParticleSystem& {
        GameObject& o = GameObject::Create(name);
        // The object is inactive while the component is set up, so the seed and burst are in place
        // before activation starts the play.
        o.SetActive(false);
        auto& p = o.AddComponent<ParticleSystem>();
        p.burstCount = 8;
        p.gravityModifier = 1;
        p.randomSeed = 42;
        o.SetActive(true);
        return p;
    };
    ParticleSystem& a = make("A");
    ParticleSystem& b = make("B");
    EXPECT_TRUE(a.isPlaying());
    Frames(20);
    // The counts must match before the loop, which uses one index for both systems.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    // More than the burst of 8 means the comparison also covers particles emitted by the rate.
    ASSERT_GT(a.particleCount(), 8);
    for (int i = 0; i < a.particleCount(); ++i)
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    EXPECT_LT(a.particles()[0].velocity.y, a.startSpeed) << "gravity pulls down";
}

}  // namespace
