#pragma once
// The level loader's choices that depend on no kind of level: which index is played next (in order,
// past the tutorials once the game was completed; or drawn at random), the virtual index a session
// starts from, load requests and stored indices brought into range, and the random state saved so
// that the next session draws the same level again. It reads and writes the settings store and
// logs under the prefix of the loader that owns it.
#include <climits>
#include <string>

#include "framework/core/player_prefs_entry.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "platform/core/random.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class LevelChoice {
public:
    // Bounded searches for a next level give up after this many attempts.
    static constexpr int kMaxSearchAttempts = 499;
    static constexpr const char* kRandomStateKey = "level_loader_random_state";
    // The virtual index stops counting here, so the level number shown (index + 1) stays positive.
    static constexpr int kMaxVirtualLevelIndex = INT_MAX - 1;

    // prefix: every message starts with it ("PrefabLevelLoader (base)").
    explicit LevelChoice(std::string prefix);

    // The virtual index a session starts from: the stored one when persistent and present, else -1.
    int InitializeVirtualLevelIndex(VirtualLevelIndexPersistence persistence) const;
    // A requested index brought into the database's range: a negative one to 0, a high one modulo.
    int LevelIndexInRange(int levelIndex, ILevelDatabase& database) const;
    // The stored last successful index brought into -1 .. LevelCount - 1 like a load request.
    int StoredLastSuccessfulLevelIndex(ILevelDatabase& database) const;
    int GetLinearNextLevelIndex(int levelIndex, ILevelDatabase& database) const;
    int GetRandomLevelIndexExceptCurrent(int currentLevelIndex, ILevelDatabase& database);
    // Restores the saved random state, so the first draw of a session repeats the last one saved.
    bool TryLoadRandomState();

private:
    // The database, refusing to choose among no levels (every index would be out of range).
    ILevelDatabase& WithLevels(ILevelDatabase& database) const;
    // A stored index below -1 (no level) becomes -1 and one above `highest` is brought down to it,
    // each with a warning: the store may hold anything a hand or another version put there.
    int StoredIndexInRange(const char* what, int stored, int highest) const;
    void SaveRandomState(const engine::RandomState& state);

    std::string prefix_;
    PlayerPrefsEntryString randomState_{kRandomStateKey};
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
