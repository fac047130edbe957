/*
 * Forwards each call on a handle to the tween behind its weak pointer, or answers false or zero
 * when that tween is gone. The pointer is locked for the length of the call, so a tween whose
 * callbacks make its owner let go of it still survives until the call returns. The sequence
 * methods work the same way and return a copy of the handle, which refers to the same sequence, so
 * a chain keeps building one timeline.
 */
#include "platform/tween/tween_handle.h"

#include "platform/tween/sequence.h"

namespace engine {

bool TweenRef::IsActive() const {
    // A successful lock is not enough: a killed tween can still be held by its owner for a while,
    // so its own state is asked too.
    auto t = tween_.lock();
    return t && t->IsActive();
}

bool TweenRef::IsPlaying() const {
    auto t = tween_.lock();
    return t && t->IsPlaying();
}

bool TweenRef::IsComplete() const {
    auto t = tween_.lock();
    // Turns false again once the tween object is released, even if it had completed.
    return t && t->IsComplete();
}

float TweenRef::Elapsed(bool includeLoops) const {
    auto t = tween_.lock();
    return t ? t->Elapsed(includeLoops) : 0.0f;
}

float TweenRef::Duration(bool includeLoops) const {
    auto t = tween_.lock();
    return t ? t->Duration(includeLoops) : 0.0f;
}

int TweenRef::CompletedLoops() const {
    auto t = tween_.lock();
    return t ? t->CompletedLoops() : 0;
}

void TweenRef::Kill(bool complete) const {
    if (auto t = tween_.lock()) t->Kill(complete);
}

void TweenRef::Complete() const {
    if (auto t = tween_.lock()) t->Complete();
}

void TweenRef::Pause() const {
    if (auto t = tween_.lock()) t->Pause();
}

void TweenRef::Play() const {
    if (auto t = tween_.lock()) t->Play();
}

void TweenRef::Restart() const {
    if (auto t = tween_.lock()) t->Restart();
}

WaitUntil TweenRef::WaitForCompletion() const {
    // Captures the weak pointer, so waiting does not keep the tween alive. Completion is tested
    // separately because a tween without auto-kill completes and stays active.
    return WaitUntil{[tween = tween_] {
        auto t = tween.lock();
        return !t || !t->IsActive() || t->IsComplete();
    }};
}

// ---- sequences ----------------------------------------------------------------------------

SequenceHandle::SequenceHandle(const std::shared_ptr<Sequence>& sequence)
    : TweenSettings(std::static_pointer_cast<Tween>(sequence)) {}

std::shared_ptr<Sequence> SequenceHandle::LockSequence() const {
    // The cast needs no check, since the only constructor that fills this handle takes a Sequence;
    // an expired pointer gives null.
    return std::static_pointer_cast<Sequence>(tween_.lock());
}

SequenceHandle SequenceHandle::Append(const TweenRef& tween) const {
    // The result of Append is dropped, so a refused tween leaves the chain running without it.
    if (auto s = LockSequence()) s->Append(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Prepend(const TweenRef& tween) const {
    if (auto s = LockSequence()) s->Prepend(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenRef& tween) const {
    if (auto s = LockSequence()) s->Join(tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atTime, const TweenRef& tween) const {
    if (auto s = LockSequence()) s->Insert(atTime, tween.Lock());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = LockSequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (auto s = LockSequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (auto s = LockSequence()) s->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atTime, std::function<void()> callback) const {
    if (auto s = LockSequence()) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
