#pragma once
// Follows the level cycle on the event bus and reports each finished level in one line: its number,
// the time from the start button to the end of its ending's countdown, the outcome, the coins it
// paid and the gun's level and hands at the finish line. A level counts once its ending is over and
// has paid all it will (the countdown's GameFinishEvent after its completion, then the last bullets
// and the big clock's hand settled, or the next level's load, whichever comes first), so a run that
// stops after the N-th (--levels N) has waited out the N-th ending and kept its coins, and the line
// says what the balance report's row says.
#include <optional>

#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/runtime/engine.h"

namespace tools::autoplay {

class LevelProgress final : public engine::EngineSystem {
public:
    static LevelProgress& Install(engine::Engine& engine, std::optional<int> levelLimit = std::nullopt);
    explicit LevelProgress(std::optional<int> levelLimit = std::nullopt);
    ~LevelProgress() override;
    LevelProgress(const LevelProgress&) = delete;
    LevelProgress& operator=(const LevelProgress&) = delete;

    int completed() const { return completed_; }
    int succeeded() const { return succeeded_; }
    bool limitReached() const { return limit_ && completed_ >= *limit_; }
    // Each line goes to the log as it comes, and is kept nowhere else, so a long run's memory does
    // not grow level by level. Also prints it on stdout (for a console that does not show the log's
    // information lines).
    void PrintLines(bool print) { print_ = print; }

    engine::SystemOrder order() const override { return engine::SystemOrder::Tools; }
    // Counts a level whose countdown is over once its ending has paid out.
    void EndOfFrame() override;

    void OnLevelLoadStarted(
        engine::Object* sender,
        const Tovrin::Karrow::Common::LevelManagement::Events::LevelLoadStartedEvent& e);
    void OnLevelLoadCompleted(
        engine::Object* sender,
        const Tovrin::Karrow::Common::LevelManagement::Events::LevelLoadCompletedEvent& e);
    void OnLevelStart(engine::Object* sender, const Tovrin::Karrow::Common::LevelStartEvent& e);
    void OnLevelCompleted(engine::Object* sender,
                          const Tovrin::Karrow::Common::LevelManagement::Events::LevelCompletedEvent& e);
    void OnGameFinish(engine::Object* sender, const Tovrin::Game::GameFinishEvent& e);
    void OnResourceChange(engine::Object* sender,
                          const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e);

private:
    void Count();  // writes the line of the level whose ending is over

    std::optional<int> limit_;
    int completed_ = 0;
    int succeeded_ = 0;
    double levelLoadedAt_ = 0;
    std::optional<double> levelStartedAt_;
    // The level's completion waiting for its ending: virtual index, success, level index, and the
    // gun's level and hands at the finish line.
    struct Completion {
        int virtualIndex;
        bool success;
        int levelIndex;
        int gunLevel;
        int hands;
    };
    std::optional<Completion> pending_;
    std::optional<double> countdownOverAt_;  // the ending's countdown is over, its pay maybe not
    double coins_ = 0;  // "Gold" paid since the level loaded
    bool print_ = false;
};

}  // namespace tools::autoplay
