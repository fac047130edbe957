/*
 * Turns drag events into a target x and moves the object towards it frame by frame. OnDrag writes
 * _targetPosX and Update reads it, so the glide goes on after the finger stops or lifts. The pivot
 * pairs an x with the drag amount at which the figure counted as being there, and targets are
 * measured from that pair.
 */
#include "game/input/runner_controller.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Common::Input::Demo::Drag {

CLOCKRUN_DEFINE_OBJECT(RunnerController)

void RunnerController::Reflect(engine::TypeBuilder<RunnerController>& t) {
    t.Field("singlePointerRunnerInputHandler", &RunnerController::singlePointerRunnerInputHandler)
        .Field("inputSensitivity", &RunnerController::inputSensitivity)
        .Field("lerpSpeed", &RunnerController::lerpSpeed)
        .Field("platformLimits", &RunnerController::platformLimits);
}

void RunnerController::Awake() {
    // Without this the target would stay 0 and Update would pull a runner placed off-centre to the
    // middle before any touch.
    _targetPosX = transform().localPosition().x;
    // A level's runner cannot name the game canvas's handler in its data, so it takes the scene's.
    if (!singlePointerRunnerInputHandler)
        singlePointerRunnerInputHandler = engine::FindObjectOfType<SinglePointerRunnerInputHandler>(true);
    if (!singlePointerRunnerInputHandler) {
        engine::Log::Error("RunnerController: no singlePointerRunnerInputHandler for \"" +
                           gameObject().name() + "\" and none in the loaded scenes, it cannot steer");
        return;
    }
    singlePointerRunnerInputHandler->AddListener(*this);
}

void RunnerController::OnInputStart() {
    UpdatePivots(transform().localPosition().x, 0);
}

void RunnerController::OnDrag(engine::Vector2 cumulativeDrag) {
    // With the pivot at x 1 and drag 0, a drag of 0.4 inch at sensitivity 5.5 gives 1 + 0.4 * 5.5
    // = 3.2.
    const float x = _pivotPosX + (cumulativeDrag.x - _pivotDragX) * inputSensitivity;
    if (x < platformLimits.x) {
        UpdatePivots(platformLimits.x, cumulativeDrag.x);
        _targetPosX = platformLimits.x;
    } else if (x > platformLimits.y) {
        // From pivot (0, 0) a 1 inch drag asks for 5.5, so the pivot becomes (4.5, 1); easing back
        // to 0.8 inch then gives 4.5 - 0.2 * 5.5 = 3.4.
        UpdatePivots(platformLimits.y, cumulativeDrag.x);
        _targetPosX = platformLimits.y;
    } else {
        _targetPosX = x;
    }
}

void RunnerController::UpdatePivots(float posX, float dragX) {
    _pivotPosX = posX;
    _pivotDragX = dragX;
}

void RunnerController::Update() {
    engine::Vector3 p = transform().localPosition();
    // At 0.02 s a frame covers 12 * 0.02 = 0.24 of the remaining way. The clamp keeps a frame
    // longer than 1/12 s from overshooting the target.
    p.x += (_targetPosX - p.x) * engine::Mathf::Clamp01(lerpSpeed * engine::Time::deltaTime());
    transform().SetLocalPosition(p);
}

}  // namespace Tovrin::Common::Input::Demo::Drag
