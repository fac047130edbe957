// The runner and track piece prefabs the levels are built from, read from the real data folder and
// played briefly: data mistakes (a missing component, a wrong reference, a collider that misses)
// show up here rather than in a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "game/treadmilll.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_automation.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::LevelStartEvent;

class TrackPrefabsTest : public GameTest {
protected:
    GameObject& Place(const std::string& prefab, Vector3 at, engine::Transform* parent = nullptr) {
        GameObject* original = engine::Assets::LoadPrefab("prefabs/" + prefab + ".prefab.json");
        return engine::Instantiate(*original, at, engine::Quaternion::Identity(), parent);
    }
    // The game canvas with the steering surface, then the runner at the start line, running.
    GameObject& Runner() {
        GameObject& canvas = engine::ui::CreateCanvas("Canvas");
        Place("SteeringSurface", {}, &canvas.transform());
        GameObject& runner = Place("Runner", {});
        Frames(1);
        EventBus<LevelStartEvent>::Emit(nullptr, {});
        return runner;
    }
    static float Yaw(const GameObject& o) {
        return Vector3::SignedAngle(Vector3::Forward(), o.transform().forward(), Vector3::Up());
    }
    static float X(const GameObject& o) { return o.transform().position().x; }
    static float Z(const GameObject& o) { return o.transform().position().z; }
};

TEST_F(TrackPrefabsTest, TheRunnerSteersFromTheCanvasSurfaceAndLeansIntoTheGlide) {
    GameObject& runner = Runner();
    const GameObject& visual = runner.transform().Find("Visual")->gameObject();
    engine::UiAutomation::Drag({540, 700}, {940, 700}, 6, 1);  // one inch to the right
    Frames(12);
    EXPECT_GT(X(runner), 2);
    EXPECT_GT(Yaw(visual), 5) << "leaning right, into the glide";
    Frames(120);
    EXPECT_NEAR(X(runner), 4.5f, 1e-3) << "held at the right limit";
    EXPECT_NEAR(Yaw(visual), 0, 0.5f) << "straight again once the glide is over";
    EXPECT_GT(Z(runner), 10);
}

TEST_F(TrackPrefabsTest, AStraightRunIsCarriedByTheBeltThenKnockedBackByTheObstacle) {
    Place("TrackSegment", {});
    GameObject& belt = Place("Treadmill", {0, 0, 6});  // z 2 to 10
    GameObject& wall = Place("Obstacle", {0, 0, 25});
    GameObject& runner = Runner();
    float fastest = 0, last = Z(runner);
    int backwardFrames = 0;
    for (int frame = 0; frame < 480; ++frame) {
        Frames(1);
        const float step = Z(runner) - last;
        fastest = std::max(fastest, step * 60);
        if (step < 0 && frame > 0) ++backwardFrames;
        last = Z(runner);
    }
    EXPECT_NEAR(fastest, 10, 0.01f) << "its own 5 plus the belt's 5";
    EXPECT_GT(backwardFrames, 0);
    EXPECT_FALSE(wall.GetComponent<engine::BoxCollider>()->enabled()) << "opened by the first hit";
    EXPECT_GT(Z(runner), 26) << "then passed";
    EXPECT_FALSE(belt.GetComponent<Tovrin::Game::Treadmilll>()->isOnTreadmill);
}

TEST_F(TrackPrefabsTest, AShuttleCrossesTheTrackAndComesBack) {
    GameObject& shuttle = Place("ShuttleObstacle", {-3, 0, 10});
    Frames(125);  // six units at 3 per second
    EXPECT_NEAR(X(shuttle), 3, 0.01f);
    Frames(200);  // the wait, and back
    EXPECT_NEAR(X(shuttle), -3, 0.01f);
}

}  // namespace
}  // namespace game_tests
