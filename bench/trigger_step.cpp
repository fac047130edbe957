// Cost of one physics step with 500 colliders: static level geometry, trigger gates, bullets in
// flight and clock hands sweeping their pins at top speed, with the callbacks delivered; and the
// same world standing still, which is what most of a level is from one step to the next.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/scene/behaviour.h"

namespace bench {

// Receives trigger callbacks on the gates, hands and bullets. All three kinds bump one counter, so
// the handler adds almost nothing to the cost of delivering the call.
class Hits : public engine::Behaviour {
    CLOCKRUN_OBJECT(Hits, engine::Behaviour)
public:
    int count = 0;

protected:
    void OnTriggerEnter(engine::Collider&) override { ++count; }
    void OnTriggerStay(engine::Collider&) override { ++count; }
    void OnTriggerExit(engine::Collider&) override { ++count; }
};
CLOCKRUN_DEFINE_OBJECT(Hits)

}  // namespace bench

namespace {

using namespace engine;

// The world both benchmarks step: 300 blocks, 100 gates, 4 hands, 48 pins and 48 bullets make the
// 500 colliders. The engine member comes first so that it exists before the constructor body
// creates objects. The two vectors hold plain pointers into the scene, which stay usable because
// nothing here destroys those objects.
struct Level {
    Engine engine;
    std::vector<Transform*> bullets;
    std::vector<Transform*> hands;
    float time = 0;

    Level() {
        Log::SetConsole(false);
        engine.scenes().CreateScene("Bench");
        // 300 solid blocks on a grid, each overlapping its neighbours (solid pairs never count).
        for (int i = 0; i < 300; ++i) {
            GameObject& block = GameObject::Create("Block");
            // 30 columns by 10 rows at spacing 1; with a size of 1.1, neighbours overlap by 0.1.
            block.transform().SetPosition({float(i % 30), 0, float(i / 30)});
            block.AddComponent<BoxCollider>().size = {1.1f, 1, 1.1f};
        }
        // 100 trigger gates above them.
        for (int i = 0; i < 100; ++i) {
            GameObject& gate = GameObject::Create("Gate");
            // Gates span y 1 to 2, clear of the block tops at 0.5, and lie at the height where the
            // bullets fly.
            gate.transform().SetPosition({float(i % 10) * 3, 1.5f, float(i / 10)});
            auto& box = gate.AddComponent<BoxCollider>();
            box.size = {0.3f, 1, 0.8f};
            box.isTrigger = true;
            gate.AddComponent<bench::Hits>();
        }
        // 4 clocks, each a hand among 12 pins.
        for (int c = 0; c < 4; ++c) {
            GameObject& clock = GameObject::Create("Clock");
            clock.transform().SetPosition({5.0f + 6 * c, 4, 5});
            GameObject& hand = GameObject::Create("Hand", &clock.transform());
            auto& blade = hand.AddComponent<BoxCollider>();
            blade.size = {0.05f, 0.05f, 1};
            // Shifting the box by half its length puts one end on the clock's centre and the other
            // at 1, beyond the pins at 0.85, so a turning hand sweeps across them.
            blade.center = {0, 0, 0.5f};
            blade.isTrigger = true;
            hand.AddComponent<bench::Hits>();
            hands.push_back(&hand.transform());
            for (int p = 0; p < 12; ++p) {
                GameObject& pin = GameObject::Create("Pin", &clock.transform());
                // Twelve pins at 30 degrees fill the circle; p = 3 gives 90 degrees, which places
                // the pin at (0.85, 0, 0).
                const Quaternion at = Quaternion::Euler(0, 30.0f * p, 0);
                pin.transform().SetLocalPosition(at * Vector3{0, 0, 0.85f});
                pin.AddComponent<SphereCollider>().radius = 0.04f;
            }
        }
        // 48 bullets flying through the gates.
        for (int i = 0; i < 48; ++i) {
            GameObject& bullet = GameObject::Create("Bullet");
            bullet.transform().SetPosition({float(i % 6) * 5, 1.5f, float(i / 6) * 1.2f});
            auto& sphere = bullet.AddComponent<SphereCollider>();
            sphere.radius = 0.1f;
            sphere.isTrigger = true;
            bullet.AddComponent<bench::Hits>();
            bullets.push_back(&bullet.transform());
        }
        // Takes the first step here, so the contacts that exist from the start are picked up
        // before any timing.
        PhysicsSystem::Get().Step();
    }

    // Moves the world by 0.02 s. A bullet advances 20 * 0.02 = 0.4, less than gate width plus
    // bullet diameter (0.3 + 0.2), so it cannot jump over a gate in its path between two steps.
    void Move() {
        const float dt = 0.02f;
        time += dt;
        for (Transform* b : bullets) {
            Vector3 p = b->position();
            p.x += 20 * dt;
            // Wraps bullets back to the start of the gates to keep the load steady: 29.8 + 0.4 =
            // 30.2 becomes 0.2.
            if (p.x > 30) p.x -= 30;
            b->SetPosition(p);
        }
        // The angle is set from the total time rather than added to the last rotation. At 720
        // degrees per second that is 14.4 per step, so a hand needs a little over two steps from
        // one pin to the next.
        for (Transform* h : hands) h->SetLocalRotation(Quaternion::Euler(0, 720 * time, 0));
    }
};

void BM_TriggerStep(benchmark::State& state) {
    Level level;
    PhysicsSystem& physics = PhysicsSystem::Get();
    size_t contacts = 0;
    for (auto _ : state) {
        // Moving has to come before the step, which would otherwise see an unchanged world. Both
        // are inside the timed loop, so the result includes setting the 52 transforms.
        level.Move();
        physics.Step();
        contacts += physics.contactCount();
    }
    state.counters["colliders"] = double(physics.colliderCount());
    // Contacts vary from step to step as things move, so the sum is averaged over the iterations.
    state.counters["contacts/step"] = double(contacts) / double(state.iterations());
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

// Nothing calls Move here. One more untimed step follows the one in the constructor, so the loop
// starts with pairs that were already touching, and the contact count can be read once at the end.
void BM_TriggerStepStill(benchmark::State& state) {
    Level level;
    PhysicsSystem& physics = PhysicsSystem::Get();
    physics.Step();
    for (auto _ : state) physics.Step();
    state.counters["colliders"] = double(physics.colliderCount());
    state.counters["contacts/step"] = double(physics.contactCount());
}
BENCHMARK(BM_TriggerStepStill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
