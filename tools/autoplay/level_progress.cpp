/*
 * Times levels as they are played and writes a line about each one counted, driven by bus events
 * and an end-of-frame check. A load's completion clears the per-level state, the start event sets
 * the clock, and a level's completion stores a snapshot in pending_. GameFinishEvent then stamps
 * countdownOverAt_, but only while a snapshot waits, so a set stamp always has a snapshot beside
 * it. Count relies on that pairing, whether EndOfFrame or the next load's start calls it.
 */
#include "tools/autoplay/level_progress.h"

#include <cstdio>

#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "tools/autoplay/ending_reading.h"
#include "tools/autoplay/gun_reading.h"

namespace tools::autoplay {

using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::LevelStartEvent;
using Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent;
namespace events = Tovrin::Karrow::Common::LevelManagement::Events;

LevelProgress& LevelProgress::Install(engine::Engine& engine, std::optional<int> levelLimit) {
    return engine.AddSystem(std::make_unique<LevelProgress>(levelLimit));
}

LevelProgress::LevelProgress(std::optional<int> levelLimit) : limit_(levelLimit) {
    EventBus<events::LevelLoadStartedEvent>::AddListener({this, &LevelProgress::OnLevelLoadStarted});
    EventBus<events::LevelLoadCompletedEvent>::AddListener({this, &LevelProgress::OnLevelLoadCompleted});
    EventBus<LevelStartEvent>::AddListener({this, &LevelProgress::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::AddListener({this, &LevelProgress::OnLevelCompleted});
    EventBus<Tovrin::Game::GameFinishEvent>::AddListener({this, &LevelProgress::OnGameFinish});
    EventBus<ResourceChangeEvent>::AddListener({this, &LevelProgress::OnResourceChange});
}

// The bus was given this object's address, so each listener added in the constructor needs its
// match here.
LevelProgress::~LevelProgress() {
    EventBus<events::LevelLoadStartedEvent>::RemoveListener({this, &LevelProgress::OnLevelLoadStarted});
    EventBus<events::LevelLoadCompletedEvent>::RemoveListener({this, &LevelProgress::OnLevelLoadCompleted});
    EventBus<LevelStartEvent>::RemoveListener({this, &LevelProgress::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::RemoveListener({this, &LevelProgress::OnLevelCompleted});
    EventBus<Tovrin::Game::GameFinishEvent>::RemoveListener({this, &LevelProgress::OnGameFinish});
    EventBus<ResourceChangeEvent>::RemoveListener({this, &LevelProgress::OnResourceChange});
}

void LevelProgress::OnLevelLoadStarted(engine::Object*, const events::LevelLoadStartedEvent&) {
    // The level goes: whatever it paid is all it pays.
    if (countdownOverAt_) Count();
}

// A completion whose countdown never ended is dropped here uncounted. Gold paid while the level
// was loading is cleared too, so the new level's sum begins at zero.
void LevelProgress::OnLevelLoadCompleted(engine::Object*, const events::LevelLoadCompletedEvent&) {
    levelLoadedAt_ = engine::Time::timeAsDouble();
    levelStartedAt_.reset();
    pending_.reset();
    countdownOverAt_.reset();
    coins_ = 0;
}

void LevelProgress::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    levelStartedAt_ = engine::Time::timeAsDouble();
}

void LevelProgress::OnResourceChange(engine::Object*, const ResourceChangeEvent& e) {
    // Only gains add up: +30, -20 and +5 give 35, so spending does not lower what the level
    // earned.
    if (e.resourceName == "Gold" && e.valueChange > 0) coins_ += e.valueChange;
}

void LevelProgress::OnLevelCompleted(engine::Object*, const events::LevelCompletedEvent& e) {
    // The gun at the finish line, before the ending's countdown has it shoot on.
    const GunReading gun = ReadGun();
    pending_ = Completion{e.VirtualLevelIndex(), e.IsSuccess(), e.LevelIndex(), gun.level, gun.hands};
}

// A repeated event keeps the first time.
void LevelProgress::OnGameFinish(engine::Object*, const Tovrin::Game::GameFinishEvent&) {
    // An ending without a completed level is not a level played.
    if (pending_ && !countdownOverAt_) countdownOverAt_ = engine::Time::timeAsDouble();
}

void LevelProgress::EndOfFrame() {
    if (countdownOverAt_ && EndingPaidOut()) Count();
}

// Needs both optionals set, and clears them so that the frame check and the next load cannot count
// the same level twice.
void LevelProgress::Count() {
    const Completion done = *pending_;
    pending_.reset();
    ++completed_;
    succeeded_ += done.success;
    // A level completed without its start button (a developer shortcut) counts from its load.
    const double played = *countdownOverAt_ - levelStartedAt_.value_or(levelLoadedAt_);
    countdownOverAt_.reset();
    char line[224];
    // The time stops at the countdown's end, not at this call: started at 12.0 and over at 40.5
    // gives 28.50 s. The 1e-6 keeps a sum such as 29.9999995 from being cut to 29 by the cast.
    std::snprintf(line, sizeof line,
                  "LevelProgress: level %d %s in %.2f s, %d Gold earned, gun level %d, %d hands (level index "
                  "%d, %d completed)",
                  done.virtualIndex + 1, done.success ? "succeeded" : "failed", played,
                  static_cast<int>(coins_ + 1e-6), done.gunLevel, done.hands, done.levelIndex, completed_);
    engine::Log::Info(line);
    if (print_) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }
}

}  // namespace tools::autoplay
