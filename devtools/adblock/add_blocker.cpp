/*
 * Drives a cheat panel that changes the ad relation of one level or of all levels, and switches
 * whole ad kinds on or off. Init attaches the handlers and fills the dropdown from the level
 * names; HandleUnSubscription detaches them again. The dropdown handler records the chosen index,
 * which BlockSelectedLevel later uses on the active level database. Both blocking methods write
 * whatever Relation() returns and do nothing without a database. The ad switches take another
 * path: they go as numbers into the game parameter table.
 */
#include "devtools/adblock/add_blocker.h"

#include "devtools/level_access.h"
#include "devtools/parameters/game_parameter_table.h"
#include "framework/core/advertisement.h"
#include "framework/core/interface_bus.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Cheats {

CLOCKRUN_DEFINE_OBJECT(AddBlocker)
CLOCKRUN_DEFINE_OBJECT(InterstitialAdBlocker)
CLOCKRUN_DEFINE_OBJECT(InterstitialAndRewardedAdBlocker)

using Common::GameParameterTable;
using Common::InterfaceBus;

// The strings are the names reflection knows these members by, so renaming one means changing
// whatever refers to it by name. SelectedLevelIndex is not registered.
void AddBlocker::Reflect(engine::TypeBuilder<AddBlocker>& t) {
    t.Field("blockAdSelectedLevelButton", &AddBlocker::blockAdSelectedLevelButton)
        .Field("blockAdAllLevelsButton", &AddBlocker::blockAdAllLevelsButton)
        .Field("levelsDropdown", &AddBlocker::levelsDropdown)
        .Field("blockSelectedLabel", &AddBlocker::blockSelectedLabel)
        .Field("blockSelectedTextFormat", &AddBlocker::blockSelectedTextFormat)
        .Method("BlockSelectedLevel", &AddBlocker::BlockSelectedLevel)
        .Method("BlockAllLevels", &AddBlocker::BlockAllLevels)
        .Method("SetInterstitialAdsActive", &AddBlocker::SetInterstitialAdsActive)
        .Method("SetRewardedAdsActive", &AddBlocker::SetRewardedAdsActive)
        .Method("SetBannerAdsActive", &AddBlocker::SetBannerAdsActive);
}

// Subscribes first, so without a dropdown the buttons still get their handlers before the early
// return.
void AddBlocker::Init() {
    HandleSubscription();
    if (!levelsDropdown) return;
    // Clearing first keeps the level names from being listed twice if the dropdown already holds
    // options.
    levelsDropdown->ClearOptions();
    levelsDropdown->AddOptions(DevTools::LevelNames());
    const auto& options = levelsDropdown->options();
    const int shown = levelsDropdown->value();
    // Sets the label directly instead of waiting for a change event. With no levels, value 0 is
    // not below size 0, so the label gets an empty name.
    UpdateBlockSelectedText(shown < static_cast<int>(options.size()) ? options[shown].text : std::string());
}

void AddBlocker::HandleSubscription() {
    // Each control is optional and checked by itself; a panel may have only some of them.
    if (levelsDropdown) levelsDropdown->onValueChanged.AddListener(this, &AddBlocker::OnDropdownValueChanged);
    if (blockAdAllLevelsButton)
        blockAdAllLevelsButton->onClick.AddListener(this, &AddBlocker::BlockAllLevels);
    if (blockAdSelectedLevelButton)
        blockAdSelectedLevelButton->onClick.AddListener(this, &AddBlocker::BlockSelectedLevel);
}

void AddBlocker::HandleUnSubscription() {
    if (levelsDropdown)
        levelsDropdown->onValueChanged.RemoveListener(this, &AddBlocker::OnDropdownValueChanged);
    // The dropdown loses only this object's handler, while the buttons are cleared of all their
    // listeners, including any added elsewhere.
    if (blockAdAllLevelsButton) blockAdAllLevelsButton->onClick.RemoveAllListeners();
    if (blockAdSelectedLevelButton) blockAdSelectedLevelButton->onClick.RemoveAllListeners();
}

// The index is stored even when it is out of range; only the label update is guarded here, and
// BlockSelectedLevel does its own check before using it.
void AddBlocker::OnDropdownValueChanged(int newValue) {
    SelectedLevelIndex = newValue;
    if (levelsDropdown && newValue >= 0 && newValue < static_cast<int>(levelsDropdown->options().size()))
        UpdateBlockSelectedText(levelsDropdown->options()[newValue].text);
}

void AddBlocker::UpdateBlockSelectedText(const std::string& targetLevelName) {
    if (blockSelectedLabel)
        blockSelectedLabel->SetText(engine::Format(blockSelectedTextFormat, targetLevelName));
}

void AddBlocker::BlockSelectedLevel() {
    auto* database = DevTools::ActiveDatabase();
    // Checks against the database as it is at the click, not against the dropdown's list. With 3
    // levels, index 2 passes and 3 returns without a change.
    if (!database || SelectedLevelIndex < 0 || SelectedLevelIndex >= database->LevelCount()) return;
    (*database)[SelectedLevelIndex].SetLevelAdRelation(Relation());
    engine::Log::Info(std::string(GetType().name) + ": ads of " + (*database)[SelectedLevelIndex].Name() +
                      " blocked");
}

void AddBlocker::BlockAllLevels() {
    auto* database = DevTools::ActiveDatabase();
    if (!database) return;
    // Overwrites the relation of every level, including one set earlier through
    // BlockSelectedLevel.
    for (int i = 0; i < database->LevelCount(); ++i) (*database)[i].SetLevelAdRelation(Relation());
    engine::Log::Info(std::string(GetType().name) + ": ads of every level blocked");
}

namespace {
// Stores the switch as the integer 1 or 0, not as a bool, so readers of the parameter must expect
// a number. Without a table the value is dropped and an error is logged; nothing is kept for
// later.
void StoreSwitch(const char* name, bool isActive) {
    if (GameParameterTable* table = InterfaceBus<GameParameterTable>::Get().Get())
        table->SetValue(name, Common::AnyValue(isActive ? 1 : 0));
    else
        engine::Log::Error("AddBlocker: there is no game parameter table to store " + std::string(name) +
                           " in");
}
}  // namespace

void AddBlocker::SetInterstitialAdsActive(bool isActive) {
    // The full qualification matters: inside this namespace a plain Common finds
    // Tovrin::Karrow::Common, not Tovrin::Common, where IAdvertisement lives.
    StoreSwitch(Tovrin::Common::IAdvertisement::INT_AD_ENABLE_PARAM_NAME, isActive);
}
void AddBlocker::SetRewardedAdsActive(bool isActive) {
    StoreSwitch(Tovrin::Common::IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME, isActive);
}
void AddBlocker::SetBannerAdsActive(bool isActive) {
    StoreSwitch(Tovrin::Common::IAdvertisement::BANNER_AD_ENABLE_PARAM_NAME, isActive);
}

}  // namespace Tovrin::Karrow::Cheats

namespace Tovrin::Common::Cheats {
// This class belongs to Tovrin::Common::Cheats, unlike the other three, so its definition needs a
// namespace block of its own.
CLOCKRUN_DEFINE_OBJECT(RewardedAdBlocker)
}  // namespace Tovrin::Common::Cheats
