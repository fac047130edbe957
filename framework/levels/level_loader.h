#pragma once
// The generic level loader: decides which record of the level database is played next (linearly,
// or at random once the last level has been completed) and swaps the level's content in one
// synchronous pass that emits LevelLoadStartedEvent and LevelLoadCompletedEvent. The concrete loaders
// supply the content steps (Prepare, Unload, Load, Cleanup) for their kind of level.
//
// TLoader is the concrete loader itself, TDatabase its LevelDatabase<TDatabase, TLevelInDatabase>,
// TLevelRuntime whatever stands for a loaded level (an object handle, a scene handle).
#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "framework/core/event_bus.h"
#include "framework/core/exceptions.h"
#include "framework/core/level_management_events.h"
#include "framework/core/player_prefs_gateway.h"
#include "framework/core/singleton_module.h"
#include "framework/core/text_utils.h"
#include "framework/core/type_name.h"
#include "framework/core/value_text.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/progression_manager.h"
#include "framework/levels/random_state_text.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::LevelManagement {

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
class LevelLoader : public SingletonModule<TLoader>, public ILevelLoader {
    CLOCKRUN_OBJECT_INLINE(LevelLoader, SingletonModule<TLoader>)
public:
    // Bounded searches for a next level give up after this many attempts.
    static constexpr int kMaxSearchAttempts = 499;
    static constexpr const char* kRandomStateKey = "level_loader_random_state";
    // The virtual index stops counting here, so the level number shown (index + 1) stays positive.
    static constexpr int kMaxVirtualLevelIndex = INT_MAX - 1;

    static const std::string& FormattedLoaderTypeName() { return Statics().formattedLoaderTypeName; }
    // Every message of the generic algorithm starts with it: "PrefabLevelLoader (base)".
    static const std::string& FormattedBaseLogPrefix() { return Statics().formattedBaseLogPrefix; }

    LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const final { return loadMethod_; }
    VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const final { return persistence_; }
    bool IsLoading() const final { return isLoading_; }
    bool IsInRandomLevelMode() const final {
        return loadMethod_ == LevelLoadMethodAfterCompletion::Randomized &&
               DidCompleteAtLeastOnce().HasValue() && DidCompleteAtLeastOnce().Value();
    }
    int VirtualCurrentLevelIndex() const final { return virtualCurrentLevelIndex_; }
    int CurrentLevelIndex() const final { return currentLevelIndex_; }
    bool HasFirstLevelOfTheSessionLoaded() const final { return hasFirstLevelOfTheSessionLoaded_; }

    void SmartLoad() final;
    void LoadFirstLevel() final;
    void ReloadCurrentLevel() final { LoadLevelWithIndex(currentLevelIndex_, true, false); }
    void LoadNextLevel() final;
    void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = std::nullopt,
                            bool overwriteVirtualIndex = false) final;

    // The database this loader reads: its own family's singleton.
    virtual TDatabase& GetLevelDatabase() = 0;
    virtual TLevelRuntime CurrentLevelRuntime() const = 0;
    TLevelInDatabase& CurrentLevelInDatabase() {
        return GetLevelDatabase().GetLevelWithIndex(currentLevelIndex_);
    }

    static void Reflect(engine::TypeBuilder<LevelLoader>& t) {
        t.Field("LevelLoadMethodAfterCompletion", &LevelLoader::loadMethod_)
            .Field("VirtualLevelIndexPersistence", &LevelLoader::persistence_);
    }

protected:
    virtual void SetCurrentLevelRuntime(TLevelRuntime runtime) = 0;
    virtual bool NeedUnloadBeforeLoad() const = 0;
    // The content steps receive the index and record of the level about to be loaded.
    virtual void Prepare(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Removes CurrentLevelRuntime.
    virtual void Unload(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Creates the new content and stores it in CurrentLevelRuntime.
    virtual void Load(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    virtual void Cleanup(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    virtual bool IsRuntimeLevelValid(const TLevelRuntime& runtimeLevel) const = 0;

    void Init() override {
        Module::Init();
        LevelServiceLocator::Instance().RegisterActiveLoader(*this);
        InitializeVirtualLevelIndex();
    }

private:
    struct State {
        std::string formattedLoaderTypeName = Utils::GetFormattedName<TLoader>();
        std::string formattedBaseLogPrefix = formattedLoaderTypeName + " (base)";
    };
    static const State& Statics() {
        static const State state;
        return state;
    }

    static PlayerPrefsEntryInt& LastSuccessfulLevelIndex() {
        return PlayerPrefsGateway::LevelManagement::LastSuccessfulLevelIndex;
    }
    static PlayerPrefsEntryBool& DidCompleteAtLeastOnce() {
        return PlayerPrefsGateway::LevelManagement::DidCompleteAtLeastOnce;
    }
    static PlayerPrefsEntryInt& LastSuccessfulVirtualLevelIndex() {
        return PlayerPrefsGateway::LevelManagement::LastSuccessfulVirtualLevelIndex;
    }
    static const std::string& Prefix() { return FormattedBaseLogPrefix(); }
    // The database, refusing to choose among no levels (every index would be out of range).
    TDatabase& DatabaseWithLevels() {
        TDatabase& database = GetLevelDatabase();
        if (database.LevelCount() == 0)
            throw KarrowCommonException(Prefix() + ": The level database has no levels to load.");
        return database;
    }

    // A stored index below -1 (no level) becomes -1 and one above `highest` is brought down to it,
    // each with a warning: the store may hold anything a hand or another version put there.
    static int StoredIndexInRange(const char* what, int stored, int highest);
    // The stored last successful index brought into -1 .. LevelCount - 1 like a load request.
    int StoredLastSuccessfulLevelIndex();

    void LoadRoutine(int levelIndexToLoad, bool isReload, bool overwriteVirtualIndex);
    int GetLinearNextLevelIndex(int levelIndex);
    int GetRandomLevelIndexExceptCurrent();
    void InitializeVirtualLevelIndex();
    // The all-zero state is the generator's fixed point: restored, it would draw one index forever.
    void SaveRandomState(const engine::RandomState& state) {
        if (state != engine::RandomState{}) randomState_.SetValue(RandomStateToJson(state));
    }
    bool TryLoadRandomState();

    LevelLoadMethodAfterCompletion loadMethod_ = LevelLoadMethodAfterCompletion::Randomized;
    VirtualLevelIndexPersistence persistence_ = VirtualLevelIndexPersistence::Persistent;
    bool isLoading_ = false;
    int virtualCurrentLevelIndex_ = -1;
    int currentLevelIndex_ = -1;
    bool hasFirstLevelOfTheSessionLoaded_ = false;
    PlayerPrefsEntryString randomState_{kRandomStateKey};
};

// ---- implementation ------------------------------------------------------------------------

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::InitializeVirtualLevelIndex() {
    int virtualIndex = -1;
    if (persistence_ != VirtualLevelIndexPersistence::Persistent) {
        engine::Log::Info(engine::Format("{0}: Skipping virtual level index recovery because {1} is {2}.",
                                         Prefix(), "VirtualLevelIndexPersistence", ValueText(persistence_)));
    } else if (LastSuccessfulVirtualLevelIndex().HasValue()) {
        virtualIndex = StoredIndexInRange("last successful virtual level index",
                                          LastSuccessfulVirtualLevelIndex().Value(), kMaxVirtualLevelIndex);
        engine::Log::Info(engine::Format(
            "{0}: Recovering virtual level index because {1} is {2} and found {3} of {4}.", Prefix(),
            "VirtualLevelIndexPersistence", "Persistent", "LastSuccessfulVirtualLevelIndex", virtualIndex));
    } else {
        engine::Log::Info(engine::Format(
            "{0}: Skipping virtual level index recovery because {1} is {2}, but {3} does not have a value.",
            Prefix(), "VirtualLevelIndexPersistence", "Persistent", "LastSuccessfulVirtualLevelIndex"));
    }
    virtualCurrentLevelIndex_ = virtualIndex;
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
int LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::StoredIndexInRange(const char* what,
                                                                                         int stored,
                                                                                         int highest) {
    if (stored < -1) {
        engine::Log::Warning(
            engine::Format("{0}: Stored {1} negative. Given: {2}. Assuming -1.", Prefix(), what, stored));
        return -1;
    }
    if (stored > highest) {
        engine::Log::Warning(engine::Format("{0}: Stored {1} too high. Given: {2}. Assuming {3}.", Prefix(),
                                            what, stored, highest));
        return highest;
    }
    return stored;
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
int LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::StoredLastSuccessfulLevelIndex() {
    const int stored = LastSuccessfulLevelIndex().Value();
    const int levelCount = DatabaseWithLevels().LevelCount();
    if (stored > levelCount - 1) {
        engine::Log::Warning(engine::Format(
            "{0}: Stored last successful level index too high. Given: {1} LevelCount: {2}. Applying modulo "
            "operator.",
            Prefix(), stored, levelCount));
        return stored % levelCount;
    }
    return StoredIndexInRange("last successful level index", stored, levelCount - 1);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
int LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::GetLinearNextLevelIndex(
    int levelIndex) {
    TDatabase& database = DatabaseWithLevels();
    for (int attempt = 0; attempt < kMaxSearchAttempts; ++attempt) {
        levelIndex = (levelIndex + 1) % database.LevelCount();
        if (!DidCompleteAtLeastOnce().Value()) return levelIndex;
        if (database.GetLevelWithIndex(levelIndex).GetLevelType() != LevelType::Tutorial) return levelIndex;
    }
    throw PossibleInfiniteLoopException();
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
int LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::GetRandomLevelIndexExceptCurrent() {
    TDatabase& database = DatabaseWithLevels();
    for (int attempt = 0; attempt < kMaxSearchAttempts; ++attempt) {
        // The state from before the draw: restoring it at the next session draws this level again.
        const engine::RandomState state = engine::Random::State();
        const int levelIndex = engine::Random::Range(0, database.LevelCount());
        if (levelIndex != currentLevelIndex_ &&
            database.GetLevelWithIndex(levelIndex).GetLevelType() != LevelType::Tutorial) {
            SaveRandomState(state);
            return levelIndex;
        }
    }
    throw PossibleInfiniteLoopException();
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
bool LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::TryLoadRandomState() {
    if (!randomState_.HasValue()) return false;
    const std::optional<engine::RandomState> state = RandomStateFromJson(randomState_.Value());
    if (!state) {
        engine::Log::Warning(Prefix() +
                             ": The saved random state is not readable; drawing from the current one.");
        return false;
    }
    if (*state == engine::RandomState{}) {
        engine::Log::Warning(Prefix() +
                             ": The saved random state is all zeros, which never changes; drawing from the "
                             "current one.");
        return false;
    }
    engine::Random::SetState(*state);
    return true;
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadFirstLevel() {
    if (hasFirstLevelOfTheSessionLoaded_)
        engine::Log::Warning(
            Prefix() + ": LoadFirstLevel is called, but first level has already loaded. Continuing anyway.");
    // Before the load, so it holds even when the load fails.
    hasFirstLevelOfTheSessionLoaded_ = true;
    int levelIndex = 0;
    if (IsInRandomLevelMode()) {
        TryLoadRandomState();
        levelIndex = GetRandomLevelIndexExceptCurrent();
    } else if (LastSuccessfulLevelIndex().HasValue()) {
        levelIndex = GetLinearNextLevelIndex(StoredLastSuccessfulLevelIndex());
    }
    LoadLevelWithIndex(levelIndex, false, false);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadNextLevel() {
    if (IsInRandomLevelMode() && GetLevelDatabase().LevelCount() > 1)
        LoadLevelWithIndex(GetRandomLevelIndexExceptCurrent(), false, false);
    else
        LoadLevelWithIndex(GetLinearNextLevelIndex(currentLevelIndex_), false, false);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::SmartLoad() {
    if (!hasFirstLevelOfTheSessionLoaded_) {
        engine::Log::Info(
            Prefix() +
            ".SmartLoad: Calling LoadFirstLevel.\nBecause the first level of the session is not loaded yet.");
        LoadFirstLevel();
        return;
    }
    ProgressionManager& progression =
        RequireService(LevelServiceLocator::Instance().ActiveProgressionManager(), "progression manager");
    if (!progression.DidHandleCompleteForCurrentLevel())
        throw KarrowCommonException(Prefix() +
                                    ".SmartLoad: The first level of the session is already loaded, and the "
                                    "current level is not completed "
                                    "yet. Cannot decide what to do.\nWhen a level is presently loaded, you "
                                    "need to call HandleLevelComplete "
                                    "on the active ProgressionManager to declare the current level as "
                                    "completed before trying to load a "
                                    "new level.");
    if (progression.WasLatestCompleteASuccess()) {
        engine::Log::Info(
            Prefix() +
            ".SmartLoad: Calling LoadNextLevel.\nBecause the first level of the session is already loaded "
            "before, and the current level was completed with a success.");
        LoadNextLevel();
    } else {
        engine::Log::Info(
            Prefix() +
            ".SmartLoad: Calling ReloadCurrentLevel.\nBecause the first level of the session is already "
            "loaded before, and the current level was completed with a fail.");
        ReloadCurrentLevel();
    }
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadLevelWithIndex(
    int levelIndex, std::optional<bool> isReload, bool overwriteVirtualIndex) {
    if (isLoading_) {
        engine::Log::Error(Prefix() + ": Already loading a level! Ignoring load request.");
        return;
    }
    const int levelCount = DatabaseWithLevels().LevelCount();
    if (levelIndex < 0) {
        engine::Log::Warning(
            engine::Format("{0}: Level index negative. Given: {1}. Assuming 0.", Prefix(), levelIndex));
        levelIndex = 0;
    } else if (levelIndex > levelCount - 1) {
        engine::Log::Warning(
            engine::Format("{0}: Level index too high. Given: {1} LevelCount: {2}. Applying modulo operator.",
                           Prefix(), levelIndex, levelCount));
        levelIndex %= levelCount;
    }
    LoadRoutine(levelIndex, isReload.value_or(levelIndex == currentLevelIndex_), overwriteVirtualIndex);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadRoutine(
    int levelIndexToLoad, bool isReload, bool overwriteVirtualIndex) {
    // Cleared on every way out: a content step that throws must not refuse every later load.
    struct LoadingScope {
        bool& flag;
        explicit LoadingScope(bool& f) : flag(f) { flag = true; }
        ~LoadingScope() { flag = false; }
    } loading{isLoading_};

    const TLevelRuntime previousLevelRuntime = CurrentLevelRuntime();
    const int previousLevelIndex = currentLevelIndex_;
    TLevelInDatabase& levelInDatabaseToLoad = GetLevelDatabase().GetLevelWithIndex(levelIndexToLoad);
    const int previousVirtualIndex = virtualCurrentLevelIndex_;
    const bool countOn = !isReload && previousVirtualIndex < kMaxVirtualLevelIndex;
    const int virtualIndex =
        overwriteVirtualIndex ? levelIndexToLoad : previousVirtualIndex + (countOn ? 1 : 0);

    using Events::LevelLoadCompletedEvent;
    using Events::LevelLoadStartedEvent;
    EventBus<LevelLoadStartedEvent>::Emit(
        this, LevelLoadStartedEvent(previousLevelIndex, levelIndexToLoad, isReload, previousVirtualIndex,
                                    virtualIndex));

    Prepare(levelIndexToLoad, levelInDatabaseToLoad);
    if (!NeedUnloadBeforeLoad()) {
        engine::Log::Info(Prefix() +
                          ": Skipping unload because the loader specified it doesn't need an unload call.");
    } else if (previousLevelIndex < 0) {
        engine::Log::Info(engine::Format("{0}: Skipping unload because {1} is {2}.", Prefix(),
                                         "previousLevelIndex", previousLevelIndex));
    } else if (IsRuntimeLevelValid(previousLevelRuntime)) {
        Unload(levelIndexToLoad, levelInDatabaseToLoad);
    } else {
        engine::Log::Error(engine::Format("{0}: Skipping unload because {1} is {2}, but {3} is invalid!",
                                          Prefix(), "previousLevelIndex", previousLevelIndex,
                                          "previousLevelRuntime"));
    }

    currentLevelIndex_ = levelIndexToLoad;
    virtualCurrentLevelIndex_ = virtualIndex;
    Load(levelIndexToLoad, levelInDatabaseToLoad);
    Cleanup(levelIndexToLoad, levelInDatabaseToLoad);

    EventBus<LevelLoadCompletedEvent>::Emit(
        this, LevelLoadCompletedEvent(previousLevelIndex, levelIndexToLoad, isReload, previousVirtualIndex,
                                      virtualIndex, Utils::GetLevelName(levelIndexToLoad)));
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
