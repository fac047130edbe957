#pragma once
// Sideways steering of a runner: a finger dragged left or right sets a target x (inputSensitivity
// units per inch of drag, kept within platformLimits) and the object glides towards it every frame.
// x is the local x, the lateral offset in the parent's frame (the running root). At a limit the drag
// pivot moves along, so dragging back moves the figure back at once. Without a handler set in data
// it listens to the first one in the loaded scenes (the game canvas's steering surface).
#include "game/input/single_pointer_runner_input_handler.h"
#include "platform/math/math.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Common::Input::Demo::Drag {

class RunnerController : public engine::Behaviour, public ISinglePointerRunnerInputListener {
    CLOCKRUN_OBJECT(RunnerController, engine::Behaviour)
public:
    engine::Ref<SinglePointerRunnerInputHandler> singlePointerRunnerInputHandler;
    float inputSensitivity = 5.5f;  // world units per inch of drag
    float lerpSpeed = 12;           // per second: each frame covers lerpSpeed x frame time of the way
    engine::Vector2 platformLimits{-4.5f, 4.5f};  // smallest and largest x

    void OnInputStart() override;
    void OnDrag(engine::Vector2 cumulativeDrag) override;
    void OnInputEnd() override {}

    void UpdatePivots(float posX, float dragX);
    // The object still glides there.
    void SetTargetPosInstant(engine::Vector3 target) { _targetPosX = target.x; }
    void UpdatePlatformLimits(engine::Vector2 target) { platformLimits = target; }

    float PivotPosX() const { return _pivotPosX; }
    float PivotDragX() const { return _pivotDragX; }
    float TargetPosX() const { return _targetPosX; }

    static void Reflect(engine::TypeBuilder<RunnerController>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    float _pivotPosX = 0;
    float _pivotDragX = 0;
    float _targetPosX = 0;
};

}  // namespace Tovrin::Common::Input::Demo::Drag
