/*
 * Keeps one process-wide function pointer that supplies the current level; the last one set wins,
 * and setting null brings back the default event.
 */
#include "framework/core/common_events.h"

namespace Tovrin::Karrow::Common {
namespace {
LevelStartEvent::CurrentLevelSource& Source() {
    static LevelStartEvent::CurrentLevelSource source = nullptr;
    return source;
}
}  // namespace

LevelStartEvent LevelStartEvent::CurrentLevel() {
    return Source() ? Source()() : LevelStartEvent{};
}

void LevelStartEvent::SetCurrentLevelSource(CurrentLevelSource source) {
    Source() = source;
}

}  // namespace Tovrin::Karrow::Common
