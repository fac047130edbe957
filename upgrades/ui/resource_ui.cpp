#include "upgrades/ui/resource_ui.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

CLOCKRUN_DEFINE_OBJECT(ResourceUI)

void ResourceUI::Reflect(engine::TypeBuilder<ResourceUI>& t) {
    t.Field("resourceFormat", &ResourceUI::resourceFormat)
        .Field("countDuration", &ResourceUI::countDuration)
        .Field("fadeInDuration", &ResourceUI::fadeInDuration)
        .Field("punchScaleDifference", &ResourceUI::punchScaleDifference)
        .Field("resource", &ResourceUI::resource)
        .Field("resourceText", &ResourceUI::resourceText)
        .Field("animationOnEarnPoint", &ResourceUI::animationOnEarnPoint)
        .Field("resourceIcon", &ResourceUI::resourceIcon);
}

void ResourceUI::Awake() {
    rectTransform_ = GetComponent<engine::RectTransform>();
}

void ResourceUI::RecordInitialPosition() {
    if (positionRecorded_ || !rectTransform_) return;
    // Lays the rect out first, so the moves below start from a placed element.
    rectTransform_->worldRect();
    initialPosition_ = rectTransform_->anchoredPosition();
    positionRecorded_ = true;
}

void ResourceUI::OnEnable() {
    RecordInitialPosition();
    if (!resource) return;
    SetValue(resource->GetValue());
    resource->onResourceChanged.AddListener(this, &ResourceUI::OnResourceChanged);
}

void ResourceUI::Start() {
    RecordInitialPosition();
}

void ResourceUI::OnDisable() {
    if (resource) resource->onResourceChanged.RemoveListener(this, &ResourceUI::OnResourceChanged);
}

void ResourceUI::SetValue(float amount) {
    shownInfinite_ = resource && resource->isInfinity;
    if (resourceText)
        resourceText->SetText(shownInfinite_ ? std::string(INFINITY_SYMBOL)
                                             : engine::Format(resourceFormat, amount));
    currentValueOnText_ = amount;
}

void ResourceUI::OnResourceChanged() {
    if (!resource) return;
    const float amount = resource->GetValue();
    // A notification that changes nothing shown (the resource's own load on its first frame, after
    // this counter already showed the loaded amount) is no change to celebrate.
    const bool changed = amount != currentValueOnText_ || resource->isInfinity != shownInfinite_;
    if (animationOnEarnPoint && rectTransform_ && changed) {
        animationOnEarnPoint->worldRect();
        // The last change's flight replaces the one under way: left running, an earlier flight's
        // way back would pull the counter home across the screen (over the ending's big clock,
        // which pays many times a second) while the later ones send it out again.
        engine::Tweens::Kill(transform());
        engine::Tweens::Sequence()
            .SetTarget(transform())
            .Append(engine::Tweens::Move(transform(), animationOnEarnPoint->transform().position(),
                                         fadeInDuration))
            .AppendInterval(countDuration)
            .Append(engine::Tweens::AnchorMove(*rectTransform_, initialPosition_, fadeInDuration));
    }
    SetValue(amount);
    if (changed && !punchingTweenOn_ && resourceIcon) {
        punchingTweenOn_ = true;
        engine::Ref<ResourceUI> self(this);
        engine::Tweens::PunchScale(resourceIcon->transform(), {punchScaleDifference, punchScaleDifference, 0},
                                   1, 1, 0)
            // On completion and on any kill, so a punch cut short does not block every later one.
            .OnKill([self] {
                if (self) self->punchingTweenOn_ = false;
            });
    }
    previousValue_ = amount;
}

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
