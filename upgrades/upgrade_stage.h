#pragma once
// One row of an upgrade's stage table: the values the upgrade has at that stage and the price paid
// to reach it. Upgrade definitions use a vector of floats, of which the game reads element 0.
#include <vector>

#include "platform/reflect/type_info.h"

namespace Tovrin::Karrow::UpgradeSystem {

template <typename T>
struct UpgradeStage {
    static constexpr const char* kTypeName = "UpgradeStage";
    T UpgradedValue{};
    float Price = 0;

    static void Reflect(engine::TypeBuilder<UpgradeStage>& t) {
        t.Field("UpgradedValue", &UpgradeStage::UpgradedValue).Field("Price", &UpgradeStage::Price);
    }
};

using UpgradeValues = std::vector<float>;

}  // namespace Tovrin::Karrow::UpgradeSystem
