/*
 * Registers the transform with the interface bus at default priority on enable and removes it on
 * disable, so the two calls must stay paired.
 */
#include "game/player.h"

#include "framework/core/interface_bus.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Game {

using Karrow::Common::InterfaceBus;

CLOCKRUN_DEFINE_OBJECT(Player)

void Player::OnEnable() {
    InterfaceBus<engine::Transform>::Register(&transform(),
                                              InterfaceBus<engine::Transform>::DEFAULT_PRIORITY);
}

void Player::OnDisable() {
    InterfaceBus<engine::Transform>::Remove(&transform());
}

}  // namespace Tovrin::Game
