/*
 * Listens on the event bus for a fixed list of event types and turns each event into a JSON object
 * for the publisher SDK's report log. OnEvent picks a Fields overload and a kName string at
 * compile time, and Write adds the name and sends the report. The Recorded type list drives both
 * subscribing and unsubscribing, so a new event type needs an entry there, a name, and a Fields
 * overload unless it has levelIndex and score.
 */
#include "ops/analytics_event_log.h"

#include "framework/core/ad_events.h"
#include "framework/core/analytics_events.h"
#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/exceptions.h"
#include "platform/publisher/publisher_sdk.h"

namespace Tovrin::Ops {
namespace {

namespace common = Karrow::Common;
using nlohmann::json;

json ToJson(const common::AnyValue& value) {
    return std::visit(
        [](const auto& v) -> json {
            // The branch not taken is dropped at compile time, so the plain conversion is built
            // only for types that hold a value; an empty value becomes null.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

// The fields of each recorded event, named as in the event.
template <typename E>
requires requires(const E& e) {
    // Matches an event that has both members, which covers the three level events. The
    // non-template overloads below win for their own types.
    e.levelIndex, e.score;
}
json Fields(const E& e) {
    return {{"levelIndex", e.levelIndex}, {"score", e.score}};
}
json Fields(const common::CustomAnalyticsEvent& e) {
    return {{"title", e.title}, {"paramNames", e.paramNames}, {"parameters", e.parameters}};
}
json Fields(const common::ConfigurableEvent& e) {
    // Starts as an object, so an event without parameters is written with {} and not null.
    json parameters = json::object();
    for (const auto& [name, value] : e.parameters) parameters[name] = ToJson(value);
    return {{"title", e.title}, {"parameters", parameters}};
}
json Fields(const common::AdShownEvent& e) {
    return {{"adType", e.adType}, {"adPointDescription", e.adPointDescription}};
}
json Fields(const common::RewardedWatchedEvent& e) {
    return {{"description", e.description}};
}
json Fields(const common::SkipItUsedEvent& e) {
    return {{"skipItCost", e.skipItCost}};
}
json Fields(const common::AdRevenueEvent& e) {
    return {{"adId", e.adId},
            {"adType", e.adType},
            {"country", e.country},
            {"mediationNetworkId", e.mediationNetworkId},
            {"networkName", e.networkName},
            {"place", e.place},
            {"revenue", e.revenue},
            {"currency", e.currency}};
}

// A type without a specialization below must carry a kRecordedName member, or its OnEvent does not
// compile.
template <typename E>
constexpr const char* kName = E::kRecordedName;

// #Type makes the recorded name the type's own name, so renaming an event type also changes the
// report.
#define CLOCKRUN_RECORDED(Type) \
    template <>                 \
    constexpr const char* kName<common::Type> = #Type;
CLOCKRUN_RECORDED(LevelStartAnalyticsEvent)
CLOCKRUN_RECORDED(LevelCompleteAnalyticsEvent)
CLOCKRUN_RECORDED(LevelFailedAnalyticsEvent)
CLOCKRUN_RECORDED(CustomAnalyticsEvent)
CLOCKRUN_RECORDED(ConfigurableEvent)
CLOCKRUN_RECORDED(AdShownEvent)
CLOCKRUN_RECORDED(RewardedWatchedEvent)
CLOCKRUN_RECORDED(SkipItUsedEvent)
CLOCKRUN_RECORDED(AdRevenueEvent)
#undef CLOCKRUN_RECORDED

template <typename... E>
struct Recorded {
    static void Listen(AnalyticsEventLog* log) {
        (common::EventBus<E>::AddListener({log, &AnalyticsEventLog::OnEvent<E>}), ...);
    }
    // Expands the same type list as Listen, so no subscription is left out.
    static void Stop(AnalyticsEventLog* log) {
        (common::EventBus<E>::RemoveListener({log, &AnalyticsEventLog::OnEvent<E>}), ...);
    }
};
using Events = Recorded<common::LevelStartAnalyticsEvent, common::LevelCompleteAnalyticsEvent,
                        common::LevelFailedAnalyticsEvent, common::CustomAnalyticsEvent,
                        common::ConfigurableEvent, common::AdShownEvent, common::RewardedWatchedEvent,
                        common::SkipItUsedEvent, common::AdRevenueEvent>;

}  // namespace

AnalyticsEventLog::AnalyticsEventLog() {
    Events::Listen(this);
}

AnalyticsEventLog::~AnalyticsEventLog() {
    // An exception leaving a destructor would end the program.
    try {
        Events::Stop(this);
    } catch (const common::KarrowCommonException&) {
        // The event bus's configuration went first, at shutdown: nothing will emit any more.
    }
}

template <typename TEvent>
void AnalyticsEventLog::OnEvent(engine::Object*, const TEvent& e) {
    Write(kName<TEvent>, Fields(e));
}

void AnalyticsEventLog::Write(const char* event, json fields) {
    // Set after the event's own fields, so the name wins over a field that is also called event.
    fields["event"] = event;
    engine::publisher::PublisherSdk::Instance().Report(kReportType, fields);
}

}  // namespace Tovrin::Ops
