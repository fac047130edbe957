#pragma once
// The interface of an engine subsystem (input, UI, physics, tweens, animation, cameras, the
// presenter, tools): the steps of the frame it is called at and its place within each step. The
// frame itself, and the numbered steps named below, are in engine.h; a system header needs only this.

namespace engine {

class Engine;

// Where a system runs within each step of the frame, whenever it was added: behaviour never
// depends on which object happened to wake a system first. Systems of one order run in the order
// they were added.
enum class SystemOrder {
    Input,         // queued input events applied to the polled state
    UI,            // the UI event system: this frame's pointer events dispatched to handlers
    Physics,       // the trigger world stepped, contacts sent
    Tweens,        // tweens, scaled then unscaled
    Animation,     // animators and their events
    Particles,     // particle emitters
    Cameras,       // virtual camera choice and blends
    Presentation,  // the window: its events pumped, the frame drawn
    Services,      // outside services' simulators (the publisher SDK)
    Tools,         // bots and scripted input: they see the finished frame and queue the next input
};

// A subsystem called at its steps of every frame (see the numbered frame above).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual SystemOrder order() const = 0;
    virtual void Input() {}       // 1.
    virtual void FixedStep() {}   // 3. after FixedUpdate
    virtual void Animate() {}     // 6.
    virtual void Present() {}     // 8.
    virtual void EndOfFrame() {}  // 9. after deferred destruction
};

}  // namespace engine
