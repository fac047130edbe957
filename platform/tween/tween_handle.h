#pragma once
// What game code keeps of a tween: a weak handle that answers "not active" once the tween has
// ended, and whose calls do nothing then, so it can never dangle. Settings chain fluently:
//   TweenHandle h = Tweens::Move(t, {0, 2, 0}, 1).SetEase(Ease::OutBack).OnComplete([] { ... });
#include <functional>
#include <memory>

#include "platform/scene/routine.h"
#include "platform/tween/tween.h"

namespace engine {

class Sequence;

// Queries and control, shared by every kind of handle.
class TweenRef {
public:
    TweenRef() = default;
    explicit TweenRef(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Alive: neither killed nor completed with auto-kill.
    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void Restart() const;
    // Forgets the tween (which keeps running).
    void Reset() { tween_.reset(); }

    // For routines: co_await handle.WaitForCompletion(); resumes once the tween has ended or completed.
    WaitUntil WaitForCompletion() const;

    std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

protected:
    template <typename F>
    void Edit(F&& edit) const {
        if (auto t = tween_.lock(); t && t->IsActive()) edit(*t);
    }

    std::weak_ptr<Tween> tween_;
};

// The fluent settings, returning the handle they were called on (by value: a copy is cheap).
template <typename Self>
class TweenSettings : public TweenRef {
public:
    using TweenRef::TweenRef;

    Self SetEase(Ease ease) const {
        return Apply([&](Tween& t) { t.SetEase(ease); });
    }
    // overshoot for the back eases, amplitude for the elastic ones.
    Self SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const {
        EaseOptions o;
        o.overshoot = o.amplitude = overshootOrAmplitude;
        o.period = period;
        return Apply([&](Tween& t) { t.SetEase(ease, o); });
    }
    Self SetEase(const EaseCurve& curve) const {
        return Apply([&](Tween& t) { t.SetEase(curve); });
    }
    Self SetDelay(float seconds) const {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    // loops < 0 repeats for ever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        return Apply([&](Tween& t) { t.SetLoops(loops, type); });
    }
    Self SetSpeedBased(bool on = true) const {
        return Apply([&](Tween& t) { t.SetSpeedBased(on); });
    }
    // true: run on unscaled time (through pauses of the time scale).
    Self SetUpdate(bool unscaled) const {
        return Apply([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    Self SetTarget(Object* target) const {
        return Apply([&](Tween& t) { t.SetTarget(target); });
    }
    Self SetTarget(Object& target) const { return SetTarget(&target); }
    Self SetRelative(bool on = true) const {
        return Apply([&](Tween& t) { t.SetRelative(on); });
    }
    Self SetAutoKill(bool on) const {
        return Apply([&](Tween& t) { t.SetAutoKill(on); });
    }
    Self SetSnapping(bool on = true) const {
        return Apply([&](Tween& t) { t.SetSnapping(on); });
    }

    Self OnStart(std::function<void()> fn) const {
        return Apply([&](Tween& t) { t.OnStart(std::move(fn)); });
    }
    Self OnUpdate(std::function<void()> fn) const {
        return Apply([&](Tween& t) { t.OnUpdate(std::move(fn)); });
    }
    Self OnStepComplete(std::function<void()> fn) const {
        return Apply([&](Tween& t) { t.OnStepComplete(std::move(fn)); });
    }
    Self OnComplete(std::function<void()> fn) const {
        return Apply([&](Tween& t) { t.OnComplete(std::move(fn)); });
    }
    Self OnKill(std::function<void()> fn) const {
        return Apply([&](Tween& t) { t.OnKill(std::move(fn)); });
    }

private:
    template <typename F>
    Self Apply(F&& edit) const {
        Edit(edit);
        return static_cast<const Self&>(*this);
    }
};

class TweenHandle final : public TweenSettings<TweenHandle> {
public:
    using TweenSettings::TweenSettings;
    // Any handle (a sequence's too) converts to a plain one.
    TweenHandle(const TweenRef& other) : TweenSettings(other.Lock()) {}
};

class SequenceHandle final : public TweenSettings<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence);

    // See Sequence: the tween must be fresh (not started, in no other sequence).
    SequenceHandle Append(const TweenRef& tween) const;
    SequenceHandle Prepend(const TweenRef& tween) const;
    SequenceHandle Join(const TweenRef& tween) const;
    SequenceHandle Insert(float atTime, const TweenRef& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float atTime, std::function<void()> callback) const;

private:
    std::shared_ptr<Sequence> LockSequence() const;
};

}  // namespace engine
