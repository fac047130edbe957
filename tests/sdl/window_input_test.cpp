// The presenter's window events reach the engine as a finger or mouse would: positions flipped to
// the engine's bottom-left origin, a click on a UI button counted, the buttons and keys that mean
// nothing to the game left out, and the app's own signals reported back.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/window_input.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using namespace engine::sdl;

// Puts one button on a canvas and counts its clicks. The tests push presenter events through Send,
// then read engine::Input as the frame that Send ran left it.
class WindowInputTest : public testing_support::EngineTest {
protected:
    // Serves both as the screen height and as the height Send flips with. The two must agree, or a
    // flipped point would miss the button.
    static constexpr float kHeight = 960;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Set(540, static_cast<int>(kHeight), 160);
        engine::EventSystem::Install(engine());
        // 400 x 200 canvas units, 500 above the centre: on a 540 x 960 screen (canvas scale 0.5) its
        // centre is at (270, 230) from the top left, (270, 730) from the bottom left.
        engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas");
        // At scale 0.5 the button covers 200 x 100 pixels: x from 170 to 370, and y from 680 to
        // 780 counted from the bottom.
        engine::GameObject& button = engine::ui::CreateElement("Button", canvas.transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {0, 500}, {400, 200});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }

    // Injects the whole list before a single frame runs, so events sent together share that frame.
    // A test that needs a press held across a frame splits it over two calls.
    WindowSignals Send(std::vector<PresenterEvent> events) {
        WindowSignals signals = InjectWindowEvents(events, kHeight);
        Frames(1);
        return signals;
    }
    static std::vector<PresenterEvent> Tap(int pointerId, Vector2 at) {
        return {PointerMove{pointerId, at}, PointerDown{pointerId, at}, PointerUp{pointerId, at}};
    }

    int clicks = 0;
};

TEST_F(WindowInputTest, AMouseClickOnAButtonIsCountedAtTheFlippedPosition) {
    Send(Tap(kMousePointerId, {270, 230}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Input::mousePosition(), (Vector2{270, 730}));

    // Flipped, this is y 230, well below the button's lower edge at 680.
    Send(Tap(kMousePointerId, {270, 730}));  // the mirror image: where the button is not
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, FingersArePointersButTheRightAndMiddleButtonsAreNot) {
    // Only the -3 press has no release, so it is still down when the held state is read below.
    Send({PointerDown{-2, {270, 230}}, PointerUp{-2, {270, 230}}, PointerDown{-3, {270, 230}}});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "a right click must not press the primary pointer";

    // The first finger flips to y 60, off the button, and the second lands on it. The releases
    // come in a separate call so that both touches are still down when they are counted.
    Send({PointerDown{0, {100, 900}}, PointerDown{1, {270, 230}}});
    EXPECT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{100, 60}));
    Send({PointerUp{1, {270, 230}}, PointerUp{0, {100, 900}}});
    EXPECT_EQ(clicks, 1) << "the second finger pressed and released the button";
}

TEST_F(WindowInputTest, KeysAndTextReachTheGame) {
    // The key presses add nothing to inputString, which holds the TextInput alone.
    Send({KeyDown{Key::A}, KeyDown{Key::A, true}, KeyDown{Key::F12}, KeyDown{Key::Other}, TextInput{"hé"}});
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::F12));
    EXPECT_EQ(engine::Input::inputString(), "hé");

    Send({KeyUp{Key::A}});
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::A));
}

TEST_F(WindowInputTest, WindowChangesComeBackAsSignalsAndAResizeMovesTheFlip) {
    // The resize has to come before the move: 1000 - 100 gives 900, where the old height would
    // give 860.
    const WindowSignals signals =
        Send({FocusLost{}, WindowResized{600, 1000}, PointerMove{kMousePointerId, {10, 100}}, FocusGained{},
              QuitRequested{}});
    EXPECT_TRUE(signals.quit);
    EXPECT_EQ(signals.focused, true) << "the latest focus change wins";
    ASSERT_TRUE(signals.resized);
    EXPECT_EQ(*signals.resized, (Vector2{600, 1000}));
    EXPECT_EQ(engine::Input::mousePosition(), (Vector2{10, 900})) << "flipped in the new height";

    // Signals belong to one call: the earlier quit does not carry over.
    EXPECT_FALSE(InjectWindowEvents({MouseWheel{{0, 1}}}, kHeight).quit);
}

TEST(WindowKeys, MapOntoTheEngineKeyCodes) {
    // Both ends of the letter, digit and function key runs are listed, which catches a run mapped
    // with an offset.
    const std::pair<Key, KeyCode> cases[] = {
        {Key::A, KeyCode::A},
        {Key::Z, KeyCode::Z},
        {Key::Num0, KeyCode::Alpha0},
        {Key::Num9, KeyCode::Alpha9},
        {Key::F1, KeyCode::F1},
        {Key::F12, KeyCode::F12},
        {Key::Enter, KeyCode::Return},
        {Key::Left, KeyCode::LeftArrow},
        {Key::Down, KeyCode::DownArrow},
        {Key::End, KeyCode::End},
        {Key::Other, KeyCode::None},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(ToKeyCode(key), code) << engine::KeyCodeName(code);
}

}  // namespace
