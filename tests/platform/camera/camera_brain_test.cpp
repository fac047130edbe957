/*
 * Places virtual cameras in a scene and checks where the brain puts the real camera after a number
 * of frames. On each frame the brain picks the live camera by priority, blends or cuts when that
 * choice changes, and writes position, rotation and field of view to the camera on its own object.
 * Following, looking at a target and shaking shape that pose. The tests count frames of 1/60 s, so
 * the default blend of 0.5 s takes 30 of them.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_system.h"
#include "platform/graphics/camera.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class CameraBrainTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& main = GameObject::Create("Main Camera");
        camera = &main.AddComponent<Camera>();
        // The brain shares an object with the camera it drives. No virtual camera exists yet, so
        // each test decides which one goes live first.
        brain = &main.AddComponent<CameraBrain>();
    }
    // Makes an enabled virtual camera on an object of its own. The order of calls matters when
    // priorities are equal, since the one enabled last wins.
    VirtualCamera& Virtual(const char* name, Vector3 position, int priority, float fieldOfView = 60) {
        auto& v = GameObject::Create(name).AddComponent<VirtualCamera>();
        v.transform().SetPosition(position);
        v.SetPriority(priority);
        v.fieldOfView = fieldOfView;
        return v;
    }
    Vector3 CameraPosition() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndASwitchBlendsThere) {
    VirtualCamera& near = Virtual("Near", {0, 0, 0}, 10, 40);
    VirtualCamera& far = Virtual("Far", {10, 0, 0}, 0, 80);
    Frames(1);
    EXPECT_EQ(brain->liveCamera(), &near);
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0)) << "the first live camera cuts";
    EXPECT_EQ(camera->fieldOfView, 40);

    near.SetPriority(0);
    far.SetPriority(10);
    Frames(15);  // halfway through the 0.5 s blend, eased in and out
    EXPECT_EQ(brain->liveCamera(), &far);
    EXPECT_TRUE(brain->isBlending());
    // An ease in and out is symmetrical, so half the time is also half the way: x is 5 and the
    // field of view is (40 + 80) / 2 = 60.
    EXPECT_NEAR(CameraPosition().x, 5, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, 60, 1e-2f);
    Frames(15);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(camera->fieldOfView, 80);
}

TEST_F(CameraBrainTest, ATieGoesToTheLastEnabledAndDisablingHandsOver) {
    // Without a blend the camera stands at the live one's position after a single frame.
    brain->blendTime = 0;
    VirtualCamera& a = Virtual("A", {1, 0, 0}, 5);
    VirtualCamera& b = Virtual("B", {2, 0, 0}, 5);
    Frames(1);
    EXPECT_EQ(brain->liveCamera(), &b);
    // Switching off and on again makes A the last one enabled, which turns the tie in its favour.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(brain->liveCamera(), &a);
    a.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->liveCamera(), &b);
    EXPECT_EQ(CameraPosition(), Vector3(2, 0, 0));
}

TEST_F(CameraBrainTest, CyclingThreeCamerasByPriorityComesBackToTheFirst) {
    brain->blendTime = 0;
    std::vector<VirtualCamera*> cams{&Virtual("C0", {0, 0, 0}, 10), &Virtual("C1", {1, 0, 0}, 0),
                                     &Virtual("C2", {2, 0, 0}, 0)};
    int active = 0;
    // The third press wraps the index from 2 back to 0.
    for (int press = 1; press <= 3; ++press) {
        cams[active]->SetPriority(0);
        active = (active + 1) % 3;
        cams[active]->SetPriority(10);
        Frames(1);
        EXPECT_EQ(brain->liveCamera(), cams[active]) << "press " << press;
    }
    EXPECT_EQ(brain->liveCamera(), cams[0]);
}

TEST_F(CameraBrainTest, FollowWithOffsetDampingAndLookAt) {
    GameObject& player = GameObject::Create("Player");
    VirtualCamera& v = Virtual("Follow", {0, 0, 0}, 10);
    v.follow = &player.transform();
    v.followOffset = {0, 4, -8};
    v.lookAt = &player.transform();
    Frames(1);
    EXPECT_EQ(CameraPosition(), Vector3(0, 4, -8)) << "the first framing jumps there";
    // From (0, 4, -8) to the player at the origin the direction is (0, -4, 8).
    EXPECT_TRUE(Approximately(camera->transform().forward(), Vector3(0, -4, 8).Normalized(), 1e-5f));

    v.damping = 1;
    player.transform().SetPosition({0, 0, 10});
    Frames(30);  // half the damping time: 1 - 0.01^0.5 = 90% of the way
    // The goal moves from z = -8 to z = 2. After 90% of those 10 units the camera stands at about
    // z = 1.
    EXPECT_NEAR(CameraPosition().z, -8 + 10 * 0.9f, 0.05f);
    Frames(30);
    // After the full damping time 1% of the way is left, 0.1 units, hence the slack of 0.11.
    EXPECT_NEAR(CameraPosition().z, 2, 0.11f);
    // Measured from where the camera is now, because the position lags behind while the aim does
    // not.
    const Vector3 toPlayer = (player.transform().position() - CameraPosition()).Normalized();
    EXPECT_TRUE(Approximately(camera->transform().forward(), toPlayer, 1e-4f))
        << "looks at the target every frame";
}

TEST_F(CameraBrainTest, TheFrameBuilderSeesThisFramesPlacement) {
    VirtualCamera& v = Virtual("V", {0, 0, 0}, 10);
    Frames(1);
    v.transform().SetPosition({3, 0, 0});
    // The update runs at most once per frame, so asking again after the frame has been placed
    // changes nothing and the move shows one frame later.
    CameraSystem::Find()->UpdateIfNeeded();
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0)) << "already updated this frame";
    Frames(1);
    EXPECT_EQ(CameraPosition(), Vector3(3, 0, 0));
}

TEST_F(CameraBrainTest, ACutIsAskedForTheNextChangeOnlyAndAShakeFadesBackToThePose) {
    VirtualCamera& a = Virtual("A", {0, 0, 0}, 10);
    Frames(1);
    brain->CutToNextCamera();
    Frames(3);
    EXPECT_TRUE(brain->cutPending()) << "kept until the live camera changes";
    VirtualCamera& b = Virtual("B", {10, 0, 0}, 20);
    Frames(1);
    EXPECT_EQ(brain->liveCamera(), &b);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FALSE(brain->cutPending());
    EXPECT_EQ(CameraPosition(), Vector3(10, 0, 0)) << "no frame between the two";
    a.SetPriority(30);
    Frames(1);
    EXPECT_TRUE(brain->isBlending()) << "the change after it blends again";
    // Forty frames outlast the 30-frame blend, so the camera rests at A's origin and any distance
    // measured below comes from the shake alone.
    Frames(40);

    brain->Shake(0.5f, 0.3f);
    // Had this one taken over, the shake would last a full second and still be running at the
    // check after 22 frames.
    brain->Shake(0.1f, 1.0f);  // weaker than what shakes now: ignored
    float furthest = 0;
    // Twelve frames are 0.2 s, inside the 0.3 s shake. The offset must be visible but never exceed
    // its strength of 0.5.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        furthest = std::max(furthest, (CameraPosition() - Vector3(0, 0, 0)).Magnitude());
    }
    EXPECT_GT(furthest, 0.05f);
    EXPECT_LE(furthest, 0.5f);
    Frames(10);
    EXPECT_FALSE(brain->isShaking());
    // An exact match shows that the shake is laid over the pose and leaves nothing behind in it.
    EXPECT_EQ(CameraPosition(), Vector3(0, 0, 0));
}

}  // namespace
