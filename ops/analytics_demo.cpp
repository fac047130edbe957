/*
 * Turns calls to parameterless methods, registered by name in Reflect, into events on the typed
 * event bus. One component builds its event afresh from its own fields at each call. The other
 * keeps a level number and a score between calls, so the order of its calls decides what the next
 * event carries.
 */
#include "ops/analytics_demo.h"

#include <algorithm>
#include <map>

#include "framework/core/analytics_events.h"
#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"

namespace common = Tovrin::Karrow::Common;

CLOCKRUN_DEFINE_OBJECT(ConfigurableAnalyticsTest)

void ConfigurableAnalyticsTest::Reflect(engine::TypeBuilder<ConfigurableAnalyticsTest>& t) {
    t.Field("title", &ConfigurableAnalyticsTest::title)
        .Field("parameterNames", &ConfigurableAnalyticsTest::parameterNames)
        .Field("parameters", &ConfigurableAnalyticsTest::parameters)
        .Method("LaunchEvent", &ConfigurableAnalyticsTest::LaunchEvent);
}

void ConfigurableAnalyticsTest::LaunchEvent() {
    std::map<std::string, common::AnyValue> values;
    const size_t count = std::min(parameterNames.size(), parameters.size());
    // emplace leaves an existing key alone: names a, b, a with values 1, 2, 3 give a=1 and b=2.
    for (size_t i = 0; i < count; ++i) values.emplace(parameterNames[i], parameters[i]);
    common::EventBus<common::ConfigurableEvent>::Emit(this,
                                                      common::ConfigurableEvent(title, std::move(values)));
}

namespace Tovrin::Ops {

CLOCKRUN_DEFINE_OBJECT(AnalyticsEventsDemo)

void AnalyticsEventsDemo::Reflect(engine::TypeBuilder<AnalyticsEventsDemo>& t) {
    t.Field("levelIndex", &AnalyticsEventsDemo::levelIndex)
        .Field("score", &AnalyticsEventsDemo::score)
        .Method("SendLevelStart", &AnalyticsEventsDemo::SendLevelStart)
        .Method("SendLevelComplete", &AnalyticsEventsDemo::SendLevelComplete)
        .Method("SendLevelFailed", &AnalyticsEventsDemo::SendLevelFailed)
        .Method("SendCustom", &AnalyticsEventsDemo::SendCustom);
}

void AnalyticsEventsDemo::SendLevelStart() {
    // Raised before the emission, so with the default 0 the first start reports level 1. The later
    // complete and failed events reuse that number.
    ++levelIndex;
    common::EventBus<common::LevelStartAnalyticsEvent>::Emit(this, {levelIndex, score});
}

void AnalyticsEventsDemo::SendLevelComplete() {
    // Added first, so the event includes this level's points: two completions from 0 report 120
    // and then 240.
    score += 120;
    common::EventBus<common::LevelCompleteAnalyticsEvent>::Emit(this, {levelIndex, score});
}

void AnalyticsEventsDemo::SendLevelFailed() {
    common::EventBus<common::LevelFailedAnalyticsEvent>::Emit(this, {levelIndex, score});
}

void AnalyticsEventsDemo::SendCustom() {
    common::EventBus<common::CustomAnalyticsEvent>::Emit(this, {"Boost", {"speed", "time"}, {1.5f, 3.0f}});
}

}  // namespace Tovrin::Ops
