#pragma once
// The run-time stage of one upgrade definition, kept by the upgrade manager and stored in the
// settings store under the definition asset's object name. A stored stage outside the definition's
// table (a table shortened since, or a tampered store) is brought into range with a warning.
#include "platform/core/object.h"
#include "upgrades/scriptable_upgrade.h"

namespace Tovrin::Karrow::UpgradeSystem {

class UpgradeState {
public:
    static constexpr int START_STAGE = 0;

    explicit UpgradeState(ScriptableUpgrade* definition) : data(definition) {}

    void Load();
    void Save() const;
    // The definition's values at the current stage (null only if the definition is gone).
    const UpgradeValues* GetValue() const;
    // One stage up, unless already at the last.
    void ApplyUpgrade();
    bool IsAtLastStage() const;

    engine::Ref<ScriptableUpgrade> data;
    int stage = START_STAGE;
};

}  // namespace Tovrin::Karrow::UpgradeSystem
