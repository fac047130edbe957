/*
 * Moves a tween along its timeline and fires its callbacks. Tick uses up the delay and passes the
 * remaining time to Goto, which captures the start on its first run, works out the loop and the
 * position in it, and hands the eased point to Render. A parent sequence calls GotoNested instead
 * of Tick. Since callbacks may kill the tween, Goto checks killed_ again before it goes on.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <limits>

#include "platform/core/fault_guard.h"
#include "platform/core/log.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

void Tween::SetEase(Ease ease, const EaseOptions& options) {
    ease_ = ease;
    easeOptions_ = options;
    curve_.reset();
}

void Tween::SetEase(EaseCurve curve) {
    curve_ = std::make_shared<const EaseCurve>(std::move(curve));
}

void Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

void Tween::SetTarget(Object* target) {
    target_.ref = target;
    // Lets Dead tell a destroyed object from one that was never given.
    target_.set = target != nullptr;
}

void Tween::SetSubject(Object& subject) {
    subject_.ref = &subject;
    subject_.set = true;
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0.0f || !std::isfinite(duration_)) return static_cast<float>(elapsed_);
    // At the end completedLoops_ already counts the last loop, so the subtraction below would give
    // 0.
    if (complete_) return duration_;
    return static_cast<float>(elapsed_ - completedLoops_ * static_cast<double>(duration_));
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return duration_ > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return duration_ * static_cast<float>(loops_);
}

void Tween::Fire(const std::function<void()>& fn, const char* site) const {
    if (!fn) return;
    const Object* owner = target_.ref.Get();
    Guard(owner ? owner : subject_.ref.Get(), site, fn);
}

float Tween::EaseAt(float t) const {
    if (!curve_) return Eases::Evaluate(ease_, t, easeOptions_);
    const float start = curve_->StartTime(), end = curve_->EndTime();
    // With keys from 2 to 6, t = 0.5 reads the curve at 4.
    return curve_->Evaluate(start + (end - start) * t);
}

// Needs the start value, so it runs after Startup, and only once, because it overwrites the speed
// in duration_: distance 10 at speed 5 becomes 2 s.
void Tween::ResolveSpeed() {
    const float distance = SpeedDistance();
    if (distance < 0.0f) return;
    const float speed = duration_;
    // A speed of 0 never gets anywhere: the tween holds its start.
    duration_ = speed > 0.0f ? distance / speed : std::numeric_limits<float>::infinity();
}

// ---- the timeline ---------------------------------------------------------------------------

void Tween::Tick(float dt) {
    if (killed_) return;
    if (subject_.Dead() || target_.Dead()) return EndQuietly();
    if (!playing_ || complete_) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time past the delay is not lost: with 0.4 s of a 0.5 s delay served, a 0.2 s step leaves
        // 0.1 s to play.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    Goto(elapsed_ + dt);
    // A Restart from OnComplete clears complete_, and the tween then lives on.
    if (complete_ && autoKill_) Kill();
}

void Tween::Goto(double elapsed, bool toEnd) {
    if (killed_) return;
    if (subject_.Dead() || target_.Dead()) return EndQuietly();
    if (!started_) {
        // Rewind leaves this set, so a restarted tween keeps its captured start and does not fire
        // OnStart again.
        started_ = true;
        if (!Startup()) return EndQuietly();
        if (speedBased_) ResolveSpeed();
        Fire(onStart_, "tween OnStart");
        if (killed_) return;
    }

    const bool forever = loops_ < 0;
    const double loopLength = duration_;
    int loop = 0;
    float ratio = 1.0f;
    // A zero duration ends at once, even when looping for ever, which also keeps the divisions by
    // loopLength below from dividing by zero.
    bool end = toEnd || duration_ <= 0.0f || (!forever && elapsed >= loopLength * loops_);
    if (end) {
        if (forever) {
            // At 2.5 s in 1 s loops this is loop 2, and the tween ends at 3 s.
            loop = duration_ > 0.0f && std::isfinite(duration_) ? static_cast<int>(elapsed_ / loopLength) : 0;
            elapsed = std::isfinite(duration_) ? (loop + 1) * loopLength : elapsed_;
        } else {
            loop = loops_ - 1;
            elapsed = loopLength * loops_;
        }
    } else {
        // 2.5 s in 1 s loops gives loop 2 and ratio 0.5. An infinite duration stays at ratio 0,
        // the start.
        loop = std::isfinite(duration_) ? static_cast<int>(std::floor(elapsed / loopLength)) : 0;
        ratio =
            std::isfinite(duration_) ? static_cast<float>((elapsed - loop * loopLength) / loopLength) : 0.0f;
    }

    const int loopsBefore = completedLoops_;
    const bool wasComplete = complete_;
    // Stored before Render and the callbacks, so they see the new position and a Restart from one
    // of them is not overwritten.
    elapsed_ = elapsed;
    completedLoops_ = end ? loop + 1 : loop;
    complete_ = end;

    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(loop, EaseAt(backwards ? 1.0f - ratio : ratio));
    if (killed_) return;
    Fire(onUpdate_, "tween OnUpdate");
    if (killed_) return;
    if (completedLoops_ > loopsBefore) {
        Fire(onStepComplete_, "tween OnStepComplete");
        if (killed_) return;
    }
    // A sequence can drive a finished child again; wasComplete keeps OnComplete from repeating.
    if (complete_ && !wasComplete) Fire(onComplete_, "tween OnComplete");
}

void Tween::GotoNested(double slotTime) {
    const double t = slotTime - delay_;
    if (t < 0.0) {
        if (started_) Rewind();
        return;
    }
    Goto(t);
}

void Tween::Rewind() {
    elapsed_ = 0.0;
    delayElapsed_ = 0.0f;
    completedLoops_ = 0;
    complete_ = false;
    // Before the first run no start value has been captured, so there is nothing to show.
    if (!started_ || killed_) return;
    if (subject_.Dead() || target_.Dead()) return EndQuietly();
    ShowStart();
}

// ---- control ----------------------------------------------------------------------------------

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !nested_) {
        Complete();
        // With auto-kill on, Complete has already killed the tween and fired OnKill.
        if (killed_) return;
    }
    // Set first, so that a Kill from within OnKill returns at once.
    killed_ = true;
    OnEnded();
    Fire(onKill_, "tween OnKill");
}

void Tween::Complete() {
    if (killed_ || nested_ || complete_) return;
    delayElapsed_ = delay_;
    Goto(elapsed_, true);
    if (complete_ && autoKill_) Kill();
}

void Tween::Restart() {
    if (killed_ || nested_) return;
    Rewind();
    playing_ = true;
}

void Tween::EndQuietly() {
    if (killed_) return;
    killed_ = true;
    OnEnded();
}

}  // namespace engine
