/*
 * Checks how a sideways drag in inches becomes a target x, and how the body then closes in on that
 * target frame by frame. Some tests call the controller's input methods directly; others inject
 * touches that reach it through the steering surface's handler. The expected numbers rest on 5.5
 * units per inch, limits at -4.5 and 4.5, and 400 pixels per inch for injected touches.
 */
#include <gtest/gtest.h>

#include "game/input/runner_controller.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::Vector2;
using engine::Vector3;
using Tovrin::Common::Input::Demo::Drag::RunnerController;

class RunnerControllerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        handler = &SteeringSurface();
        // Inactive while it is wired, as data would have it when the controller wakes.
        body = &engine::GameObject::Create("Body");
        body->SetActive(false);
        controller = &body->AddComponent<RunnerController>();
        // A controller added to an active object has already looked for a handler when
        // AddComponent returns, as the last test shows. The reference is therefore set while the
        // body is still off.
        controller->singlePointerRunnerInputHandler = handler;
        body->SetActive(true);
    }
    float X() const { return body->transform().localPosition().x; }

    Tovrin::Common::Input::SinglePointerRunnerInputHandler* handler = nullptr;
    engine::GameObject* body = nullptr;
    RunnerController* controller = nullptr;
};

TEST_F(RunnerControllerTest, ThePivotFollowsTheDragPastALimitSoDraggingBackActsAtOnce) {
    struct Case {
        float inches, back, limit, expected;
    };
    // One inch asks for 5.5 and is held at 4.5, and the pivot moves to that point. Going back 0.1
    // inch then gives 4.5 - 0.55 = 3.95. With a pivot left at 0, the remaining 0.9 inch would ask
    // for 4.95 and the target would stay stuck at the limit.
    for (const Case& c : {Case{1, -0.1f, 4.5f, 3.95f}, Case{-1, 0.1f, -4.5f, -3.95f}}) {
        controller->OnInputStart();
        controller->OnDrag({c.inches, 0});
        EXPECT_FLOAT_EQ(controller->TargetPosX(), c.limit) << "5.5 units per inch, limited";
        EXPECT_FLOAT_EQ(controller->PivotPosX(), c.limit);
        EXPECT_FLOAT_EQ(controller->PivotDragX(), c.inches);
        controller->OnDrag({c.inches + c.back, 0});
        EXPECT_FLOAT_EQ(controller->TargetPosX(), c.expected);
    }
    controller->OnInputStart();
    controller->OnDrag({0.5f, 3});
    EXPECT_FLOAT_EQ(controller->TargetPosX(), 2.75f) << "within the limits; vertical drag is ignored";
}

TEST_F(RunnerControllerTest, TheBodyCoversTwentyPercentOfTheWayPerSixtiethAndJumpsOnLongFrames) {
    body->transform().SetLocalPosition({0, 1, 7});
    // The first frame covers 20 percent of 4, which is 0.8. The second covers 20 percent of the
    // remaining 3.2 and ends at 1.44. Only x is steered, so y and z keep their values.
    controller->SetTargetPosInstant({4, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.8f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.8f + 3.2f * 0.2f);
    EXPECT_EQ(body->transform().localPosition().y, 1);
    EXPECT_EQ(body->transform().localPosition().z, 7);

    // A frame of 0.1 s is six sixtieths, and six times 20 percent would be 120 percent. The share
    // is capped at the whole way, so the body lands on 4 and does not overshoot.
    engine().SetFrameTime(0.1f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(RunnerControllerTest, AnInjectedDragSteersAndDisablingTheHandlerReturnsTheTargetToThePivot) {
    const Vector2 centre{540, 960};
    Down(1, centre);
    Move(1, centre + Vector2{200, 0});  // half an inch: 2.75 units
    EXPECT_FLOAT_EQ(controller->TargetPosX(), 2.75f);
    handler->SetEnabled(false);
    EXPECT_FLOAT_EQ(controller->TargetPosX(), 0) << "the zero drag of the forced end";

    // Past the limit, the forced end lands a full drag left of the moved pivot.
    handler->SetEnabled(true);
    // Gives the body time to come to rest near x = 0 before the next press.
    Frames(60);
    Down(2, centre);
    Move(2, centre + Vector2{800, 0});  // two inches from x = 0: 11, limited to 4.5
    EXPECT_FLOAT_EQ(controller->TargetPosX(), 4.5f);
    handler->SetEnabled(false);
    EXPECT_FLOAT_EQ(controller->TargetPosX(), -4.5f) << "4.5 - 2 x 5.5 = -6.5, limited";
}

TEST_F(RunnerControllerTest, WithoutAReferenceItListensToTheHandlerOfTheLoadedScenes) {
    auto& found = engine::GameObject::Create("Found").AddComponent<RunnerController>();
    EXPECT_EQ(found.singlePointerRunnerInputHandler.Get(), handler);
    Down(1, {540, 960});
    Move(1, {740, 960});
    EXPECT_FLOAT_EQ(found.TargetPosX(), 2.75f);

    // Immediate destruction matters: the next controller searches at once and must no longer find
    // this handler. The fixture's pointer is not usable from here on.
    engine::DestroyImmediate(&handler->gameObject());
    engine::GameObject::Create("Lost").AddComponent<RunnerController>();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "RunnerController: no singlePointerRunnerInputHandler for \"Lost\""));
}

}  // namespace
}  // namespace game_tests
