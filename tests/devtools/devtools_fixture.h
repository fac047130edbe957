#pragma once
// The developer tools under test: the engine fixture with the framework's and the tools' types, an
// event bus configuration, the level services over a stand-in loader and database of three levels
// (the loader records every request and the time scale it was made at), a parameter table made in
// code and helpers for the corner taps and for button clicks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/parameters/game_parameter_table.h"
#include "framework/levels/level.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "platform/data/asset.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "tests/support/engine_fixture.h"

namespace devtools_tests {

namespace lm = Tovrin::Karrow::Common::LevelManagement;
using Tovrin::Karrow::Common::AnyValue;
using Tovrin::Karrow::Common::GameParameter;
using Tovrin::Karrow::Common::GameParameterTable;
using Tovrin::Karrow::Common::GameParameterType;

struct LoadRequest {
    std::string kind;  // "next", "reload", "index"
    int index = -1;
    bool overwriteVirtualIndex = false;
    float timeScale = 1;
};

class StandInLoader : public engine::Asset, public lm::ILevelLoader {
    CLOCKRUN_OBJECT(StandInLoader, engine::Asset)
public:
    int current = 0;
    int virtualIndex = 0;
    std::vector<LoadRequest> requests;

    lm::LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const override {
        return lm::LevelLoadMethodAfterCompletion::Linear;
    }
    lm::VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const override {
        return lm::VirtualLevelIndexPersistence::Volatile;
    }
    bool IsLoading() const override { return false; }
    bool IsInRandomLevelMode() const override { return false; }
    int VirtualCurrentLevelIndex() const override { return virtualIndex; }
    int CurrentLevelIndex() const override { return current; }
    bool HasFirstLevelOfTheSessionLoaded() const override { return true; }
    void SmartLoad() override {}
    void LoadFirstLevel() override {}
    void ReloadCurrentLevel() override;
    void LoadNextLevel() override;
    void LoadLevelWithIndex(int index, std::optional<bool>, bool overwrite) override;
};

class StandInDatabase : public engine::Asset, public lm::ILevelDatabase {
    CLOCKRUN_OBJECT(StandInDatabase, engine::Asset)
public:
    std::vector<lm::SceneLevel> levels;
    int LevelCount() const override { return static_cast<int>(levels.size()); }
    lm::ILevel& operator[](int index) override { return levels.at(index); }
};

class DevToolsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // A table on a new root object, its parameters set before it wakes.
    GameParameterTable& Table(std::vector<GameParameter> parameters);
    static GameParameter Parameter(std::string name, std::string defaultText,
                                   GameParameterType type = GameParameterType::Integer, bool saved = true,
                                   bool tracked = true);
    // A component on a new object, its fields set by `setUp` before it wakes.
    template <typename T>
    T& Make(const std::string& name, const std::function<void(T&)>& setUp = {},
            engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (setUp) setUp(component);
        object.SetActive(true);
        return component;
    }
    // A tap at a screen point (origin bottom left), as the polled pointer sees it the next frame.
    void Tap(engine::Vector2 at);
    static void Click(engine::Button& button);

    StandInLoader* loader = nullptr;
    StandInDatabase* database = nullptr;
};

}  // namespace devtools_tests
