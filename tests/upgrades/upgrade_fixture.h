#pragma once
// The engine fixture with the upgrade system's types: definitions made in code, a "Gold" resource,
// upgrade buttons with every part, a manager over them, a recorder of the announced upgrades and a
// fake ad service on the interface bus that shows nothing and waits for the test to end the ad.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/advertisement.h"
#include "framework/core/event_bus.h"
#include "framework/core/event_bus_config_module.h"
#include "framework/core/interface_bus.h"
#include "framework/core/register_types.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/data/assets.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_builder.h"
#include "tests/support/engine_fixture.h"
#include "upgrades/register_types.h"
#include "upgrades/upgrade_manager.h"

namespace upgrade_tests {

namespace us = Tovrin::Karrow::UpgradeSystem;
using us::ScriptableUpgrade;
using us::UpgradeManager;
using us::UpgradeResource;
using us::UI::UpgradeButton;

// Every ApplyUpgradeEvent while it lives, as (ID, element 0).
struct Announcements {
    Announcements() { Bus::AddListener({this, &Announcements::On}); }
    ~Announcements() { Bus::RemoveListener({this, &Announcements::On}); }
    void On(engine::Object*, const us::Events::ApplyUpgradeEvent& e) {
        heard.emplace_back(e.upgradeID, e.values.empty() ? -1.0f : e.values.front());
    }
    using Bus = Tovrin::Karrow::Common::EventBus<us::Events::ApplyUpgradeEvent>;
    std::vector<std::pair<int, float>> heard;
};

// Registers itself while enabled; keeps the last rewarded request for the test to end.
class FakeAds : public engine::Behaviour, public Tovrin::Common::IAdvertisement {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowRewardedAd(std::function<void()> onWatched, std::function<void()>, std::function<void(int)> onFailed,
                        const std::string&) override {
        ++rewardedRequests;
        watched = std::move(onWatched);
        failed = std::move(onFailed);
    }
    void ShowInterstitialAd(std::function<void()>, const std::string&) override {}
    int GetNumberOfAds(int) override { return 1; }
    void OnTrackingConsent(bool) override {}

    // The player watched the last rewarded advertisement to the end.
    void Watch() {
        if (auto call = std::exchange(watched, nullptr)) call();
    }

    // The last rewarded advertisement could not be shown.
    void Fail(int code) {
        if (auto call = std::exchange(failed, nullptr)) call(code);
    }

    int rewardedRequests = 0;
    std::function<void()> watched;
    std::function<void(int)> failed;

protected:
    void OnEnable() override { Tovrin::Karrow::Common::InterfaceBus<IAdvertisement>::Register(this); }
    void OnDisable() override { Tovrin::Karrow::Common::InterfaceBus<IAdvertisement>::Remove(this); }
};

class UpgradeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        us::RegisterUpgradeTypes();
        auto config = std::make_unique<Tovrin::Karrow::Common::EventBusConfigModule>();
        config->LogEmit = false;
        auto& module = *config;
        engine::Assets::Add("resources/modules/TestEventBusConfig.json", std::move(config));
        module.Bootstrap();
        engine::Screen::Set(1080, 1920, 400);
    }

    // A definition whose stage i has prices[i] and the one value values[i], under upgrades/<name>.
    ScriptableUpgrade& Definition(const std::string& name, std::vector<float> prices,
                                  std::vector<float> values, bool persistent = true,
                                  bool nonMaxable = false) {
        auto definition = std::make_unique<ScriptableUpgrade>();
        definition->SetName(name);
        definition->UpgradeName = name + " speed";
        definition->resourceName = "Gold";
        definition->PersistentBetweenLevels = persistent;
        definition->nonMaxable = nonMaxable;
        for (size_t i = 0; i < prices.size(); ++i)
            definition->upgradeStage.push_back({{values.at(i)}, prices[i]});
        ScriptableUpgrade& result = *definition;
        engine::Assets::Add("upgrades/" + name + ".upgrade.json", std::move(definition));
        return result;
    }

    // A component on a new object, its fields set by `setUp` before it wakes.
    template <typename T>
    T& Make(const std::string& name, const std::function<void(T&)>& setUp = {},
            engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (setUp) setUp(component);
        object.SetActive(true);
        return component;
    }

    UpgradeResource& Gold(float amount, bool saved = true) {
        return Make<UpgradeResource>("Wallet", [&](UpgradeResource& r) {
            r.resourceName = "Gold";
            r.tobeSaved = saved;
            r.value = amount;
        });
    }

    // A button with every part, on its own canvas: main button, tint, level bar with both fills,
    // price holder with two labels and the coin icon, advertisement button, and the labels.
    UpgradeButton& Button(int id, bool rewardedOffer = true) {
        engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas" + std::to_string(id));
        engine::GameObject& root =
            engine::ui::CreateElement("Upgrade" + std::to_string(id), canvas.transform());
        root.SetActive(false);
        auto part = [&](const std::string& name, engine::Transform& parent) -> engine::GameObject& {
            return engine::ui::CreateElement(name, parent);
        };
        auto& b = root.AddComponent<UpgradeButton>();
        b.upgradeID = id;
        b.enableRewardedOnInsufficientResource = rewardedOffer;
        b.button = &root.AddComponent<engine::Button>();
        root.AddComponent<engine::Image>();
        b.disableDarkTint = &part("Tint", root.transform()).AddComponent<engine::Image>();
        b.upgradeIconImage = &part("Icon", root.transform()).AddComponent<engine::Image>();
        b.upgradeNameLabel = &part("Name", root.transform()).AddComponent<engine::Text>();
        b.levelLabel = &part("Level", root.transform()).AddComponent<engine::Text>();
        b.valueText = &part("Value", root.transform()).AddComponent<engine::Text>();
        b.descriptionLabel = &part("Description", root.transform()).AddComponent<engine::Text>();
        b.maxDescriptionLabel = &part("Max", root.transform()).AddComponent<engine::Text>();
        engine::GameObject& bar = part("LevelBar", root.transform());
        b.levelBarParent = &bar.transform();
        b.curentLevelFillImage = &part("Current", bar.transform()).AddComponent<engine::Image>();
        b.nextLevelFill = &part("Next", bar.transform()).AddComponent<engine::Image>();
        engine::GameObject& prices = part("Price", root.transform());
        b.priceLabelsParent = &prices.transform();
        b.priceLabels = {&part("Label", prices.transform()).AddComponent<engine::Text>(),
                         &part("Shadow", prices.transform()).AddComponent<engine::Text>()};
        b.resourceIconGO = &part("Coin", prices.transform());
        engine::GameObject& ad = part("WatchAd", root.transform());
        ad.AddComponent<engine::Image>();
        ad.AddComponent<engine::Button>();
        b.adWatchButtonParent = &ad;
        ad.SetActive(false);
        b.maxDescriptionLabel->gameObject().SetActive(false);
        root.SetActive(true);
        return b;
    }

    UpgradeManager& Manager(std::vector<UpgradeResource*> resources, std::vector<ScriptableUpgrade*> upgrades,
                            std::vector<UpgradeButton*> buttons) {
        return Make<UpgradeManager>("Shop", [&](UpgradeManager& m) {
            for (auto* r : resources) m.resources.emplace_back(r);
            for (auto* u : upgrades) m.upgrades.emplace_back(u);
            for (auto* b : buttons) m.upgradeButtons.emplace_back(b);
        });
    }

    FakeAds& Ads() { return Make<FakeAds>("Ads"); }

    static int Stage(const UpgradeManager& m, int id) { return m.upgradeStates()->at(id).stage; }
    static engine::SettingsStore& Store() { return engine::Settings::Store(); }
};

}  // namespace upgrade_tests
