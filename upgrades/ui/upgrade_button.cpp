/*
 * Draws one upgrade from the numbers it is given and passes clicks on as callbacks carrying
 * upgradeID. UpgradeManager subscribes to those callbacks, does the buying, and calls
 * UpdateButtonVisual with the new state; RequestRedraw reaches the same drawing through
 * OnRedrawRequested. UpdateButtonVisual chooses between the priced drawing and SetMaxed, and the
 * chosen path leaves its result in look_. The steps run again on each redraw, so each sets its
 * elements outright instead of relying on what was drawn before.
 */
#include "upgrades/ui/upgrade_button.h"

#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

CLOCKRUN_DEFINE_OBJECT(UpgradeButton)

void UpgradeButton::Reflect(engine::TypeBuilder<UpgradeButton>& t) {
    // The strings are the registered names and do not follow the members, so renaming a member
    // leaves them as they are. OnRedrawRequested is not registered; UpgradeManager subscribes to
    // it in code.
    t.Field("upgradeID", &UpgradeButton::upgradeID)
        .Field("enableRewardedOnInsufficientResource", &UpgradeButton::enableRewardedOnInsufficientResource)
        .Field("priceFormat", &UpgradeButton::priceFormat)
        .Field("valueFormat", &UpgradeButton::valueFormat)
        .Field("levelFormat", &UpgradeButton::levelFormat)
        .Field("descriptionFormat", &UpgradeButton::descriptionFormat)
        .Field("upgradeIconImage", &UpgradeButton::upgradeIconImage)
        .Field("upgradeNameLabel", &UpgradeButton::upgradeNameLabel)
        .Field("button", &UpgradeButton::button)
        .Field("curentLevelFillImage", &UpgradeButton::curentLevelFillImage)
        .Field("nextLevelFill", &UpgradeButton::nextLevelFill)
        .Field("disableDarkTint", &UpgradeButton::disableDarkTint)
        .Field("maxDescriptionLabel", &UpgradeButton::maxDescriptionLabel)
        .Field("priceLabelsParent", &UpgradeButton::priceLabelsParent)
        .Field("levelBarParent", &UpgradeButton::levelBarParent)
        .Field("valueText", &UpgradeButton::valueText)
        .Field("adWatchButtonParent", &UpgradeButton::adWatchButtonParent)
        .Field("resourceIconGO", &UpgradeButton::resourceIconGO)
        .Field("OnUpgradeClicked", &UpgradeButton::OnUpgradeClicked)
        .Field("OnRewardedAdClicked", &UpgradeButton::OnRewardedAdClicked)
        .Field("adFailedDescription", &UpgradeButton::adFailedDescription)
        .Field("adFailedShowSeconds", &UpgradeButton::adFailedShowSeconds)
        .Field("descriptionLabel", &UpgradeButton::descriptionLabel)
        .Field("maxDescription", &UpgradeButton::maxDescription)
        .Field("levelLabel", &UpgradeButton::levelLabel)
        .Field("priceLabels", &UpgradeButton::priceLabels)
        .Method("OnButtonClick", &UpgradeButton::OnButtonClick)
        .Method("OnRewardedAdButtonClicked", &UpgradeButton::OnRewardedAdButtonClicked);
}

namespace {

// The other overloads end here. SetActive is called only when the state really changes, so the
// repeated redraws do not switch objects that are already right.
void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
void Show(const engine::Ref<engine::Transform>& holder, bool shown) {
    if (holder) Show(&holder->gameObject(), shown);
}
template <typename T>
void Show(const engine::Ref<T>& component, bool shown) {
    if (component) Show(&component->gameObject(), shown);
}
// For a GameObject reference this overload wins over the template, which would ask the object for
// its gameObject(). A missing object becomes a null pointer, which the first overload ignores.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    Show(object.Get(), shown);
}

}  // namespace

void UpgradeButton::OnButtonClick() {
    OnUpgradeClicked.Invoke(upgradeID);
}

void UpgradeButton::OnRewardedAdButtonClicked() {
    OnRewardedAdClicked.Invoke(upgradeID);
}

// UpgradeManager answers this with DrawUpgrade for the same id, which ends in UpdateButtonVisual.
void UpgradeButton::RequestRedraw() {
    OnRedrawRequested.Invoke(upgradeID);
}

// Kept apart from UpdateButtonVisual because name and icon do not depend on the stage:
// UpgradeManager sets them when it wires the button, not on each redraw.
void UpgradeButton::SetButtonVisual(const std::string& upgradeName, const std::string& icon) {
    if (upgradeNameLabel) upgradeNameLabel->SetText(upgradeName);
    if (upgradeIconImage) upgradeIconImage->SetSprite(icon);
}

void UpgradeButton::UpdateButtonVisual(const std::string& upgradeName, int timesOfUpgrade, int numberOfStages,
                                       float price, bool canBeAfforded,
                                       const std::string& increaseAmountDescription,
                                       const std::vector<float>* values, bool nonMaxable) {
    if (levelLabel) levelLabel->SetText(engine::Format(levelFormat, timesOfUpgrade));
    // Stages count from 0, so with 4 stages the last is 3: at 2 there is still one to sell and the
    // price is drawn, at 3 the button is maxed. A nonMaxable upgrade keeps the priced drawing at 3
    // as well.
    if (timesOfUpgrade < numberOfStages - 1 || nonMaxable) {
        SetLevelFill(timesOfUpgrade, numberOfStages);
        SetDescriptionLabel(upgradeName, increaseAmountDescription);
        SetPriceLabels(price);
        SetAffordableVisual(canBeAfforded);
    } else {
        SetMaxed(upgradeName);
    }
    // Runs after both branches, so a maxed upgrade still shows its current value.
    SetValueText(values);
}

void UpgradeButton::SetLevelFill(int timesOfUpgrade, int numberOfStages) {
    if (!levelBarParent) return;
    Show(levelBarParent, true);
    const float stages = static_cast<float>(numberOfStages);
    // With 5 stages and stage 2 the current fill is 0.4 and the next one 0.6. Clamping keeps the
    // next fill at 1 when the stage passes the table, and the check avoids dividing by zero when
    // there are no stages.
    auto fill = [stages](int stage) { return stages > 0 ? engine::Mathf::Clamp01(stage / stages) : 0.0f; };
    if (curentLevelFillImage) curentLevelFillImage->SetFillAmount(fill(timesOfUpgrade));
    if (nextLevelFill) nextLevelFill->SetFillAmount(fill(timesOfUpgrade + 1));
}

void UpgradeButton::SetDescriptionLabel(const std::string& upgradeName,
                                        const std::string& increaseAmountString) {
    if (!descriptionLabel) return;
    // SetMaxed hides this label, so the priced drawing has to bring it back.
    Show(descriptionLabel, true);
    // The redraw pass must not wipe the failure message before the player could read it.
    if (engine::Time::unscaledTime() < adFailedUntil_)
        descriptionLabel->SetText(adFailedDescription);
    else
        descriptionLabel->SetText(engine::Format(descriptionFormat, increaseAmountString, upgradeName));
}

void UpgradeButton::ShowAdFailed() {
    // The deadline is what makes later redraws keep the message: at time 10 with 2 seconds to
    // show, SetDescriptionLabel repeats it until 12. No timer ends it; the first redraw from 12 on
    // writes the usual description.
    adFailedUntil_ = engine::Time::unscaledTime() + adFailedShowSeconds;
    if (!descriptionLabel) return;
    Show(descriptionLabel, true);
    descriptionLabel->SetText(adFailedDescription);
}

void UpgradeButton::SetPriceLabels(float price) {
    // Recorded before the check below, so shownPrice() reports the price even on a button without
    // price labels.
    shownPrice_ = price;
    if (!priceLabelsParent) return;
    const std::string text = engine::Format(priceFormat, price);
    Show(priceLabelsParent, true);
    for (const auto& label : priceLabels)
        if (label) label->SetText(text);
}

// Expects SetPriceLabels to have run first: that step fills the labels and shows their parent,
// while this one decides whether the single labels are visible.
void UpgradeButton::SetAffordableVisual(bool canBeAfforded) {
    if (canBeAfforded) {
        Show(adWatchButtonParent, false);
        SetInteractable(true, true);
        SetUnlockableByAd(false);
        look_ = Look::Affordable;
    } else if (enableRewardedOnInsufficientResource) {
        // The main button keeps its state: a tap on it also leads to the advertisement.
        SetUnlockableByAd(true);
        look_ = Look::UnlockableByAd;
    } else {
        SetUnlockableByAd(false);
        SetInteractable(false, true);
        look_ = Look::Unaffordable;
    }
}

// Both directions set the same three things to opposite states, so a button that switches between
// the looks leaves nothing behind from the other one.
void UpgradeButton::SetUnlockableByAd(bool enabled) {
    if (enabled) {
        Show(adWatchButtonParent, true);
        // The advertisement button takes the price's place.
        for (const auto& label : priceLabels) Show(label, false);
        Show(resourceIconGO, false);
        return;
    }
    Show(adWatchButtonParent, false);
    for (const auto& label : priceLabels) Show(label, true);
    Show(resourceIconGO, true);
}

void UpgradeButton::SetInteractable(bool isInteractable, bool applyTint) {
    if (button) button->SetInteractable(isInteractable);
    // The tint is the inverse of being interactable. With applyTint false it stays as it is.
    if (disableDarkTint && applyTint) Show(disableDarkTint, !isInteractable);
}

void UpgradeButton::SetValueText(const std::vector<float>* values) {
    // Null means the stage has no entry in the table; the text then keeps what it showed before.
    if (!valueText || !values || values->empty()) return;
    valueText->SetText(engine::Format(valueFormat, values->front()));
}

// Leaves shownPrice_ untouched, so shownPrice() still gives the last price that was drawn.
void UpgradeButton::SetMaxed(const std::string&) {
    if (button) button->SetInteractable(false);
    // An advertisement on a maxed upgrade would only repeat its last stage for free.
    Show(adWatchButtonParent, false);
    Show(descriptionLabel, false);
    Show(priceLabelsParent, false);
    Show(levelBarParent, false);
    if (maxDescriptionLabel) {
        maxDescriptionLabel->SetText(maxDescription);
        Show(maxDescriptionLabel, true);
    }
    look_ = Look::Maxed;
}

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
