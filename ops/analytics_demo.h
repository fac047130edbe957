#pragma once
// Test screens for the analytics side: ConfigurableAnalyticsTest sends a configurable event built
// from its designer lists, and AnalyticsEventsDemo sends the fixed-shape level and custom events
// that nothing in the game emits, so the overlay (TovrinAnalytics) and the report log can be seen.
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

class ConfigurableAnalyticsTest : public engine::Behaviour {
    CLOCKRUN_OBJECT(ConfigurableAnalyticsTest, engine::Behaviour)
public:
    std::string title;
    std::vector<std::string> parameterNames;
    std::vector<std::string> parameters;  // the values, by the index of their names

    // Pairs names and values up to the shorter list; a name given twice keeps its first value.
    void LaunchEvent();

    static void Reflect(engine::TypeBuilder<ConfigurableAnalyticsTest>& t);
};

namespace Tovrin::Ops {

class AnalyticsEventsDemo : public engine::Behaviour {
    CLOCKRUN_OBJECT(AnalyticsEventsDemo, engine::Behaviour)
public:
    int levelIndex = 0;  // advanced by each level start
    int score = 0;

    void SendLevelStart();
    void SendLevelComplete();
    void SendLevelFailed();
    // "Boost" with speed 1.5 and time 3.
    void SendCustom();

    static void Reflect(engine::TypeBuilder<AnalyticsEventsDemo>& t);
};

}  // namespace Tovrin::Ops
