#pragma once
// The cheat menu's open and close announcements.
namespace Tovrin::Karrow::Cheats::Events {

struct CheatMenuOpenedEvent {};
struct CheatMenuClosedEvent {};

}  // namespace Tovrin::Karrow::Cheats::Events
