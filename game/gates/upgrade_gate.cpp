/*
 * Keeps a signed value that each hit moves by valueChanger and that the first open pass sends out
 * with upgradeName. OnHit and Interact both ask IsSealed on every call, so the gate reacts as soon
 * as GateSealer clears its flag. Awake writes the labels but leaves the colour alone; that changes
 * from the first counted hit on.
 */
#include "game/gates/upgrade_gate.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "game/gates/gate_sealer.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(UpgradeGate)

void UpgradeGate::Reflect(engine::TypeBuilder<UpgradeGate>& t) {
    t.Field("upgradeNameText", &UpgradeGate::upgradeNameText)
        .Field("valueText", &UpgradeGate::valueText)
        .Field("valueChangerText", &UpgradeGate::valueChangerText)
        .Field("gateRenderers", &UpgradeGate::gateRenderers)
        .Field("gateSealer", &UpgradeGate::gateSealer)
        .Field("upgradeName", &UpgradeGate::upgradeName)
        .Field("value", &UpgradeGate::value)
        .Field("valueChanger", &UpgradeGate::valueChanger)
        .Method("PunchAnim", &UpgradeGate::PunchAnim);
}

std::string UpgradeGate::SignedText(float v) {
    return (v > 0 ? "+" : "") + engine::ToString(v);
}

void UpgradeGate::Awake() {
    // A 0 shows a plus sign here, unlike after a hit.
    auto withSign = [](float v) { return (v >= 0 ? "+" : "") + engine::ToString(v); };
    if (upgradeNameText) upgradeNameText->text = upgradeName;
    if (valueText) valueText->text = withSign(value);
    if (valueChangerText) valueChangerText->text = withSign(valueChanger);
    gateScale = transform().localScale();
}

bool UpgradeGate::IsSealed() const {
    // A gate with no sealer counts as open.
    return gateSealer && gateSealer->isSealed;
}

void UpgradeGate::OnHit(int /*damage*/) {
    if (IsSealed()) return;
    value += valueChanger;
    PunchAnim();
    UpdateValueText(valueText.Get(), value);
}

void UpgradeGate::UpdateValueText(engine::TextMesh* text, float v) {
    // At exactly 0 neither colour is set and the last one stays. From -1 in steps of 0.5, the hits
    // show -0.5 in red, 0 still in red, then +0.5 in green.
    if (v > 0)
        ChangeMaterialColor(kPositiveColor);
    else if (v < 0)
        ChangeMaterialColor(kNegativeColor);
    if (text) text->text = SignedText(v);
}

void UpgradeGate::ChangeMaterialColor(const engine::Color& color) {
    for (const auto& renderer : gateRenderers)
        if (renderer) renderer->material()->SetColor("_BaseColor", color);
}

void UpgradeGate::PunchAnim() {
    PunchGate(transform(), gateScale, punchTween);
}

void UpgradeGate::Interact() {
    // A sealed contact returns before _passed is set, so the gate can still pay once the seal is
    // open.
    if (IsSealed() || _passed) return;
    _passed = true;
    Karrow::Common::EventBus<UpgradeCommandEvent>::Emit(this, {upgradeName, value});
    // The Ref lets the callback see whether the object is already gone when the half-second shrink
    // ends.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::Scale(transform(), engine::Vector3::Zero(), kShrinkDuration).OnComplete([self] {
        if (self) engine::Destroy(self.Get());
    });
}

}  // namespace Tovrin::Game
