#pragma once
// One upgrade on the upgrade screen: its name, icon, level, level bar, value, next increase and
// price, in one of three looks: affordable, unlockable by a rewarded advertisement, or fully
// upgraded. It reports clicks by its upgradeID and draws what the upgrade manager hands it; it
// decides nothing. Every scene reference is optional: a missing one skips its part of the drawing.
#include <string>
#include <vector>

#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

class UpgradeButton : public engine::Behaviour {
    CLOCKRUN_OBJECT(UpgradeButton, engine::Behaviour)
public:
    // What the last drawing showed, for whoever reads the screen (the bot).
    enum class Look { NotDrawn, Affordable, UnlockableByAd, Unaffordable, Maxed };

    int upgradeID = 0;  // must equal the button's index in the manager's arrays
    bool enableRewardedOnInsufficientResource = false;
    std::string priceFormat = "{0}";
    std::string valueFormat = "{0}";
    std::string levelFormat = "Lvl {0}";
    std::string descriptionFormat = "<lowercase><#004DFF>+{0}</color> {1} increase</lowercase>";
    engine::Ref<engine::Image> upgradeIconImage;
    engine::Ref<engine::Text> upgradeNameLabel;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> curentLevelFillImage;
    engine::Ref<engine::Image> nextLevelFill;
    engine::Ref<engine::Image> disableDarkTint;
    engine::Ref<engine::Text> maxDescriptionLabel;
    engine::Ref<engine::Transform> priceLabelsParent;
    engine::Ref<engine::Transform> levelBarParent;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::GameObject> adWatchButtonParent;
    engine::Ref<engine::GameObject> resourceIconGO;
    engine::CallbackList<int> OnUpgradeClicked;
    engine::CallbackList<int> OnRewardedAdClicked;
    // Asks whoever draws this button to draw it again (the timed redraw pass).
    engine::CallbackList<int> OnRedrawRequested;
    engine::Ref<engine::Text> descriptionLabel;
    std::string maxDescription = "fully upgraded";
    // Said in the description for a while when the advertisement this button offered could not show.
    std::string adFailedDescription = "no ad available right now";
    float adFailedShowSeconds = 2;
    engine::Ref<engine::Text> levelLabel;
    std::vector<engine::Ref<engine::Text>> priceLabels;

    // Bound to the main button's and the advertisement button's clicks in the scene.
    void OnButtonClick();
    void OnRewardedAdButtonClicked();
    void RequestRedraw();
    // The rewarded advertisement asked for by this button failed: say so for adFailedShowSeconds.
    void ShowAdFailed();

    void SetButtonVisual(const std::string& upgradeName, const std::string& icon);
    void UpdateButtonVisual(const std::string& upgradeName, int timesOfUpgrade, int numberOfStages,
                            float price, bool canBeAfforded, const std::string& increaseAmountDescription,
                            const std::vector<float>* values, bool nonMaxable);

    // The drawing steps of UpdateButtonVisual.
    void SetLevelFill(int timesOfUpgrade, int numberOfStages);
    void SetDescriptionLabel(const std::string& upgradeName, const std::string& increaseAmountString);
    void SetPriceLabels(float price);
    void SetAffordableVisual(bool canBeAfforded);
    void SetUnlockableByAd(bool enabled);
    void SetInteractable(bool isInteractable, bool applyTint);
    void SetValueText(const std::vector<float>* values);
    // Not interactable, no advertisement offer, "fully upgraded" in place of the price and level bar.
    void SetMaxed(const std::string& upgradeName);

    Look look() const { return look_; }
    float shownPrice() const { return shownPrice_; }

    static void Reflect(engine::TypeBuilder<UpgradeButton>& t);

private:
    Look look_ = Look::NotDrawn;
    float shownPrice_ = 0;
    float adFailedUntil_ = -1;  // unscaled time until which the description says the ad failed
};

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
