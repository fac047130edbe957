/*
 * Enters the game's component and configuration types into the engine's type registry, one call
 * per type, in a single pass without conditions. The includes exist to bring in the declarations
 * that the template calls name, so a new type needs both its header above and a Register line in
 * the fitting group. Interfaces and free helper functions have no entry.
 */
#include "game/register_types.h"

#include "game/back_and_forth_movement.h"
#include "game/camera_manager.h"
#include "game/ending/ending_clock_hand_script.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/ending/ending_target.h"
#include "game/ending/level_coins_counter.h"
#include "game/ending/level_ending_check.h"
#include "game/ending_state.h"
#include "game/feel/fade_out_after_finish.h"
#include "game/feel/game_sounds.h"
#include "game/feel/knocked_obstacle.h"
#include "game/feel/level_transition.h"
#include "game/feel/run_stars.h"
#include "game/feel/runner_feel.h"
#include "game/feel/ui_count_up.h"
#include "game/feel/level_progress_bar.h"
#include "game/feel/level_theme.h"
#include "game/feel/sound_cue.h"
#include "game/finish_line.h"
#include "game/game_config.h"
#include "game/gameplay_state.h"
#include "game/gates/filling_gate.h"
#include "game/gates/gate_sealer.h"
#include "game/gates/hit_event_adapter.h"
#include "game/gates/level_gate_script.h"
#include "game/gates/minute_gate_script.h"
#include "game/gates/pin_gate_script.h"
#include "game/gates/upgrade_gate.h"
#include "game/gates/upgrade_timer_script.h"
#include "game/gun/bullet.h"
#include "game/gun/clock_manager_script.h"
#include "game/gun/hour_script.h"
#include "game/gun/minute_script.h"
#include "game/gun/pin_manager.h"
#include "game/gun/pin_script.h"
#include "game/gun/shoot_manager.h"
#include "game/input/runner_controller.h"
#include "game/input/single_pointer_runner_input_handler.h"
#include "game/interaction_event_adapter.h"
#include "game/level_number_view.h"
#include "game/menus.h"
#include "game/move_forward.h"
#include "game/obstacle.h"
#include "game/player.h"
#include "game/player_collision_handler.h"
#include "game/sound_manager.h"
#include "game/states.h"
#include "game/track/collectiable_clock_manager_script.h"
#include "game/track/collectiable_clock_script.h"
#include "game/track/collectible.h"
#include "game/track/conveyor_belt.h"
#include "game/track/filling_collectible.h"
#include "game/track/material_offset_mover.h"
#include "game/transform_horizontal_tilter.h"
#include "game/treadmilll.h"
#include "game/tutorial_state.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Game {

// CLOCKRUN_DEFINE_OBJECT in a class's own source file does not add it to this list; the two are
// written separately. SinglePointerInputHandler, for example, has the define but no call here: it
// is abstract, with three pure virtual methods, and only its concrete subclass is listed.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    // Movement and input.
    TypeRegistry::Register<Common::Input::SinglePointerRunnerInputHandler>();
    // The namespace has to be spelled out because this class lives outside Tovrin::Game. At run
    // time it depends on the handler type registered just above, which it searches for in Awake
    // when its data names none.
    TypeRegistry::Register<Common::Input::Demo::Drag::RunnerController>();
    // Forward and sideways motion are separate types: this one translates along its own forward
    // axis, while RunnerController writes only a changed local x.
    TypeRegistry::Register<MoveForward>();
    TypeRegistry::Register<TransformHorizontalTilter>();
    // Player and PlayerCollisionHandler declare no Reflect of their own; a type without data
    // fields is still registered.
    TypeRegistry::Register<Player>();
    TypeRegistry::Register<PlayerCollisionHandler>();
    // PlayerCollisionHandler asks touched objects to react through interfaces. Obstacle answers as
    // an ICollideable, and that interface is not an engine object, so just the implementing class
    // appears here.
    TypeRegistry::Register<Obstacle>();
    TypeRegistry::Register<Treadmilll>();
    TypeRegistry::Register<BackAndForthMovement>();
    // States, screens and configuration.
    TypeRegistry::Register<Core::GameConfig>();
    TypeRegistry::Register<States>();
    TypeRegistry::Register<TutorialState>();
    TypeRegistry::Register<GameplayState>();
    TypeRegistry::Register<EndingState>();
    // The three menus share menus.h rather than having a header each. Every one derives from Menu
    // instantiated with itself, and it is the concrete class that is registered, not the template
    // base.
    TypeRegistry::Register<TutorialMenu>();
    TypeRegistry::Register<AlwaysOpenMenu>();
    TypeRegistry::Register<EndingMenu>();
    TypeRegistry::Register<LevelNumberView>();
    // The clock gun.
    TypeRegistry::Register<ShootManager>();
    TypeRegistry::Register<Bullet>();
    TypeRegistry::Register<HourScript>();
    TypeRegistry::Register<MinuteScript>();
    TypeRegistry::Register<ClockManagerScript>();
    // ShootManager picks its bullet template by this type's GunVisualNum, through the
    // PinManagerObj reference, so shooting relies on both types.
    TypeRegistry::Register<PinManager>();
    TypeRegistry::Register<PinScript>();
    // Track pieces.
    TypeRegistry::Register<FinishLine>();
    // This is the general-purpose IInteractable: its reaction is a callback list filled from data,
    // so a simple touch effect needs no new class and no new line here.
    TypeRegistry::Register<InteractionEventAdapter>();
    TypeRegistry::Register<CollectiableClockScript>();
    TypeRegistry::Register<CollectiableClockManagerScript>();
    TypeRegistry::Register<FillingCollectible>();
    TypeRegistry::Register<ConveyorBelt>();
    TypeRegistry::Register<MaterialOffsetMover>();
    TypeRegistry::Register<Collectible>();
    // Gates.
    TypeRegistry::Register<MinuteGateScript>();
    TypeRegistry::Register<PinGateScript>();
    TypeRegistry::Register<LevelGateScript>();
    TypeRegistry::Register<UpgradeTimerScript>();
    TypeRegistry::Register<UpgradeGate>();
    TypeRegistry::Register<GateSealer>();
    TypeRegistry::Register<HitEventAdapter>();
    TypeRegistry::Register<FillingGate>();
    // The ending.
    TypeRegistry::Register<EndingClockManagerScript>();
    TypeRegistry::Register<EndingClockHandScript>();
    TypeRegistry::Register<EndingTarget>();
    TypeRegistry::Register<LevelCoinsCounter>();
    TypeRegistry::Register<LevelEndingCheck>();
    // Camera and sound.
    TypeRegistry::Register<CameraManager>();
    TypeRegistry::Register<SoundManager>();
    // Game feel: sounds, reactions, juice.
    TypeRegistry::Register<GameSounds>();
    TypeRegistry::Register<SoundCue>();
    TypeRegistry::Register<LevelTheme>();
    // No include above carries this type's name; its declaration comes in through another listed
    // header. Check for such types before dropping an include that seems unused.
    TypeRegistry::Register<ThemedLevel>();
    TypeRegistry::Register<RunnerFeel>();
    TypeRegistry::Register<KnockedObstacle>();
    TypeRegistry::Register<LevelTransition>();
    TypeRegistry::Register<LevelProgressBar>();
    TypeRegistry::Register<FadeOutAfterFinish>();
    TypeRegistry::Register<UiCountUp>();
    TypeRegistry::Register<RunStars>();
}

}  // namespace Tovrin::Game
