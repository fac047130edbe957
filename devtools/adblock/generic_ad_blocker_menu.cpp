/*
 * Shows three ad switches on toggle buttons and writes each press back to the game parameter
 * table. Awake gives the buttons their texts and handlers, then Start reads the stored values into
 * the three flags and draws them. A press runs its handler, which passes its flag, parameter name
 * and button to ToggleVariable. The flag follows the table: it flips only after the table has
 * accepted the new value.
 */
#include "devtools/adblock/generic_ad_blocker_menu.h"

#include "devtools/parameters/game_parameter_table.h"
#include "framework/core/advertisement.h"
#include "framework/core/interface_bus.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"

CLOCKRUN_DEFINE_OBJECT(GenericAdBlockerMenu)

using Tovrin::Common::IAdvertisement;
using Tovrin::Karrow::Common::AnyValue;
using Tovrin::Karrow::Common::GameParameterTable;
using Tovrin::Karrow::Common::InterfaceBus;

namespace {

// Looks the table up on each call and keeps no pointer, so a table registered after Start still
// serves the next press. Callers must handle null; the error is already logged here.
GameParameterTable* Table() {
    GameParameterTable* table = InterfaceBus<GameParameterTable>::Get().Get();
    if (!table) engine::Log::Error("GenericAdBlockerMenu: there is no game parameter table");
    return table;
}

// Takes an int or a float, and above zero counts as on: 1 and 0.5 are on, 0 and -1 are off. A
// value of another type, such as text, reads as on.
bool ReadSwitch(GameParameterTable& table, const char* name) {
    const AnyValue value = table.GetValue(name, AnyValue(1));
    if (const int* i = std::get_if<int>(&value)) return *i > 0;
    if (const float* f = std::get_if<float>(&value)) return *f > 0;
    return true;
}

}  // namespace

void GenericAdBlockerMenu::Reflect(engine::TypeBuilder<GenericAdBlockerMenu>& t) {
    t.Field("toggleInterstitialAdButton", &GenericAdBlockerMenu::toggleInterstitialAdButton)
        .Field("toggleRewardedAdButton", &GenericAdBlockerMenu::toggleRewardedAdButton)
        .Field("toggleBannerAdButton", &GenericAdBlockerMenu::toggleBannerAdButton)
        .Method("OnInterstitialToggle", &GenericAdBlockerMenu::OnInterstitialToggle)
        .Method("OnRewardedToggle", &GenericAdBlockerMenu::OnRewardedToggle)
        .Method("OnBannerToggle", &GenericAdBlockerMenu::OnBannerToggle);
}

void GenericAdBlockerMenu::Awake() {
    // A missing toggle is skipped, and one without an inner button still gets its texts, so a menu
    // with only some of the buttons works.
    auto hook = [this](ToggleCheatButton* toggle, const char* on, const char* off,
                       void (GenericAdBlockerMenu::*handler)()) {
        if (!toggle) return;
        toggle->SetTexts(on, off);
        if (toggle->button) toggle->button->onClick.AddListener(this, handler);
    };
    hook(toggleInterstitialAdButton.Get(), "INT ADS ON", "INT ADS OFF",
         &GenericAdBlockerMenu::OnInterstitialToggle);
    hook(toggleRewardedAdButton.Get(), "RW ADS ON", "RW ADS OFF", &GenericAdBlockerMenu::OnRewardedToggle);
    hook(toggleBannerAdButton.Get(), "BAN ADS ON", "BAN ADS OFF", &GenericAdBlockerMenu::OnBannerToggle);
}

void GenericAdBlockerMenu::OnDestroy() {
    for (ToggleCheatButton* toggle :
         {toggleInterstitialAdButton.Get(), toggleRewardedAdButton.Get(), toggleBannerAdButton.Get()})
        if (toggle && toggle->button) toggle->button->onClick.RemoveAllListeners();
}

// Needs the texts set in Awake, since SetDisplayValue picks one of them. Without a table the flags
// keep their initial true and the labels are left as they were.
void GenericAdBlockerMenu::Start() {
    GameParameterTable* table = Table();
    if (!table) return;
    intAdEnabled = ReadSwitch(*table, IAdvertisement::INT_AD_ENABLE_PARAM_NAME);
    rwAdEnabled = ReadSwitch(*table, IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME);
    bannerAdEnabled = ReadSwitch(*table, IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME);
    if (toggleInterstitialAdButton) toggleInterstitialAdButton->SetDisplayValue(intAdEnabled);
    if (toggleRewardedAdButton) toggleRewardedAdButton->SetDisplayValue(rwAdEnabled);
    if (toggleBannerAdButton) toggleBannerAdButton->SetDisplayValue(bannerAdEnabled);
}

void GenericAdBlockerMenu::OnInterstitialToggle() {
    ToggleVariable(intAdEnabled, IAdvertisement::INT_AD_ENABLE_PARAM_NAME, toggleInterstitialAdButton.Get());
}

void GenericAdBlockerMenu::OnRewardedToggle() {
    ToggleVariable(rwAdEnabled, IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME, toggleRewardedAdButton.Get());
}

void GenericAdBlockerMenu::OnBannerToggle() {
    ToggleVariable(bannerAdEnabled, IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME, toggleBannerAdButton.Get());
}

// The table is written before the flag changes. With the flag true it stores 0, and on success the
// flag becomes false and the button shows its off text. If there is no table or the store is
// refused, flag and button both stay as they were.
void GenericAdBlockerMenu::ToggleVariable(bool& variable, const std::string& paramName,
                                          ToggleCheatButton* toggleButton) {
    GameParameterTable* table = Table();
    if (!table) return;
    // A switch the table does not hold stays as it shows: the ads it names are not off.
    if (!table->SetValue(paramName, AnyValue(variable ? 0 : 1))) return;
    variable = !variable;
    if (toggleButton) toggleButton->SetDisplayValue(variable);
}
