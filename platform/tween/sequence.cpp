/*
 * Lays tweens and callbacks out on one timeline and plays them as a single tween. Place and
 * InsertCallback keep items_ sorted by start time and stretch duration_ to cover them, which is
 * possible only until the sequence starts. Render then turns eased progress into a timeline
 * position, and Drive moves the items there from the last position, forwards or backwards.
 * shownLoop_ and shownTime_ hold that position between calls until ShowStart resets them.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

bool Sequence::CanBuild() const {
    if (!started() && IsActive()) return true;
    Log::Warning("Sequence: it has already started or ended; build a sequence in the frame it is created");
    return false;
}

bool Sequence::Place(float at, std::shared_ptr<Tween>& tween, bool first) {
    if (!CanBuild()) return false;
    if (!tween || tween.get() == this || tween->killed_ || tween->started_ || tween->nested_) {
        Log::Warning("Sequence: only a fresh tween that is in no other sequence can be added");
        return false;
    }
    // Speed becomes seconds only when a tween starts, but the slot length is needed now to lay out
    // the timeline.
    if (tween->speedBased_) {
        Log::Warning(
            "Sequence: speed-based timing does not apply inside a sequence; the duration is read as seconds");
        tween->speedBased_ = false;
    }
    // An endless tween has an infinite slot, which would make duration_ infinite too.
    if (tween->loops_ < 0) {
        Log::Warning("Sequence: a tween looping for ever plays once inside a sequence");
        tween->loops_ = 1;
    }
    tween->nested_ = true;
    if (first) {
        // Makes room first: prepending a 2 s tween moves an item at 1 to 3.
        Shift(tween->SlotLength());
        items_.insert(items_.begin(), Item{0.0f, std::move(tween), {}});
        lastStart_ = 0.0f;
        return true;
    }
    Extend(at + tween->SlotLength());
    lastStart_ = at;
    // Kept in time order, so that one long step drives earlier tweens to their ends before later
    // ones read their start values.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](float t, const Item& i) { return t < i.at; });
    items_.insert(pos, Item{at, std::move(tween), {}});
    return true;
}

bool Sequence::Append(std::shared_ptr<Tween> tween) {
    return Place(duration_, tween);
}

bool Sequence::Prepend(std::shared_ptr<Tween> tween) {
    return Place(0.0f, tween, true);
}

bool Sequence::Join(std::shared_ptr<Tween> tween) {
    // After appending tweens of 1 s and 2 s, lastStart_ is 1, so the joined one starts at 1 too.
    return Place(lastStart_, tween);
}

bool Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    return Place(std::max(0.0f, atTime), tween);
}

void Sequence::AppendInterval(float seconds) {
    // Only the end moves; lastStart_ stays, so a later Join still lines up with the last tween
    // placed.
    if (CanBuild()) duration_ += std::max(0.0f, seconds);
}

void Sequence::PrependInterval(float seconds) {
    if (CanBuild()) Shift(std::max(0.0f, seconds));
}

void Sequence::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration_, std::move(callback));
}

void Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (!CanBuild()) return;
    atTime = std::max(0.0f, atTime);
    Extend(atTime);
    auto pos = std::upper_bound(items_.begin(), items_.end(), atTime,
                                [](float t, const Item& i) { return t < i.at; });
    items_.insert(pos, Item{atTime, nullptr, std::move(callback)});
}

void Sequence::Shift(float seconds) {
    for (Item& item : items_) item.at += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

// ---- playing ----------------------------------------------------------------------------------

void Sequence::Render(int loop, float eased) {
    const float time = eased * duration_;
    if (loop != shownLoop_) {
        if (shownLoop_ >= 0 && loop > shownLoop_) {
            // Finish the pass we were in before starting the next one.
            const bool wasBackwards = loopType() == LoopType::Yoyo && shownLoop_ % 2 == 1;
            // A backwards pass ends at 0, where the next forward one begins, so Yoyo needs no
            // rewind between passes.
            const float passEnd = wasBackwards ? 0.0f : duration_;
            Drive(shownTime_, passEnd);
            if (!IsActive()) return;
            shownTime_ = passEnd;
            if (loopType() != LoopType::Yoyo) {
                RewindChildren();
                shownTime_ = -1.0f;
            }
        }
        shownLoop_ = loop;
    }
    Drive(shownTime_, time);
    shownTime_ = time;
}

void Sequence::Drive(float from, float to) {
    if (to >= from) {
        for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
            Item& item = items_[i];
            if (item.callback) {
                // The range leaves out `from` and includes `to`, so steps from 0 to 1 and 1 to 2
                // fire a callback at 1 once.
                if (from < item.at && item.at <= to) Fire(item.callback, "sequence callback");
                continue;
            }
            Tween& child = *item.tween;
            if (child.killed_ || to < item.at) continue;
            // A finished child is left alone, as driving it again would repeat its OnUpdate.
            if (from >= item.at + child.SlotLength() && child.complete_) continue;
            child.GotoNested(to - item.at);
        }
        return;
    }
    for (size_t i = items_.size(); i-- > 0 && IsActive();) {
        Item& item = items_[i];
        if (item.callback) {
            if (to <= item.at && item.at < from) Fire(item.callback, "sequence callback");
            continue;
        }
        Tween& child = *item.tween;
        // A child that never started, or that starts after `from`, has nothing to undo.
        if (child.killed_ || !child.started_ || from < item.at) continue;
        if (to >= item.at + child.SlotLength()) continue;
        // Before the child's slot this time is negative, and GotoNested then rewinds the child.
        child.GotoNested(to - item.at);
    }
}

void Sequence::RewindChildren() {
    // Latest first, so where several tweens share a value the earliest one's start wins.
    for (size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && !items_[i].tween->killed_) items_[i].tween->Rewind();
}

void Sequence::ShowStart() {
    RewindChildren();
    shownLoop_ = -1;
    shownTime_ = -1.0f;
}

void Sequence::OnEnded() {
    // The children's OnKill does not fire, even when Kill fires the sequence's own.
    for (Item& item : items_)
        if (item.tween) item.tween->EndQuietly();
}

}  // namespace engine
