#pragma once
// What the rest of the program sees of the level loader (through LevelServiceLocator::ActiveLoader):
// its indices, its settings and the load requests. Every load is one synchronous call whose outcome
// shows in the indices and in the LevelLoadStartedEvent / LevelLoadCompletedEvent pair.
#include <optional>

#include "platform/core/enum_names.h"

namespace Tovrin::Karrow::Common::LevelManagement {

enum class LevelLoadMethodAfterCompletion : int {
    // After the last level the database is replayed in order.
    Linear = 0,
    // Once the last level has been completed at least once, next levels are drawn at random.
    Randomized = 1,
};

enum class VirtualLevelIndexPersistence : int {
    // The virtual level index starts from -1 in every session.
    Volatile = 0,
    // It resumes from the persisted LastSuccessfulVirtualLevelIndex.
    Persistent = 1,
};

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    virtual LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const = 0;
    virtual VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsInRandomLevelMode() const = 0;
    virtual int VirtualCurrentLevelIndex() const = 0;
    virtual int CurrentLevelIndex() const = 0;
    virtual bool HasFirstLevelOfTheSessionLoaded() const = 0;

    virtual void SmartLoad() = 0;
    virtual void LoadFirstLevel() = 0;
    virtual void ReloadCurrentLevel() = 0;
    virtual void LoadNextLevel() = 0;
    // isReload absent: a reload exactly when levelIndex is the current index. overwriteVirtualIndex
    // sets the virtual index to the level index instead of counting on.
    virtual void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = std::nullopt,
                                    bool overwriteVirtualIndex = false) = 0;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::LevelManagement::LevelLoadMethodAfterCompletion, {0, "Linear"},
                    {1, "Randomized"})
CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::LevelManagement::VirtualLevelIndexPersistence, {0, "Volatile"},
                    {1, "Persistent"})
