/*
 * Answers questions about an upgrade's stage table and lets authoring extend it. OnLoaded refuses
 * an empty table or an empty stage, which is what lets the readers take element 0 later.
 * UpgradeManager asks for the price of the stage after the current one, and for the values and
 * increase of the current one. GenerateLevels and DeleteGeneratedLevels rewrite the end of the
 * table and track in generatedLevelCount how many stages there were generated.
 */
#include "upgrades/scriptable_upgrade.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::UpgradeSystem {

CLOCKRUN_DEFINE_OBJECT(ScriptableUpgrade)

void ScriptableUpgrade::Reflect(engine::TypeBuilder<ScriptableUpgrade>& t) {
    t.Field("upgradeStage", &ScriptableUpgrade::upgradeStage)
        .Field("UpgradeName", &ScriptableUpgrade::UpgradeName)
        .Field("PersistentBetweenLevels", &ScriptableUpgrade::PersistentBetweenLevels)
        .Field("nonMaxable", &ScriptableUpgrade::nonMaxable)
        .Field("resourceName", &ScriptableUpgrade::resourceName)
        .Field("UpgradeIcon", &ScriptableUpgrade::UpgradeIcon)
        .Field("maxLevel", &ScriptableUpgrade::maxLevel)
        .Field("priceAddition", &ScriptableUpgrade::priceAddition)
        .Field("upgradeAddition", &ScriptableUpgrade::upgradeAddition)
        .Field("generatedLevelCount", &ScriptableUpgrade::generatedLevelCount);
}

void ScriptableUpgrade::OnLoaded() {
    // Every reader takes element 0 of a stage that exists: refuse data that has none.
    if (upgradeStage.empty())
        throw engine::DataError(assetPath(), "upgradeStage", "expected at least one stage");
    for (size_t i = 0; i < upgradeStage.size(); ++i)
        if (upgradeStage[i].UpgradedValue.empty())
            throw engine::DataError(assetPath(), "upgradeStage[" + std::to_string(i) + "].UpgradedValue",
                                    "expected at least one value");
}

// Clamping gives a nonMaxable upgrade a price after its last stage: with 4 stages, index 4 yields
// the price of stage 3.
float ScriptableUpgrade::GetPrice(int stageIndex) const {
    if (upgradeStage.empty()) return 0;
    return upgradeStage[std::clamp(stageIndex, 0, UpgradeCount() - 1)].Price;
}

// The pointer goes into upgradeStage, so it must not be kept across a change of the table.
const UpgradeValues* ScriptableUpgrade::GetValue(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= UpgradeCount()) return nullptr;
    return &upgradeStage[stageIndex].UpgradedValue;
}

float ScriptableUpgrade::GetDistanceBetween(const UpgradeValues& a, const UpgradeValues& b) const {
    return std::fabs(a.at(0) - b.at(0));
}

// With first values 10 and 12 in stages 0 and 1, stage 1 gives 2. At stage 0 the previous index is
// held at 0, so the stage is compared with itself. A falling value also gives a positive amount.
float ScriptableUpgrade::GetIncreaseAmount(int stageIndex) const {
    const UpgradeValues* current = GetValue(stageIndex);
    const UpgradeValues* previous = GetValue(std::max(stageIndex - 1, 0));
    if (!current || !previous) return 0;
    return GetDistanceBetween(*current, *previous);
}

std::string ScriptableUpgrade::GetIncreaseAmountString(int stageIndex) const {
    return engine::ToString(GetIncreaseAmount(stageIndex));
}

void ScriptableUpgrade::GenerateLevels() {
    DeleteGeneratedLevels();
    if (upgradeStage.empty()) {
        engine::Log::Error("You have to add at least one level to generate more levels");
        return;
    }
    std::vector<UpgradeStage<UpgradeValues>> stages = upgradeStage;
    // With 1 stage and maxLevel 3, i runs over 0, 1 and 2 and adds three stages, so the table ends
    // at stage 3. A table that already reaches maxLevel gets none.
    for (int i = UpgradeCount() - 1; i < maxLevel; ++i) {
        const UpgradeStage<UpgradeValues>& last = stages[i];
        stages.push_back(
            {{last.UpgradedValue.at(0) + upgradeAddition}, last.Price + static_cast<float>(priceAddition)});
        ++generatedLevelCount;
    }
    upgradeStage = std::move(stages);
}

void ScriptableUpgrade::DeleteGeneratedLevels() {
    if (generatedLevelCount <= 0) return;
    // A count larger than the table must not go negative, because resize would take it as a huge
    // size: 2 stages and a count of 5 keep 0.
    const int keep = std::max(UpgradeCount() - generatedLevelCount, 0);
    upgradeStage.resize(keep);
    generatedLevelCount = 0;
}

}  // namespace Tovrin::Karrow::UpgradeSystem
