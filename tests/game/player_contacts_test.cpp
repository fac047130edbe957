/*
 * Puts a figure and boxes on a track and checks what happens when they meet. The figure is a
 * trigger sphere with a collision handler, and can also run forward once a level start has been
 * announced. Small probe components record being touched or run into, then a real obstacle is used
 * to count knock-backs. Positions along z are compared after stepping frames, at 60 per second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "game/move_forward.h"
#include "game/obstacle.h"
#include "game/player.h"
#include "game/player_collision_handler.h"
#include "game/track_object_interfaces.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/tween/tweens.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::InterfaceBus;
using Tovrin::Karrow::Common::LevelStartEvent;
using namespace Tovrin::Game;

// A track object that is both touched and run into, logging in which order it is asked.
class TrackProbe final : public engine::Behaviour, public IInteractable, public ICollideable {
    CLOCKRUN_OBJECT_INLINE(TrackProbe, engine::Behaviour)
public:
    std::vector<std::string> log;
    void Interact() override { log.push_back("interact"); }
    void Collide() override { log.push_back("collide"); }
};

class PlainTouch final : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT_INLINE(PlainTouch, engine::Behaviour)
public:
    int touches = 0;
    void Interact() override { ++touches; }
};

class PlayerContactsTest : public GameTest {
protected:
    // A standing figure stays where a test puts it, which keeps contacts under the test's control.
    // For a running one the mover is added and given its first frame before the event is sent,
    // since the event is what sets it going.
    GameObject& Figure(float z, bool runs) {
        GameObject& figure = GameObject::Create("Figure");
        figure.transform().SetPosition({0, 0, z});
        figure.AddComponent<engine::SphereCollider>().isTrigger = true;
        figure.AddComponent<Player>();
        figure.AddComponent<PlayerCollisionHandler>();
        if (runs) {
            figure.AddComponent<MoveForward>();
            Frames(1);  // it stands on its first frame, whatever came before
            EventBus<LevelStartEvent>::Emit(nullptr, {});
        }
        return figure;
    }
    GameObject& Box(const std::string& name, float z) {
        GameObject& box = GameObject::Create(name);
        box.transform().SetPosition({0, 0.5f, z});
        box.AddComponent<engine::BoxCollider>();
        return box;
    }
    float Z(const GameObject& o) const { return o.transform().position().z; }
};

TEST_F(PlayerContactsTest, TheFigureRegistersItsTransformWhileEnabled) {
    GameObject& figure = Figure(0, false);
    EXPECT_EQ(InterfaceBus<engine::Transform>::Get().Get(), &figure.transform());
    figure.SetActive(false);
    EXPECT_EQ(InterfaceBus<engine::Transform>::GetEntryCount(), 0);
}

TEST_F(PlayerContactsTest, ATouchedObjectInteractsFirstThenCollidesAndKnocksTheFigureBack) {
    GameObject& figure = Figure(0, false);
    auto& probe = Box("Probe", 10).AddComponent<TrackProbe>();
    auto& touch = Box("Gate", 20).AddComponent<PlainTouch>();
    // The boxes are at 10 and 20 and the figure at 0, so these frames confirm that nothing is
    // reported without contact.
    Frames(2);
    EXPECT_TRUE(probe.log.empty());

    figure.transform().SetPosition({0, 0, 10});
    Frames(2);
    EXPECT_EQ(probe.log, (std::vector<std::string>{"interact", "collide"}));
    // 40 frames outlast the half-second knock-back of 30 frames, so the figure has settled 4 units
    // back, at 10 - 4 = 6.
    Frames(40);
    EXPECT_FLOAT_EQ(Z(figure), 6);

    figure.transform().SetPosition({0, 0, 20});
    Frames(40);
    // The figure stays inside the box for all 40 frames, yet the count is 1: a touch is reported
    // on entering and not on each frame of overlap.
    EXPECT_EQ(touch.touches, 1);
    EXPECT_FLOAT_EQ(Z(figure), 20) << "an interactable alone does not knock back";
}

TEST_F(PlayerContactsTest, KnockBackEasesOutOverHalfASecondAndTheRunResumesFromThere) {
    GameObject& figure = Figure(10, true);
    const float z0 = Z(figure);
    // Called directly, without an obstacle, so the timing is measured from a known frame. After 15
    // of 30 frames out-quad has covered 1 - 0.5 squared, or 0.75, of the 4 units.
    figure.GetComponent<PlayerCollisionHandler>()->KnockBack();
    Frames(15);
    EXPECT_NEAR(Z(figure), z0 - 3, 0.2f) << "out-quad: three quarters of the way at half time";
    while (engine::Tweens::IsTweening(figure.transform())) Frames(1);
    EXPECT_FLOAT_EQ(Z(figure), z0 - 4) << "the tween's z wins over the run while it plays";
    // 12 frames are 0.2 s, in which a run at 5 per second gains 1 unit, so the figure goes from 4
    // behind the start to 3 behind it.
    Frames(12);
    EXPECT_NEAR(Z(figure), z0 - 3, 1e-3) << "then the run goes on at 5 per second";
}

TEST_F(PlayerContactsTest, AnObstacleKnocksBackItsHitCountThenLetsTheFigurePass) {
    for (int hits : {1, 3}) {
        GameObject& figure = Figure(0, true);
        GameObject& wall = Box("Wall", 10);
        auto& obstacle = wall.AddComponent<Obstacle>();
        obstacle.hitCountToDisableCollider = hits;

        int knockBacks = 0;
        float last = Z(figure);
        bool falling = false;
        // 600 frames are 10 seconds, enough for three hits: about 2 s to the wall, then some 1.3 s
        // for each knock-back and the 4 units run again.
        for (int frame = 0; frame < 600; ++frame) {
            Frames(1);
            const bool fell = Z(figure) < last;
            // A knock-back lasts many frames, so it is counted when z starts to fall and not again
            // until z has stopped falling.
            if (fell && !falling) ++knockBacks;
            falling = fell;
            last = Z(figure);
        }
        EXPECT_EQ(knockBacks, hits);
        EXPECT_GT(Z(figure), 15) << hits;
        // The wall object remains in place. The figure gets through because the collider is
        // switched off after the last allowed hit.
        EXPECT_FALSE(wall.GetComponent<engine::BoxCollider>()->enabled());
        // Both objects go at once, or the second round would start with the old figure and a wall
        // that is already used up.
        engine::DestroyImmediate(&figure);
        engine::DestroyImmediate(&wall);
    }
}

}  // namespace
}  // namespace game_tests
