#pragma once
// Registers the framework core's module, asset and component types with the type registry, so game
// data can name them. The app calls it once at start-up; tests call it in their set-up.
namespace Tovrin::Karrow::Common {
void RegisterFrameworkCoreTypes();
}
