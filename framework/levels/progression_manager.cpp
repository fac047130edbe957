/*
 * Turns the end of a level into flags, stored progress and an event. Init registers the manager
 * with the locator, and InitSecondPass subscribes it to completed loads. Each such load clears
 * didHandleCompleteForCurrentLevel_, which HandleLevelComplete sets, so one loaded level is
 * normally counted once.
 */
#include "framework/levels/progression_manager.h"

#include "framework/core/event_bus.h"
#include "framework/core/player_prefs_gateway.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(ProgressionManager)

namespace {

using Progress = PlayerPrefsGateway::LevelManagement;

// Looked up on each call rather than cached, so a change of active loader takes effect at the next
// completion.
ILevelLoader& ActiveLoader() {
    return RequireService(LevelServiceLocator::Instance().ActiveLoader(), "level loader");
}

ILevelDatabase& ActiveDatabase() {
    return RequireService(LevelServiceLocator::Instance().ActiveDatabase(), "level database");
}

}  // namespace

bool ProgressionManager::HasAnyProgressionData() {
    // Either value is enough. HandleLevelComplete writes them on success only, so a player who has
    // failed every level still counts as having no progress.
    return Progress::LastSuccessfulLevelIndex.HasValue() || Progress::DidCompleteAtLeastOnce.HasValue();
}

void ProgressionManager::Init() {
    LevelServiceLocator::Instance().RegisterActiveProgressionManager(*this);
}

void ProgressionManager::InitSecondPass() {
    EventBus<Events::LevelLoadCompletedEvent>::AddListener({this, &ProgressionManager::OnLevelLoadCompleted});
}

void ProgressionManager::OnLevelLoadCompleted(engine::Object*, const Events::LevelLoadCompletedEvent&) {
    didHandleCompleteForCurrentLevel_ = false;
}

void ProgressionManager::HandleLevelComplete(bool isSuccess, int score, std::optional<int> levelIndexOverride,
                                             std::optional<int> virtualLevelIndexOverride,
                                             std::optional<bool> canPerformSafetyChecks,
                                             bool canSetDidHandleCompleteForCurrentLevel,
                                             bool canSetLastSuccessfulLevelIndex,
                                             bool canSetLastSuccessfulVirtualLevelIndex,
                                             bool canSetDidCompleteAtLeastOnce,
                                             bool canSetWasLatestCompleteASuccess) {
    ILevelLoader& loader = ActiveLoader();
    // With no argument the guards are off in the editor and on elsewhere; an explicit true or
    // false wins in both places.
    if (canPerformSafetyChecks.value_or(!engine::AppFacts::isEditor())) {
        if (!loader.HasFirstLevelOfTheSessionLoaded()) {
            engine::Log::Error("ProgressionManager: Cannot handle level complete, no levels are loaded yet!");
            return;
        }
        // A repeated completion stops here, before any flag, stored value or event is touched.
        if (didHandleCompleteForCurrentLevel_) {
            engine::Log::Warning(engine::Format("{0}: Complete of level {1} already handled! Ignoring.",
                                                "ProgressionManager", loader.CurrentLevelIndex()));
            return;
        }
    }

    if (canSetWasLatestCompleteASuccess) wasLatestCompleteASuccess_ = isSuccess;
    // The two overrides are independent. Passing only levelIndexOverride pairs that index with the
    // loaded level's virtual index, so callers recording another level should pass both.
    const int levelIndex = levelIndexOverride.value_or(loader.CurrentLevelIndex());
    const int virtualLevelIndex = virtualLevelIndexOverride.value_or(loader.VirtualCurrentLevelIndex());
    // A completion recorded for another index leaves the loaded level open.
    if (canSetDidHandleCompleteForCurrentLevel && levelIndex == loader.CurrentLevelIndex())
        didHandleCompleteForCurrentLevel_ = true;

    if (isSuccess) {
        if (canSetLastSuccessfulLevelIndex) Progress::LastSuccessfulLevelIndex.SetValue(levelIndex);
        if (canSetLastSuccessfulVirtualLevelIndex)
            Progress::LastSuccessfulVirtualLevelIndex.SetValue(virtualLevelIndex);
        // Indices start at 0, so with 10 levels only index 9 sets the mark. The database is needed
        // only for a success with this flag on, as the && skips the lookup otherwise.
        if (canSetDidCompleteAtLeastOnce && levelIndex == ActiveDatabase().LevelCount() - 1)
            Progress::DidCompleteAtLeastOnce.SetValue(true);
    }

    // Emitted last, so listeners that query the manager or the stored progress see this
    // completion; failures are announced too.
    EventBus<Events::LevelCompletedEvent>::Emit(
        this, Events::LevelCompletedEvent(levelIndex, virtualLevelIndex, isSuccess, score));
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
