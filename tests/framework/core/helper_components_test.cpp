/*
 * Exercises small scene helpers on a running engine: actions tied to a component's start-up
 * moments, self-destroying and rotating components, owner lookup from a collider, and objects that
 * host routines. The tests build objects, advance a known number of frames and then compare
 * counts, angles or references, so the frame counts are part of what is expected.
 */
#include <gtest/gtest.h>

#include "framework/core/behaviour_surrogates.h"
#include "framework/core/collider_utils.h"
#include "framework/core/init_action.h"
#include "framework/core/rotate_around.h"
#include "framework/core/routine_extensions.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/reflect.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using engine::GameObject;

// Counts its runs, so a test can tell an action that fires once from one that fires on every
// enable.
class CountingAction : public InitActionMonoBehaviour {
    CLOCKRUN_OBJECT_INLINE(CountingAction, InitActionMonoBehaviour)
public:
    int performed = 0;
    void PerformAction() override { ++performed; }
};

using HelperComponentsTest = CoreTest;

TEST_F(HelperComponentsTest, InitActionsRunAtTheirChosenMoment) {
    // Activation enables the component once and the loop below does so twice more, hence 3 for
    // OnEnable. Awake and Start happen once in a component's life.
    const std::pair<ComponentInitEventType, int> cases[] = {{ComponentInitEventType::Awake, 1},
                                                            {ComponentInitEventType::OnEnable, 3},
                                                            {ComponentInitEventType::Start, 1}};
    for (const auto& [moment, expected] : cases) {
        GameObject& o = GameObject::Create("host");
        o.SetActive(false);  // so actionTime is set before Awake
        auto& action = o.AddComponent<CountingAction>();
        action.actionTime = moment;
        o.SetActive(true);
        // Lets Start run before the component is switched off and on.
        Frames(1);
        for (int i = 0; i < 2; ++i) {
            action.SetEnabled(false);
            action.SetEnabled(true);
        }
        // Gives a wrongly repeated Start the chance to show up in the count.
        Frames(1);
        EXPECT_EQ(action.performed, expected) << static_cast<int>(moment);
    }
}

TEST_F(HelperComponentsTest, DestroyOnInitRemovesItsObjectOnItsFirstFrame) {
    // A Ref reads false once its object is destroyed, so the checks below never touch a dead
    // object.
    engine::Ref<GameObject> deferred(GameObject::Create("Crate"));
    deferred->AddComponent<DestroyOnInit>();
    engine::Ref<GameObject> immediate(GameObject::Create("Barrel"));
    // The flag is set after AddComponent and still counts, because the component acts on the
    // coming frame and not while it is being added.
    immediate->AddComponent<DestroyOnInit>().immediate = true;
    Frames(1);
    EXPECT_FALSE(deferred);
    EXPECT_FALSE(immediate);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "DestroyOnInit: calling Destroy on Crate gameObject."));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "DestroyOnInit: calling DestroyImmediate on Barrel gameObject."));
}

TEST_F(HelperComponentsTest, RotateAroundTurnsByItsAnglePerFrameWhateverTheFrameTime) {
    // The speed is in degrees per frame: 60 frames of 2 degrees give 120. Were it scaled by time,
    // the same two seconds at 30 frames each would give only 4.
    engine().SetFrameTime(1.0f / 30);
    GameObject& o = GameObject::Create("spinner");
    auto& spin = o.AddComponent<RotateAround>();
    spin.rotateAxis = RotateAxis::y;
    spin.rotateSpeed = 2;
    Frames(60);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 120, 1e-3);
    EXPECT_NEAR(o.transform().localEulerAngles().x, 0, 1e-3);
}

class Target : public engine::Behaviour {
    CLOCKRUN_OBJECT_INLINE(Target, engine::Behaviour)
};

TEST_F(HelperComponentsTest, TheRigidbodysObjectOwnsTheColliderWhenThereIsOne) {
    GameObject& body = GameObject::Create("body");
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<Target>();
    // The part has no rigidbody of its own, so its collider belongs to the body above it, and the
    // lookup must find the Target there.
    GameObject& part = GameObject::Create("part", &body.transform());
    auto& partCollider = part.AddComponent<engine::BoxCollider>();
    GameObject& loose = GameObject::Create("loose");
    auto& looseCollider = loose.AddComponent<engine::BoxCollider>();
    loose.AddComponent<Target>();

    // The pointer's type selects the component to look for. It is reused below, and the second
    // lookup must replace the first result.
    Target* found = nullptr;
    EXPECT_TRUE(Utility::MonoBehaviourUtility::GenericTryGetFromCollider(partCollider, found));
    EXPECT_EQ(found, body.GetComponent<Target>());
    EXPECT_TRUE(Utility::MonoBehaviourUtility::GenericTryGetFromCollider(looseCollider, found));
    EXPECT_EQ(found, loose.GetComponent<Target>());
    // The loose object has a collider but no rigidbody, so this lookup reports false.
    engine::Rigidbody* none = nullptr;
    EXPECT_FALSE(Utility::MonoBehaviourUtility::GenericTryGetFromCollider(looseCollider, none));
}

// Counts once when started and once per frame after that. It never ends by itself, so it must be
// stopped while the referenced counter is still alive.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(HelperComponentsTest, SurrogatesHostRoutines) {
    int global = 0, scene = 0;
    const auto globalId = Extensions::StartCoroutineInGlobalSurrogate(CountFrames(global));
    const auto sceneId = Extensions::StartCoroutineInSceneSurrogate(CountFrames(scene));
    Frames(3);
    Extensions::StopCoroutineInGlobalSurrogate(globalId);
    Extensions::StopCoroutineInSceneSurrogate(sceneId);
    Frames(3);
    // One step at the start and three frames make 4. The three frames after the stop add nothing.
    EXPECT_EQ(global, 4);
    EXPECT_EQ(scene, 4);
    EXPECT_EQ(&GlobalMonoBehaviourSurrogate::Instance(), GlobalMonoBehaviourSurrogate::TryInstance());
    // The scene host exists by now because a routine was started on it.
    EXPECT_NE(SceneMonoBehaviourSurrogate::TryInstance(), nullptr);
}

}  // namespace core_tests
