#pragma once
// What a bullet can hit: gates, clocks on the track and the ending's targets. The bullet calls it
// on every component of the touched object that implements it, with the bullet's damage.
namespace Tovrin::Game {

class IHitable {
public:
    virtual ~IHitable() = default;
    virtual void OnHit(int damage) = 0;
};

}  // namespace Tovrin::Game
