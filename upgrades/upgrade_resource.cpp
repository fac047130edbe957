/*
 * Changes an amount in memory, then passes it on to subscribers and, when the resource is kept, to
 * the settings store. Stored figures come back through Load, run by Start or earlier by the first
 * GetValue that needs them. Change requests from the event bus are matched by name and end in
 * Earn.
 */
#include "upgrades/upgrade_resource.h"

#include <cmath>

#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/settings/settings_store.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::UpgradeSystem {

using Common::EventBus;

CLOCKRUN_DEFINE_OBJECT(UpgradeResource)

void UpgradeResource::Reflect(engine::TypeBuilder<UpgradeResource>& t) {
    t.Field("resourceID", &UpgradeResource::resourceID)
        .Field("resourceName", &UpgradeResource::resourceName)
        .Field("resourceIcon", &UpgradeResource::resourceIcon)
        .Field("tobeSaved", &UpgradeResource::tobeSaved)
        .Field("listenEvents", &UpgradeResource::listenEvents)
        .Field("onResourceChanged", &UpgradeResource::onResourceChanged)
        .Field("value", &UpgradeResource::value)
        .Field("isInfinity", &UpgradeResource::isInfinity);
}

void UpgradeResource::OnEnable() {
    if (listenEvents)
        EventBus<ResourceChangeEvent>::AddListener({this, &UpgradeResource::OnResourceChangeRequest});
}

void UpgradeResource::OnDisable() {
    if (listenEvents)
        EventBus<ResourceChangeEvent>::RemoveListener({this, &UpgradeResource::OnResourceChangeRequest});
}

void UpgradeResource::Start() {
    if (tobeSaved) Load();
}

void UpgradeResource::OnResourceChangeRequest(engine::Object*, const ResourceChangeEvent& e) {
    // Earn simply adds, so a negative valueChange lowers the amount: 50 with a change of -20
    // becomes 30.
    if (e.resourceName == resourceName) Earn(e.valueChange);
}

void UpgradeResource::Load() {
    // Set before Notify, because a subscriber that calls GetValue from its callback would
    // otherwise start Load again without end.
    isLoaded = true;
    engine::SettingsStore& store = engine::Settings::Store();
    // The current value is the default, so a resource with no stored amount keeps its starting
    // one.
    const float stored = store.GetFloat(resourceName, value);
    // A tampered store must not make every price affordable, or none.
    if (std::isfinite(stored))
        value = stored;
    else
        engine::Log::Warning("UpgradeResource: the stored amount of \"" + resourceName +
                             "\" is not a number; using " + engine::ToString(value));
    isInfinity = store.GetInt(InfinityKey(), 0) > 0;
    Notify();
}

void UpgradeResource::Save() {
    // The amount and its flag go together.
    engine::SettingsStore& store = engine::Settings::Store();
    store.Transaction([&] {
        store.SetFloat(resourceName, value);
        store.SetInt(InfinityKey(), isInfinity ? 1 : 0);
    });
}

void UpgradeResource::Earn(float amount) {
    value += amount;
    SaveIfKept();
    Notify();
}

void UpgradeResource::Spend(float amount) {
    value -= amount;
    // Subscribers run before the write here, unlike in Earn: they see the reduced value while the
    // store still holds the previous amount.
    Notify();
    SaveIfKept();
}

void UpgradeResource::SetValue(float amount, bool fireEvent) {
    value = amount;
    if (fireEvent) Notify();
    SaveIfKept();
}

void UpgradeResource::SetInfinity(bool infinite, bool fireEvent) {
    isInfinity = infinite;
    if (fireEvent) Notify();
    SaveIfKept();
}

float UpgradeResource::GetValue() {
    // Covers callers that read before Start has run. This first read also notifies subscribers,
    // through Load.
    if (tobeSaved && !isLoaded) Load();
    return value;
}

}  // namespace Tovrin::Karrow::UpgradeSystem
