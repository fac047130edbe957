/*
 * Registers TwoWayTweener alone; the plain structs Snapshot and BaseTweenSettings are not
 * registered here.
 */
#include "framework/snapshotting/register_types.h"

#include "framework/snapshotting/two_way_tweener.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Karrow::Common::Snapshotting {

void RegisterSnapshottingTypes() {
    engine::TypeRegistry::Register<TwoWayTweener>();
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
