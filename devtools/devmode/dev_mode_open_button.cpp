/*
 * Counts clicks on the hidden button and shows the panel when enough follow one another in time.
 * Update runs the timeout down and drops the count, while each click refills it.
 */
#include "devtools/devmode/dev_mode_open_button.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::DevModeSystem {

CLOCKRUN_DEFINE_OBJECT(DevModeOpenButton)

void DevModeOpenButton::Reflect(engine::TypeBuilder<DevModeOpenButton>& t) {
    t.Field("nClickToActivate", &DevModeOpenButton::nClickToActivate)
        .Field("interClickTimeout", &DevModeOpenButton::interClickTimeout)
        .Field("hiddenUIToActivate", &DevModeOpenButton::hiddenUIToActivate)
        .Method("OnHiddenButtonClicked", &DevModeOpenButton::OnHiddenButtonClicked);
}

void DevModeOpenButton::Start() {
    nClick = 0;
    if (hiddenUIToActivate) hiddenUIToActivate->SetActive(false);
    clickTimeCounter = interClickTimeout;
}

void DevModeOpenButton::Update() {
    clickTimeCounter -= engine::Time::deltaTime();
    if (clickTimeCounter <= 0) nClick = 0;
}

void DevModeOpenButton::OnHiddenButtonClicked() {
    // A button's click can still call a disabled component, so this check is what ends the
    // counting after the reveal.
    if (!enabled()) return;
    ++nClick;
    // The timeout restarts with each click and does not limit the whole series: five clicks 0.9 s
    // apart take 3.6 s and still count.
    clickTimeCounter = interClickTimeout;
    if (nClick < nClickToActivate) return;
    engine::Log::Info("DevModeOpenButton: Activate hidden ui");
    if (hiddenUIToActivate) hiddenUIToActivate->SetActive(true);
    SetEnabled(false);
}

}  // namespace Tovrin::Karrow::DevModeSystem
