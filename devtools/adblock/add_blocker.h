#pragma once
// Per-level ad blockers inside the cheat menu: a dropdown of the active database's levels, a button
// that blocks the chosen level and one that blocks every level. Each variant sets its own
// LevelAdRelation; the relation lives in memory only, so a restart gives the levels theirs back.
// The setters store the game's ad switches, for buttons bound in data.
#include <string>

#include "framework/levels/level.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::Cheats {

class AddBlocker : public engine::Behaviour {
    CLOCKRUN_OBJECT(AddBlocker, engine::Behaviour)
public:
    engine::Ref<engine::Button> blockAdSelectedLevelButton;
    engine::Ref<engine::Button> blockAdAllLevelsButton;
    engine::Ref<engine::Dropdown> levelsDropdown;
    engine::Ref<engine::Text> blockSelectedLabel;
    std::string blockSelectedTextFormat = "{0}";
    // Changes only with the dropdown's value, so until then the selected-level button acts on level 0.
    int SelectedLevelIndex = 0;

    void Init();
    void HandleSubscription();
    void HandleUnSubscription();
    void OnDropdownValueChanged(int newValue);
    void UpdateBlockSelectedText(const std::string& targetLevelName);
    virtual void BlockSelectedLevel();
    virtual void BlockAllLevels();

    void SetInterstitialAdsActive(bool isActive);
    void SetRewardedAdsActive(bool isActive);
    void SetBannerAdsActive(bool isActive);

    static void Reflect(engine::TypeBuilder<AddBlocker>& t);

protected:
    virtual Common::LevelManagement::LevelAdRelation Relation() const = 0;
};

class InterstitialAdBlocker final : public AddBlocker {
    CLOCKRUN_OBJECT(InterstitialAdBlocker, AddBlocker)
public:
    static void Reflect(engine::TypeBuilder<InterstitialAdBlocker>&) {}

protected:
    Common::LevelManagement::LevelAdRelation Relation() const override {
        return Common::LevelManagement::LevelAdRelation::NoInterstitial;
    }
};

class InterstitialAndRewardedAdBlocker final : public AddBlocker {
    CLOCKRUN_OBJECT(InterstitialAndRewardedAdBlocker, AddBlocker)
public:
    static void Reflect(engine::TypeBuilder<InterstitialAndRewardedAdBlocker>&) {}

protected:
    Common::LevelManagement::LevelAdRelation Relation() const override {
        return Common::LevelManagement::LevelAdRelation::NoAd;
    }
};

}  // namespace Tovrin::Karrow::Cheats

namespace Tovrin::Common::Cheats {

class RewardedAdBlocker final : public Karrow::Cheats::AddBlocker {
    CLOCKRUN_OBJECT(RewardedAdBlocker, Karrow::Cheats::AddBlocker)
public:
    static void Reflect(engine::TypeBuilder<RewardedAdBlocker>&) {}

protected:
    Karrow::Common::LevelManagement::LevelAdRelation Relation() const override {
        return Karrow::Common::LevelManagement::LevelAdRelation::NoRewarded;
    }
};

}  // namespace Tovrin::Common::Cheats
