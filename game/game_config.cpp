/*
 * Defines the configuration object and reflects its shared settings under the name Shared.
 */
#include "game/game_config.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Game::Core {

CLOCKRUN_DEFINE_OBJECT(GameConfig)

void GameConfig::Reflect(engine::TypeBuilder<GameConfig>& t) {
    t.Field("Shared", &GameConfig::shared_);
}

}  // namespace Tovrin::Game::Core
