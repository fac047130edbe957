#pragma once
// The shop: holds the upgrade definitions (the index is the upgrade's ID), their buttons and the
// resources that pay for them. On its first frame it loads every upgrade's stage and announces its
// values with ApplyUpgradeEvent, in ID order, then wires and draws the buttons. A click buys with the
// resource when there is enough (the new stage and the spent amount stored in one settings
// transaction), and otherwise asks the ad service for a rewarded advertisement that grants the
// upgrade when watched. A maxed upgrade is not granted again unless it is nonMaxable.
//
// A manager inside a level reaches the game screen's shared counter and buttons with
// findSceneButtonsAndResources: when created it takes every UpgradeResource and UpgradeButton of
// the loaded scenes (button i being the one whose upgradeID is i) in addition to its own lists.
// It lets go of its resources and buttons when destroyed, and a rewarded advertisement that ends
// after that grants nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "upgrades/scriptable_upgrade.h"
#include "upgrades/ui/upgrade_button.h"
#include "upgrades/upgrade_resource.h"
#include "upgrades/upgrade_state.h"

namespace Tovrin::Karrow::UpgradeSystem {

class UpgradeManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(UpgradeManager, engine::Behaviour)
public:
    std::vector<engine::Ref<UpgradeResource>> resources;
    std::vector<engine::Ref<ScriptableUpgrade>> upgrades;
    std::vector<engine::Ref<UI::UpgradeButton>> upgradeButtons;
    bool findSceneButtonsAndResources = false;

    void AddResource(UpgradeResource& upgradeResource);
    void RemoveResource(const std::string& resourceName);
    void OnUpgradeClicked(int id);
    void DisplayRewardedAdForUpgrade(int id);
    void ApplyUpgrade(int id);
    void OnRewardedAdWatched();
    // The ad service could not show one (code 1: none loaded, or rewarded ads switched off).
    void OnRewardedAdFailed(int id, int code);
    void OnResourceChanged();
    void DrawUpgrades();
    // Draws one upgrade's button (the timed redraw pass asks for it).
    void DrawUpgrade(int id);

    // Null before the first frame.
    const std::vector<UpgradeState>* upgradeStates() const {
        return upgradeStates_ ? &*upgradeStates_ : nullptr;
    }
    const std::map<std::string, engine::Ref<UpgradeResource>>& resourceDictionary() const {
        return resourceDictionary_;
    }
    int adWatchWaitingUpgradeID() const { return adWatchWaitingUpgradeID_; }

    static void Reflect(engine::TypeBuilder<UpgradeManager>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CollectSceneButtonsAndResources();
    void AnnounceUpgrade(int id);
    void WireButtons();
    // The resource that pays for upgrade `id`, or null (with a warning naming `action`).
    UpgradeResource* ResourceOf(int id, const char* action);
    bool IsKnownUpgrade(int id, const char* action) const;
    // At its last stage and not sold there any more.
    bool IsMaxed(int id) const;

    std::map<std::string, engine::Ref<UpgradeResource>> resourceDictionary_;
    std::optional<std::vector<UpgradeState>> upgradeStates_;
    int adWatchWaitingUpgradeID_ = 0;
};

}  // namespace Tovrin::Karrow::UpgradeSystem
