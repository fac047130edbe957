/*
 * Gathers a row of figures for each completed level and writes the rows as CSV. A load's
 * completion takes the baselines (upgrade stages, obstacle counts), the start event adds the clock
 * and the doors' levels, and OnCompleted turns the differences into the open row. That row stays
 * open while the ending pays and the interstitial is decided, with EndOfFrame watching both.
 * Finish closes it at the next load's start, before new baselines replace the old ones.
 */
#include "tools/autoplay/level_report.h"

#include <cstdio>
#include <fstream>

#include "framework/core/event_bus.h"
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/prefab_level_loader.h"
#include "game/gates/level_door.h"
#include "game/obstacle.h"
#include "game/track/collectiable_clock_script.h"
#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/settings/settings_store.h"
#include "tools/autoplay/ending_reading.h"
#include "tools/autoplay/gun_reading.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_resource.h"
#if CLOCKRUN_AUTOPLAY_HAS_OPS
#include "ops/interstitial_display_manager.h"
#include "platform/publisher/publisher_sdk.h"
#endif

namespace tools::autoplay {

using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::LevelStartEvent;
namespace events = Tovrin::Karrow::Common::LevelManagement::Events;
namespace upgrades = Tovrin::Karrow::UpgradeSystem;
namespace game = Tovrin::Game;

LevelReport& LevelReport::Install(engine::Engine& engine) {
    return engine.AddSystem(std::make_unique<LevelReport>());
}

LevelReport::LevelReport() {
    EventBus<events::LevelLoadStartedEvent>::AddListener({this, &LevelReport::OnLoadStarted});
    EventBus<events::LevelLoadCompletedEvent>::AddListener({this, &LevelReport::OnLoadCompleted});
    EventBus<LevelStartEvent>::AddListener({this, &LevelReport::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::AddListener({this, &LevelReport::OnCompleted});
    EventBus<upgrades::ResourceChangeEvent>::AddListener({this, &LevelReport::OnResourceChange});
    EventBus<game::GameFinishEvent>::AddListener({this, &LevelReport::OnGameFinish});
    EventBus<InterWillNotShowEvent>::AddListener({this, &LevelReport::OnInterWillNotShow});
}

LevelReport::~LevelReport() {
    EventBus<events::LevelLoadStartedEvent>::RemoveListener({this, &LevelReport::OnLoadStarted});
    EventBus<events::LevelLoadCompletedEvent>::RemoveListener({this, &LevelReport::OnLoadCompleted});
    EventBus<LevelStartEvent>::RemoveListener({this, &LevelReport::OnLevelStart});
    EventBus<events::LevelCompletedEvent>::RemoveListener({this, &LevelReport::OnCompleted});
    EventBus<upgrades::ResourceChangeEvent>::RemoveListener({this, &LevelReport::OnResourceChange});
    EventBus<game::GameFinishEvent>::RemoveListener({this, &LevelReport::OnGameFinish});
    EventBus<InterWillNotShowEvent>::RemoveListener({this, &LevelReport::OnInterWillNotShow});
}

// The keys are positions in the manager's list, written as text, so they also sort as text: "10"
// comes before "2". An empty slot is left out but still takes up its position. A stage comes from
// the settings store under the upgrade's name, 0 when none is stored, and without a manager the
// map is empty.
std::map<std::string, int> LevelReport::Stages() const {
    std::map<std::string, int> stages;
    if (const auto* manager = engine::FindObjectOfType<upgrades::UpgradeManager>(true))
        for (size_t i = 0; i < manager->upgrades.size(); ++i)
            if (const auto& u = manager->upgrades[i])
                stages[std::to_string(i)] = engine::Settings::Store().GetInt(u->name(), 0);
    return stages;
}

// The order matters: an ad on screen is noted first, so the second check finds only rows that got
// no answer, and Finish comes last because it empties open_.
void LevelReport::OnLoadStarted(engine::Object*, const events::LevelLoadStartedEvent&) {
    // An interstitial's display is what loads the next level behind it.
    if (open_ && AdOnScreen()) open_->interstitial = "shown";
    // A next level that neither an ad nor the pacing's refusal loaded: the pacing did not answer.
    if (open_ && open_->interstitial == "none") open_->interstitial = "skipped: " + PacingSilence();
    Finish();
}

// With startedAt_ and doorLevels_ emptied, a level completed without its start event reports 0
// seconds and no doors levelled.
void LevelReport::OnLoadCompleted(engine::Object*, const events::LevelLoadCompletedEvent&) {
    startedAt_.reset();
    earned_ = 0;
    stagesAtLoad_ = Stages();
    obstacleCounts_.clear();
    doorLevels_.clear();
    // The new level's own pieces: the one it replaced lingers until the end of the frame.
    level_ = Tovrin::Karrow::Common::LevelManagement::PrefabLevelLoader::Instance().CurrentLevelRuntime();
    if (!level_) return;
    for (auto* o : level_->GetComponentsInChildren<game::Obstacle>(true))
        obstacleCounts_.emplace_back(o, o->hitCountToDisableCollider);

}

void LevelReport::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    startedAt_ = engine::Time::timeAsDouble();
    // Doors take their levels when they start; the run begins from those.
    doorLevels_.clear();
    if (level_)
        for (auto* d : level_->GetComponentsInChildren<game::LevelDoor>(true)) doorLevels_.push_back({d, d->startingLevel, d->startingLevel});
}

void LevelReport::OnResourceChange(engine::Object*, const upgrades::ResourceChangeEvent& e) {
    if (e.resourceName == "Gold" && e.valueChange > 0) earned_ += e.valueChange;
}

void LevelReport::OnGameFinish(engine::Object*, const game::GameFinishEvent&) {
    if (open_) countdownOver_ = true;
}

// Only an undecided row takes the reason, so an earlier answer stays; an ad seen later still turns
// it into "shown".
void LevelReport::OnInterWillNotShow(engine::Object*, const InterWillNotShowEvent&) {
    if (open_ && open_->interstitial == "none") open_->interstitial = "skipped: " + WillNotShowReason();
}

// Finish closes a row left open by an earlier completion, which the assignment to open_ below
// would otherwise overwrite.
void LevelReport::OnCompleted(engine::Object*, const events::LevelCompletedEvent& e) {
    Finish();
    LevelRow row;
    row.level = e.LevelIndex() + 1;
    row.virtualIndex = e.VirtualLevelIndex();
    auto& database = Tovrin::Karrow::Common::LevelManagement::PrefabLevelDatabase::Instance();
    if (e.LevelIndex() >= 0 && e.LevelIndex() < database.LevelCount()) row.name = database[e.LevelIndex()].Name();
    row.seconds = startedAt_ ? engine::Time::timeAsDouble() - *startedAt_ : 0;
    for (const auto& [id, stage] : Stages()) {
        const auto before = stagesAtLoad_.find(id);
        // An upgrade missing from the baseline counts as changed. With 0:1 and 1:2 at the load and
        // 0:2 and 1:2 now, the text is "0:2".
        if (before == stagesAtLoad_.end() || before->second != stage)
            row.upgradesBought += (row.upgradesBought.empty() ? "" : " ") + id + ":" + std::to_string(stage);
    }
    const GunReading gun = ReadGun();
    row.gunLevel = gun.level;
    row.hands = gun.hands;
    row.pinPowers = gun.pinPowers;
    // A door at 2 when the run started and last seen at 5 adds 3.
    for (const DoorWatch& door : doorLevels_) row.doorsLevelled += door.last - door.first;
    // The obstacle's number runs down as it is hit: 4 at the load and 1 now adds 3. An obstacle
    // that is gone adds nothing.
    for (const auto& [obstacle, count] : obstacleCounts_)
        if (obstacle) row.hitsTaken += count - obstacle->hitCountToDisableCollider;
    if (level_)
        for (auto* clock : level_->GetComponentsInChildren<game::CollectiableClockScript>(true))
            row.clocksCompleted += clock->IsCompleted();
    open_ = row;
    countdownOver_ = paidOut_ = false;
}

// The general answer serves when the manager is absent or gives no reason, and in a build without
// the ops code.
std::string LevelReport::WillNotShowReason() {
#if CLOCKRUN_AUTOPLAY_HAS_OPS
    const auto* pacing = Tovrin::Ops::InterstitialDisplayManager::TryInstance();
    if (pacing && !pacing->WillNotShowReason().empty()) return pacing->WillNotShowReason();
#endif
    return "the pacing did not allow one";
}

// Tells a started manager in INCREMENTAL mode from one in another mode; the last answer is for a
// manager absent or not started, and the only one in a build without the ops code.
std::string LevelReport::PacingSilence() {
#if CLOCKRUN_AUTOPLAY_HAS_OPS
    const auto* pacing = Tovrin::Ops::InterstitialDisplayManager::TryInstance();
    if (pacing && pacing->IsStarted())
        return pacing->InterShowLogic() == Tovrin::Ops::InterstitialDisplayManager::INCREMENTAL
                   ? "the pacing decides on its own clock"
                   : "the next level was loaded without the pacing";
#endif
    return "the pacing is not running";
}

bool LevelReport::AdOnScreen() {
#if CLOCKRUN_AUTOPLAY_HAS_OPS
    return engine::publisher::PublisherSdk::Instance().Mediation().IsShowingAd();
#else
    return false;
#endif
}

void LevelReport::EndOfFrame() {
    // A door that is passed goes with its level: its last level is kept while it lasts.
    for (DoorWatch& door : doorLevels_)
        if (door.door) door.last = door.door->startingLevel;
    // Looked for at the end of each frame too, so an ad that is gone by the next load's start can
    // still be noted.
    if (open_ && AdOnScreen()) open_->interstitial = "shown";
    // The coins are fixed once, at the payout: with 120 earned by then, 10 more Gold before the
    // next load stays out of the row.
    if (open_ && countdownOver_ && !paidOut_ && EndingPaidOut()) {
        open_->coinsEarned = earned_;
        paidOut_ = true;
    }
}

void LevelReport::Finish() {
    if (!open_) return;
    // A row whose ending has not paid out takes what was earned so far. The coins held are read
    // here, not at completion, so they include the ending's pay; without a resource object they
    // stay 0.
    if (!paidOut_) open_->coinsEarned = earned_;
    if (auto* gold = engine::FindObjectOfType<upgrades::UpgradeResource>(true)) open_->coinsHeld = gold->GetValue();
    rows_.push_back(*open_);
    open_.reset();
}

// Fills in a copy of the open row, so a call during a run leaves that row free to go on changing.
std::vector<LevelRow> LevelReport::Rows() const {
    std::vector<LevelRow> rows = rows_;
    if (open_) {
        LevelRow last = *open_;
        if (!paidOut_) last.coinsEarned = earned_;
        if (auto* gold = engine::FindObjectOfType<upgrades::UpgradeResource>(true)) last.coinsHeld = gold->GetValue();
        rows.push_back(last);
    }
    return rows;
}

std::string LevelReport::CsvLine(const LevelRow& r) {
    char line[512];
    // The fields must keep the order of kHeader. Seconds get two decimals and coins are rounded to
    // whole numbers, so 99.6 prints as 100.
    std::snprintf(line, sizeof line, "%d,%s,%d,%.2f,%.0f,%.0f,%s,%d,%d,%s,%d,%d,%d,%s", r.level, r.name.c_str(),
                  r.virtualIndex, r.seconds, r.coinsEarned, r.coinsHeld, r.upgradesBought.c_str(), r.gunLevel,
                  r.hands, r.pinPowers.c_str(), r.doorsLevelled, r.clocksCompleted, r.hitsTaken,
                  r.interstitial.c_str());
    return line;
}

bool LevelReport::WriteCsv(const std::string& path, std::string* error) const {
    engine::MakeParentFolder(path);
    std::ofstream out(path);
    if (!out) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    out << kHeader << "\n";
    for (const LevelRow& row : Rows()) out << CsvLine(row) << "\n";
    // Flushing before the test brings out write errors that could otherwise stay hidden in the
    // buffer until the stream is destroyed.
    out.flush();
    if (!out && error) *error = "writing " + path + " failed";
    return static_cast<bool>(out);
}

}  // namespace tools::autoplay
