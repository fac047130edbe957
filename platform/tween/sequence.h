#pragma once
// A sequence: tweens and callbacks placed on one timeline, appended one after another, joined
// to run alongside the last one, or inserted at a time. It plays, loops, eases (linearly by
// default), completes and dies as one tween; its children start (and read their start values)
// when the timeline reaches them, and die with it. Build it in the frame it is created.
// Incremental loops replay a sequence like Restart loops.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    // Each takes a tween that is neither started nor in another sequence; false otherwise.
    bool Append(std::shared_ptr<Tween> tween);
    bool Prepend(std::shared_ptr<Tween> tween);
    // Starts with the most recently appended, prepended or inserted tween.
    bool Join(std::shared_ptr<Tween> tween);
    bool Insert(float atTime, std::shared_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float atTime, std::function<void()> callback);

    size_t ItemCount() const { return items_.size(); }

private:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<Tween> tween;    // or
        std::function<void()> callback;  // fired when the timeline passes `at`
    };

    bool Place(float at, std::shared_ptr<Tween>& tween, bool first = false);
    bool CanBuild() const;
    void Shift(float seconds);
    void Extend(float end) { duration_ = std::max(duration_, end); }

    bool Startup() override { return true; }
    void Render(int loop, float eased) override;
    void ShowStart() override;
    void OnEnded() override;

    // Moves the timeline from `from` to `to` within one loop, in either direction.
    void Drive(float from, float to);
    void RewindChildren();

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    int shownLoop_ = -1;
    float shownTime_ = -1.0f;  // before the start, so callbacks at 0 fire
};

}  // namespace engine
