/*
 * Moves one trigger sphere's visitor in and out of range and checks that the adapter turns the
 * contacts into enter, stay and exit events carrying the visitor's collider. Code listeners record
 * the sequence, while a reflected component receives the exit through a call bound by name.
 */
#include "framework/core/trigger_event_adapter.h"

#include <gtest/gtest.h>

#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using engine::GameObject;

// A designer-bound receiver: data names its method, which takes the other collider.
class Recorder : public engine::Behaviour {
    CLOCKRUN_OBJECT_INLINE(Recorder, engine::Behaviour)
public:
    std::vector<engine::Object*> hits;
    void Hit(engine::Object* other) { hits.push_back(other); }
    static void Reflect(engine::TypeBuilder<Recorder>& t) { t.Method("Hit", &Recorder::Hit); }
};

class TriggerEventAdapterTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The persistent call below names its type and method as strings, so Recorder's reflection
        // data is registered before a test binds to it.
        engine::TypeRegistry::Register<Recorder>();
    }
};

TEST_F(TriggerEventAdapterTest, ForwardsContactsWithTheOtherCollider) {
    GameObject& sensor = GameObject::Create("sensor");
    sensor.AddComponent<engine::SphereCollider>().isTrigger = true;
    auto& adapter = sensor.AddComponent<TriggerEventAdapter>();
    GameObject& visitor = GameObject::Create("visitor");
    auto& visitorCollider = visitor.AddComponent<engine::SphereCollider>();
    // Starts far outside the sensor, so the first three frames must add nothing to `seen`.
    visitor.transform().SetPosition({10, 0, 0});

    auto& recorder = sensor.AddComponent<Recorder>();
    adapter.onTriggerExit.AddPersistentCall(recorder, "Recorder", "Hit");

    std::vector<std::string> seen;
    adapter.onTriggerEnter.AddListener(
        [&](engine::Collider* c) { seen.push_back("enter " + c->gameObject().name()); });
    adapter.onTriggerStay.AddListener([&](engine::Collider*) {
        // Stay can fire on several frames, so repeats collapse into one entry. Reading back()
        // relies on an enter having been recorded first.
        if (seen.back() != "stay") seen.push_back("stay");
    });
    adapter.onTriggerExit.AddListener(
        [&](engine::Collider* c) { seen.push_back(c == &visitorCollider ? "exit" : "?"); });
    Frames(3);
    visitor.transform().SetPosition({0.2f, 0, 0});
    Frames(3);
    visitor.transform().SetPosition({10, 0, 0});
    Frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter visitor", "stay", "exit"}));
    // One hit proves that the bound call ran for the exit alone and received the same collider as
    // the listeners.
    EXPECT_EQ(recorder.hits, (std::vector<engine::Object*>{&visitorCollider}));
}

}  // namespace core_tests
