#pragma once
// Registers the engine's own component and asset types with the type registry, so data can name
// them. It sits at the top of the engine because it names a type of every engine folder; each
// library above the engine registers its own types the same way.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
