#include "game/register_types.h"

#include "game/back_and_forth_movement.h"
#include "game/input/runner_controller.h"
#include "game/input/single_pointer_runner_input_handler.h"
#include "game/move_forward.h"
#include "game/obstacle.h"
#include "game/player.h"
#include "game/player_collision_handler.h"
#include "game/transform_horizontal_tilter.h"
#include "game/treadmilll.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Game {

void RegisterGameTypes() {
    using engine::TypeRegistry;
    // Movement and input.
    TypeRegistry::Register<Common::Input::SinglePointerRunnerInputHandler>();
    TypeRegistry::Register<Common::Input::Demo::Drag::RunnerController>();
    TypeRegistry::Register<MoveForward>();
    TypeRegistry::Register<TransformHorizontalTilter>();
    TypeRegistry::Register<Player>();
    TypeRegistry::Register<PlayerCollisionHandler>();
    TypeRegistry::Register<Obstacle>();
    TypeRegistry::Register<Treadmilll>();
    TypeRegistry::Register<BackAndForthMovement>();
}

}  // namespace Tovrin::Game
