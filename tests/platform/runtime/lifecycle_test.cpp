/*
 * Drives GameObjects and Recorder components through creation, activation, reparenting, cloning,
 * destruction and scene loads, and checks which callbacks come and when. Recorder appends
 * "label:Callback" strings to the shared Calls() list, while updates and fixedUpdates are plain
 * counters that leave no entry there. Effects of SetActive or SetEnabled are checked right after
 * the call; Start, Update and deferred work show only once Frames(n) has run the loop. An entry
 * uses the label held at the moment of the callback, so a component relabelled after AddComponent
 * appears under two names.
 */
#include <gtest/gtest.h>

#include "tests/platform/scene/probes.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using probes::Calls;
using probes::Recorder;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probes::RegisterProbes();
        // The list is a static that outlives a single test, so entries left by an earlier one
        // would shift the indexes checked below.
        Calls().clear();
    }
};

TEST_F(LifecycleTest, SceneLoadAwakensEverythingBeforeAnyStart) {
    WriteData("scenes/s.scene.json", R"({ "objects": [
        { "name": "A", "components": [ { "type": "Recorder", "label": "a" } ],
          "children": [ { "name": "B", "components": [ { "type": "Recorder", "label": "b" } ] } ] },
        { "name": "C", "components": [ { "type": "Recorder", "label": "c" } ] } ] })");
    engine().scenes().LoadSceneImmediate("scenes/s.scene.json");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                                                 "c:OnEnable"}));
    Frames(1);
    // Six entries from loading plus one Start for each of the three recorders; updates are
    // counted, not listed, so they add nothing here.
    EXPECT_EQ(Calls().size(), 9u);
    EXPECT_EQ(Calls()[6], "a:Start");
    EXPECT_EQ(Calls()[8], "c:Start");
}

TEST_F(LifecycleTest, EnableAndDisableRunAtOnceAndStartWaitsForEnabled) {
    GameObject& go = GameObject::Create("go");
    Recorder& r = go.AddComponent<Recorder>();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    r.SetEnabled(false);
    EXPECT_EQ(Calls().back(), "r:OnDisable");
    Frames(2);
    EXPECT_EQ(r.updates, 0);  // never started while disabled
    go.SetActive(false);
    r.SetEnabled(true);  // inactive object: no OnEnable yet
    EXPECT_EQ(Calls().back(), "r:OnDisable");
    go.SetActive(true);
    EXPECT_EQ(Calls().back(), "r:OnEnable");
    Frames(1);
    EXPECT_EQ(Calls().back(), "r:Start");
    // Start and the first Update fall in the same frame.
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, AwakeRunsOnceWhenAnInactiveObjectFirstActivates) {
    GameObject& go = GameObject::Create("go");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    // Adding to an inactive object holds back Awake as well as OnEnable; both come with the first
    // activation.
    EXPECT_TRUE(Calls().empty());
    go.SetActive(true);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable"}));
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& go = GameObject::Create("go");
    go.AddComponent<Recorder>();
    go.transform().SetParent(&hidden.transform());
    // Only the parent was switched off; go's own active flag was never touched, which is why
    // detaching it is enough to enable it again.
    EXPECT_FALSE(go.activeInHierarchy());
    EXPECT_EQ(Calls().back(), "r:OnDisable");
    go.transform().SetParent(nullptr);
    EXPECT_TRUE(go.activeInHierarchy());
    EXPECT_EQ(Calls().back(), "r:OnEnable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesReferences) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    // Awake and OnEnable have already run inside AddComponent under the default label "r"; only
    // later callbacks carry "child".
    child.AddComponent<Recorder>().label = "child";
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorder(child.GetComponent<Recorder>());
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorder);
    // Stops the test here on a short list, since size() - 2 is unsigned and would wrap round to a
    // huge index.
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[Calls().size() - 2], "child:OnDisable");
    EXPECT_EQ(Calls().back(), "child:OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateAndDelayedDestroy) {
    GameObject& a = GameObject::Create("a");
    Ref<GameObject> ra(a);
    DestroyImmediate(&a);
    // No frame runs in between: the reference is empty as soon as DestroyImmediate returns.
    EXPECT_FALSE(ra);
    GameObject& b = GameObject::Create("b");
    Ref<GameObject> rb(b);
    Destroy(&b, 0.5f);
    Frames(20);  // 0.33 s
    EXPECT_TRUE(rb);
    // 40 frames in total make about 0.67 s, past the 0.5 s delay.
    Frames(20);
    EXPECT_FALSE(rb);
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject& go = GameObject::Create("go");
    Recorder& bad = go.AddComponent<Recorder>();
    bad.label = "bad";
    bad.throwInUpdate = true;
    Recorder& good = GameObject::Create("other").AddComponent<Recorder>();
    Frames(2);
    EXPECT_EQ(good.updates, 2);
    // Recorder counts before it throws, so 2 means the component was called again in the second
    // frame despite the first exception.
    EXPECT_EQ(bad.updates, 2);
    EXPECT_TRUE(Logged(LogLevel::Error, "boom in bad"));
}

TEST_F(LifecycleTest, FixedUpdateRunsAtTheFixedStepWhateverTheFrameRate) {
    Recorder& r = GameObject::Create("go").AddComponent<Recorder>();
    Frames(60);  // one second at 60 frames per second: 50 fixed steps of 0.02 s
    EXPECT_EQ(r.fixedUpdates, 50);
    Time::SetTimeScale(0);
    // Kept as a baseline so the check below sees only steps taken at time scale 0, where frames go
    // on but scaled time stands still.
    int before = r.fixedUpdates;
    Frames(30);
    EXPECT_EQ(r.fixedUpdates, before);
}

TEST_F(LifecycleTest, InstantiateCopiesDesignerFieldsAndRemapsInternalReferences) {
    GameObject& outside = GameObject::Create("outside");
    GameObject& root = GameObject::Create("root");
    GameObject& kid = GameObject::Create("kid", &root.transform());
    Recorder& r = root.AddComponent<Recorder>();
    Recorder& k = kid.AddComponent<Recorder>();
    r.label = "orig";
    r.other = Ref<GameObject>(kid);  // inside the copied tree: remapped
    r.peer = Ref<Recorder>(k);       // inside: remapped
    k.other = Ref<GameObject>(outside);  // outside: kept
    // This field is not registered in Recorder::Reflect, so the copy keeps its initial 0 rather
    // than 7.
    r.runtimeCounter = 7;
    kid.transform().SetLocalPosition({1, 2, 3});

    GameObject& copy = Instantiate(root);
    auto* rc = copy.GetComponent<Recorder>();
    ASSERT_NE(rc, nullptr);
    Transform* kidCopy = copy.transform().Find("kid");
    ASSERT_NE(kidCopy, nullptr);
    EXPECT_EQ(copy.name(), "root(Clone)");
    EXPECT_EQ(rc->label, "orig");
    EXPECT_EQ(rc->runtimeCounter, 0);
    // Compares addresses: a reference still pointing at the original kid would fail, even though
    // both objects have the same name.
    EXPECT_EQ(rc->other.Get(), &kidCopy->gameObject());
    EXPECT_EQ(rc->peer.Get(), kidCopy->gameObject().GetComponent<Recorder>());
    EXPECT_EQ(kidCopy->gameObject().GetComponent<Recorder>()->other.Get(), &outside);
    EXPECT_EQ(kidCopy->localPosition(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, FindsComponentsAcrossScenesAndKeepsPersistentObjects) {
    GameObject& keep = GameObject::Create("keep");
    keep.AddComponent<Recorder>().label = "keep";
    DontDestroyOnLoad(keep);
    GameObject::Create("gone").AddComponent<Recorder>().label = "gone";
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    WriteData("scenes/empty.scene.json", R"({ "objects": [] })");
    // The returned handle is a ticket for the pending load: invalid now, and the same handle turns
    // valid once the frame has ended.
    Scene next = engine().scenes().LoadScene("scenes/empty.scene.json");
    EXPECT_FALSE(next.IsValid());  // loads at the end of the frame
    Frames(1);
    EXPECT_TRUE(next.isLoaded());
    EXPECT_EQ(engine().scenes().GetActiveScene(), next);
    auto left = FindObjectsOfType<Recorder>();
    // Guards the left[0] access below; only the object marked with DontDestroyOnLoad survives the
    // switch of scenes.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->label, "keep");
}

}  // namespace
