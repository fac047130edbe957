/*
 * Checks when global and scene singletons come into being, which copy wins, and what happens once
 * an instance has been destroyed. Small probe components count their callbacks or call Instance()
 * at an awkward moment, and the fixture registers two of them and writes the scenes that place
 * them. A surplus copy is turned down as soon as it is added or loaded but disappears only at the
 * end of the frame, so tests look before and after Frames(1).
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/reflect/type_registry.h"
#include "platform/singleton/global_singleton.h"
#include "platform/singleton/scene_singleton.h"
#include "tests/support/engine_fixture.h"

namespace singleton_probes {

// The counters tell whether a copy ever ran: the accepted instance has one awakening, and a
// rejected copy must keep both counters at zero.
class AudioHub : public engine::GlobalSingleton<AudioHub> {
    CLOCKRUN_OBJECT(AudioHub, engine::GlobalSingleton<AudioHub>)
public:
    int awakenings = 0;
    int enables = 0;

protected:
    void OnInstanceAwake() override { ++awakenings; }
    void OnEnable() override { ++enables; }
};
CLOCKRUN_DEFINE_OBJECT(AudioHub)

class LevelHud : public engine::SceneSingleton<LevelHud> {
    CLOCKRUN_OBJECT(LevelHud, engine::SceneSingleton<LevelHud>)
public:
    int enables = 0;

protected:
    void OnEnable() override { ++enables; }
};
CLOCKRUN_DEFINE_OBJECT(LevelHud)

// Reaches for the hub while the engine shuts down.
class HubUserOnDestroy : public engine::Behaviour {
    CLOCKRUN_OBJECT(HubUserOnDestroy, engine::Behaviour)
protected:
    // By then the hub is already gone, so Instance() must report an error instead of building a
    // new hub during shutdown.
    void OnDestroy() override { AudioHub::Instance(); }
};
CLOCKRUN_DEFINE_OBJECT(HubUserOnDestroy)

}  // namespace singleton_probes

namespace {

using namespace engine;
using singleton_probes::AudioHub;
using singleton_probes::LevelHud;

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene files below name components by type, so both types are registered before any
        // test loads a scene. HubUserOnDestroy is only added from code.
        TypeRegistry::Register<AudioHub>();
        TypeRegistry::Register<LevelHud>();
        WriteData("scenes/a.scene.json", R"({ "objects": [ { "name": "Stage" } ] })");
        // One hub and two huds: PlacedHud is listed before SpareHud, so it becomes the scene's
        // instance and the spare is the surplus copy.
        WriteData("scenes/with_copies.scene.json", R"({ "objects": [
            { "name": "PlacedHub", "components": [ { "type": "AudioHub" } ] },
            { "name": "PlacedHud", "components": [ { "type": "LevelHud" } ] },
            { "name": "SpareHud", "components": [ { "type": "LevelHud" } ] } ] })");
    }
    void Load(const std::string& scene) {
        engine().scenes().LoadSceneImmediate("scenes/" + scene + ".scene.json");
    }
};

TEST_F(SingletonTest, GlobalInstanceIsMadeOnFirstUseAndOutlivesSceneLoads) {
    // HasInstance only asks and creates nothing, unlike Instance() on the next line.
    EXPECT_FALSE(AudioHub::HasInstance());
    AudioHub& hub = AudioHub::Instance();
    EXPECT_EQ(&AudioHub::Instance(), &hub);
    EXPECT_EQ(hub.gameObject().name(), "AudioHub");
    EXPECT_EQ(hub.gameObject().scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(hub.awakenings, 1);

    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // plain reference might dangle.
    Ref<AudioHub> ref(&hub);
    Load("a");
    Frames(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(&AudioHub::Instance(), &hub);
}

TEST_F(SingletonTest, ASecondCopyWarnsAndDestroysItselfBeforeItRuns) {
    AudioHub& hub = AudioHub::Instance();
    GameObject& extra = GameObject::Create("Extra");
    Ref<AudioHub> copy(&extra.AddComponent<AudioHub>());
    EXPECT_TRUE(Logged(LogLevel::Warning, "A second AudioHub on \"Extra\" destroys itself"));
    // The copy is still readable here because its destruction waits for the end of the frame.
    EXPECT_EQ(copy->enables, 0);
    EXPECT_EQ(copy->awakenings, 0);
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(&AudioHub::Instance(), &hub);

    // A copy placed in a scene does the same.
    Load("with_copies");
    Frames(1);
    // The hub existed before this load, so PlacedHub is the surplus one. In the next test nothing
    // exists beforehand, and the same object wins.
    EXPECT_EQ(engine().FindObjectsOfType<AudioHub>().size(), 1u);
    EXPECT_EQ(&AudioHub::Instance(), &hub);
}

TEST_F(SingletonTest, APlacedCopyBecomesTheGlobalInstanceWhenThereIsNone) {
    Load("with_copies");
    // TryInstance creates nothing, so a non-null result must be the placed component.
    AudioHub* placed = AudioHub::TryInstance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject().name(), "PlacedHub");
    EXPECT_EQ(placed->gameObject().scene().name(), "DontDestroyOnLoad");
    // PlacedHub came from a scene file, yet it survives that scene being replaced because it was
    // moved to the persistent scene.
    Load("a");
    EXPECT_EQ(&AudioHub::Instance(), placed);
}

TEST_F(SingletonTest, ADestroyedGlobalInstanceIsNotMadeAgain) {
    DestroyImmediate(&AudioHub::Instance().gameObject());
    EXPECT_EQ(AudioHub::TryInstance(), nullptr);
    // Once destroyed, the global instance stays gone: TryInstance gives null, and Instance()
    // throws where it would otherwise create. The search below confirms that nothing was made on
    // the way.
    EXPECT_THROW(AudioHub::Instance(), std::logic_error);
    EXPECT_TRUE(engine().FindObjectsOfType<AudioHub>().empty());
}

TEST_F(SingletonTest, AnOnDestroyAtShutdownDoesNotResurrectTheGlobalInstance) {
    AudioHub::Instance();  // destroyed before the user: persistent objects go in root order
    GameObject& user = GameObject::Create("User");
    user.AddComponent<singleton_probes::HubUserOnDestroy>();
    // Without this the user would not be among the persistent objects, whose order puts its
    // OnDestroy after the hub's.
    DontDestroyOnLoad(user);
    engine_.reset();
    EXPECT_TRUE(Logged(LogLevel::Error, "AudioHub.Instance: the instance has been destroyed"));
}

TEST_F(SingletonTest, EachSceneHasItsOwnSceneInstance) {
    Load("a");
    LevelHud& first = LevelHud::Instance();
    EXPECT_EQ(&LevelHud::Instance(), &first);
    EXPECT_EQ(first.gameObject().scene().name(), "a");
    EXPECT_EQ(first.gameObject().name(), "LevelHud");

    Ref<LevelHud> firstRef(&first);
    Load("with_copies");  // single mode: scene a and its instance go
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(Logged(LogLevel::Warning, "A second LevelHud in scene \"with_copies\" on \"SpareHud\""));
    LevelHud& second = LevelHud::Instance();
    // The instance is the placed component, found under its own object's name; one made on demand
    // would sit on an object called "LevelHud".
    EXPECT_EQ(second.gameObject().name(), "PlacedHud");
    EXPECT_EQ(second.enables, 1);
    Frames(1);
    EXPECT_EQ(engine().FindObjectsOfType<LevelHud>().size(), 1u);

    // Destroys just the component. The scene then counts as having had its instance, so Instance()
    // throws until another scene is loaded.
    DestroyImmediate(&second);
    EXPECT_EQ(LevelHud::TryInstance(), nullptr);
    EXPECT_THROW(LevelHud::Instance(), std::logic_error);
    Load("a");
    EXPECT_NE(&LevelHud::Instance(), nullptr);  // a new scene gets a new one
}

// A level replaced within one frame: the old holder is still there (destroyed at frame end)
// when the new one wakes, and the new one must take over instead of destroying itself.
TEST_F(SingletonTest, AnInstanceOnItsWayOutGivesWayToTheNewOne) {
    Load("a");
    GameObject& oldLevel = GameObject::Create("OldLevel");
    // The hud sits on a child of the level, so the singleton must notice that a parent is being
    // destroyed and not just its own object.
    GameObject& oldHolder = GameObject::Create("Hud", &oldLevel.transform());
    LevelHud& old = oldHolder.AddComponent<LevelHud>();
    EXPECT_EQ(&LevelHud::Instance(), &old);
    Destroy(oldLevel);
    LevelHud& fresh = GameObject::Create("NewHud").AddComponent<LevelHud>();
    EXPECT_EQ(&LevelHud::Instance(), &fresh);
    EXPECT_FALSE(Logged(LogLevel::Warning, "A second LevelHud"));
    // The old hud is really destroyed in this frame, and its cleanup must not unregister the new
    // one.
    Frames(1);
    EXPECT_EQ(&LevelHud::Instance(), &fresh);
}

}  // namespace
