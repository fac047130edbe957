/*
 * Plays the splash sequence frame by frame and checks its timing, events, created prefabs and
 * final scene load. A listener on the event bus snapshots time, logo alpha and root objects at
 * each announced stage, and the tests compare those snapshots. The usual order is to install the
 * config module, adjust its fields, build the splash objects and then run frames, since the
 * controller starts on the next frame. A separate test plays the shipped scene and modules.
 */
#include "framework/flow/splash_screen_controller.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "platform/data/assets.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Tovrin::Karrow::Common;
using namespace Tovrin::Karrow::Common::SplashScreen;
using Events::SplashScreenLifetimeEvent;
using Stage = SplashScreenLifetimeStage;
using testing::ElementsAre;

// What the world looked like when a stage was announced.
struct StageSeen {
    Stage stage;
    float realtime;
    // Holds -1 if no logo group exists, a value outside the normal alpha range.
    float alpha;
    std::vector<std::string> roots;
};

class SplashScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFrameworkCoreTypes();
        RegisterFlowTypes();
        // The event bus gets its configuration before the listener below is added. Emit logging is
        // off, which keeps event messages out of the captured log.
        auto bus = std::make_unique<EventBusConfigModule>();
        bus->LogEmit = false;
        bus->Bootstrap();
        engine::Assets::Add("resources/modules/TestEventBusConfig.json", std::move(bus));
        WriteData("scenes/Next.scene.json", R"({ "objects": [ { "name": "NextSceneMarker" } ] })");
        WriteData("scenes/Custom.scene.json", R"({ "objects": [ { "name": "CustomSceneMarker" } ] })");
        WriteData("prefabs/First.prefab.json", R"({ "root": { "name": "First" } })");
        WriteData("prefabs/Second.prefab.json", R"({ "root": { "name": "Second" } })");
        // The default behaviour loads build index 1, so Next must stay second in this list.
        engine().scenes().SetBuildList({"scenes/Splash.scene.json", "scenes/Next.scene.json"});
        EventBus<SplashScreenLifetimeEvent>::AddListener({this, &SplashScreenTest::OnStage});
    }

    SplashScreenConfigModule& InstallConfig() {
        auto module = std::make_unique<SplashScreenConfigModule>();
        // The reference stays valid after the move, because moving the unique_ptr hands over
        // ownership without relocating the module. Tests use it to change settings before the
        // controller starts.
        SplashScreenConfigModule& config = *module;
        config.Bootstrap();
        engine::Assets::Add("resources/modules/TestSplashConfig.json", std::move(module));
        return config;
    }
    // The splash scene as code: a logo group and the controller, which starts on the next frame.
    void BuildSplash() {
        engine::GameObject& logoObject = engine::GameObject::Create("Logo");
        group = &logoObject.AddComponent<engine::CanvasGroup>();
        // Neither 0 nor 1, so a snapshot shows whether the controller had already changed the
        // alpha.
        group->SetAlpha(0.7f);
        engine::GameObject::Create("SplashScreen").AddComponent<SplashScreenController>().logo = group;
    }
    void OnStage(engine::Object* sender, const SplashScreenLifetimeEvent& e) {
        EXPECT_NE(dynamic_cast<SplashScreenController*>(sender), nullptr);
        std::vector<std::string> roots;
        for (engine::GameObject* root : engine().AllRoots()) roots.push_back(root->name());
        // Captured during the event itself, so the snapshot shows the state before the controller
        // continues with its next step.
        seen.push_back(
            {e.LifetimeStage(), engine::Time::realtimeSinceStartup(), group ? group->alpha() : -1, roots});
    }
    // Frames until the stage has been announced (at most `limit`).
    void RunUntil(Stage stage, int limit = 1000) {
        // Looks at the latest stage after each frame and stops at the limit, so a stalled sequence
        // fails instead of hanging. A failed ASSERT leaves this helper, not the test that called
        // it.
        for (int i = 0; i < limit && (seen.empty() || seen.back().stage != stage); ++i) Frames(1);
        ASSERT_FALSE(seen.empty());
        ASSERT_EQ(seen.back().stage, stage);
    }
    std::vector<Stage> Stages() const {
        std::vector<Stage> out;
        for (const auto& s : seen) out.push_back(s.stage);
        return out;
    }
    // Uses the stage's numeric value as an index into `seen`. This works only when the stages were
    // announced once each, in enum order from the first, and both have been reached.
    float Gap(Stage from, Stage to) const { return seen[int(to)].realtime - seen[int(from)].realtime; }
    std::string ActiveScenePath() { return engine().scenes().GetActiveScene().path(); }

    engine::CanvasGroup* group = nullptr;
    std::vector<StageSeen> seen;
    // One frame at 60 per second; the timing tolerances are multiples of it, because stages change
    // on frame boundaries.
    static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(SplashScreenTest, DefaultsFadeInHoldFadeOutThenLoadTheSecondSceneOfTheBuild) {
    InstallConfig();
    BuildSplash();
    Frames(1);
    ASSERT_THAT(Stages(), ElementsAre(Stage::BeforeFadeIn));
    EXPECT_FLOAT_EQ(seen[0].alpha, 0.7f);           // announced first, then made transparent
    // One frame of a 0.5 s fade: (1/60) / 0.5 = 1/30.
    EXPECT_NEAR(group->alpha(), 1.0f / 30, 1e-4f);  // and faded from 0 in the same frame
    Frames(14);
    // Fifteen frames have run, or 0.25 s. The tolerance of 0.04 is slightly more than the 1/30
    // that one frame adds.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.04f);  // linear: halfway through 0.5 s

    RunUntil(Stage::AfterFadeOut);
    EXPECT_THAT(Stages(), ElementsAre(Stage::BeforeFadeIn, Stage::AfterFadeIn, Stage::BeforeFadeOut,
                                      Stage::AfterFadeOut));
    EXPECT_NEAR(Gap(Stage::BeforeFadeIn, Stage::AfterFadeIn), 0.5f, 2.5f * kFrame);
    EXPECT_FLOAT_EQ(seen[1].alpha, 1);
    EXPECT_NEAR(Gap(Stage::AfterFadeIn, Stage::BeforeFadeOut), 2.0f, 1.5f * kFrame);
    // The hold ends on a frame after the full 2 s, not on the nearest one, so the gap must exceed
    // 2.
    EXPECT_GT(Gap(Stage::AfterFadeIn, Stage::BeforeFadeOut), 2.0f);
    EXPECT_NEAR(Gap(Stage::BeforeFadeOut, Stage::AfterFadeOut), 0.5f, 2.5f * kFrame);
    EXPECT_FLOAT_EQ(seen[3].alpha, 0);

    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "SplashScreenController: SceneLoadBehaviour is SceneWithBuildIndexOne. "
                       "Will load scene at scenes/Next.scene.json."));
    // The load is logged by the time AfterFadeOut has been seen, but the new scene is checked one
    // frame later.
    Frames(1);
    EXPECT_EQ(ActiveScenePath(), "scenes/Next.scene.json");
    EXPECT_NE(engine().Find("NextSceneMarker"), nullptr);
    EXPECT_EQ(engine().Find("SplashScreen"), nullptr);
}

TEST_F(SplashScreenTest, HalfTimeScaleDoublesTheFadesButNotTheHold) {
    InstallConfig();
    engine::Time::SetTimeScale(0.5f);
    BuildSplash();
    RunUntil(Stage::AfterFadeOut);
    // The fades follow scaled time, so 0.5 s at half speed takes 1 s of real time. The hold
    // follows real time and stays at 2 s.
    EXPECT_NEAR(Gap(Stage::BeforeFadeIn, Stage::AfterFadeIn), 1.0f, 2.5f * kFrame);
    EXPECT_NEAR(Gap(Stage::AfterFadeIn, Stage::BeforeFadeOut), 2.0f, 1.5f * kFrame);
    EXPECT_NEAR(Gap(Stage::BeforeFadeOut, Stage::AfterFadeOut), 1.0f, 2.5f * kFrame);
}

TEST_F(SplashScreenTest, AZeroHoldMovesOnAtTheFirstLaterFrame) {
    InstallConfig().WaitDuration = 0;
    BuildSplash();
    RunUntil(Stage::BeforeFadeOut);
    // Even a zero wait yields once, so the two stages fall on neighbouring frames and not on the
    // same one.
    EXPECT_NEAR(Gap(Stage::AfterFadeIn, Stage::BeforeFadeOut), kFrame, 1e-4f);
}

TEST_F(SplashScreenTest, EachStageCreatesItsTemplatesAfterItsEventInListOrder) {
    SplashScreenConfigModule& config = InstallConfig();
    engine::GameObject* first = engine::Assets::LoadPrefab("prefabs/First.prefab.json");
    engine::GameObject* second = engine::Assets::LoadPrefab("prefabs/Second.prefab.json");
    // Listed in the reverse of loading order, which shows that creation follows the list.
    config.PrefabsToInstantiateAfterFadeIn = {second, first};
    config.PrefabsToInstantiateAfterFadeOut = {first};
    // Staying in the splash scene keeps its root objects available for the comparison at the end.
    config.SceneLoadBehaviour = SplashSceneLoadBehaviour::Disabled;
    BuildSplash();
    RunUntil(Stage::AfterFadeOut);
    Frames(1);

    const std::vector<std::string> splash{"Logo", "SplashScreen"};
    EXPECT_EQ(seen[1].roots, splash);  // the event comes first
    const std::vector<std::string> afterFadeIn{"Logo", "SplashScreen", "Second(Clone)", "First(Clone)"};
    EXPECT_EQ(seen[2].roots, afterFadeIn);
    EXPECT_EQ(seen[3].roots, afterFadeIn);  // BeforeFadeOut has no templates
    std::vector<std::string> roots;
    for (engine::GameObject* root : engine().AllRoots()) roots.push_back(root->name());
    // The extra First(Clone) comes from the AfterFadeOut list. It is absent from seen[3] because
    // that snapshot was taken before the prefab was created.
    EXPECT_THAT(roots, ElementsAre("Logo", "SplashScreen", "Second(Clone)", "First(Clone)", "First(Clone)"));
}

TEST_F(SplashScreenTest, DisabledLoadsNothingAndLeavesTheLogoTransparent) {
    InstallConfig().SceneLoadBehaviour = SplashSceneLoadBehaviour::Disabled;
    BuildSplash();
    const std::string scene = ActiveScenePath();
    RunUntil(Stage::AfterFadeOut);
    // Two more seconds give a late scene load or a repeated stage time to show up.
    Frames(120);
    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "SplashScreenController: SceneLoadBehaviour is Disabled. Will not "
                       "perform any scene load operations."));
    EXPECT_EQ(ActiveScenePath(), scene);
    EXPECT_NE(engine().Find("SplashScreen"), nullptr);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(seen.size(), 4u);
    // The controller's routine must have ended, not be left waiting.
    EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(SplashScreenTest, ACustomSceneIsLoadedByItsPath) {
    SplashScreenConfigModule& config = InstallConfig();
    config.SceneLoadBehaviour = SplashSceneLoadBehaviour::CustomScene;
    config.SceneToLoad = "scenes/Custom.scene.json";
    BuildSplash();
    RunUntil(Stage::AfterFadeOut);
    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "SplashScreenController: SceneLoadBehaviour is CustomScene. Will "
                       "load scene at scenes/Custom.scene.json."));
    Frames(1);
    EXPECT_NE(engine().Find("CustomSceneMarker"), nullptr);
}

TEST_F(SplashScreenTest, AnUnknownLoadBehaviourFailsAfterTheFadeOutWithoutLeaving) {
    // 9 is cast in as an undefined value. The whole fade sequence still runs, because the value is
    // rejected only when the scene load is due.
    InstallConfig().SceneLoadBehaviour = static_cast<SplashSceneLoadBehaviour>(9);
    BuildSplash();
    RunUntil(Stage::AfterFadeOut);
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "SceneLoadBehaviour is out of range with a value of 9"));
    // The failure ends in the log, and the splash objects remain since no scene was loaded.
    EXPECT_NE(engine().Find("SplashScreen"), nullptr);
}

TEST_F(SplashScreenTest, AnUnknownStageHasNoTemplateList) {
    const SplashScreenConfigModule& config = InstallConfig();
    try {
        config.GetPrefabsToInstantiate(static_cast<Stage>(7));
        FAIL();
    } catch (const KarrowCommonException& e) {
        // The message gives the parameter name and the stage's number, so the invalid value can be
        // read from the log.
        EXPECT_STREQ(e.what(), "lifetimeStage is out of range with a value of 7");
    }
}

TEST_F(SplashScreenTest, WithoutItsModuleTheControllerReportsTheMissingInstance) {
    BuildSplash();
    Frames(2);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No instances of SplashScreenConfigModule is registered!"));
    // No stage was announced, so the missing module stops the controller before its first event.
    EXPECT_TRUE(seen.empty());
}

// The shipped splash scene and module, played headless into the game's first scene.
class ShippedSplashTest : public testing_support::EngineTest {};

TEST_F(ShippedSplashTest, RunsFromTheSplashSceneIntoBuildIndexOneWithoutErrors) {
    RegisterFrameworkCoreTypes();
    RegisterFlowTypes();
    // The bus module is bootstrapped before the splash module and the scene, because the
    // controller announces its stages through the bus.
    engine::Assets::Load<EventBusConfigModule>("resources/modules/EventBusConfigModule.json")->Bootstrap();
    auto* config =
        engine::Assets::Load<SplashScreenConfigModule>("resources/modules/SplashScreenConfigModule.json");
    ASSERT_NE(config, nullptr);
    config->Bootstrap();
    engine().scenes().SetBuildList({"scenes/Splash.scene.json", "scenes/Boot.scene.json"});
    engine().scenes().LoadSceneImmediate("scenes/Splash.scene.json");
    // Four seconds at 60 frames per second, which leaves room beyond the default 0.5 + 2 + 0.5 = 3
    // s. Longer shipped timings would need more frames here.
    Frames(240);
    EXPECT_EQ(engine().scenes().GetActiveScene().path(), "scenes/Boot.scene.json");
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
    // Warnings count as failures too, so a change to the shipped data that merely logs one breaks
    // this test.
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 0u);
}

}  // namespace
