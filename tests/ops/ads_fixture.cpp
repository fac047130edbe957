/*
 * Brings up the operations prefab for a test and offers helpers that advance game time and read
 * back what happened. Types and the event bus are set up first, then the screen and the UI event
 * system, and only then is the prefab created, since its components rely on them. The helpers read
 * labels, the captured log and the publisher SDK's reports without changing them.
 */
#include "tests/ops/ads_fixture.h"

#include "framework/core/event_bus_config_module.h"
#include "framework/core/register_types.h"
#include "ops/register_types.h"
#include "platform/data/assets.h"
#include "platform/input/screen.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/scene/game_object.h"
#include "platform/ui/event_system.h"

namespace ops_testing {

namespace common = Tovrin::Karrow::Common;

void SetUpOpsTypesAndEventBus() {
    common::RegisterFrameworkCoreTypes();
    Tovrin::Ops::RegisterOpsTypes();
    auto busConfig = std::make_unique<common::EventBusConfigModule>();
    busConfig->LogEmit = false;
    // A reference to the object itself, taken while busConfig still owns it. The next line moves
    // the ownership to the asset store, and Bootstrap is then called through this reference.
    common::EventBusConfigModule& config = *busConfig;
    engine::Assets::Add("resources/modules/EventBusConfigModule.json", std::move(busConfig));
    config.Bootstrap();
}

void AdsTest::SetUp() {
    EngineTest::SetUp();
    SetUpOpsTypesAndEventBus();
    engine::Screen::Set(540, 960, 160);
    engine::EventSystem::Install(engine());

    engine::GameObject* prefab = engine::Assets::LoadPrefab("prefabs/TovrinOps.prefab.json");
    // A failed ASSERT leaves SetUp at once and the test body is skipped, so tests can use the
    // pointers set below without checking them.
    ASSERT_NE(prefab, nullptr);
    engine::GameObject& ops = engine::Instantiate(*prefab);
    service = ops.GetComponent<ads::TovrinAds>();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->fakeInterstitialAd && service->fakeRewardedAd);
    interstitial = service->fakeInterstitialAd.Get();
    rewarded = service->fakeRewardedAd.Get();
}

// Notes a text only when it differs from the one before: a label showing 3, 3, 2 gives {3, 2}. A
// change that is undone within a single frame is not seen.
std::vector<std::string> AdsTest::FollowLabel(const engine::Text& label, double seconds) {
    std::vector<std::string> shown{label.text()};
    const double end = engine::Time::timeAsDouble() + seconds;
    while (engine::Time::timeAsDouble() < end) {
        Frames(1);
        if (label.text() != shown.back()) shown.push_back(label.text());
    }
    return shown;
}

void AdsTest::RunSeconds(double seconds) {
    // Measured in game time and checked before each frame, so the run may overshoot by up to one
    // frame. Zero or negative seconds run none.
    const double end = engine::Time::timeAsDouble() + seconds;
    while (engine::Time::timeAsDouble() < end) Frames(1);
}

// The whole message has to match, not just a part of it.
int AdsTest::CountLogged(engine::LogLevel level, const std::string& text) const {
    int count = 0;
    for (const auto& entry : engine::Log::Captured())
        if (entry.level == level && entry.message == text) ++count;
    return count;
}

// Reports keep their order in the log, so tests can compare the sequence as well as the names.
std::vector<std::string> AdsTest::AdReports() const {
    std::vector<std::string> events;
    for (const auto& report : engine::publisher::PublisherSdk::Instance().Reports())
        if (report["type"] == "ads") events.push_back(report["event"].get<std::string>());
    return events;
}

}  // namespace ops_testing
