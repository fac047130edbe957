#pragma once
// Registers the game's component types with the type registry, so levels and scenes can name them.
// The app calls it once at start-up; tests call it in their set-up.
namespace Tovrin::Game {
void RegisterGameTypes();
}
