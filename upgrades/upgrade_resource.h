#pragma once
// A currency held by a scene component ("Gold" for the game's coins): earned and spent, optionally
// shown as infinite, announced to subscribers on every change, and kept in the settings store (the
// amount under its name, the infinity flag under its name + "Inf") when tobeSaved is set. While
// enabled it takes ResourceChangeEvents for its name, so the object carrying it must stay active
// for as long as anything may pay.
//
// Spend does not check the amount: the caller decides what is affordable, and the amount may go
// below zero. The infinity flag only changes how counters show the amount.
#include <string>

#include "framework/core/upgrade_system_events.h"
#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::UpgradeSystem {

class UpgradeResource : public engine::Behaviour {
    CLOCKRUN_OBJECT(UpgradeResource, engine::Behaviour)
public:
    int resourceID = 0;  // nothing reads it
    std::string resourceName;
    std::string resourceIcon;  // sprite path under textures/
    bool tobeSaved = false;
    bool listenEvents = true;
    engine::CallbackList<> onResourceChanged;
    float value = 0;  // the starting amount when nothing is stored
    bool isInfinity = false;
    bool isLoaded = false;

    void Load();
    void Save();
    bool CanAfford(float price) const { return price <= value; }
    void Earn(float amount);
    void Spend(float amount);
    void SetValue(float amount, bool fireEvent);
    void SetInfinity(bool infinite, bool fireEvent);
    // Loads first when the resource persists and has not loaded yet.
    float GetValue();
    const std::string& GetIcon() const { return resourceIcon; }
    // The key of the infinity flag.
    std::string InfinityKey() const { return resourceName + "Inf"; }

    void OnResourceChangeRequest(engine::Object* sender, const ResourceChangeEvent& e);

    static void Reflect(engine::TypeBuilder<UpgradeResource>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Notify() { onResourceChanged.Invoke(); }
    void SaveIfKept() {
        if (tobeSaved) Save();
    }
};

}  // namespace Tovrin::Karrow::UpgradeSystem
