/*
 * Rejects space values outside the enum, which an int read from data can hold; the error is given
 * the raw number, such as 7.
 */
#include "framework/snapshotting/space.h"

#include "framework/core/exceptions.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::Snapshotting {

void CheckSpace(Space space, const std::string& parameterName) {
    if (IsValidSpace(space)) return;
    throw ArgumentOutOfRangeError(parameterName, engine::ToString(static_cast<int>(space)),
                                  "Specified argument was out of the range of valid values.");
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
