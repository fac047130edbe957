#pragma once
// Registers the operations layer's component types with the type registry, so game data can name
// them. The app calls it once at start-up; tests call it in their set-up.
namespace Tovrin::Ops {
void RegisterOpsTypes();
}
