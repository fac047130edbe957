#pragma once
// The pins and the gun's model. The pin upgrade deals its points round-robin over the first four
// pins (powers are set, not added); pin gates raise every pin; extra-pin gates reveal `newPins` one
// by one, and each time all of them have been earned the gun moves up a level: the next model (and,
// through GunVisualNum, the next bullet look), with every old pin one power stronger. The level
// never goes down.
#include <vector>

#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "game/gun/pin_script.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

class PinManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(PinManager, engine::Behaviour)
public:
    static constexpr int kPinUpgradeId = 2;

    std::vector<engine::Ref<PinScript>> pins;              // the pins the upgrade and the pin gates power up
    int _index = 0;                                        // extra pins earned so far in this level
    int defaultStartPinCount = 4;                          // pins the upgrade deals its points over; not data
    std::vector<engine::Ref<engine::GameObject>> Guns;     // models, in order of level
    std::vector<engine::Ref<engine::GameObject>> newPins;  // extra pins, revealed in order
    std::vector<engine::Ref<PinScript>> oldPins;           // gain a power per gun level
    int GunVisualNum = 0;                                  // the gun level
    engine::Ref<engine::Transform> FullGun;                // punched on a level up

    // Deals `val` points over the first defaultStartPinCount pins, which start at 1.
    void PinPowerCheck(int val);
    // Shows the earned extra pins and the model of the gun level they give.
    void CheckGunVisual();

    void OnAddNewPinEvent(engine::Object* sender, const AddNewPinEvent& e);
    void OnLevelUpPinEvent(engine::Object* sender, const LevelUpPinEvent& e);
    void OnApplyUpgradeEvent(engine::Object* sender,
                             const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e);

    static void Reflect(engine::TypeBuilder<PinManager>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowModel(int level);
    std::string Owner() const;
};

}  // namespace Tovrin::Game
