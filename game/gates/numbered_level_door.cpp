/*
 * Keeps two labels in step with startingLevel: SetDoorLevel rewrites them, also when a level-up in
 * LevelDoor calls it. Pass is a one-time latch for the subclasses' Interact.
 */
#include "game/gates/numbered_level_door.h"

#include <string>

#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(NumberedLevelDoor)

void NumberedLevelDoor::Reflect(engine::TypeBuilder<NumberedLevelDoor>& t) {
    t.Field("currentLevelText", &NumberedLevelDoor::currentLevelText)
        .Field("nextLevelText", &NumberedLevelDoor::nextLevelText)
        .Field("decayVector", &NumberedLevelDoor::decayVector)
        .Method("ResetDoor", &NumberedLevelDoor::ResetDoor);
}

void NumberedLevelDoor::Start() {
    // Without a usable bar the door still shows its numbers and can be passed; it just neither
    // drains nor takes hits.
    const bool hasBar = TakeFillMaterial();
    decayVector.y = 1;
    SetDoorLevel(startingLevel);
    if (hasBar) StartDrain();
    ResetDoor();
}

void NumberedLevelDoor::SetDoorLevel(int level) {
    LevelDoor::SetDoorLevel(level);
    ResetDoor();
}

void NumberedLevelDoor::ResetDoor() {
    if (currentLevelText) currentLevelText->text = std::to_string(startingLevel);
    if (nextLevelText) nextLevelText->text = std::to_string(startingLevel + 1);
}

bool NumberedLevelDoor::Pass() {
    if (_passed) return false;
    _passed = true;
    return true;
}

}  // namespace Tovrin::Game
