// A content step that throws must leave the loader able to load again, and the caller must see the
// exception.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/levels/level_loader.h"
#include "framework/levels/prefab_level_database.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

// Declared ahead because the base takes the loader class itself as a template argument.
class StepFailingLoader;
using StepFailingLoaderBase =
    lm::LevelLoader<StepFailingLoader, lm::PrefabLevelDatabase, lm::PrefabLevel, int>;

// Its level "content" is a number; the step named in failingStep throws.
class StepFailingLoader : public StepFailingLoaderBase {
    CLOCKRUN_OBJECT_INLINE(StepFailingLoader, StepFailingLoaderBase)
public:
    std::string failingStep;

    lm::PrefabLevelDatabase& GetLevelDatabase() override { return lm::PrefabLevelDatabase::Instance(); }
    int CurrentLevelRuntime() const override { return runtime_; }

protected:
    void SetCurrentLevelRuntime(int runtime) override { runtime_ = runtime; }
    bool NeedUnloadBeforeLoad() const override { return true; }
    void Prepare(int, lm::PrefabLevel&) override { FailIn("Prepare"); }
    void Unload(int, lm::PrefabLevel&) override { FailIn("Unload"); }
    // The failure comes before the runtime is set, so a failed Load leaves the old number in
    // place. Adding 1 keeps level 0 valid: its runtime is 1, while 0 stands for no content in
    // IsRuntimeLevelValid.
    void Load(int levelIndex, lm::PrefabLevel&) override {
        FailIn("Load");
        SetCurrentLevelRuntime(levelIndex + 1);
    }
    void Cleanup(int, lm::PrefabLevel&) override { FailIn("Cleanup"); }
    bool IsRuntimeLevelValid(const int& runtime) const override { return runtime > 0; }

private:
    void FailIn(const std::string& step) const {
        if (step == failingStep) throw std::runtime_error(step + " failed");
    }
    int runtime_ = 0;
};

class ContentStepFailureTest : public LevelTest {};

TEST_F(ContentStepFailureTest, ClearsIsLoadingAndReachesTheCaller) {
    engine::TypeRegistry::Register<StepFailingLoader>();
    for (const std::string step : {"Prepare", "Unload", "Load", "Cleanup"}) {
        SCOPED_TRACE(step);
        // Boot writes default files for the database and the prefab loader but not for this
        // loader, so its module file has to be written here.
        WriteData("resources/modules/StepFailingLoader.json", R"({ "type": "StepFailingLoader" })");
        Boot({"EventBusConfigModule", "LevelServiceLocator", "StepFailingLoader", "PrefabLevelDatabase",
              "ProgressionManager"});
        StepFailingLoader& loader = StepFailingLoader::Instance();
        // The first load has to succeed so that the next one has a valid level to unload;
        // otherwise the Unload pass would have nothing to fail on.
        loader.LoadFirstLevel();

        loader.failingStep = step;
        try {
            loader.LoadNextLevel();
            // Records the failure without leaving the test, so the remaining checks and
            // NextSession still run for this step.
            ADD_FAILURE() << "the exception did not reach the caller";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), step + " failed");
        }
        EXPECT_FALSE(loader.IsLoading());
        // The single completed event is the one from LoadFirstLevel; the failed load must not
        // announce completion, whichever step threw.
        EXPECT_EQ(events.completed.size(), 1u);

        loader.failingStep.clear();
        // Index 3 exists in the default database of five levels, and Load turns it into runtime 3
        // + 1 = 4.
        loader.LoadLevelWithIndex(3);
        EXPECT_EQ(events.completed.size(), 2u);
        EXPECT_EQ(loader.CurrentLevelIndex(), 3);
        EXPECT_EQ(loader.CurrentLevelRuntime(), 4);
        EXPECT_FALSE(Logged(engine::LogLevel::Error, "Already loading a level!"));
        NextSession();
    }
}

}  // namespace
}  // namespace level_testing
