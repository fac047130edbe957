/*
 * Tracks how far one upgrade has climbed its stage table, with each step guarded against a missing
 * definition.
 */
#include "upgrades/upgrade_state.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::UpgradeSystem {

void UpgradeState::Load() {
    if (!data) return;
    stage = engine::Settings::Store().GetInt(data->name(), START_STAGE);
    const int last = data->UpgradeCount() - 1;
    if (stage < START_STAGE || stage > last) {
        // With 3 stages, a stored 7 becomes 2 and -1 becomes 0. An empty table gives last = -1, so
        // the max keeps the upper bound from falling below the lower, which std::clamp requires.
        const int mended = std::clamp(stage, START_STAGE, std::max(last, START_STAGE));
        engine::Log::Warning(
            engine::Format("UpgradeState: the stored stage {0} of \"{1}\" is outside its {2} "
                           "stages; using stage {3}",
                           stage, data->name(), data->UpgradeCount(), mended));
        stage = mended;
    }
}

void UpgradeState::Save() const {
    if (data) engine::Settings::Store().SetInt(data->name(), stage);
}

const UpgradeValues* UpgradeState::GetValue() const {
    return data ? data->GetValue(stage) : nullptr;
}

void UpgradeState::ApplyUpgrade() {
    // Changes memory only; the new stage persists once Save is called.
    if (data && stage < data->UpgradeCount() - 1) ++stage;
}

bool UpgradeState::IsAtLastStage() const {
    return !data || stage >= data->UpgradeCount() - 1;
}

}  // namespace Tovrin::Karrow::UpgradeSystem
