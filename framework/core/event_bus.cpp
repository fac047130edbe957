/*
 * Builds the report of one emission as a single text, so its lines reach the log in one call.
 */
#include "framework/core/event_bus.h"

#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::detail {

void LogEmission(const EventBusConfigModule& config, const std::string& busName, int listeners,
                 std::string (*summary)(const void* event), const void* event) {
    std::string text = engine::Format("{0}: Emitting to {1} listeners", busName, listeners) + "\n";
    // The callback casts the untyped pointer back, so both must come from the same bus.
    if (config.LogArguments) text += summary(event) + "\n";
    engine::Log::Info(text);
}

}  // namespace Tovrin::Karrow::Common::detail
