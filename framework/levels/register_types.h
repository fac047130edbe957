#pragma once
// Registers level management's module and component types with the type registry, so game data can
// name them. The app calls it once at start-up; tests call it in their set-up.
namespace Tovrin::Karrow::Common::LevelManagement {
void RegisterLevelTypes();
}
