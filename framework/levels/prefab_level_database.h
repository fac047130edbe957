/*
 * Keeps the prefab levels in one vector and gives the generic LevelDatabase base access to it
 * through overrides, so the shared logic needs no storage of its own.
 */
#pragma once
// The level database of games whose levels are prefab templates (loaded by PrefabLevelLoader).
#include <vector>

#include "framework/levels/level_database.h"

namespace Tovrin::Karrow::Common::LevelManagement {

// The base takes this class as a template argument, so the name must exist before the alias.
class PrefabLevelDatabase;
using PrefabLevelDatabaseBase = LevelDatabase<PrefabLevelDatabase, PrefabLevel>;

class PrefabLevelDatabase : public PrefabLevelDatabaseBase {
    CLOCKRUN_OBJECT(PrefabLevelDatabase, PrefabLevelDatabaseBase)
public:
    static constexpr const char* TypeName = "PrefabLevelDatabase";
    static constexpr const char* MenuName = "Tovrin/PrefabLevelDatabase";

    // Hands out the stored vector itself: edits made through the reference change the database.
    std::vector<PrefabLevel>& Levels() override { return levels_; }
    const std::vector<PrefabLevel>& Levels() const override { return levels_; }

    static void Reflect(engine::TypeBuilder<PrefabLevelDatabase>& t);

protected:
    void SetLevels(std::vector<PrefabLevel> levels) override { levels_ = std::move(levels); }

private:
    std::vector<PrefabLevel> levels_;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
