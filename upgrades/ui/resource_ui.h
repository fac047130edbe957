#pragma once
// A counter of one resource (the coins at the top of the screen): writes the amount, or "infinite",
// into its label; on every change it flies to the earn point and back, if it has one (a change
// during a flight takes it over: the counter stays out while changes keep coming), and punches its
// icon (one punch at a time); a notification that leaves the shown amount as it is does neither.
// Its resting place is recorded before it first listens, so an early change cannot send it "back"
// to the origin; it is kept as the offset from its anchors, so after the screen changes size the
// counter comes back to where the layout puts it now.
#include <string>

#include "platform/math/vector2.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "upgrades/upgrade_resource.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

class ResourceUI : public engine::Behaviour {
    CLOCKRUN_OBJECT(ResourceUI, engine::Behaviour)
public:
    static constexpr const char* INFINITY_SYMBOL = "infinite";

    std::string resourceFormat = "{0}";
    float countDuration = 2;
    float fadeInDuration = 1;
    float punchScaleDifference = 0.2f;
    engine::Ref<UpgradeResource> resource;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::RectTransform> animationOnEarnPoint;  // optional
    engine::Ref<engine::RectTransform> resourceIcon;

    void SetValue(float amount);
    void OnResourceChanged();

    float currentValueOnText() const { return currentValueOnText_; }
    bool punchingTweenOn() const { return punchingTweenOn_; }
    // Where the counter rests, relative to its anchors.
    const engine::Vector2& initialPosition() const { return initialPosition_; }

    static void Reflect(engine::TypeBuilder<ResourceUI>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void RecordInitialPosition();

    engine::Ref<engine::RectTransform> rectTransform_;
    float currentValueOnText_ = 0;
    float previousValue_ = 0;
    engine::Vector2 initialPosition_;
    bool positionRecorded_ = false;
    bool punchingTweenOn_ = false;
    bool shownInfinite_ = false;
};

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
