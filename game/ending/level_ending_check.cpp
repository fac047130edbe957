#include "game/ending/level_ending_check.h"

#include "framework/core/event_bus.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/prefab_level_loader.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/level_lifetime.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
namespace lm = Karrow::Common::LevelManagement;

namespace {

constexpr const char* kNoBigClock =
    "no active big clock (an enabled EndingClockManagerScript on an active object) behind its finish line";

bool IsActiveBigClock(const EndingClockManagerScript& clock) {
    return clock.isActiveAndEnabled() && !IsBeingDestroyed(clock);
}

// The loaded level's own objects when its loader copies a prefab; null for scene levels.
const engine::GameObject* LoadedLevelRoot() {
    auto* loader = dynamic_cast<lm::PrefabLevelLoader*>(lm::LevelServiceLocator::Instance().ActiveLoader());
    return loader ? loader->CurrentLevelRuntime().Get() : nullptr;
}

std::optional<std::string> FindEndingProblemInLoadedScenes() {
    for (const EndingClockManagerScript* clock : engine::FindObjectsOfType<EndingClockManagerScript>())
        if (IsActiveBigClock(*clock)) return std::nullopt;
    return std::string(kNoBigClock);
}

// The loaded level's name from the level database, or its index when the database cannot say.
std::string LevelName(int levelIndex) {
    lm::ILevelDatabase* database = lm::LevelServiceLocator::Instance().ActiveDatabase();
    if (database && levelIndex >= 0 && levelIndex < database->LevelCount()) {
        std::string name = (*database)[levelIndex].Name();
        if (!name.empty()) return name;
    }
    return "with index " + std::to_string(levelIndex);
}

}  // namespace

std::optional<std::string> FindEndingProblem(const engine::GameObject& levelRoot) {
    for (const EndingClockManagerScript* clock :
         levelRoot.GetComponentsInChildren<EndingClockManagerScript>())
        if (IsActiveBigClock(*clock)) return std::nullopt;
    return std::string(kNoBigClock);
}

CLOCKRUN_DEFINE_OBJECT(LevelEndingCheck)

void LevelEndingCheck::OnEnable() {
    EventBus<lm::Events::LevelLoadCompletedEvent>::AddListener(
        {this, &LevelEndingCheck::OnLevelLoadCompleted});
    EventBus<FinishLineCrossedEvent>::AddListener({this, &LevelEndingCheck::OnFinishLineCrossed});
}

void LevelEndingCheck::OnDisable() {
    EventBus<lm::Events::LevelLoadCompletedEvent>::RemoveListener(
        {this, &LevelEndingCheck::OnLevelLoadCompleted});
    EventBus<FinishLineCrossedEvent>::RemoveListener({this, &LevelEndingCheck::OnFinishLineCrossed});
}

void LevelEndingCheck::OnLevelLoadCompleted(engine::Object*, const lm::Events::LevelLoadCompletedEvent& e) {
    // A replaced level lingers until the end of the frame: its clock does not count.
    const engine::GameObject* root = LoadedLevelRoot();
    const std::optional<std::string> problem =
        root ? FindEndingProblem(*root) : FindEndingProblemInLoadedScenes();
    endsAtFinishLine_ = problem.has_value();
    if (!problem) return;
    engine::Log::Error("LevelEndingCheck: data error in level " + LevelName(e.CurrentLevelIndexAfterLoad()) +
                       ": " + *problem + "; its run ends at the finish line");
}

void LevelEndingCheck::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    if (!endsAtFinishLine_) return;
    endsAtFinishLine_ = false;  // once, however often the finish line is touched
    // After the finish line has paid and completed the level, as a big clock's countdown would be.
    StartRoutine(FinishNextFrame());
}

engine::Routine LevelEndingCheck::FinishNextFrame() {
    co_await engine::NextFrame{};
    EventBus<GameFinishEvent>::Emit(this, {});
}

}  // namespace Tovrin::Game
