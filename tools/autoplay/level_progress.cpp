#include "tools/autoplay/level_progress.h"

#include <cstdio>

#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/runtime/time.h"

namespace tools::autoplay {

using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::LevelStartEvent;
namespace events = Tovrin::Karrow::Common::LevelManagement::Events;

LevelProgress::LevelProgress(std::optional<int> levelLimit) : limit_(levelLimit) {
    EventBus<events::LevelLoadCompletedEvent>::AddListener({this, &LevelProgress::OnLevelLoadCompleted});
    EventBus<LevelStartEvent>::AddListener({this, &LevelProgress::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::AddListener({this, &LevelProgress::OnLevelCompleted});
}

LevelProgress::~LevelProgress() {
    EventBus<events::LevelLoadCompletedEvent>::RemoveListener({this, &LevelProgress::OnLevelLoadCompleted});
    EventBus<LevelStartEvent>::RemoveListener({this, &LevelProgress::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::RemoveListener({this, &LevelProgress::OnLevelCompleted});
}

void LevelProgress::OnLevelLoadCompleted(engine::Object*, const events::LevelLoadCompletedEvent&) {
    levelLoadedAt_ = engine::Time::timeAsDouble();
    levelStartedAt_.reset();
}

void LevelProgress::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    levelStartedAt_ = engine::Time::timeAsDouble();
}

void LevelProgress::OnLevelCompleted(engine::Object*, const events::LevelCompletedEvent& e) {
    ++completed_;
    succeeded_ += e.IsSuccess();
    // A level completed without its start button (a developer shortcut) counts from its load.
    const double played = engine::Time::timeAsDouble() - levelStartedAt_.value_or(levelLoadedAt_);
    char line[160];
    std::snprintf(line, sizeof line, "LevelProgress: level %d %s in %.2f s (level index %d, %d completed)",
                  e.VirtualLevelIndex() + 1, e.IsSuccess() ? "succeeded" : "failed", played, e.LevelIndex(),
                  completed_);
    lines_.emplace_back(line);
    engine::Log::Info(line);
    if (print_) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }
}

}  // namespace tools::autoplay
