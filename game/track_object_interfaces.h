#pragma once
// What the runner's trigger reaches on the track: gates, pick-ups and the finish line react to a
// touch (IInteractable), obstacles to a run-in that also knocks the figure back (ICollideable).
// Implementers are components on the object that carries the touched collider.
namespace Tovrin::Game {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};

class ICollideable {
public:
    virtual ~ICollideable() = default;
    virtual void Collide() = 0;
};

}  // namespace Tovrin::Game
