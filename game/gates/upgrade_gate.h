#pragma once
// The upgrade gate: shows an upgrade's name and a value; every bullet hit changes the value by one
// step (whatever the damage), recolouring the gate green above 0 and red below; passing it sends
// the value to the gun as an upgrade command ("Speed", "Distance"). A gate sealer in front keeps it
// closed (no hits, no pass) while the seal holds.
#include <string>
#include <vector>

#include "game/gun/hitable.h"
#include "game/track_object_interfaces.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game {

class GateSealer;

class UpgradeGate : public engine::Behaviour, public IInteractable, public IHitable {
    CLOCKRUN_OBJECT(UpgradeGate, engine::Behaviour)
public:
    static constexpr engine::Color kPositiveColor{0, 1, 0, 0.5f};
    static constexpr engine::Color kNegativeColor{1, 0, 0, 0.5f};
    static constexpr float kShrinkDuration = 0.5f;

    engine::Ref<engine::TextMesh> upgradeNameText, valueText, valueChangerText;
    std::vector<engine::Ref<engine::Renderer>> gateRenderers;  // recoloured by the value's sign
    engine::Ref<GateSealer> gateSealer;
    std::string upgradeName;
    float value = 0;
    float valueChanger = 0;
    engine::Vector3 gateScale;
    engine::TweenHandle punchTween;

    void OnHit(int damage) override;
    // Pays once: a second contact (after a knock-back) gives nothing.
    void Interact() override;
    void PunchAnim();
    void UpdateValueText(engine::TextMesh* text, float v);
    void ChangeMaterialColor(const engine::Color& color);
    bool IsSealed() const;

    // "+2.5", "-1", "0": the value as the gate's labels show it.
    static std::string SignedText(float v);

    static void Reflect(engine::TypeBuilder<UpgradeGate>& t);

protected:
    void Awake() override;

private:
    bool _passed = false;
};

}  // namespace Tovrin::Game
