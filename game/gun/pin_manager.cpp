/*
 * Turns upgrade and gate events into pin powers, visible extra pins and the gun's model. The pin
 * upgrade overwrites pinPower, while pin gates and gun levels add to it, so an upgrade that
 * arrives later replaces earlier additions on the pins it covers. Extra pins are counted in
 * _index, from which CheckGunVisual works out both the pins to show and the level reached.
 * GunVisualNum keeps the level between calls, so each rise is paid to the old pins once, and
 * ShootManager reads it to choose a bullet.
 */
#include "game/gun/pin_manager.h"

#include <algorithm>

#include "framework/core/event_bus.h"
#include "game/gun/hand_motion.h"
#include "game/gun/upgrade_value.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

CLOCKRUN_DEFINE_OBJECT(PinManager)

void PinManager::Reflect(engine::TypeBuilder<PinManager>& t) {
    t.Field("pins", &PinManager::pins)
        .Field("_index", &PinManager::_index)
        .Field("Guns", &PinManager::Guns)
        .Field("newPins", &PinManager::newPins)
        .Field("oldPins", &PinManager::oldPins)
        .Field("GunVisualNum", &PinManager::GunVisualNum)
        .Field("FullGun", &PinManager::FullGun);
}

void PinManager::OnEnable() {
    EventBus<AddNewPinEvent>::AddListener({this, &PinManager::OnAddNewPinEvent});
    EventBus<LevelUpPinEvent>::AddListener({this, &PinManager::OnLevelUpPinEvent});
    EventBus<ApplyUpgradeEvent>::AddListener({this, &PinManager::OnApplyUpgradeEvent});
}

void PinManager::OnDisable() {
    EventBus<AddNewPinEvent>::RemoveListener({this, &PinManager::OnAddNewPinEvent});
    EventBus<LevelUpPinEvent>::RemoveListener({this, &PinManager::OnLevelUpPinEvent});
    EventBus<ApplyUpgradeEvent>::RemoveListener({this, &PinManager::OnApplyUpgradeEvent});
}

std::string PinManager::Owner() const {
    return "PinManager: \"" + gameObject().name() + "\" ";
}

void PinManager::OnApplyUpgradeEvent(engine::Object*, const ApplyUpgradeEvent& e) {
    if (e.upgradeID != kPinUpgradeId) return;
    if (auto value = FirstUpgradeValue(*this, e)) PinPowerCheck(static_cast<int>(*value));
}

void PinManager::OnAddNewPinEvent(engine::Object*, const AddNewPinEvent& e) {
    _index += e.NewPinCount;
    CheckGunVisual();
}

void PinManager::OnLevelUpPinEvent(engine::Object*, const LevelUpPinEvent& e) {
    if (e.PinLevel == 0) return;
    for (const engine::Ref<PinScript>& pin : pins)
        if (pin) pin->pinPower += e.PinLevel;
}

void PinManager::PinPowerCheck(int val) {
    const int count = defaultStartPinCount;
    // Ruling out a count of 0 here also protects the division and remainder below.
    if (count <= 0 || static_cast<int>(pins.size()) < count) {
        engine::Log::Error(Owner() + "needs " + std::to_string(count) + " pins for the pin upgrade, has " +
                           std::to_string(pins.size()) + "; ignored");
        return;
    }
    if (val < 0) {
        engine::Log::Error(Owner() + "got a negative pin upgrade value " + std::to_string(val) +
                           ", taken as 0");
        val = 0;
    }
    // For example, 6 points over 4 pins give q = 1 and r = 2, so the powers become 3, 3, 2, 2 and
    // the second pin is punched; 0 points set all four to 1.
    const int q = val / count;
    const int r = val % count;
    for (int i = 0; i < count; ++i)
        if (pins[i]) pins[i]->pinPower = q + 1 + (i < r ? 1 : 0);
    // The pin that took the last point; with none over it is the fourth, whatever the count.
    const int punched = r == 0 ? 3 : r - 1;
    if (!pins[punched]) return;
    engine::Transform& pin = pins[punched]->transform();
    // The punch goes to the pin's first two children, not to the pin itself; a pin with fewer
    // children is accepted.
    for (int child = 0; child < 2 && child < pin.childCount(); ++child) {
        engine::Transform& part = *pin.GetChild(child);
        // A punch still playing ends first, or the new one would start from a swollen scale.
        engine::Tweens::Kill(part, true);
        HandMotion::PunchScale(part, 1);
    }
}

void PinManager::CheckGunVisual() {
    const int n = static_cast<int>(newPins.size());
    if (n == 0) {
        engine::Log::Error(Owner() + "has no newPins to reveal, the extra pins are ignored");
        return;
    }
    if (Guns.empty()) {
        engine::Log::Error(Owner() + "has no Guns to show, the extra pins are ignored");
        return;
    }
    // Adding n keeps the result from 0 to n - 1 even for a negative _index. With n = 5, 7 earned
    // pins show two and give level 1, while exactly 5 show none, as the full set has been turned
    // into a level.
    const int shown = ((_index % n) + n) % n;
    for (int i = 0; i < n; ++i)
        if (newPins[i]) newPins[i]->SetActive(i < shown);
    const int level = _index / n;
    // The level only rises: a designer's start above what the pins earned is kept, and old pins
    // never lose power (a negative addition would later pay negative coins).
    if (level > GunVisualNum) {
        // The whole difference is added because one gate can bring several levels: with n = 5,
        // going from level 0 to 12 pins gives each old pin 2 power.
        for (const engine::Ref<PinScript>& pin : oldPins)
            if (pin) pin->pinPower += level - GunVisualNum;
        if (FullGun) {
            // Completed, not just killed: a punch cut short would leave the gun swollen for good.
            engine::Tweens::Kill(*FullGun, true);
            engine::Tweens::PunchScale(*FullGun, {0.25f, 0.25f, 0.25f}, 0.5f, 10, 1);
        }
        // Stored only now, because the loop above still needs the old level.
        GunVisualNum = level;
    }
    // Called even without a rise, so a level set by the designer gets its model too.
    ShowModel(GunVisualNum);
}

void PinManager::ShowModel(int level) {
    const int last = static_cast<int>(Guns.size()) - 1;
    // Levels beyond the last model go on showing it: with 3 models, level 5 shows index 2.
    // GunVisualNum itself is not limited.
    const int active = std::clamp(level, 0, last);
    for (int i = 0; i <= last; ++i)
        if (Guns[i]) Guns[i]->SetActive(i == active);
}

}  // namespace Tovrin::Game
