#pragma once
// Records every analytics event and the ad events the ad service does not report itself in the
// publisher SDK's report log (and so in the --analytics-log file), one JSON object per event:
//   {"t":12.5,"type":"analytics_event","event":"LevelStartAnalyticsEvent","levelIndex":4,"score":120}
// so a run can be audited from outside. It listens while it exists; PublisherSystem owns one.
#include <nlohmann/json.hpp>

#include <string>

namespace engine {
class Object;
}

namespace Tovrin::Ops {

class AnalyticsEventLog {
public:
    static constexpr const char* kReportType = "analytics_event";

    AnalyticsEventLog();
    ~AnalyticsEventLog();
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    template <typename TEvent>
    void OnEvent(engine::Object* sender, const TEvent& e);

private:
    static void Write(const char* event, nlohmann::json fields);
};

}  // namespace Tovrin::Ops
