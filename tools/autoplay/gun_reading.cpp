/*
 * Takes a fresh snapshot by searching the engine's objects at each call and keeps nothing between
 * calls.
 */
#include "tools/autoplay/gun_reading.h"

#include "game/gun/minute_script.h"
#include "game/gun/pin_manager.h"
#include "game/gun/pin_script.h"
#include "platform/runtime/engine.h"

namespace tools::autoplay {

GunReading ReadGun() {
    GunReading gun;
    if (const auto* pins = engine::FindObjectOfType<Tovrin::Game::PinManager>()) {
        gun.level = pins->GunVisualNum;
        // Null slots leave no gap: powers 2, null, 1 read "2 1".
        for (const auto& pin : pins->pins)
            if (pin) gun.pinPowers += (gun.pinPowers.empty() ? "" : " ") + std::to_string(pin->pinPower);
    }
    // Counted even when no pin manager was found.
    gun.hands = static_cast<int>(engine::FindObjectsOfType<Tovrin::Game::MinuteScript>().size());
    return gun;
}

}  // namespace tools::autoplay
