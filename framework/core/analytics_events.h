#pragma once
// Analytics events: the fixed-shape level and custom reports, and ConfigurableEvent, a titled
// event with named parameters built from a flat list of name-value pairs.
#include <map>
#include <string>
#include <vector>

#include "framework/core/any_value.h"
#include "framework/core/object_summary.h"

namespace Tovrin::Karrow::Common {

struct ConfigurableEvent {
    std::string title;
    std::map<std::string, AnyValue> parameters;

    ConfigurableEvent() = default;
    explicit ConfigurableEvent(std::string title, std::map<std::string, AnyValue> parameters = {})
        : title(std::move(title)), parameters(std::move(parameters)) {}

    // Pairs up (name, value, name, value...) and emits the event with no sender. A pair whose name
    // is not text, whose value is missing or whose name was given before writes
    // "ConfigurableEvent: Invalid argument pair." to the console (not the log) and is skipped.
    static void Send(const std::string& title, const std::vector<AnyValue>& parameterDefinitions);

    static void Describe(const ConfigurableEvent& e, ObjectSummary& s) {
        s.Add("title", e.title).Add("parameters", e.parameters);
    }
};

struct CustomAnalyticsEvent {
    std::string title;
    std::vector<std::string> paramNames;
    std::vector<float> parameters;  // as many as paramNames
    static void Describe(const CustomAnalyticsEvent& e, ObjectSummary& s) {
        s.Add("title", e.title).Add("paramNames", e.paramNames).Add("parameters", e.parameters);
    }
};

struct LevelStartAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;
    static void Describe(const LevelStartAnalyticsEvent& e, ObjectSummary& s) {
        s.Add("levelIndex", e.levelIndex).Add("score", e.score);
    }
};

struct LevelCompleteAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;
    static void Describe(const LevelCompleteAnalyticsEvent& e, ObjectSummary& s) {
        s.Add("levelIndex", e.levelIndex).Add("score", e.score);
    }
};

struct LevelFailedAnalyticsEvent {
    int levelIndex = 0;
    int score = 0;
    static void Describe(const LevelFailedAnalyticsEvent& e, ObjectSummary& s) {
        s.Add("levelIndex", e.levelIndex).Add("score", e.score);
    }
};

}  // namespace Tovrin::Karrow::Common
