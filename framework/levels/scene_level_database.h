/*
 * Supplies the storage for scene levels: the LevelDatabase base reads and replaces the list
 * through the overrides, and the vector here is the only copy this class keeps.
 */
#pragma once
// The level database of games whose levels are scenes (loaded by SceneLevelLoader).
#include <vector>

#include "framework/levels/level_database.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class SceneLevelDatabase;
using SceneLevelDatabaseBase = LevelDatabase<SceneLevelDatabase, SceneLevel>;

class SceneLevelDatabase : public SceneLevelDatabaseBase {
    CLOCKRUN_OBJECT(SceneLevelDatabase, SceneLevelDatabaseBase)
public:
    static constexpr const char* TypeName = "SceneLevelDatabase";
    static constexpr const char* MenuName = "Tovrin/SceneLevelDatabase";

    std::vector<SceneLevel>& Levels() override { return levels_; }
    const std::vector<SceneLevel>& Levels() const override { return levels_; }

    static void Reflect(engine::TypeBuilder<SceneLevelDatabase>& t);

protected:
    // Replaces the whole list. The argument is moved in, and references to the former records must
    // not be used afterwards.
    void SetLevels(std::vector<SceneLevel> levels) override { levels_ = std::move(levels); }

private:
    std::vector<SceneLevel> levels_;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
