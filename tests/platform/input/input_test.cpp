/*
 * Feeds pointer, key, text and screen events through the injector and checks what Input and Screen
 * report frame by frame. Injected events wait in a queue until the next frame applies them, so
 * each test injects, runs a frame and then reads. Pressed and released flags hold for that one
 * frame, while held state lasts until the release. Touches follow the same cycle, with the first
 * finger doubling as the mouse.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, PressedAndReleasedLastExactlyTheFrameThatAppliedThem) {
    InputInjector::PointerDown(kMousePointerId, {10, 20});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "applied at the next frame's input step";
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    InputInjector::PointerMove(kMousePointerId, {30, 40});
    // No position is given, so the release takes the one from the move queued before it.
    InputInjector::PointerUp(kMousePointerId);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40)) << "released where it last moved";
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // A tap within one frame is both down and up in that frame.
    InputInjector::PointerDown(kMousePointerId, {1, 1});
    InputInjector::PointerUp(kMousePointerId, {1, 1});
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Both edges are reported for the same frame, yet the held state already reflects the release.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysAndTextFollowTheSameFrameRule) {
    InputInjector::KeyDown(KeyCode::Escape);
    InputInjector::Text("ab");
    InputInjector::Text("c");
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    // Text events queued before one frame are joined in order.
    EXPECT_EQ(Input::inputString(), "abc");
    InputInjector::KeyDown(KeyCode::Escape);  // a key repeat is not a new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Typed text belongs to its own frame and is empty in the next, even with the key still held.
    EXPECT_EQ(Input::inputString(), "");
    InputInjector::KeyUp(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(KeyCodeFromName("LeftArrow"), KeyCode::LeftArrow);
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha7), "Alpha7");
    EXPECT_EQ(KeyCodeName(KeyCode::Q), "Q");
}

TEST_F(InputTest, TouchesAreListedWithPhasesAndTheFirstFingerIsThePrimaryPointer) {
    InputInjector::PointerDown(0, {100, 100});
    Frames(1);
    InputInjector::PointerDown(1, {500, 500});
    InputInjector::PointerMove(0, {110, 100});
    InputInjector::PointerMove(0, {120, 100});  // merged with the move before
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta covers the whole frame, from 100 to 120, and not just the last move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger is not the primary pointer";
    EXPECT_EQ(Input::mousePosition(), Vector2(120, 100));

    InputInjector::PointerUp(0);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted finger stays listed for the frame in which it ended and is gone in the next, where
    // the count drops to 1.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // This finger had no event in the frame, so it has moved on from Began.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the remaining finger does not take over a press";
}

TEST_F(InputTest, AScreenWithoutDpiFallsBackTo160WithOneLogLine) {
    Screen::Set(720, 1280, 0);
    // Repeating the same call checks that the warning is logged once and not per call.
    Screen::Set(720, 1280, 0);
    EXPECT_EQ(Screen::dpi(), 160);
    // The reported value stays 0, so the fallback can be told apart from a real 160.
    EXPECT_EQ(Screen::reportedDpi(), 0);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 1u);
    EXPECT_TRUE(Logged(LogLevel::Warning, "no dpi; using 160"));

    // Unlike Screen::Set above, which takes effect at once, this goes through the event queue.
    InputInjector::SetScreen(1080, 2340, 420);
    EXPECT_EQ(Screen::width(), 720) << "queued for the next frame";
    Frames(1);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2340);
    EXPECT_EQ(Screen::dpi(), 420);
}

}  // namespace
