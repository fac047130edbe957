#pragma once
// Registers the game-flow component and module types (state machine, menus, splash screen) so
// game data can name them.
namespace Tovrin::Karrow::Common {
void RegisterFlowTypes();
}
