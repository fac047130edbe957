#pragma once
// The engine system that owns and runs every tween: in the frame's animation step it advances
// the tweens on scaled time, then those on unscaled time. Tweens created inside that step (by
// their callbacks) start with the next frame. One manager per engine, found with Get().
#include <memory>
#include <vector>

#include "platform/runtime/engine_system.h"
#include "platform/tween/tween.h"

namespace engine {

class TweenManager final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Tweens; }
    // The running engine's manager, added to it on first use.
    static TweenManager& Get();
    // Adds a manager to `engine` unless it has one; returns it.
    static TweenManager& Install(Engine& engine);

    void Animate() override;
    // Advances every tween by the given frame times (what Animate does with Time's).
    void Update(float deltaTime, float unscaledDeltaTime);

    // Takes ownership of a new tween, giving it the defaults below.
    void Add(std::shared_ptr<Tween> tween);

    // Kills (optionally completing) every tween whose target is `target`; returns how many.
    int KillAll(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteAll(const Object& target);
    // True while a live tween has `target` as its target.
    bool IsTweening(const Object& target) const;
    int ActiveCount() const;

    // Given to every tween at creation (sequences and punches ease linearly instead).
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

private:
    template <typename F>
    int ForTarget(const Object& target, F&& action);
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_;  // created while updating
    bool updating_ = false;
};

}  // namespace engine
