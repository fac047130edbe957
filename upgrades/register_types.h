#pragma once
// Registers the upgrade system's component and asset types with the type registry.
namespace Tovrin::Karrow::UpgradeSystem {

void RegisterUpgradeTypes();

}  // namespace Tovrin::Karrow::UpgradeSystem
