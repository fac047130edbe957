#pragma once
// The one call that brings the developer tools into a run. The app makes it once the first scene has
// loaded: it adds kDevToolsPrefab (the game parameter table and the cheat menu's corner gesture) as
// an object kept across scene loads, unless a loaded scene brings its own table, and then places the
// debug menu's secret trigger, which exists only in development builds.
namespace Tovrin::DevTools {

inline constexpr const char* kDevToolsPrefab = "prefabs/DevTools.prefab.json";

// Throws engine::DataError when the prefab cannot be loaded.
void InstallDevTools();

}  // namespace Tovrin::DevTools
