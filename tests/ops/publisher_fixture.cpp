/*
 * Sets up the services the publisher relies on, drives them through bus events and frames, and
 * filters the SDK's reports and the captured log for the tests. SetUp must register the types
 * before it creates the modules, and the loader is registered with the locator before a test
 * starts the publisher. From there a test takes one of two ways in: Install, where frames bring
 * the pacing up, or StartPacing, which starts it directly. Both write the remote settings file
 * first, because the SDK is configured from it.
 */
#include "tests/ops/publisher_fixture.h"

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/game_events.h"
#include "framework/core/register_types.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/register_types.h"
#include "ops/publisher_setup.h"
#include "ops/register_types.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/reflect/reflect.h"

namespace ops_testing {

CLOCKRUN_DEFINE_OBJECT(StandInLevelLoader)

namespace common = Tovrin::Karrow::Common;

// Finishes at once and moves the index on, so the next PlayLevel plays the following level. The ad
// state is taken at the moment of the call, which tells a load during a display from one without.
void StandInLevelLoader::LoadNextLevel() {
    ++nextLevelLoads;
    adOnScreenAtLoad.push_back(PublisherSdk::Instance().Mediation().IsShowingAd());
    ++virtualIndex;
}

void PublisherTest::SetUp() {
    EngineTest::SetUp();
    common::RegisterFrameworkCoreTypes();
    lm::RegisterLevelTypes();
    Tovrin::Ops::RegisterOpsTypes();

    auto busConfig = std::make_unique<common::EventBusConfigModule>();
    busConfig->LogEmit = false;
    // Taken before the move below, which leaves the unique_ptr empty; the module itself lives on
    // in Assets.
    common::EventBusConfigModule& config = *busConfig;
    engine::Assets::Add("resources/modules/EventBusConfigModule.json", std::move(busConfig));
    config.Bootstrap();

    auto locator = std::make_unique<lm::LevelServiceLocator>();
    lm::LevelServiceLocator& registered = *locator;
    engine::Assets::Add("resources/modules/LevelServiceLocator.json", std::move(locator));
    registered.Bootstrap();

    auto standIn = std::make_unique<StandInLevelLoader>();
    // A borrowed pointer: Assets owns the loader from the next line on.
    loader = standIn.get();
    engine::Assets::Add("resources/modules/StandInLevelLoader.json", std::move(standIn));
    registered.RegisterActiveLoader(*loader);

    common::EventBus<InterWillNotShowEvent>::AddListener({&willNotShow, &WillNotShowCounter::OnWillNotShow});
}

void PublisherTest::WriteRemoteSettings(const nlohmann::json& overrides) {
    nlohmann::json settings = engine::publisher::RemoteSettings::DefaultValues();
    // Each override replaces the whole value under its top-level key; lists such as retry_periods
    // are not merged with the default.
    for (const auto& [key, value] : overrides.items()) settings[key] = value;
    WriteData("config/remote_settings.json", settings.dump(2));
}

void PublisherTest::Install(const nlohmann::json& overrides) {
    WriteRemoteSettings(overrides);
    // A fixed seed keeps the simulated publisher repeatable from run to run.
    Tovrin::Ops::InstallPublisher(engine(), {.seed = 7});
}

InterstitialDisplayManager& PublisherTest::StartPacing(const nlohmann::json& overrides) {
    WriteRemoteSettings(overrides);
    Sdk().Configure({.remoteSettingsPath = engine::DataRoot::Resolve("config/remote_settings.json")});
    // Set before the pacing starts, or ticks from its own thread would mix with those a test makes
    // and counts.
    InterstitialDisplayManager::SetManualCountdownTicks(true);
    InterstitialDisplayManager& pacing = InterstitialDisplayManager::Instance();
    pacing.InitInterstitial();
    return pacing;
}

// The condition is checked before the first frame, so one that already holds costs no time. It is
// evaluated again for the result and should therefore have no side effects.
bool PublisherTest::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = engine::Time::State().realtimeSinceStartup + maxSeconds;
    while (!done() && engine::Time::State().realtimeSinceStartup < end) Frames(1);
    return done();
}

void PublisherTest::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void PublisherTest::StartLevel() {
    // The zeros do not choose the level: the bridge reports the loader's index.
    common::EventBus<common::LevelStartEvent>::Emit(nullptr, {0, 0});
}

void PublisherTest::ClickNextLevel() {
    common::EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::Emit(nullptr, {});
}

// No frame runs between the two events, so whatever needs an SDK update, such as a display, is
// still pending on return.
void PublisherTest::PlayLevel() {
    StartLevel();
    ClickNextLevel();
}

std::vector<nlohmann::json> PublisherTest::Reports(const std::string& type) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& report : PublisherSdk::Instance().Reports())
        if (report["type"] == type) found.push_back(report);
    return found;
}

// Filters by type first, because reading a missing key from a const json is not allowed and other
// reports need not have an "event".
std::vector<nlohmann::json> PublisherTest::MediationEvents(const std::string& event) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& report : Reports("mediation"))
        if (report["event"] == event) found.push_back(report);
    return found;
}

std::vector<nlohmann::json> PublisherTest::CustomEvents(const std::string& name) const {
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& report : Reports("custom_event"))
        if (report["name"] == name) found.push_back(report);
    return found;
}

// Matches the whole message, not a part of it, so callers pass the complete line with its prefix.
int PublisherTest::CountLogged(engine::LogLevel level, const std::string& text) const {
    int count = 0;
    for (const auto& entry : engine::Log::Captured())
        if (entry.level == level && entry.message == text) ++count;
    return count;
}

}  // namespace ops_testing
