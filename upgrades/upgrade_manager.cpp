/*
 * Connects upgrade definitions, their current stages, the resources that pay and the buttons that
 * show them. Awake gathers resources by name; Start then creates and loads one state per upgrade,
 * announces its values, wires the buttons and draws them. A click either buys the next stage or
 * leads to a rewarded advertisement, and both ways end in ApplyUpgrade, which moves the stage,
 * announces it on the event bus and saves it if it persists. One id indexes upgrades,
 * upgradeStates_ and upgradeButtons alike, so the order of these lists must match.
 */
#include "upgrades/upgrade_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/advertisement.h"
#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::UpgradeSystem {

using Common::EventBus;
using Common::InterfaceBus;
using Events::ApplyUpgradeEvent;
using Tovrin::Common::IAdvertisement;

CLOCKRUN_DEFINE_OBJECT(UpgradeManager)

void UpgradeManager::Reflect(engine::TypeBuilder<UpgradeManager>& t) {
    t.Field("resources", &UpgradeManager::resources)
        .Field("upgrades", &UpgradeManager::upgrades)
        .Field("upgradeButtons", &UpgradeManager::upgradeButtons)
        .Field("findSceneButtonsAndResources", &UpgradeManager::findSceneButtonsAndResources)
        .Method("DrawUpgrades", &UpgradeManager::DrawUpgrades);
}

void UpgradeManager::Awake() {
    resourceDictionary_.clear();
    // Collecting comes first so that the resources it finds are in the list when the loop below
    // registers them.
    if (findSceneButtonsAndResources) CollectSceneButtonsAndResources();
    for (const auto& resource : resources)
        if (resource) AddResource(*resource);
}

void UpgradeManager::CollectSceneButtonsAndResources() {
    // Resources already assigned stay where they are; only those not in the list are appended.
    for (UpgradeResource* found : engine::FindObjectsOfType<UpgradeResource>(true))
        if (std::find(resources.begin(), resources.end(), engine::Ref<UpgradeResource>(found)) ==
            resources.end())
            resources.emplace_back(found);
    for (UI::UpgradeButton* found : engine::FindObjectsOfType<UI::UpgradeButton>(true)) {
        const int id = found->upgradeID;
        if (id < 0 || id >= static_cast<int>(upgrades.size())) {
            engine::Log::Warning(engine::Format(
                "UpgradeManager: the upgrade button \"{0}\" shows no upgrade of this manager (ID {1})",
                found->gameObject().name(), id));
            continue;
        }
        // The id is the index, so the list may grow with gaps: a button with id 3 found first
        // makes four slots, of which 0 to 2 stay empty until their buttons turn up. The slot
        // reference is taken after this, because resizing can move the elements.
        if (static_cast<int>(upgradeButtons.size()) <= id) upgradeButtons.resize(id + 1);
        engine::Ref<UI::UpgradeButton>& slot = upgradeButtons[id];
        if (!slot)
            slot = found;
        else if (slot.Get() != found)
            engine::Log::Warning(
                engine::Format("UpgradeManager: two upgrade buttons show upgrade {0}; \"{1}\" is kept", id,
                               slot->gameObject().name()));
    }
}

void UpgradeManager::Start() {
    // Until this line upgradeStates_ is empty, which is how IsKnownUpgrade and the drawing methods
    // tell that the manager has not started.
    upgradeStates_.emplace();
    upgradeStates_->reserve(upgrades.size());
    for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) {
        upgradeStates_->emplace_back(upgrades[i].Get());
        upgradeStates_->back().Load();
        // Announced at the start as well, so listeners take on the loaded stage without waiting
        // for a purchase. Should a listener cause a redraw here, DrawUpgrade skips the upgrades
        // whose state is not yet in the list.
        AnnounceUpgrade(i);
    }
    WireButtons();
    DrawUpgrades();
}

// The callbacks hold this manager by its address, and resources and buttons may outlive it, so
// each subscription made in AddResource and WireButtons is taken back here.
void UpgradeManager::OnDestroy() {
    for (auto& [name, resource] : resourceDictionary_)
        if (resource) resource->onResourceChanged.RemoveListener(this, &UpgradeManager::OnResourceChanged);
    for (const auto& button : upgradeButtons) {
        if (!button) continue;
        button->OnUpgradeClicked.RemoveListener(this, &UpgradeManager::OnUpgradeClicked);
        button->OnRewardedAdClicked.RemoveListener(this, &UpgradeManager::DisplayRewardedAdForUpgrade);
        button->OnRedrawRequested.RemoveListener(this, &UpgradeManager::DrawUpgrade);
    }
}

// The slot index i is used only for the name and icon. The callbacks hand over the button's own
// upgradeID, so a button in the wrong slot would show one upgrade and buy another.
void UpgradeManager::WireButtons() {
    for (int i = 0; i < static_cast<int>(upgradeButtons.size()); ++i) {
        UI::UpgradeButton* button = upgradeButtons[i].Get();
        if (!button) continue;
        if (i < static_cast<int>(upgrades.size()) && upgrades[i])
            button->SetButtonVisual(upgrades[i]->UpgradeName, upgrades[i]->UpgradeIcon);
        // Once each, however often this runs.
        button->OnUpgradeClicked.RemoveListener(this, &UpgradeManager::OnUpgradeClicked);
        button->OnUpgradeClicked.AddListener(this, &UpgradeManager::OnUpgradeClicked);
        button->OnRewardedAdClicked.RemoveListener(this, &UpgradeManager::DisplayRewardedAdForUpgrade);
        button->OnRewardedAdClicked.AddListener(this, &UpgradeManager::DisplayRewardedAdForUpgrade);
        button->OnRedrawRequested.RemoveListener(this, &UpgradeManager::DrawUpgrade);
        button->OnRedrawRequested.AddListener(this, &UpgradeManager::DrawUpgrade);
    }
}

void UpgradeManager::AddResource(UpgradeResource& upgradeResource) {
    // Indexing creates an empty entry for a new name, so the check below lets through a new name,
    // an entry whose resource is gone, and the same resource added again. Only a second living
    // resource under that name is refused.
    engine::Ref<UpgradeResource>& entry = resourceDictionary_[upgradeResource.resourceName];
    if (entry && entry.Get() != &upgradeResource) {
        engine::Log::Error("UpgradeManager: two resources are named \"" + upgradeResource.resourceName +
                           "\"; the one on \"" + upgradeResource.gameObject().name() + "\" is ignored");
        return;
    }
    entry = &upgradeResource;
    // Removing first keeps a resource that is added twice at one subscription, and so at one
    // redraw per change.
    upgradeResource.onResourceChanged.RemoveListener(this, &UpgradeManager::OnResourceChanged);
    upgradeResource.onResourceChanged.AddListener(this, &UpgradeManager::OnResourceChanged);
}

// Afterwards ResourceOf finds nothing for upgrades paid with this resource, so they can no longer
// be bought, and DrawUpgrade logs them instead of drawing them.
void UpgradeManager::RemoveResource(const std::string& resourceName) {
    auto found = resourceDictionary_.find(resourceName);
    if (found == resourceDictionary_.end()) return;
    if (found->second)
        found->second->onResourceChanged.RemoveListener(this, &UpgradeManager::OnResourceChanged);
    resourceDictionary_.erase(found);
}

// Guards the entry points that take an id, because the methods behind them index the lists
// unchecked. The action completes the warning, as in "cannot buy upgrade 7: there is no such
// upgrade".
bool UpgradeManager::IsKnownUpgrade(int id, const char* action) const {
    if (upgradeStates_ && id >= 0 && id < static_cast<int>(upgradeStates_->size()) && upgrades[id])
        return true;
    engine::Log::Warning(
        engine::Format("UpgradeManager: cannot {0} upgrade {1}: {2}", action, id,
                       upgradeStates_ ? "there is no such upgrade" : "the manager has not started"));
    return false;
}

// Requires an id that IsKnownUpgrade has accepted, since the definition is read without a check.
// Null means the warning is already logged and the caller just stops.
UpgradeResource* UpgradeManager::ResourceOf(int id, const char* action) {
    const std::string& name = upgrades[id]->resourceName;
    auto found = resourceDictionary_.find(name);
    if (found != resourceDictionary_.end() && found->second) return found->second.Get();
    engine::Log::Warning(engine::Format("UpgradeManager: cannot {0} \"{1}\": no resource named \"{2}\"",
                                        action, upgrades[id]->UpgradeName, name));
    return nullptr;
}

// Requires a known id too. A nonMaxable upgrade is never maxed: at its last stage it goes on
// selling at that stage's price.
bool UpgradeManager::IsMaxed(int id) const {
    return (*upgradeStates_)[id].IsAtLastStage() && !upgrades[id]->nonMaxable;
}

void UpgradeManager::AnnounceUpgrade(int id) {
    // A stage without values in the table is not announced, so listeners keep what they had.
    if (const UpgradeValues* values = (*upgradeStates_)[id].GetValue())
        EventBus<ApplyUpgradeEvent>::Emit(this, ApplyUpgradeEvent{id, *values});
}

void UpgradeManager::OnUpgradeClicked(int id) {
    if (!IsKnownUpgrade(id, "buy")) return;
    const ScriptableUpgrade& definition = *upgrades[id];
    if (IsMaxed(id)) {
        engine::Log::Warning("UpgradeManager: \"" + definition.UpgradeName + "\" is fully upgraded");
        return;
    }
    UpgradeResource* resource = ResourceOf(id, "buy");
    if (!resource) return;
    // The price is taken before ApplyUpgrade, because it is worked out from the stage that call
    // moves on. At stage 2 this is the price of stage 3.
    const float price = definition.GetPrice((*upgradeStates_)[id].stage + 1);
    // An amount equal to the price is enough: 50 buys for 50. DrawUpgrade uses the same limit, so
    // the button's look agrees with what a click does.
    if (price > resource->value) return DisplayRewardedAdForUpgrade(id);
    // The new stage and the spent amount are stored together or not at all.
    engine::SettingsStore& store = engine::Settings::Store();
    store.Transaction([&] {
        ApplyUpgrade(id);
        resource->Spend(price);
    });
}

void UpgradeManager::DisplayRewardedAdForUpgrade(int id) {
    if (!IsKnownUpgrade(id, "offer an advertisement for")) return;
    const std::string& name = upgrades[id]->UpgradeName;
    if (IsMaxed(id)) {
        engine::Log::Warning("UpgradeManager: \"" + name +
                             "\" is fully upgraded; no advertisement is offered");
        return;
    }
    // Stored before the advertisement is shown, because OnRewardedAdWatched gets no id and reads
    // it from here.
    adWatchWaitingUpgradeID_ = id;
    engine::Ref<IAdvertisement> ads = InterfaceBus<IAdvertisement>::Get();
    if (!ads) {
        engine::Log::Warning("UpgradeManager: no ad service is registered; no advertisement is shown for \"" +
                             name + "\"");
        return;
    }
    // The advertisement may end after this manager's level was replaced.
    engine::Ref<UpgradeManager> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (self)
                self->OnRewardedAdWatched();
            else
                engine::Log::Warning(
                    "UpgradeManager: a rewarded advertisement ended after its upgrade manager was gone; "
                    "nothing is granted");
        },
        nullptr,
        [self, id](int code) {
            // The failure carries the id it was asked with, so the message appears on the button
            // that made the offer.
            if (self) self->OnRewardedAdFailed(id, code);
        },
        "");
}

void UpgradeManager::OnRewardedAdFailed(int id, int code) {
    if (!IsKnownUpgrade(id, "report a failed advertisement for")) return;
    engine::Log::Warning(engine::Format("UpgradeManager: no rewarded advertisement for \"{0}\" (code {1})",
                                        upgrades[id]->UpgradeName, code));
    // The button list can be shorter than the upgrade list, so a valid upgrade id still needs this
    // check.
    if (id < static_cast<int>(upgradeButtons.size()) && upgradeButtons[id]) upgradeButtons[id]->ShowAdFailed();
}

void UpgradeManager::OnRewardedAdWatched() {
    const int id = adWatchWaitingUpgradeID_;
    if (!IsKnownUpgrade(id, "grant")) return;
    const std::string name = upgrades[id]->UpgradeName;
    // Checked again although the offer checked it, because the upgrade may have reached its last
    // stage while the advertisement ran.
    if (IsMaxed(id)) {
        engine::Log::Warning("UpgradeManager: \"" + name +
                             "\" is fully upgraded; the advertisement grants nothing");
        return;
    }
    ApplyUpgrade(id);
    // Nothing is spent on this path, so the redraw is called directly instead of being left to
    // OnResourceChanged.
    DrawUpgrades();
    EventBus<Common::RewardedWatchedEvent>::Emit(this, {name});
}

// Shared by purchase and reward, and takes no payment itself. The stage moves first, so that both
// the announcement and the save see the new one.
void UpgradeManager::ApplyUpgrade(int id) {
    if (!IsKnownUpgrade(id, "apply")) return;
    UpgradeState& state = (*upgradeStates_)[id];
    state.ApplyUpgrade();
    AnnounceUpgrade(id);
    if (upgrades[id]->PersistentBetweenLevels) state.Save();
}

void UpgradeManager::OnResourceChanged() {
    // The notification does not say which resource changed, so all upgrades are drawn again.
    DrawUpgrades();
}

void UpgradeManager::DrawUpgrades() {
    // Resources are listened to from Awake on, so a change can arrive before Start has created the
    // states; Start draws everything itself at its end.
    if (!upgradeStates_) return;
    for (int i = 0; i < static_cast<int>(upgrades.size()); ++i) DrawUpgrade(i);
}

void UpgradeManager::DrawUpgrade(int id) {
    // Redraw requests arrive with whatever upgradeID the button carries, so an id out of range is
    // ignored here without a log entry.
    if (!upgradeStates_ || id < 0 || id >= static_cast<int>(upgradeStates_->size())) return;
    // One faulty upgrade (a missing button or resource) must not keep the others from being drawn.
    try {
        const ScriptableUpgrade* definition = upgrades[id].Get();
        if (!definition)
            throw std::runtime_error(engine::Format("UpgradeManager: upgrade {0} has no definition", id));
        auto found = resourceDictionary_.find(definition->resourceName);
        if (found == resourceDictionary_.end() || !found->second)
            throw std::runtime_error("UpgradeManager: no resource named \"" + definition->resourceName +
                                     "\" pays for \"" + definition->UpgradeName + "\"");
        if (id >= static_cast<int>(upgradeButtons.size()) || !upgradeButtons[id])
            throw std::runtime_error(
                engine::Format("UpgradeManager: no upgrade button shows upgrade {0}", id));
        const int stage = (*upgradeStates_)[id].stage;
        // The price belongs to the next stage, while the value and increase passed below belong to
        // the current one.
        const float price = definition->GetPrice(stage + 1);
        upgradeButtons[id]->UpdateButtonVisual(
            definition->UpgradeName, stage, definition->UpgradeCount(), price, found->second->value >= price,
            definition->GetIncreaseAmountString(stage), definition->GetValue(stage), definition->nonMaxable);
    } catch (const std::exception& e) {
        // The fault ends with this upgrade, and DrawUpgrades goes on to the next. It is logged on
        // each redraw for as long as it lasts.
        engine::Log::Info(e.what());
    }
}

}  // namespace Tovrin::Karrow::UpgradeSystem
