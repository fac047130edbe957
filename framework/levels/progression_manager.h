#pragma once
// The progression manager: where a level is declared finished. HandleLevelComplete persists the last
// successful level (which the loader reads to decide where the next session resumes and whether to
// switch to random order), keeps the session's completion flags and emits LevelCompletedEvent.
#include <optional>

#include "framework/core/level_management_events.h"
#include "framework/core/singleton_module.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class ProgressionManager : public SingletonModule<ProgressionManager> {
    CLOCKRUN_OBJECT(ProgressionManager, SingletonModule<ProgressionManager>)
public:
    static constexpr const char* TypeName = "ProgressionManager";
    static constexpr const char* MenuName = "Tovrin/ProgressionManager";

    // The loaded level's completion has been recorded; cleared by every completed load.
    bool DidHandleCompleteForCurrentLevel() const { return didHandleCompleteForCurrentLevel_; }
    bool WasLatestCompleteASuccess() const { return wasLatestCompleteASuccess_; }
    // Whether this installation has stored any level progress.
    static bool HasAnyProgressionData();

    // Records the outcome of the loaded level (or of levelIndexOverride). canPerformSafetyChecks
    // absent: the guards run unless the program runs inside the authoring editor.
    void HandleLevelComplete(bool isSuccess, int score = 0,
                             std::optional<int> levelIndexOverride = std::nullopt,
                             std::optional<int> virtualLevelIndexOverride = std::nullopt,
                             std::optional<bool> canPerformSafetyChecks = std::nullopt,
                             bool canSetDidHandleCompleteForCurrentLevel = true,
                             bool canSetLastSuccessfulLevelIndex = true,
                             bool canSetLastSuccessfulVirtualLevelIndex = true,
                             bool canSetDidCompleteAtLeastOnce = true,
                             bool canSetWasLatestCompleteASuccess = true);

protected:
    void Init() override;
    void InitSecondPass() override;

private:
    void OnLevelLoadCompleted(engine::Object* sender, const Events::LevelLoadCompletedEvent& e);

    bool didHandleCompleteForCurrentLevel_ = false;
    bool wasLatestCompleteASuccess_ = false;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
