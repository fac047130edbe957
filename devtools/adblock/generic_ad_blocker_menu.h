#pragma once
// Three on/off buttons that switch each kind of advertisement off while testing, backed by the game
// parameters "int_ad_enabled", "rw_ad_enabled" and "banner_ad_enabled" (1 on, 0 off; missing reads
// as on). The ad service reads the same parameters before it shows anything.
#include <string>

#include "devtools/adblock/toggle_cheat_button.h"
#include "platform/scene/behaviour.h"

class GenericAdBlockerMenu : public engine::Behaviour {
    CLOCKRUN_OBJECT(GenericAdBlockerMenu, engine::Behaviour)
public:
    engine::Ref<ToggleCheatButton> toggleInterstitialAdButton;
    engine::Ref<ToggleCheatButton> toggleRewardedAdButton;
    engine::Ref<ToggleCheatButton> toggleBannerAdButton;
    bool intAdEnabled = true;
    bool rwAdEnabled = true;
    bool bannerAdEnabled = true;

    void OnInterstitialToggle();
    void OnRewardedToggle();
    void OnBannerToggle();
    void ToggleVariable(bool& variable, const std::string& paramName, ToggleCheatButton* toggleButton);

    static void Reflect(engine::TypeBuilder<GenericAdBlockerMenu>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
