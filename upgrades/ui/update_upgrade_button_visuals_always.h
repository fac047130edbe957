#pragma once
// Keeps the scene's upgrade buttons current: every 0.25 s it asks each of them to be drawn again,
// which catches amounts changed without a notification (SetValue(v, false)). It collects the buttons
// when created, closed screens included, and holds them weakly: a destroyed button is skipped.
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/routine.h"
#include "upgrades/ui/upgrade_button.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

class UpdateUpgradeButtonVisualsAlways : public engine::Behaviour {
    CLOCKRUN_OBJECT(UpdateUpgradeButtonVisualsAlways, engine::Behaviour)
public:
    static constexpr float PASS_INTERVAL = 0.25f;

    const std::vector<engine::Ref<UpgradeButton>>& upgradeButtons() const { return _upgradeButtons; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RedrawForever();

    std::vector<engine::Ref<UpgradeButton>> _upgradeButtons;
    bool _started = false;
};

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
