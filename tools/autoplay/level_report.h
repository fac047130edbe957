#pragma once
// The balance report of a run (--report FILE.csv): one row per level played, written when the next
// level starts loading (so the ending's pay counts) or when the run ends. Columns: level (database
// index + 1), name, virtual index, seconds (start button to completion), coins earned (every
// "Gold" paid during the level, up to the end of its ending's pay as the progress line counts it)
// and held (at the row's end), upgrades bought on its start screen
// ("id:stage" each, by upgrade ID), gun level, hands, pin powers at the finish, doors levelled,
// clocks completed, hits taken (run-ins), and the interstitial after it ("shown", "skipped: " and
// why, as the pacing gave it, or "none" when the run ended first).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ad_events.h"
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/level_management_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {
class Obstacle;
class LevelDoor;
}  // namespace Tovrin::Game

namespace tools::autoplay {

struct LevelRow {
    int level = 0, virtualIndex = 0;
    std::string name;
    double seconds = 0;
    float coinsEarned = 0, coinsHeld = 0;
    std::string upgradesBought;
    int gunLevel = 0, hands = 0;
    std::string pinPowers;  // "2 2 1 1"
    int doorsLevelled = 0, clocksCompleted = 0, hitsTaken = 0;
    std::string interstitial = "none";
};

class LevelReport final : public engine::EngineSystem {
public:
    static constexpr const char* kHeader =
        "level,name,virtual_index,seconds,coins_earned,coins_held,upgrades_bought,gun_level,hands,"
        "pin_powers,doors_levelled,clocks_completed,hits_taken,interstitial";

    static LevelReport& Install(engine::Engine& engine);
    LevelReport();
    ~LevelReport() override;

    engine::SystemOrder order() const override { return engine::SystemOrder::Tools; }
    void EndOfFrame() override;
    // The rows so far, the level still open included.
    std::vector<LevelRow> Rows() const;
    // Writes the CSV; false (with the reason) when the file cannot be written.
    bool WriteCsv(const std::string& path, std::string* error) const;
    static std::string CsvLine(const LevelRow& row);

    void OnLoadStarted(engine::Object*, const Tovrin::Karrow::Common::LevelManagement::Events::LevelLoadStartedEvent&);
    void OnLoadCompleted(engine::Object*,
                         const Tovrin::Karrow::Common::LevelManagement::Events::LevelLoadCompletedEvent&);
    void OnLevelStart(engine::Object*, const Tovrin::Karrow::Common::LevelStartEvent&);
    void OnCompleted(engine::Object*, const Tovrin::Karrow::Common::LevelManagement::Events::LevelCompletedEvent&);
    void OnResourceChange(engine::Object*, const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent&);
    void OnGameFinish(engine::Object*, const Tovrin::Game::GameFinishEvent&);
    void OnInterWillNotShow(engine::Object*, const InterWillNotShowEvent&);

private:
    std::map<std::string, int> Stages() const;
    static bool AdOnScreen();
    // Why the pacing refused the level its interstitial; and why a level got no answer from it.
    static std::string WillNotShowReason();
    static std::string PacingSilence();
    void Finish();  // completes the open row from the level as it stands

    std::vector<LevelRow> rows_;
    std::optional<LevelRow> open_;    // the level completed last, until the next load starts
    std::optional<double> startedAt_;
    float earned_ = 0;
    bool countdownOver_ = false;  // the open level's ending counted down; its pay may go on a little
    bool paidOut_ = false;        // and is over: the row's coins are final
    std::map<std::string, int> stagesAtLoad_;
    engine::Ref<engine::GameObject> level_;  // the level's content, while it lasts
    std::vector<std::pair<engine::Ref<Tovrin::Game::Obstacle>, int>> obstacleCounts_;  // and their counts at the load
    struct DoorWatch {
        engine::Ref<Tovrin::Game::LevelDoor> door;
        int first = 0, last = 0;  // its level at the start button and when last seen
    };
    std::vector<DoorWatch> doorLevels_;
};

}  // namespace tools::autoplay
