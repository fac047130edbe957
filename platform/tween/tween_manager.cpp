/*
 * Holds the tweens of an engine and advances them once per Update, scaled ones first. While Update
 * walks tweens_, Add puts newcomers into added_, so the walk never sees the list grow. Compact
 * then drops what is finished or nested and merges the newcomers in. The bulk calls search both
 * lists and pass over nested tweens, which their sequence drives.
 */
#include "platform/core/time.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tween_manager.h"

#include <algorithm>

namespace engine {

TweenManager& TweenManager::Get() {
    return Install(Engine::Get());
}

TweenManager& TweenManager::Install(Engine& engine) {
    if (TweenManager* existing = engine.GetSystem<TweenManager>()) return *existing;
    return engine.AddSystem(std::make_unique<TweenManager>());
}

void TweenManager::Animate() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // While this is set, Add and the kill functions leave tweens_ untouched, so a callback fired
    // from Tick can create or kill tweens without upsetting the indices below.
    updating_ = true;
    // Raw pointers are safe here: nothing is removed from tweens_ until Compact.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->IsNested() && !t->IsUnscaled()) t->Tick(deltaTime);
    }
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Tween* t = tweens_[i].get();
        if (!t->IsNested() && t->IsUnscaled()) t->Tick(unscaledDeltaTime);
    }
    updating_ = false;
    Compact();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Overwrites any ease or auto-kill set earlier, so a tween that needs other values must get
    // them after Add.
    tween->SetEase(defaultEase);
    tween->SetAutoKill(defaultAutoKill);
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Compact() {
    // Dead tweens and those handed to a sequence (which owns them now) leave the list.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsNested(); });
    // Merged after the erase, so a newcomer already killed stays listed until the next Compact;
    // the queries skip it through IsActive.
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

template <typename F>
int TweenManager::ForTarget(const Object& target, F&& action) {
    // Collected first: the callbacks the action fires may create or kill tweens.
    std::vector<std::shared_ptr<Tween>> matches;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && !t->IsNested() && t->target() == &target) matches.push_back(t);
    // The shared pointers in matches keep each tween alive even if an earlier action's callback
    // ends it; it still counts in the result.
    for (auto& t : matches) action(*t);
    if (!updating_) Compact();
    return static_cast<int>(matches.size());
}

int TweenManager::KillAll(const Object& target, bool complete) {
    return ForTarget(target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::CompleteAll(const Object& target) {
    return ForTarget(target, [](Tween& t) { t.Complete(); });
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<Tween>> all;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && !t->IsNested()) all.push_back(t);
    // Tweens created by callbacks during this loop are not in the snapshot and survive.
    for (auto& t : all) t->Kill(complete);
    if (!updating_) Compact();
    return static_cast<int>(all.size());
}

bool TweenManager::IsTweening(const Object& target) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t->IsActive() && !t->IsNested() && t->target() == &target) return true;
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) count += t->IsActive() && !t->IsNested();
    return count;
}

}  // namespace engine
