/*
 * Sends events of several kinds and one ad request through the installed publisher, then reads the
 * log file back and compares its lines. Events travel over the event bus, while the ad report
 * comes from the ad service itself; both end up in the same file and are told apart by their
 * "type" field. The publisher has to be installed before anything is sent, as it is given the
 * log's path.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/analytics_events.h"
#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "ops/publisher_setup.h"
#include "ops/tovrin_ads.h"
#include "platform/data/data_root.h"
#include "tests/ops/publisher_fixture.h"

namespace ops_testing {
namespace {

namespace common = Tovrin::Karrow::Common;
using nlohmann::json;

// Each line must be a complete JSON value, since parse throws on anything else, an empty line
// included. A file that cannot be opened gives an empty list, which the size checks then report.
std::vector<json> ReadLines(const std::string& path) {
    std::vector<json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST_F(PublisherTest, AnalyticsEventsAndAdReportsGoToTheAnalyticsLogAsJsonLines) {
    const std::string log = engine::DataRoot::Resolve("analytics.jsonl");
    Tovrin::Ops::InstallPublisher(engine(), {.analyticsLog = log});
    Tovrin::Ops::InstallAdService();
    Frames(1);
    auto* ads = engine().FindObjectOfType<common::AdManagement::TovrinAds>();
    ASSERT_NE(ads, nullptr);

    common::EventBus<common::LevelStartAnalyticsEvent>::Emit(nullptr, {4, 120});
    common::EventBus<common::CustomAnalyticsEvent>::Emit(nullptr, {"Boost", {"speed"}, {1.5f}});
    // The flat list alternates names and values: "item" with "hat", "price" with 3. The log holds
    // them as one object in which the 3 stays a number.
    common::ConfigurableEvent::Send("Shop",
                                    {std::string("item"), std::string("hat"), std::string("price"), 3});
    common::EventBus<common::RewardedWatchedEvent>::Emit(nullptr, {"Hour hand"});
    // Called without callbacks, since only the report matters here.
    ads->ShowRewardedAd(nullptr, nullptr, nullptr, "upgrade");

    std::vector<json> events, adReports;
    for (const json& line : ReadLines(log)) {
        // Lines of other types are passed over, so further entries in the log do not disturb the
        // counts.
        if (line["type"] == "analytics_event") events.push_back(line);
        if (line["type"] == "ads") adReports.push_back(line);
    }
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "LevelStartAnalyticsEvent");
    EXPECT_EQ(events[0]["levelIndex"], 4);
    EXPECT_EQ(events[0]["score"], 120);
    // 1.5 is exact in both float and double, so the comparison needs no tolerance.
    EXPECT_EQ(events[1]["parameters"], json::array({1.5}));
    EXPECT_EQ(events[2]["event"], "ConfigurableEvent");
    EXPECT_EQ(events[2]["parameters"], json::parse(R"({"item": "hat", "price": 3})"));
    EXPECT_EQ(events[3]["description"], "Hour hand");
    ASSERT_EQ(adReports.size(), 1u);
    EXPECT_EQ(adReports[0]["event"], "shown");
    EXPECT_EQ(adReports[0]["ad_type"], 1);
    EXPECT_EQ(adReports[0]["description"], "upgrade");
}

}  // namespace
}  // namespace ops_testing
