/*
 * Turns stored progress and the saved random state into level indices that can be loaded.
 * Out-of-range values are corrected with a warning and the correction is not written back; the
 * random state is the one setting stored from here. Both searches refuse an empty database first
 * and end in PossibleInfiniteLoopException when no record qualifies. For a session to repeat its
 * last draw, TryLoadRandomState has to run before GetRandomLevelIndexExceptCurrent.
 */
#include "framework/levels/level_choice.h"

#include <optional>

#include "framework/core/exceptions.h"
#include "framework/core/player_prefs_gateway.h"
#include "framework/core/value_text.h"
#include "framework/levels/random_state_text.h"
#include "platform/core/log.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::LevelManagement {
namespace {

PlayerPrefsEntryInt& LastSuccessfulLevelIndex() {
    return PlayerPrefsGateway::LevelManagement::LastSuccessfulLevelIndex;
}
PlayerPrefsEntryBool& DidCompleteAtLeastOnce() {
    return PlayerPrefsGateway::LevelManagement::DidCompleteAtLeastOnce;
}
PlayerPrefsEntryInt& LastSuccessfulVirtualLevelIndex() {
    return PlayerPrefsGateway::LevelManagement::LastSuccessfulVirtualLevelIndex;
}

}  // namespace

LevelChoice::LevelChoice(std::string prefix) : prefix_(std::move(prefix)) {}

ILevelDatabase& LevelChoice::WithLevels(ILevelDatabase& database) const {
    // The callers divide by LevelCount, so zero levels must end here, before any modulo. The same
    // database is returned so that the check can stand inside an expression.
    if (database.LevelCount() == 0)
        throw KarrowCommonException(prefix_ + ": The level database has no levels to load.");
    return database;
}

int LevelChoice::InitializeVirtualLevelIndex(VirtualLevelIndexPersistence persistence) const {
    if (persistence != VirtualLevelIndexPersistence::Persistent) {
        engine::Log::Info(engine::Format("{0}: Skipping virtual level index recovery because {1} is {2}.",
                                         prefix_, "VirtualLevelIndexPersistence", ValueText(persistence)));
        // With -1 the first load that counts on arrives at virtual index 0.
        return -1;
    }
    if (!LastSuccessfulVirtualLevelIndex().HasValue()) {
        engine::Log::Info(engine::Format(
            "{0}: Skipping virtual level index recovery because {1} is {2}, but {3} does not have a value.",
            prefix_, "VirtualLevelIndexPersistence", "Persistent", "LastSuccessfulVirtualLevelIndex"));
        return -1;
    }
    // A stored INT_MAX comes down to INT_MAX - 1 and a stored -5 becomes -1, so adding one to the
    // result cannot overflow.
    const int virtualIndex =
        StoredIndexInRange("last successful virtual level index", LastSuccessfulVirtualLevelIndex().Value(),
                           kMaxVirtualLevelIndex);
    engine::Log::Info(engine::Format(
        "{0}: Recovering virtual level index because {1} is {2} and found {3} of {4}.", prefix_,
        "VirtualLevelIndexPersistence", "Persistent", "LastSuccessfulVirtualLevelIndex", virtualIndex));
    return virtualIndex;
}

// With a highest index of 9, a stored -4 gives -1, 12 gives 9, and 7 is kept. The value -1 passes
// without a warning because it means that no level is recorded.
int LevelChoice::StoredIndexInRange(const char* what, int stored, int highest) const {
    if (stored < -1) {
        engine::Log::Warning(
            engine::Format("{0}: Stored {1} negative. Given: {2}. Assuming -1.", prefix_, what, stored));
        return -1;
    }
    if (stored > highest) {
        engine::Log::Warning(engine::Format("{0}: Stored {1} too high. Given: {2}. Assuming {3}.", prefix_,
                                            what, stored, highest));
        return highest;
    }
    return stored;
}

// With 10 levels, a request for -3 gives 0, 23 gives 23 % 10 = 3, and 7 is kept.
int LevelChoice::LevelIndexInRange(int levelIndex, ILevelDatabase& database) const {
    const int levelCount = WithLevels(database).LevelCount();
    if (levelIndex < 0) {
        engine::Log::Warning(
            engine::Format("{0}: Level index negative. Given: {1}. Assuming 0.", prefix_, levelIndex));
        return 0;
    }
    if (levelIndex > levelCount - 1) {
        engine::Log::Warning(
            engine::Format("{0}: Level index too high. Given: {1} LevelCount: {2}. Applying modulo operator.",
                           prefix_, levelIndex, levelCount));
        return levelIndex % levelCount;
    }
    return levelIndex;
}

int LevelChoice::StoredLastSuccessfulLevelIndex(ILevelDatabase& database) const {
    // The entry is read without asking whether it has a value, so the caller checks HasValue
    // first, as LoadFirstLevel does.
    const int stored = LastSuccessfulLevelIndex().Value();
    const int levelCount = WithLevels(database).LevelCount();
    // Too high an index wraps here before StoredIndexInRange could cut it to the last level. With
    // 10 levels a stored 12 becomes 2, and the linear search then goes on to 3. Negative values
    // are left to that method.
    if (stored > levelCount - 1) {
        engine::Log::Warning(engine::Format(
            "{0}: Stored last successful level index too high. Given: {1} LevelCount: {2}. Applying modulo "
            "operator.",
            prefix_, stored, levelCount));
        return stored % levelCount;
    }
    return StoredIndexInRange("last successful level index", stored, levelCount - 1);
}

int LevelChoice::GetLinearNextLevelIndex(int levelIndex, ILevelDatabase& database) const {
    WithLevels(database);
    for (int attempt = 0; attempt < kMaxSearchAttempts; ++attempt) {
        // Stepping before the test makes -1 lead to 0 and, with 5 levels, 4 lead back to 0. The
        // index must be at least -1 for the result to stay in range.
        levelIndex = (levelIndex + 1) % database.LevelCount();
        // Until the game has been completed once, tutorials are played in their place like any
        // other level.
        if (!DidCompleteAtLeastOnce().Value()) return levelIndex;
        if (database[levelIndex].GetLevelType() != LevelType::Tutorial) return levelIndex;
    }
    // Reached when every record tried was a tutorial after the game had been completed.
    throw PossibleInfiniteLoopException();
}

int LevelChoice::GetRandomLevelIndexExceptCurrent(int currentLevelIndex, ILevelDatabase& database) {
    WithLevels(database);
    for (int attempt = 0; attempt < kMaxSearchAttempts; ++attempt) {
        // The state from before the draw: restoring it at the next session draws this level again.
        const engine::RandomState state = engine::Random::State();
        const int levelIndex = engine::Random::Range(0, database.LevelCount());
        // A rejected draw is simply repeated. If the current level is the only record, no draw can
        // pass and the search ends in the exception, which is why LoadNextLevel takes the linear
        // way for a single level.
        if (levelIndex != currentLevelIndex && database[levelIndex].GetLevelType() != LevelType::Tutorial) {
            // Saves the state of the accepted attempt, so earlier rejected draws are not replayed.
            SaveRandomState(state);
            return levelIndex;
        }
    }
    throw PossibleInfiniteLoopException();
}

// The all-zero state is the generator's fixed point: restored, it would draw one index forever.
void LevelChoice::SaveRandomState(const engine::RandomState& state) {
    if (state != engine::RandomState{}) randomState_.SetValue(RandomStateToJson(state));
}

// Returns false and leaves the generator untouched when the state is missing, unreadable or all
// zeros. A caller may therefore ignore the result and draw anyway.
bool LevelChoice::TryLoadRandomState() {
    if (!randomState_.HasValue()) return false;
    const std::optional<engine::RandomState> state = RandomStateFromJson(randomState_.Value());
    if (!state) {
        engine::Log::Warning(prefix_ +
                             ": The saved random state is not readable; drawing from the current one.");
        return false;
    }
    if (*state == engine::RandomState{}) {
        engine::Log::Warning(prefix_ +
                             ": The saved random state is all zeros, which never changes; drawing from the "
                             "current one.");
        return false;
    }
    engine::Random::SetState(*state);
    return true;
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
