#pragma once
// One tween: a timeline of `duration` seconds after a delay, repeated by its loops and shaped by
// an ease, that the TweenManager advances every frame. The kinds of tween (values, rotations,
// punches, jumps, sequences) derive from it and only say how a point of the timeline looks.
// Game code holds a TweenHandle, never a Tween.
#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/ease_curve.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the last ended, adding the change again
};

class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings; read when the tween starts, so set them in the frame it is created --------
    void SetEase(Ease ease, const EaseOptions& options = {});
    void SetEase(EaseCurve curve);  // time 0..1 maps onto the curve's first..last key
    void SetDelay(float seconds);
    // loops < 0 repeats for ever.
    void SetLoops(int loops, LoopType type);
    // The duration is read as units per second (distance, degrees...) instead of seconds.
    void SetSpeedBased(bool on) { speedBased_ = on; }
    // Unscaled tweens follow real frame time and keep running under a time scale of 0.
    void SetUnscaled(bool on) { unscaled_ = on; }
    // The object Kill(target) and IsTweening(target) know this tween by; it ends quietly once
    // that object is destroyed.
    void SetTarget(Object* target);
    // The object the tween writes to: it ends quietly, without callbacks, once that is destroyed.
    void SetSubject(Object& subject);
    // The end value is an offset from the start value.
    void SetRelative(bool on) { relative_ = on; }
    // With auto-kill off a completed tween stays alive (paused at its end) for Restart.
    void SetAutoKill(bool on) { autoKill_ = on; }
    // Values are rounded to whole units.
    void SetSnapping(bool on) { snapping_ = on; }

    void OnStart(std::function<void()> fn) { onStart_ = std::move(fn); }
    void OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); }
    void OnStepComplete(std::function<void()> fn) { onStepComplete_ = std::move(fn); }
    void OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
    void OnKill(std::function<void()> fn) { onKill_ = std::move(fn); }

    // ---- state ----------------------------------------------------------------------------------
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsNested() const { return nested_; }
    bool IsUnscaled() const { return unscaled_; }
    Object* target() const { return target_.ref.Get(); }
    float Delay() const { return delay_; }
    // Seconds past the delay: over all loops, or within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinity when looping for ever). Speed-based tweens know their
    // duration once started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }

    // ---- control (ignored on tweens nested in a sequence, except Kill) ---------------------------
    // With complete, the tween first jumps to its end and fires OnComplete; OnKill fires either way.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop when looping for ever) and fires OnComplete.
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start values, delay included, and playing.
    void Restart();

    // ---- engine internal --------------------------------------------------------------------
    // Advances a root tween by dt seconds of its clock.
    void Tick(float dt);
    // Ends without any callback (a destroyed subject or target, a killed parent sequence).
    void EndQuietly();

protected:
    // Captures the start when the tween first runs; false ends it quietly.
    virtual bool Startup() = 0;
    // Shows the eased point of loop `loop` (eased is 0..1, beyond for overshooting eases).
    virtual void Render(int loop, float eased) = 0;
    // Distance per loop for speed-based timing; negative where speed has no meaning.
    virtual float SpeedDistance() const { return -1.0f; }
    // Shows the start again (Restart, a sequence looping or playing backwards past this tween).
    virtual void ShowStart() { Render(0, EaseAt(0.0f)); }
    virtual void OnEnded() {}

    // How many changes incremental loops have added before loop `loop`.
    int Increment(int loop) const { return loopType_ == LoopType::Incremental ? loop : 0; }
    bool relative() const { return relative_; }
    bool snapping() const { return snapping_; }
    LoopType loopType() const { return loopType_; }
    bool started() const { return started_; }
    float EaseAt(float t) const;
    // Calls a callback with its faults contained, reported against the target (or the subject).
    void Fire(const std::function<void()>& fn, const char* site) const;

    float duration_;

private:
    friend class Sequence;
    struct Watch {
        Ref<Object> ref;
        bool set = false;
        bool Dead() const { return set && !ref; }
    };

    // Moves to `elapsed` seconds past the delay; toEnd forces the end of the current loop.
    void Goto(double elapsed, bool toEnd = false);
    // For sequences: time since the start of this tween's slot, delay included.
    void GotoNested(double slotTime);
    void Rewind();
    float SlotLength() const { return delay_ + Duration(true); }
    void ResolveSpeed();

    Ease ease_ = Ease::OutQuad;
    EaseOptions easeOptions_;
    std::shared_ptr<const EaseCurve> curve_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Watch target_, subject_;
    bool speedBased_ = false, unscaled_ = false, relative_ = false, autoKill_ = true, snapping_ = false;

    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    double elapsed_ = 0.0;
    float delayElapsed_ = 0.0f;
    int completedLoops_ = 0;
    bool started_ = false, playing_ = true, complete_ = false, killed_ = false, nested_ = false;
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::LoopType, {0, "Restart"}, {1, "Yoyo"}, {2, "Incremental"})
