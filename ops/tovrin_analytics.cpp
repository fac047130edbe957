/*
 * Turns level and custom analytics events into text on a canvas. The three level handlers differ
 * only in the format they pass to DisplayLevelMessage; the custom handler builds its text itself.
 * Both paths end in DisplayAnalyticsMessage, which shows the canvas, sets the text and schedules
 * HideCanvas. The canvas and the text are optional, and a missing one is skipped.
 */
#include "ops/tovrin_analytics.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::Analytics {

CLOCKRUN_DEFINE_OBJECT(TovrinAnalytics)

void TovrinAnalytics::Reflect(engine::TypeBuilder<TovrinAnalytics>& t) {
    // HideCanvas is registered as a method because DisplayAnalyticsMessage invokes it by name; the
    // string here and the one there must stay equal.
    t.Field("analyticsMessageDuration", &TovrinAnalytics::analyticsMessageDuration)
        .Field("levelStartMessageFormat", &TovrinAnalytics::levelStartMessageFormat)
        .Field("levelCompletedMessageFormat", &TovrinAnalytics::levelCompletedMessageFormat)
        .Field("levelFailedMessageFormat", &TovrinAnalytics::levelFailedMessageFormat)
        .Field("customMessageFormat", &TovrinAnalytics::customMessageFormat)
        .Field("analyticsMessageCanvas", &TovrinAnalytics::analyticsMessageCanvas)
        .Field("analyticsMessageText", &TovrinAnalytics::analyticsMessageText)
        .Method("HideCanvas", &TovrinAnalytics::HideCanvas);
}

void TovrinAnalytics::Awake() {
    // A canvas assigned in the scene wins; the component's own is only looked up when none is set.
    if (!analyticsMessageCanvas) analyticsMessageCanvas = GetComponent<engine::Canvas>();
}

void TovrinAnalytics::OnEnable() {
    // Each listener added here has its removal in OnDisable, so a new event type needs a line in
    // both.
    EventBus<LevelStartAnalyticsEvent>::AddListener({this, &TovrinAnalytics::OnLevelStartedAnalytics});
    EventBus<LevelCompleteAnalyticsEvent>::AddListener({this, &TovrinAnalytics::OnLevelCompletedAnalytics});
    EventBus<LevelFailedAnalyticsEvent>::AddListener({this, &TovrinAnalytics::OnLevelFailedAnalytics});
    EventBus<CustomAnalyticsEvent>::AddListener({this, &TovrinAnalytics::OnCustomAnalytics});
}

void TovrinAnalytics::OnDisable() {
    EventBus<LevelStartAnalyticsEvent>::RemoveListener({this, &TovrinAnalytics::OnLevelStartedAnalytics});
    EventBus<LevelCompleteAnalyticsEvent>::RemoveListener(
        {this, &TovrinAnalytics::OnLevelCompletedAnalytics});
    EventBus<LevelFailedAnalyticsEvent>::RemoveListener({this, &TovrinAnalytics::OnLevelFailedAnalytics});
    EventBus<CustomAnalyticsEvent>::RemoveListener({this, &TovrinAnalytics::OnCustomAnalytics});
}

void TovrinAnalytics::OnLevelStartedAnalytics(engine::Object*, const LevelStartAnalyticsEvent& e) {
    DisplayLevelMessage(levelStartMessageFormat, e.levelIndex, e.score);
}

void TovrinAnalytics::OnLevelCompletedAnalytics(engine::Object*, const LevelCompleteAnalyticsEvent& e) {
    DisplayLevelMessage(levelCompletedMessageFormat, e.levelIndex, e.score);
}

void TovrinAnalytics::OnLevelFailedAnalytics(engine::Object*, const LevelFailedAnalyticsEvent& e) {
    DisplayLevelMessage(levelFailedMessageFormat, e.levelIndex, e.score);
}

void TovrinAnalytics::DisplayLevelMessage(const std::string& format, int levelIndex, int score) {
    std::string message;
    try {
        // Level 4 with score 120 turns the default start format into "Level Started \n LevelIndex:
        // 4 \n Score:120". Only std::invalid_argument is caught; another exception would pass on
        // to the sender of the event.
        message = engine::Format(format, levelIndex, score);
    } catch (const std::invalid_argument& error) {
        // A designer's format with a bad placeholder shows as written rather than not at all.
        engine::Log::Warning("TovrinAnalytics: message format \"" + format + "\" is malformed (" +
                             error.what() + ")");
        message = format;
    }
    DisplayAnalyticsMessage(message);
}

void TovrinAnalytics::OnCustomAnalytics(engine::Object*, const CustomAnalyticsEvent& e) {
    std::string message = "Custom event: " + e.title;
    if (!e.paramNames.empty()) {
        message += ", Parameters: ";
        // Taking the shorter length keeps both indexes in range: three names with two values give
        // two pairs. Names without values leave "Parameters: " with nothing after it, and values
        // without names are not mentioned.
        const size_t count = std::min(e.paramNames.size(), e.parameters.size());
        for (size_t i = 0; i < count; ++i)
            message += e.paramNames[i] + ":" + engine::ToString(e.parameters[i]);
    }
    DisplayAnalyticsMessage(message);
}

void TovrinAnalytics::DisplayAnalyticsMessage(const std::string& message) {
    if (analyticsMessageCanvas) analyticsMessageCanvas->gameObject().SetActive(true);
    if (analyticsMessageText) analyticsMessageText->SetText(message);
    // The hide is scheduled even when there is no canvas, which is why HideCanvas tests for it
    // again.
    Invoke("HideCanvas", analyticsMessageDuration);
}

void TovrinAnalytics::HideCanvas() {
    if (analyticsMessageCanvas) analyticsMessageCanvas->gameObject().SetActive(false);
}

}  // namespace Tovrin::Karrow::Common::Analytics
