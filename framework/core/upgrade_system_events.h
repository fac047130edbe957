#pragma once
// The upgrade system's events: resource changes, applied upgrades with their current values,
// and the highlight and try-apply requests.
#include <functional>
#include <string>
#include <vector>

#include "framework/core/object_summary.h"
#include "platform/math/color.h"

namespace Tovrin::Karrow::UpgradeSystem {

struct ResourceChangeEvent {
    std::string resourceName;  // e.g. "Gold"
    float valueChange = 0;     // the amount to add
    static void Describe(const ResourceChangeEvent& e, Common::ObjectSummary& s) {
        s.Add("resourceName", e.resourceName).Add("valueChange", e.valueChange);
    }
};

}  // namespace Tovrin::Karrow::UpgradeSystem

namespace Tovrin::Karrow::UpgradeSystem::Events {

struct ApplyUpgradeEvent {
    const int upgradeID;              // the upgrade's position in the upgrade manager's list
    const std::vector<float> values;  // the upgrade's values at its current stage
    static void Describe(const ApplyUpgradeEvent& e, Common::ObjectSummary& s) {
        s.Add("upgradeID", e.upgradeID).Add("values", e.values);
    }
};

struct HighlightUpgradeEvent {
    int upgradeId = 0;
    int level = 0;
    engine::Color highlightColor;
    static void Describe(const HighlightUpgradeEvent& e, Common::ObjectSummary& s) {
        s.Add("upgradeId", e.upgradeId).Add("level", e.level).Add("highlightColor", e.highlightColor);
    }
};

struct TryApplyUpgradeEvent {
    int upgradeID = 0;
    std::vector<float> values;
    std::function<void()> onUpgradeSuccessful;
    std::function<void(int)> onUpgradeFailed;
    static void Describe(const TryApplyUpgradeEvent& e, Common::ObjectSummary& s) {
        s.Add("upgradeID", e.upgradeID).Add("values", e.values);
        s.Add("onUpgradeSuccessful", e.onUpgradeSuccessful).Add("onUpgradeFailed", e.onUpgradeFailed);
    }
};

}  // namespace Tovrin::Karrow::UpgradeSystem::Events
