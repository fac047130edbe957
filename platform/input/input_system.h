#pragma once
// The input step of the frame: applies the queued input events, in order, to the polled state that
// Input answers from, and keeps them as this frame's event list for the UI event system. One per
// engine, added on first use (or explicitly at start-up, before other systems).
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/runtime/engine_system.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Input; }
    // The engine's input system, added to it if it has none yet.
    static InputSystem& Install(Engine& engine);
    // The current engine's input system, or null.
    static InputSystem* Current();

    // Applied at the input step of the next frame (or `framesLater` frames after it). Consecutive
    // moves of one pointer are merged into its latest position.
    void Enqueue(InputEvent event, int framesLater = 0);
    // This frame's applied events, in order.
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

    void Input() override;

    // Polled state (what Input answers).
    bool primaryDown() const { return primaryDown_; }
    bool primaryHeld() const { return primaryId_.has_value(); }
    bool primaryUp() const { return primaryUp_; }
    Vector2 primaryPosition() const { return primaryPosition_; }
    bool KeyDown(KeyCode key) const { return Test(keysDown_, key); }
    bool KeyHeld(KeyCode key) const { return Test(keysHeld_, key); }
    bool KeyUp(KeyCode key) const { return Test(keysUp_, key); }
    bool anyKeyDown() const { return keysDown_.any(); }
    const std::string& typedText() const { return typedText_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool IsPointerHeld(int pointerId) const;
    // Where the pointer was last seen, queued events included (zero if never).
    Vector2 LastKnownPosition(int pointerId) const;

private:
    struct Queued {
        int64_t frame;
        InputEvent event;
    };
    // False for events that change nothing (a second down of a held pointer, an up of a free one).
    bool Apply(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    static bool Test(const std::bitset<kKeyCodeCount>& bits, KeyCode key) {
        int i = static_cast<int>(key);
        return i > 0 && i < kKeyCodeCount && bits.test(static_cast<size_t>(i));
    }

    std::vector<Queued> queue_;
    std::vector<Queued> due_;  // scratch, kept to avoid an allocation per frame
    std::vector<InputEvent> frameEvents_;
    std::vector<int> heldPointers_;
    std::vector<std::pair<int, Vector2>> lastPositions_;
    std::optional<int> primaryId_;
    bool primaryDown_ = false, primaryUp_ = false;
    Vector2 primaryPosition_;
    std::bitset<kKeyCodeCount> keysDown_, keysHeld_, keysUp_;
    std::string typedText_;
    std::vector<Touch> touches_;
};

}  // namespace engine
