/*
 * Forwards each text unchanged to the platform log at the matching level, keeping that log's
 * header out of debug_logger.h.
 */
#include "framework/core/debug_logger.h"

#include "platform/core/log.h"

namespace Tovrin::Karrow::Common {

void DebugLogger::Info(std::string_view text) {
    engine::Log::Info(text);
}
void DebugLogger::Warning(std::string_view text) {
    engine::Log::Warning(text);
}
void DebugLogger::Error(std::string_view text) {
    engine::Log::Error(text);
}

}  // namespace Tovrin::Karrow::Common
