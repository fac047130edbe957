/*
 * Turns a flat list of names and values into a keyed map and emits it as one event, even when no
 * pair was valid.
 */
#include "framework/core/analytics_events.h"

#include <iostream>

#include "framework/core/event_bus.h"

namespace Tovrin::Karrow::Common {

void ConfigurableEvent::Send(const std::string& title, const std::vector<AnyValue>& parameterDefinitions) {
    std::map<std::string, AnyValue> parameters;
    // Stepping by two even after a bad pair keeps later pairs aligned. The list "level", 3,
    // "score" yields level = 3 and one console message for the name left without a value.
    for (size_t i = 0; i < parameterDefinitions.size(); i += 2) {
        const std::string* name = std::get_if<std::string>(&parameterDefinitions[i]);
        // A name given twice is a broken pair too: the first value stays.
        const bool valid = i + 1 < parameterDefinitions.size() && name &&
                           HasValue(parameterDefinitions[i + 1]) && !parameters.contains(*name);
        if (!valid) {
            std::cout << "ConfigurableEvent: Invalid argument pair." << std::endl;
            continue;
        }
        parameters.emplace(*name, parameterDefinitions[i + 1]);
    }
    EventBus<ConfigurableEvent>::Emit(nullptr, ConfigurableEvent(title, std::move(parameters)));
}

}  // namespace Tovrin::Karrow::Common
