/*
 * Runs one endless routine that goes over the buttons collected in Awake, asks each one still
 * alive for a redraw and then waits PASS_INTERVAL.
 */
#include "upgrades/ui/update_upgrade_button_visuals_always.h"

#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::UpgradeSystem::UI {

CLOCKRUN_DEFINE_OBJECT(UpdateUpgradeButtonVisualsAlways)

void UpdateUpgradeButtonVisualsAlways::Awake() {
    for (UpgradeButton* found : engine::FindObjectsOfType<UpgradeButton>(true))
        _upgradeButtons.emplace_back(found);
}

void UpdateUpgradeButtonVisualsAlways::Start() {
    _started = true;
    StartRoutine(RedrawForever());
}

void UpdateUpgradeButtonVisualsAlways::OnEnable() {
    // Until Start has run, _started is false and this does nothing, so an earlier OnEnable cannot
    // add a second loop beside the one Start begins. After a disable, which stops the routines,
    // this starts the loop again.
    if (_started) StartRoutine(RedrawForever());
}

void UpdateUpgradeButtonVisualsAlways::OnDisable() {
    StopAllRoutines();
}

engine::Routine UpdateUpgradeButtonVisualsAlways::RedrawForever() {
    for (;;) {
        for (const engine::Ref<UpgradeButton>& button : _upgradeButtons)
            if (button) button->RequestRedraw();
        co_await engine::WaitForSeconds{PASS_INTERVAL};
    }
}

}  // namespace Tovrin::Karrow::UpgradeSystem::UI
