#pragma once
// The space a transform value is read or written in: the world, or relative to the parent.
// Stored as an int in data; any value other than these two is rejected where a space is read.
#include <string>

#include "platform/core/enum_names.h"

namespace Tovrin::Karrow::Common::Snapshotting {

enum class Space : int { World = 0, Self = 1 };

inline bool IsValidSpace(Space space) {
    return space == Space::World || space == Space::Self;
}

// Throws ArgumentOutOfRangeError naming parameterName (none when empty) unless space is valid.
void CheckSpace(Space space, const std::string& parameterName);

}  // namespace Tovrin::Karrow::Common::Snapshotting

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::Snapshotting::Space, {0, "World"}, {1, "Self"})
