/*
 * SmartLoad picks between LoadFirstLevel, LoadNextLevel and ReloadCurrentLevel, and all of them
 * end in LoadLevelWithIndex, which refuses a request during a load, brings the index into range
 * and hands over to LoadRoutine. Two indices are kept: the current index is a position in the
 * database, while the virtual index counts levels played and keeps growing when the list wraps or
 * levels are drawn at random. Progress settings are only read here. Init has to run before the
 * first load, because it recovers the virtual index.
 */
#pragma once
// The generic level loader: decides which record of the level database is played next (linearly,
// or at random once the last level has been completed) and swaps the level's content in one
// synchronous pass that emits LevelLoadStartedEvent and LevelLoadCompletedEvent. The concrete loaders
// supply the content steps (Prepare, Unload, Load, Cleanup) for their kind of level.
//
// TLoader is the concrete loader itself, TDatabase its LevelDatabase<TDatabase, TLevelInDatabase>,
// TLevelRuntime whatever stands for a loaded level (an object handle, a scene handle). What does not
// depend on them, the choice of the next index and the state kept for it, is LevelChoice's.
#include <optional>
#include <string>

#include "framework/core/event_bus.h"
#include "framework/core/exceptions.h"
#include "framework/core/level_management_events.h"
#include "framework/core/player_prefs_gateway.h"
#include "framework/core/singleton_module.h"
#include "framework/core/text_utils.h"
#include "framework/core/type_name.h"
#include "framework/levels/level_choice.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/progression_manager.h"
#include "platform/core/log.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::LevelManagement {

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
class LevelLoader : public SingletonModule<TLoader>, public ILevelLoader {
    CLOCKRUN_OBJECT_INLINE(LevelLoader, SingletonModule<TLoader>)
public:
    static const std::string& FormattedLoaderTypeName() { return Statics().formattedLoaderTypeName; }
    // Every message of the generic algorithm starts with it: "PrefabLevelLoader (base)".
    static const std::string& FormattedBaseLogPrefix() { return Statics().formattedBaseLogPrefix; }

    // The public queries and load methods are final, so a concrete loader shapes a load only
    // through the virtual steps further down.
    LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const final { return loadMethod_; }
    VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const final { return persistence_; }
    bool IsLoading() const final { return isLoading_; }
    // Choosing Randomized is not enough: until a completion is stored, levels still follow in
    // order. HasValue is asked before Value, so a missing entry counts as not completed.
    bool IsInRandomLevelMode() const final {
        return loadMethod_ == LevelLoadMethodAfterCompletion::Randomized &&
               DidCompleteAtLeastOnce().HasValue() && DidCompleteAtLeastOnce().Value();
    }
    int VirtualCurrentLevelIndex() const final { return virtualCurrentLevelIndex_; }
    int CurrentLevelIndex() const final { return currentLevelIndex_; }
    bool HasFirstLevelOfTheSessionLoaded() const final { return hasFirstLevelOfTheSessionLoaded_; }

    void SmartLoad() final;
    void LoadFirstLevel() final;
    // Passing true for isReload keeps the virtual index where it is. Before any load the index is
    // -1, which becomes 0 with a warning.
    void ReloadCurrentLevel() final { LoadLevelWithIndex(currentLevelIndex_, true, false); }
    void LoadNextLevel() final;
    // Without isReload, a request for the level that is already current counts as a reload.
    void LoadLevelWithIndex(int levelIndex, std::optional<bool> isReload = std::nullopt,
                            bool overwriteVirtualIndex = false) final;

    // The database this loader reads: its own family's singleton.
    virtual TDatabase& GetLevelDatabase() = 0;
    virtual TLevelRuntime CurrentLevelRuntime() const = 0;
    // Throws KarrowCommonException while no level has been loaded, because the index is then -1.
    TLevelInDatabase& CurrentLevelInDatabase() {
        return GetLevelDatabase().GetLevelWithIndex(currentLevelIndex_);
    }

    static void Reflect(engine::TypeBuilder<LevelLoader>& t) {
        t.Field("LevelLoadMethodAfterCompletion", &LevelLoader::loadMethod_)
            .Field("VirtualLevelIndexPersistence", &LevelLoader::persistence_);
    }

protected:
    // LoadRoutine does not call this; it only reads CurrentLevelRuntime. The concrete steps have
    // to store the new content themselves, or the next load would try to unload the wrong thing.
    virtual void SetCurrentLevelRuntime(TLevelRuntime runtime) = 0;
    // Asked on each load, after Prepare. Returning false skips Unload whatever state the old
    // content is in.
    virtual bool NeedUnloadBeforeLoad() const = 0;
    // The content steps receive the index and record of the level about to be loaded.
    virtual void Prepare(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Removes CurrentLevelRuntime.
    virtual void Unload(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Creates the new content and stores it in CurrentLevelRuntime.
    virtual void Load(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Runs after Load and before LevelLoadCompletedEvent, when both indices already name the new
    // level.
    virtual void Cleanup(int /*levelIndexToLoad*/, TLevelInDatabase& /*levelInDatabaseToLoad*/) {}
    // Decides whether the content of the previous level can still be handed to Unload. An invalid
    // one is logged as an error and the load goes on.
    virtual bool IsRuntimeLevelValid(const TLevelRuntime& runtimeLevel) const = 0;

    void Init() override {
        Module::Init();
        LevelServiceLocator::Instance().RegisterActiveLoader(*this);
        // Uses the persistence setting as it stands now; changing it later does not alter the
        // index recovered here.
        virtualCurrentLevelIndex_ = choice_.InitializeVirtualLevelIndex(persistence_);
    }

private:
    struct State {
        std::string formattedLoaderTypeName = Utils::GetFormattedName<TLoader>();
        // Built from the member above, so the two must stay in this order of declaration.
        std::string formattedBaseLogPrefix = formattedLoaderTypeName + " (base)";
    };
    static const State& Statics() {
        // Created on first use and once per loader type, so the names are ready even when a loader
        // is constructed during static initialization.
        static const State state;
        return state;
    }

    static PlayerPrefsEntryInt& LastSuccessfulLevelIndex() {
        return PlayerPrefsGateway::LevelManagement::LastSuccessfulLevelIndex;
    }
    static PlayerPrefsEntryBool& DidCompleteAtLeastOnce() {
        return PlayerPrefsGateway::LevelManagement::DidCompleteAtLeastOnce;
    }
    static const std::string& Prefix() { return FormattedBaseLogPrefix(); }

    void LoadRoutine(int levelIndexToLoad, bool isReload, bool overwriteVirtualIndex);

    LevelLoadMethodAfterCompletion loadMethod_ = LevelLoadMethodAfterCompletion::Randomized;
    VirtualLevelIndexPersistence persistence_ = VirtualLevelIndexPersistence::Persistent;
    // Changed only by the scope object in LoadRoutine.
    bool isLoading_ = false;
    // Stays -1 until a level is counted or Init recovers a stored value.
    int virtualCurrentLevelIndex_ = -1;
    // Stays -1 until a load gets past its unload step, and LoadRoutine takes a negative value to
    // mean there is nothing to unload.
    int currentLevelIndex_ = -1;
    // Set by LoadFirstLevel alone. After a direct LoadLevelWithIndex, SmartLoad still treats the
    // session as not started.
    bool hasFirstLevelOfTheSessionLoaded_ = false;
    LevelChoice choice_{FormattedBaseLogPrefix()};
};

// ---- implementation ------------------------------------------------------------------------

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadFirstLevel() {
    if (hasFirstLevelOfTheSessionLoaded_)
        engine::Log::Warning(
            Prefix() + ": LoadFirstLevel is called, but first level has already loaded. Continuing anyway.");
    // Before the load, so it holds even when the load fails.
    hasFirstLevelOfTheSessionLoaded_ = true;
    // Used when no success is stored, so a new player begins with the first record.
    int levelIndex = 0;
    if (IsInRandomLevelMode()) {
        // Must come before the draw to have an effect. At the start of a session the current index
        // is -1, which no draw equals, so the restored state leads to the saved level again as
        // long as the database is unchanged.
        choice_.TryLoadRandomState();
        levelIndex = choice_.GetRandomLevelIndexExceptCurrent(currentLevelIndex_, GetLevelDatabase());
    } else if (LastSuccessfulLevelIndex().HasValue()) {
        // A last success at 3 leads to 4; at the last record it wraps to 0, or to the first level
        // that is not a tutorial once the game was completed.
        levelIndex = choice_.GetLinearNextLevelIndex(
            choice_.StoredLastSuccessfulLevelIndex(GetLevelDatabase()), GetLevelDatabase());
    }
    LoadLevelWithIndex(levelIndex, false, false);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::LoadNextLevel() {
    TDatabase& database = GetLevelDatabase();
    // With a single level the random search could never avoid the current one. The linear way
    // gives (0 + 1) % 1 = 0 and plays it again, and since isReload is false the virtual index
    // still counts on.
    if (IsInRandomLevelMode() && database.LevelCount() > 1)
        LoadLevelWithIndex(choice_.GetRandomLevelIndexExceptCurrent(currentLevelIndex_, database), false,
                           false);
    else
        LoadLevelWithIndex(choice_.GetLinearNextLevelIndex(currentLevelIndex_, database), false, false);
}

template <typename TLoader, typename TDatabase, typename TLevelInDatabase, typename TLevelRuntime>
void LevelLoader<TLoader, TDatabase, TLevelInDatabase, TLevelRuntime>::SmartLoad() {
    // Decided before the progression manager is looked up, so the first load of a session does not
    // need one.
    if (!hasFirstLevelOfTheSessionLoaded_) {
        engine::Log::Info(
            Prefix() +
            ".SmartLoad: Calling LoadFirstLevel.\nBecause the first level of the session is not loaded yet.");
        LoadFirstLevel();
        return;
    }
    ProgressionManager& progression =
        RequireService(LevelServiceLocator::Instance().ActiveProgressionManager(), "progression manager");
    // Nothing has been changed at this point, so after the exception the caller can report the
    // completion and call again.
    if (!progression.DidHandleCompleteForCurrentLevel())
        throw KarrowCommonException(Prefix() +
                                    ".SmartLoad: The first level of the session is already loaded, and the "
                                    "current level is not completed "
                                    "yet. Cannot decide what to do.\nWhen a level is presently loaded, you "
                                    "need to call HandleLevelComplete "
                                    "on the active ProgressionManager to declare the current level as "
                                    "completed before trying to load a "
                                    "new level.");
    // A success moves on and raises the virtual index; a fail repeats the same record and keeps
    // it.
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
    // A request made from a content step or during one of the two events lands here and is
    // dropped, not queued.
    if (isLoading_) {
        engine::Log::Error(Prefix() + ": Already loading a level! Ignoring load request.");
        return;
    }
    // The range is applied before the comparison below. With 10 levels a request for 10 becomes 0,
    // and if level 0 is current it counts as a reload.
    levelIndex = choice_.LevelIndexInRange(levelIndex, GetLevelDatabase());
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

    // Taken before any step runs, because Load replaces the current runtime.
    const TLevelRuntime previousLevelRuntime = CurrentLevelRuntime();
    const int previousLevelIndex = currentLevelIndex_;
    // A reference into the database's array, used until Cleanup returns, so nothing called during
    // the load may add or remove levels. An invalid index throws here, before any event is
    // emitted.
    TLevelInDatabase& levelInDatabaseToLoad = GetLevelDatabase().GetLevelWithIndex(levelIndexToLoad);
    const int previousVirtualIndex = virtualCurrentLevelIndex_;
    // At the maximum the count stays put instead of overflowing.
    const bool countOn = !isReload && previousVirtualIndex < LevelChoice::kMaxVirtualLevelIndex;
    // With a previous virtual index of 12, loading level 3 gives 13, or 12 when it is a reload.
    // Overwriting gives 3 in both cases.
    const int virtualIndex =
        overwriteVirtualIndex ? levelIndexToLoad : previousVirtualIndex + (countOn ? 1 : 0);

    using Events::LevelLoadCompletedEvent;
    using Events::LevelLoadStartedEvent;
    // Emitted before anything changes, so CurrentLevelIndex still names the old level. If a later
    // step throws, no completed event follows this one.
    EventBus<LevelLoadStartedEvent>::Emit(
        this, LevelLoadStartedEvent(previousLevelIndex, levelIndexToLoad, isReload, previousVirtualIndex,
                                    virtualIndex));

    // The old content is still in place during this step.
    Prepare(levelIndexToLoad, levelInDatabaseToLoad);
    if (!NeedUnloadBeforeLoad()) {
        engine::Log::Info(Prefix() +
                          ": Skipping unload because the loader specified it doesn't need an unload call.");
    } else if (previousLevelIndex < 0) {
        engine::Log::Info(engine::Format("{0}: Skipping unload because {1} is {2}.", Prefix(),
                                         "previousLevelIndex", previousLevelIndex));
    } else if (IsRuntimeLevelValid(previousLevelRuntime)) {
        // The arguments describe the new level; the content to remove is reached through
        // CurrentLevelRuntime, and the current index still belongs to it.
        Unload(levelIndexToLoad, levelInDatabaseToLoad);
    } else {
        engine::Log::Error(engine::Format("{0}: Skipping unload because {1} is {2}, but {3} is invalid!",
                                          Prefix(), "previousLevelIndex", previousLevelIndex,
                                          "previousLevelRuntime"));
    }

    // Both indices change between Unload and Load, so each step sees the level it works on as the
    // current one. If Load throws, they already name the new level.
    currentLevelIndex_ = levelIndexToLoad;
    virtualCurrentLevelIndex_ = virtualIndex;
    Load(levelIndexToLoad, levelInDatabaseToLoad);
    Cleanup(levelIndexToLoad, levelInDatabaseToLoad);

    // The loading flag is still set during this emit, so a listener that wants another level has
    // to ask for it after the load has returned.
    EventBus<LevelLoadCompletedEvent>::Emit(
        this, LevelLoadCompletedEvent(previousLevelIndex, levelIndexToLoad, isReload, previousVirtualIndex,
                                      virtualIndex, Utils::GetLevelName(levelIndexToLoad)));
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
