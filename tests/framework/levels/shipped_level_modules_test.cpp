// The level modules the game ships with, read from the real data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/core/register_types.h"
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/prefab_level_loader.h"
#include "framework/levels/register_types.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace lm = Tovrin::Karrow::Common::LevelManagement;

// Registers the framework and level types before each test, because the module files name their
// type and can be built only once that type is known.
class ShippedLevelModulesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        lm::RegisterLevelTypes();
    }
};

TEST_F(ShippedLevelModulesTest, ModuleFilesLoadAsTheirTypes) {
    auto* loader = engine::Assets::Load<lm::PrefabLevelLoader>("resources/modules/PrefabLevelLoader.json");
    // The pointer is used right below, so a failed load has to end the test here.
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetLevelLoadMethodAfterCompletion(), lm::LevelLoadMethodAfterCompletion::Randomized);
    EXPECT_EQ(loader->GetVirtualLevelIndexPersistence(), lm::VirtualLevelIndexPersistence::Persistent);
    // The database's records are the game's level prefabs, which load only with the game's types
    // (the app's boot test loads them); here each must name a prefab file that exists.
    const engine::Json database = engine::ReadDataFile("resources/modules/PrefabLevelDatabase.json");
    // Without this check an empty list would let the loop below pass without testing a single
    // prefab path.
    EXPECT_FALSE(database.at("Levels").empty());
    for (const auto& record : database.at("Levels"))
        EXPECT_TRUE(engine::DataRoot::Exists(record.at("prefab").get<std::string>())) << record.dump();
    EXPECT_NE(engine::Assets::Load<lm::LevelServiceLocator>("resources/modules/LevelServiceLocator.json"),
              nullptr);
    EXPECT_NE(engine::Assets::Load<lm::ProgressionManager>("resources/modules/ProgressionManager.json"),
              nullptr);
}

// Guards the order that the level loaders and the progression manager depend on. They look up the
// locator in their first pass, so a registry that lists it after one of them would fail at
// startup.
TEST_F(ShippedLevelModulesTest, RegistryListsTheLocatorBeforeTheServicesThatNeedItInTheirFirstPass) {
    const engine::Json registry = engine::ReadDataFile("resources/ModuleRegistry.json");
    std::vector<std::string> modules;
    for (const auto& entry : registry.at("modules")) modules.push_back(entry.get<std::string>());
    // Gives the place of a module in the registry, or the size of the list when it is missing.
    auto position = [&](const std::string& name) {
        return std::find(modules.begin(), modules.end(), "resources/modules/" + name + ".json") -
               modules.begin();
    };
    // If the locator were missing, its position would equal the list size, and each listed
    // dependent would then fail the comparison below.
    const auto locator = position("LevelServiceLocator");
    for (const char* dependent : {"PrefabLevelLoader", "SceneLevelLoader", "ProgressionManager"}) {
        // A dependent that is not listed is skipped, since the locator accepts only one level
        // loader and the registry need not name both. The cast keeps the comparison between signed
        // numbers.
        if (position(dependent) < static_cast<long>(modules.size())) {
            EXPECT_LT(locator, position(dependent)) << dependent;
        }
    }
}

}  // namespace
