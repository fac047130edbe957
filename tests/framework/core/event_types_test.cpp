/*
 * Checks what event types print, store and carry back. The summary tests turn whole events into
 * text and compare all of it. The fixture listens on the bus for ConfigurableEvent and keeps a
 * copy of what arrives, to show how Send() turns a flat argument list into named parameters. The
 * last test goes the other way: the listener writes its answer into the event, and the sender
 * reads it after Emit() returns.
 */
#include <gtest/gtest.h>

#include "framework/core/event_bus.h"
#include "framework/core/events.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;

TEST(EventSummaries, ListMembersInDeclarationOrder) {
    using LevelManagement::Events::LevelLoadCompletedEvent;
    // One line per member, each ended by a newline: a bool prints as False and a string without
    // quotes.
    EXPECT_EQ(Extensions::ToObjectSummaryString(LevelLoadCompletedEvent(1, 2, false, 5, 6, "Level_2")),
              "CurrentLevelIndexBeforeLoad: 1\nCurrentLevelIndexAfterLoad: 2\nIsReload: False\n"
              "VirtualLevelIndexBeforeLoad: 5\nVirtualLevelIndexAfterLoad: 6\nCurrentLevelNameAfterLoad: "
              "Level_2\n");
    // A list goes in brackets, and a whole float such as 3 prints without decimals.
    EXPECT_EQ(Extensions::ToObjectSummaryString(
                  Tovrin::Karrow::UpgradeSystem::Events::ApplyUpgradeEvent{2, {1.5f, 3}}),
              "upgradeID: 2\nvalues: [1.5, 3]\n");
    EXPECT_EQ(Extensions::ToObjectSummaryString(ShowMessageEvent{"hi", 2.5f}),
              "AD_NOT_READY: Ad Not Ready\nmessage: hi\ndisappearAfter: 2.5\n");
    EXPECT_EQ(Extensions::ToObjectSummaryString(SplashScreen::Events::SplashScreenLifetimeEvent(
                  SplashScreen::SplashScreenLifetimeStage::BeforeFadeOut)),
              "LifetimeStage: BeforeFadeOut\n");
    // A callback has no printable value, so it shows only as function or null.
    EXPECT_EQ(Extensions::ToObjectSummaryString(InterstitialRequestedEvent{[] {}, nullptr, "menu"}),
              "INT_OK: 0\nINT_NO_LOADED_AD: 1\nINT_FAILED_TO_LOAD: 2\nINT_FAILED_TO_DISPLAY: 3\n"
              "onInterstitialEnd: function\nonInterstitialFailed: null\ndescription: menu\n");
    EXPECT_EQ(Extensions::ToObjectSummaryString(Tovrin::Game::GameFinishEvent{}), "");
}

TEST(EventSummaries, LevelStartEvaluatesTheCurrentLevelFirst) {
    static int asked = 0;
    LevelStartEvent::SetCurrentLevelSource([] { return ++asked, LevelStartEvent{4, 9}; });
    EXPECT_EQ(LevelStartEvent::CurrentLevel().VirtualIndex, 9);
    // CurrentLevel prints as its type name, while the two indices are those of the default event,
    // not the source's 4 and 9.
    EXPECT_EQ(Extensions::ToObjectSummaryString(LevelStartEvent{}),
              "CurrentLevel: LevelStartEvent\nLevelIndex: 0\nVirtualIndex: 0\n");
    // One call by CurrentLevel() above and one by the summary.
    EXPECT_EQ(asked, 2);
    // Clears the shared source so that it does not reach other tests; without one the index is 0.
    LevelStartEvent::SetCurrentLevelSource(nullptr);
    EXPECT_EQ(LevelStartEvent::CurrentLevel().LevelIndex, 0);
}

class ConfigurableEventTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InstallBusConfig(false);
        EventBus<ConfigurableEvent>::AddListener({this, &ConfigurableEventTest::OnEvent});
    }
    void OnEvent(engine::Object* sender, const ConfigurableEvent& e) {
        senders.push_back(sender);
        received.push_back(e);
    }
    std::vector<engine::Object*> senders;
    std::vector<ConfigurableEvent> received;
};

TEST_F(ConfigurableEventTest, SendPairsNamesWithValuesAndSkipsBrokenPairs) {
    testing::internal::CaptureStdout();
    // The name y has no value, so one pair is left and one line is printed.
    ConfigurableEvent::Send("first", {std::string("x"), 1, std::string("y")});
    // The 5 stands where a name is due; the event still goes out, with no parameters.
    ConfigurableEvent::Send("second", {5, 1});
    // An empty value spoils only its own pair: a is skipped and b arrives.
    ConfigurableEvent::Send("third", {std::string("a"), std::monostate{}, std::string("b"), 2.5f});
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].title, "first");
    EXPECT_EQ(received[0].parameters, (std::map<std::string, AnyValue>{{"x", 1}}));
    EXPECT_TRUE(received[1].parameters.empty());
    EXPECT_EQ(received[2].parameters, (std::map<std::string, AnyValue>{{"b", 2.5f}}));
    EXPECT_EQ(senders, (std::vector<engine::Object*>{nullptr, nullptr, nullptr}));
    EXPECT_EQ(console,
              "ConfigurableEvent: Invalid argument pair.\nConfigurableEvent: Invalid argument pair.\n"
              "ConfigurableEvent: Invalid argument pair.\n");
    // The lines go to standard output and not to the engine's log.
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Invalid argument pair"));
}

TEST_F(ConfigurableEventTest, ANameGivenTwiceSkipsTheSecondPairWithTheInvalidPairLine) {
    testing::internal::CaptureStdout();
    ConfigurableEvent::Send("twice", {std::string("n"), 1, std::string("n"), 2, std::string("m"), 3});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ConfigurableEvent: Invalid argument pair.\n");
    ASSERT_EQ(received.size(), 1u);
    // The first value wins, and the pair after the duplicate is still read.
    EXPECT_EQ(received[0].parameters, (std::map<std::string, AnyValue>{{"n", 1}, {"m", 3}}));
}

TEST_F(ConfigurableEventTest, AQueryEventCarriesTheListenersAnswerBack) {
    struct AdService {
        void OnAsk(engine::Object*, const AskLoadedAdCountEvent& e) {
            // The event is const here, so the result field can be written only because it is
            // mutable.
            if (e.adType == AskLoadedAdCountEvent::REWARDED_AD) e.numberOfLoadedAdsResult = 2;
        }
    } service;
    EventBus<AskLoadedAdCountEvent>::AddListener({&service, &AdService::OnAsk});
    AskLoadedAdCountEvent rewarded(AskLoadedAdCountEvent::REWARDED_AD),
        banner(AskLoadedAdCountEvent::BANNER_AD);
    EventBus<AskLoadedAdCountEvent>::Emit(nullptr, rewarded);
    EventBus<AskLoadedAdCountEvent>::Emit(nullptr, banner);
    EXPECT_EQ(rewarded.numberOfLoadedAdsResult, 2);
    // The listener ignored this type, so the preset value for no response is still there.
    EXPECT_EQ(banner.numberOfLoadedAdsResult, AskLoadedAdCountEvent::NO_AD_COUNT_RESPONSE);
}

}  // namespace core_tests
