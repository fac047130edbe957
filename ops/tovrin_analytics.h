#pragma once
// The analytics overlay: it shows each analytics event as a short message on a canvas, so a
// developer sees what would be reported. Each message hides the canvas after the message duration;
// an earlier message's hide can end a later message early. It sends nothing anywhere (the event log
// of the publisher SDK records the events, see analytics_event_log.h).
#include <string>

#include "framework/core/analytics_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::Common::Analytics {

class TovrinAnalytics : public engine::Behaviour {
    CLOCKRUN_OBJECT(TovrinAnalytics, engine::Behaviour)
public:
    float analyticsMessageDuration = 0;  // seconds a message stays
    // {0} the level index, {1} the score.
    std::string levelStartMessageFormat = "Level Started \n LevelIndex: {0} \n Score:{1}";
    std::string levelCompletedMessageFormat = "Level Completed \n LevelIndex: {0} \n Score:{1}";
    std::string levelFailedMessageFormat = "Level Failed \n LevelIndex: {0} \n Score:{1}";
    std::string customMessageFormat = "Message: {0} \n LevelIndex: {1} \n Value:{2}";  // unused, kept
    engine::Ref<engine::Canvas> analyticsMessageCanvas;  // else the component's own
    engine::Ref<engine::Text> analyticsMessageText;

    void OnLevelStartedAnalytics(engine::Object* sender, const LevelStartAnalyticsEvent& e);
    void OnLevelCompletedAnalytics(engine::Object* sender, const LevelCompleteAnalyticsEvent& e);
    void OnLevelFailedAnalytics(engine::Object* sender, const LevelFailedAnalyticsEvent& e);
    // "Custom event: Boost, Parameters: speed:1.5time:3"; names and values pair up to the shorter list.
    void OnCustomAnalytics(engine::Object* sender, const CustomAnalyticsEvent& e);

    void DisplayAnalyticsMessage(const std::string& message);
    void HideCanvas();

    static void Reflect(engine::TypeBuilder<TovrinAnalytics>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisplayLevelMessage(const std::string& format, int levelIndex, int score);
};

}  // namespace Tovrin::Karrow::Common::Analytics
