#pragma once
// An upgrade definition, a data asset (data/upgrades/*.upgrade.json): its stage table (stage 0 is
// the state before any purchase), the name and icon its button shows, the resource that pays for it,
// whether its stage persists between levels, and whether it keeps selling at its last stage. The
// generator extends the table by a fixed price and value step while the data is authored.
// Loading refuses a definition without stages or with a stage without values.
#include <string>
#include <vector>

#include "platform/data/asset.h"
#include "upgrades/upgrade_stage.h"

namespace Tovrin::Karrow::UpgradeSystem {

class ScriptableUpgrade : public engine::Asset {
    CLOCKRUN_OBJECT(ScriptableUpgrade, engine::Asset)
public:
    std::vector<UpgradeStage<UpgradeValues>> upgradeStage;
    std::string UpgradeName;
    bool PersistentBetweenLevels = false;
    bool nonMaxable = false;
    std::string resourceName;
    std::string UpgradeIcon;  // sprite path under textures/
    int maxLevel = 0;
    int priceAddition = 0;
    float upgradeAddition = 0;
    int generatedLevelCount = 0;

    virtual int UpgradeCount() const { return static_cast<int>(upgradeStage.size()); }
    // The price of that stage; beyond the table, the last stage's price.
    virtual float GetPrice(int stageIndex) const;
    // The values of that stage, or null beyond the table (or before it).
    virtual const UpgradeValues* GetValue(int stageIndex) const;
    // |a[0] - b[0]|.
    virtual float GetDistanceBetween(const UpgradeValues& a, const UpgradeValues& b) const;

    // How much stage `stageIndex` adds over the one before it (0 at stage 0), and that as text.
    float GetIncreaseAmount(int stageIndex) const;
    std::string GetIncreaseAmountString(int stageIndex) const;

    // Authoring: appends stages up to maxLevel, each priceAddition dearer and upgradeAddition
    // stronger than the one before; generating again replaces what the last run added.
    void GenerateLevels();
    void DeleteGeneratedLevels();

    void OnLoaded() override;
    static void Reflect(engine::TypeBuilder<ScriptableUpgrade>& t);
};

}  // namespace Tovrin::Karrow::UpgradeSystem
