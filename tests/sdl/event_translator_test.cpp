/*
 * Feeds hand-made SDL events to the translator and checks the presenter events that come out. The
 * fixture sets the window and drawable sizes first, because pointer positions are scaled to pixels
 * with them. The translator also keeps state between calls: it remembers which pointer id each
 * finger holds, so the order of the finger events matters. Events that should be ignored are
 * recognised by an empty result.
 */
#include "platform/sdl/event_translator.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// The event is zeroed first because SDL_Event is a union and the translator may read fields that
// are not set here. A which of 0 stands for a real mouse, while SDL_TOUCH_MOUSEID marks one that
// SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are in
// window points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class EventTranslatorTest : public testing::Test {
protected:
    // A high-DPI window: 270 x 480 points drawn at 540 x 960 pixels.
    void SetUp() override { translator.SetSizes({270, 480}, {540, 960}); }
    // Starts from an empty list on each call, so the result holds only what this one event
    // produced.
    std::vector<PresenterEvent> Translate(const SDL_Event& e) {
        std::vector<PresenterEvent> out;
        translator.Translate(e, out);
        return out;
    }
    EventTranslator translator;
};

// The window is drawn at twice its size in points, so (10, 20) becomes (20, 40). Buttons differ by
// pointer id: left is kMousePointerId and right is -2.
TEST_F(EventTranslatorTest, MouseButtonsArePointersInPixels) {
    auto events = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
    ASSERT_EQ(events.size(), 1u);
    const auto* down = std::get_if<PointerDown>(&events[0]);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->pointerId, kMousePointerId);
    EXPECT_EQ(down->position, Vector2(20, 40));

    events = Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 2));
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<PointerUp>(events[0]));
    EXPECT_EQ(std::get<PointerUp>(events[0]).pointerId, -2);
}

// The same touch also arrives as finger events, so letting these through would report it twice.
TEST_F(EventTranslatorTest, MouseEventsFakedFromTouchAreDropped) {
    EXPECT_TRUE(
        Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)).empty());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(Translate(motion).empty());
}

// Finger 77 gets 0 and finger 12 gets 1. When 77 lifts, its up event still carries 0, and only
// then is 0 free for finger 99. Finger 12 keeps 1 throughout.
TEST_F(EventTranslatorTest, FingersTakeTheSmallestFreeIdAndKeepIt) {
    // Reads the id from whichever event type the variant holds; at(0) throws on an empty result,
    // so a dropped event fails the test instead of reading past the end.
    const auto pointerOf = [](const std::vector<PresenterEvent>& events) {
        return std::visit(
            [](const auto& e) {
                // Event types without a pointerId fall through to -100, which matches no id
                // expected here. Both returns must have the same type, so pointerId has to stay an
                // int.
                if constexpr (requires { e.pointerId; }) return e.pointerId;
                return -100;
            },
            events.at(0));
    };
    EXPECT_EQ(pointerOf(Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f))), 0);
    EXPECT_EQ(pointerOf(Translate(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f))), 1);
    EXPECT_EQ(pointerOf(Translate(Finger(SDL_FINGERMOTION, 12, 0.2f, 0.1f))), 1);
    EXPECT_EQ(pointerOf(Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f))), 0);
    EXPECT_EQ(pointerOf(Translate(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f))), 0) << "a released id is reused";
    EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)).empty())
        << "a finger never seen going down";

    // Fractions are scaled by the drawable size, not the window size: 0.5 * 540 = 270 and 0.25 *
    // 960 = 240.
    const auto events = Translate(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.25f));
    ASSERT_TRUE(std::holds_alternative<PointerMove>(events.at(0)));
    EXPECT_EQ(std::get<PointerMove>(events[0]).position, Vector2(270, 240))
        << "normalised to drawable pixels";
}

TEST_F(EventTranslatorTest, WindowEventsReportQuitFocusAndTheDrawableSize) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_TRUE(std::holds_alternative<QuitRequested>(Translate(e).at(0)));
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(std::holds_alternative<FocusLost>(Translate(e).at(0)));
    // The resize event carries no size of its own here, so 600 x 1000 can only come from the sizes
    // set on the translator. They must be updated before the event is translated.
    translator.SetSizes({300, 500}, {600, 1000});
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    const auto resized = Translate(e);
    ASSERT_TRUE(std::holds_alternative<WindowResized>(resized.at(0)));
    EXPECT_EQ(std::get<WindowResized>(resized[0]).width, 600);
    EXPECT_EQ(std::get<WindowResized>(resized[0]).height, 1000);
}

// Return and keypad Enter share one key, and a key with no entry of its own, such as left shift,
// comes out as Other.
TEST_F(EventTranslatorTest, KeysAndTextInput) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_a, Key::A},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::Num0},
        {SDLK_9, Key::Num9},
        {SDLK_F1, Key::F1},
        {SDLK_F3, Key::F3},
        {SDLK_F12, Key::F12},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LEFT, Key::Left},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},
        {SDLK_LSHIFT, Key::Other},
    };
    for (const auto& [code, key] : keys) EXPECT_EQ(ToKey(code), key) << SDL_GetKeyName(code);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_b;
    // Held keys are passed on with the repeat flag set, not dropped.
    e.key.repeat = 1;
    const auto down = Translate(e);
    ASSERT_TRUE(std::holds_alternative<KeyDown>(down.at(0)));
    EXPECT_EQ(std::get<KeyDown>(down[0]).key, Key::B);
    EXPECT_TRUE(std::get<KeyDown>(down[0]).repeat);

    // The key and text fields share memory in the union, so the key data has to be cleared before
    // the text is written.
    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "\xC3\xA9t\xC3\xA9");
    const auto text = Translate(e);
    ASSERT_TRUE(std::holds_alternative<TextInput>(text.at(0)));
    EXPECT_EQ(std::get<TextInput>(text[0]).utf8, "\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace engine::sdl
