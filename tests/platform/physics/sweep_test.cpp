#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/pose_sweep.h"
#include "platform/reflect/reflect.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace sweep_probes {

// Turns its object about its local Y axis at a steady speed, each frame, as a tween would.
class Spinner : public Behaviour {
    CLOCKRUN_OBJECT(Spinner, Behaviour)
public:
    float degreesPerSecond = 0;
    float angle = 0;

protected:
    void Update() override {
        angle += degreesPerSecond * Time::deltaTime();
        transform().SetLocalRotation(Quaternion::Euler(0, angle, 0));
    }
};
CLOCKRUN_DEFINE_OBJECT(Spinner)

// Moves its object along a straight line, each frame.
class Drift : public Behaviour {
    CLOCKRUN_OBJECT(Drift, Behaviour)
public:
    Vector3 velocity;

protected:
    void Update() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime()); }
};
CLOCKRUN_DEFINE_OBJECT(Drift)

// Counts the pins a hand enters.
class PinCounter : public Behaviour {
    CLOCKRUN_OBJECT(PinCounter, Behaviour)
public:
    std::map<std::string, int> enters;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag("ClockPin")) ++enters[other.gameObject().name()];
    }
};
CLOCKRUN_DEFINE_OBJECT(PinCounter)

}  // namespace sweep_probes

namespace {
using namespace sweep_probes;

struct SweepCase {
    float frameTime;
    float gunSpeed;  // the whole clock runs forward with the player
};
void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << "frame " << c.frameTime << " s, gun at " << c.gunSpeed << " m/s";
}

class HandSweepTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SweepCase> {};

// A hand 0.05 wide passes a pin of radius 0.04 at 0.85 from the centre within about 7.9 degrees of
// turn, well under the 14.4 degrees a 720 degrees-per-second hand turns in one 50 Hz step.
TEST_P(HandSweepTest, AHandAtTopSpeedEntersEveryPinOncePerTurn) {
    const SweepCase& param = GetParam();
    engine().SetFrameTime(param.frameTime);

    GameObject& clock = GameObject::Create("Clock");
    clock.AddComponent<Drift>().velocity = {0, 0, param.gunSpeed};
    clock.transform().SetEulerAngles({0, 30, 0});  // the clock itself need not be axis-aligned
    GameObject& hand = GameObject::Create("Hand", &clock.transform());
    hand.AddComponent<Spinner>().degreesPerSecond = 720;
    auto& blade = hand.AddComponent<BoxCollider>();
    blade.size = {0.05f, 0.05f, 1.0f};
    blade.center = {0, 0, 0.5f};
    blade.isTrigger = true;
    PinCounter& counter = hand.AddComponent<PinCounter>();
    for (int i = 0; i < 12; ++i) {
        GameObject& pin = GameObject::Create("Pin" + std::to_string(i), &clock.transform());
        pin.SetTag("ClockPin");
        pin.transform().SetLocalRotation(Quaternion::Euler(0, 7.0f + 30.0f * i, 0));
        pin.transform().SetLocalPosition(pin.transform().localRotation() * Vector3{0, 0, 0.85f});
        pin.AddComponent<SphereCollider>().radius = 0.04f;
    }

    Frames(static_cast<int>(std::lround(1.0f / param.frameTime)));  // two full turns
    ASSERT_EQ(counter.enters.size(), 12u);
    for (const auto& [pin, count] : counter.enters) EXPECT_EQ(count, 2) << pin;
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndRunning, HandSweepTest,
                         ::testing::Values(SweepCase{0.02f, 0}, SweepCase{1 / 60.0f, 0},
                                           SweepCase{1 / 30.0f, 0}, SweepCase{0.02f, 12},
                                           SweepCase{1 / 60.0f, 12}));

TEST(PoseSweep, FollowsTheArcAboutThePivot) {
    // A point at 1 from a pivot at (2, 0, 0) turns 90 degrees about Y.
    const btVector3 pivot(2, 0, 0);
    const btTransform from(btQuaternion::getIdentity(), pivot + btVector3(0, 0, 1));
    const btQuaternion quarter(btVector3(0, 1, 0), SIMD_HALF_PI);
    const btTransform to(quarter, pivot + quatRotate(quarter, btVector3(0, 0, 1)));
    const PoseSweep sweep(from, to);
    EXPECT_NEAR(sweep.angle(), SIMD_HALF_PI, 1e-5);
    EXPECT_NEAR(sweep.Travel(0), SIMD_HALF_PI, 1e-4);
    for (float s : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const btTransform at = sweep.At(s);
        EXPECT_NEAR((at.getOrigin() - pivot).length(), 1.0, 1e-5) << s;  // on the arc, not the chord
        EXPECT_NEAR(at.getRotation().angle(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI * s)), 0, 1e-4) << s;
    }
    EXPECT_NEAR((sweep.At(1).getOrigin() - to.getOrigin()).length(), 0, 1e-5);

    // A straight move is a slide.
    const PoseSweep slide(from, btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)));
    EXPECT_EQ(slide.angle(), 0);
    EXPECT_NEAR((slide.At(0.5f).getOrigin() - btVector3(1, 1.5f, 0.5f)).length(), 0, 1e-5);
}

}  // namespace
