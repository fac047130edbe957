#pragma once
// The publisher bridge and the interstitial pacing under test: a headless engine with the event bus
// configured, a stand-in level loader registered with the level service locator, and helpers to
// install the publisher with chosen remote settings, play the level cycle and read the reports.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/ad_events.h"
#include "framework/levels/level_loader_interface.h"
#include "ops/interstitial_display_manager.h"
#include "platform/data/asset.h"
#include "platform/publisher/publisher_sdk.h"
#include "tests/support/engine_fixture.h"

namespace ops_testing {

namespace lm = Tovrin::Karrow::Common::LevelManagement;
using engine::publisher::PublisherSdk;
using Tovrin::Ops::InterstitialDisplayManager;

// Counts the next-level loads and remembers whether an interstitial was on screen at each.
class StandInLevelLoader : public engine::Asset, public lm::ILevelLoader {
    CLOCKRUN_OBJECT(StandInLevelLoader, engine::Asset)
public:
    int virtualIndex = 0;
    int nextLevelLoads = 0;
    std::vector<bool> adOnScreenAtLoad;

    void LoadNextLevel() override;

    lm::LevelLoadMethodAfterCompletion GetLevelLoadMethodAfterCompletion() const override {
        return lm::LevelLoadMethodAfterCompletion::Linear;
    }
    lm::VirtualLevelIndexPersistence GetVirtualLevelIndexPersistence() const override {
        return lm::VirtualLevelIndexPersistence::Volatile;
    }
    bool IsLoading() const override { return false; }
    bool IsInRandomLevelMode() const override { return false; }
    int VirtualCurrentLevelIndex() const override { return virtualIndex; }
    int CurrentLevelIndex() const override { return virtualIndex; }
    bool HasFirstLevelOfTheSessionLoaded() const override { return true; }
    void SmartLoad() override {}
    void LoadFirstLevel() override {}
    void ReloadCurrentLevel() override {}
    void LoadLevelWithIndex(int, std::optional<bool>, bool) override {}
};

struct WillNotShowCounter {
    int count = 0;
    void OnWillNotShow(engine::Object*, const InterWillNotShowEvent&) { ++count; }
};

class PublisherTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // Writes the remote settings file (the code defaults with `overrides` on top) and installs the
    // publisher as the app does.
    void Install(const nlohmann::json& overrides = nlohmann::json::object());
    // Configures the SDK and starts the pacing at once, without the frame loop's system or the
    // bridge, with the countdown ticked by hand.
    InterstitialDisplayManager& StartPacing(const nlohmann::json& overrides = nlohmann::json::object());
    // Runs frames until `done` holds or `maxSeconds` of frame time have passed; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10);
    void RunSeconds(double seconds);
    void SetRealTime(double seconds) { engine::Time::State().realtimeSinceStartup = seconds; }

    // As the start button and the ending screen's next-level button do.
    void StartLevel();
    void ClickNextLevel();
    // Starts the level at the loader's index and completes it.
    void PlayLevel();

    PublisherSdk& Sdk() { return PublisherSdk::Instance(); }
    std::vector<nlohmann::json> Reports(const std::string& type) const;
    std::vector<nlohmann::json> CustomEvents(const std::string& name) const;
    // The simulated mediation's reports of one event ("interstitial_displayed"...).
    std::vector<nlohmann::json> MediationEvents(const std::string& event) const;
    int CountLogged(engine::LogLevel level, const std::string& text) const;
    int Displays() const { return static_cast<int>(MediationEvents("interstitial_displayed").size()); }

    StandInLevelLoader* loader = nullptr;
    WillNotShowCounter willNotShow;

private:
    void WriteRemoteSettings(const nlohmann::json& overrides);
};

}  // namespace ops_testing
