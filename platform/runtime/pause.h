#pragma once
// Owned pausing: whatever stops the game (a developer menu) takes a pause in its own name and
// releases only its own; the game runs again when no owner holds one. While any pause is held the
// time scale is 0; the scale in force when the first pause was taken (or one set meanwhile through
// Time::SetTimeScale) comes back when the last is released. So two menus opened over each other
// cannot freeze the game, nor resume it behind the other's back.
#include "platform/core/object.h"

namespace engine {

class Pause {
public:
    // Taking a pause twice is one pause.
    static void Take(const Object& owner);
    // Releasing a pause the owner does not hold does nothing.
    static void Release(const Object& owner);
    // Owners destroyed without releasing count no more.
    static bool IsPaused();
    static bool IsHeldBy(const Object& owner);
    static int OwnerCount();
};

}  // namespace engine
