// Component queries by the engine's type identity, and the frame's per-phase lists of components.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/reflect.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace component_query_tests {

std::vector<std::string> calls;

// An interface a component implements beside its engine base, so it sits at an offset in the object.
struct IHitTarget {
    virtual ~IHitTarget() = default;
    virtual std::string HitName() const = 0;
};
struct IUnused {
    virtual ~IUnused() = default;
};

class Target : public Behaviour, public IHitTarget {
    CLOCKRUN_OBJECT(Target, Behaviour)
public:
    std::string label = "target";
    std::string HitName() const override { return label; }
};
CLOCKRUN_DEFINE_OBJECT(Target)

// Without its own CLOCKRUN_OBJECT: it reports Target's type, and it still updates.
class UnmarkedTarget : public Target {
protected:
    void Update() override { calls.push_back(label + ":Update"); }
};

class Plain : public Component {
    CLOCKRUN_OBJECT(Plain, Component)
};
CLOCKRUN_DEFINE_OBJECT(Plain)

// One frame callback each, with a hook that runs during the call.
class Ticker : public Behaviour {
    CLOCKRUN_OBJECT(Ticker, Behaviour)
public:
    std::string label;
    std::function<void()> during;

protected:
    void Update() override {
        calls.push_back(label + ":Update");
        if (during) during();
    }
};
CLOCKRUN_DEFINE_OBJECT(Ticker)

class LateOnly : public Behaviour {
    CLOCKRUN_OBJECT(LateOnly, Behaviour)
protected:
    void LateUpdate() override { calls.push_back("late:LateUpdate"); }
};
CLOCKRUN_DEFINE_OBJECT(LateOnly)

// Overrides privately; the class below inherits the override without naming it.
class PrivateBase : public Behaviour {
    CLOCKRUN_OBJECT(PrivateBase, Behaviour)
private:
    void FixedUpdate() override { calls.push_back("private:FixedUpdate"); }
};
CLOCKRUN_DEFINE_OBJECT(PrivateBase)
class PrivateHeir : public PrivateBase {
    CLOCKRUN_OBJECT(PrivateHeir, PrivateBase)
};
CLOCKRUN_DEFINE_OBJECT(PrivateHeir)

class ComponentQueryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    Ticker& AddTicker(GameObject& go, std::string label) {
        Ticker& t = go.AddComponent<Ticker>();
        t.label = std::move(label);
        return t;
    }
};

TEST_F(ComponentQueryTest, FindsByClassBaseAndInterfaceWithoutTypeNames) {
    GameObject& go = GameObject::Create("go");
    Plain& plain = go.AddComponent<Plain>();
    Target& target = go.AddComponent<Target>();
    UnmarkedTarget& unmarked = go.AddComponent<UnmarkedTarget>();
    unmarked.label = "unmarked";

    EXPECT_EQ(go.GetComponent<Plain>(), &plain);
    EXPECT_EQ(go.GetComponent<Target>(), &target);
    EXPECT_EQ(go.GetComponent<Behaviour>(), &target);
    EXPECT_EQ(go.GetComponent<Component>(), &go.transform());
    EXPECT_EQ(go.GetComponent<Transform>(), &go.transform());
    EXPECT_EQ(go.GetComponent<Ticker>(), nullptr);
    EXPECT_EQ(go.GetComponent<IUnused>(), nullptr);
    EXPECT_EQ(go.GetComponents<Target>().size(), 2u);
    EXPECT_EQ(go.GetComponents<Component>().size(), 4u);

    // Twice, so the second answer comes from what the first one learned about each class.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> names;
        for (IHitTarget* hit : go.GetComponents<IHitTarget>()) names.push_back(hit->HitName());
        EXPECT_EQ(names, (std::vector<std::string>{"target", "unmarked"}));
        EXPECT_EQ(go.GetComponent<IHitTarget>(), static_cast<IHitTarget*>(&target));
    }

    GameObject& child = GameObject::Create("child", &go.transform());
    child.AddComponent<UnmarkedTarget>().label = "child";
    EXPECT_EQ(go.GetComponentsInChildren<IHitTarget>().size(), 3u);
    EXPECT_EQ(child.GetComponentInParent<Plain>(), &plain);

    DestroyImmediate(&target);
    EXPECT_EQ(go.GetComponent<IHitTarget>()->HitName(), "unmarked");
}

TEST_F(ComponentQueryTest, EachPhaseCallsTheClassesThatOverrideItInWakeOrder) {
    GameObject& go = GameObject::Create("go");
    AddTicker(go, "a");
    go.AddComponent<LateOnly>();
    go.AddComponent<Plain>();
    go.AddComponent<UnmarkedTarget>().label = "unmarked";
    go.AddComponent<PrivateHeir>();
    AddTicker(go, "b");
    engine().SetFrameTime(0.02f);  // one fixed step in the frame
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"private:FixedUpdate", "a:Update", "unmarked:Update",
                                               "b:Update", "late:LateUpdate"}));
}

TEST_F(ComponentQueryTest, ChangesDuringAPhaseTakeEffectAtOnce) {
    GameObject& go = GameObject::Create("go");
    GameObject& other = GameObject::Create("other");
    Ticker& a = AddTicker(go, "a");
    Ticker& b = AddTicker(go, "b");
    Ticker& c = AddTicker(go, "c");
    AddTicker(other, "d");
    AddTicker(go, "e");
    Frames(1);

    // a switches b off, destroys c at once and deactivates d's object; e still runs once.
    a.during = [&] {
        b.SetEnabled(false);
        DestroyImmediate(&c);
        other.SetActive(false);
    };
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "e:Update"}));

    // Back on, in their places; a component added during the phase first updates after its Start.
    a.during = [&] {
        b.SetEnabled(true);
        other.SetActive(true);
        AddTicker(go, "f");
        a.during = nullptr;
    };
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Update", "d:Update", "e:Update"}));
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "b:Update", "d:Update", "e:Update", "f:Update"}));

    // Destroyed in the ordinary way: it goes at the end of the frame, and the walk closes the gap.
    Destroy(&b);
    Frames(1);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:Update", "d:Update", "e:Update", "f:Update"}));
}

}  // namespace component_query_tests
