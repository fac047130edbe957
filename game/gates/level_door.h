#pragma once
// The level doors (minute, pin and level gates): a door with a level and a progress bar that hits
// fill and that drains by itself; a full bar levels the door up and starts it empty again. The bar
// is the vertical "_EmissionMap" offset of one of the bar renderer's materials, from 0 (full) to
// BarTop() (empty). Each hit is taken over time by its own routine, at damageAmountPerDelta damage
// per second; the drain runs every frame for the door's whole life.
#include "game/gun/hitable.h"
#include "game/track_object_interfaces.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class LevelDoor : public engine::Behaviour, public IHitable, public IInteractable {
    CLOCKRUN_OBJECT(LevelDoor, engine::Behaviour)
public:
    static constexpr float kDefaultDamageRequired = 50;

    int startingLevel = 1;                      // the door's level (DoorLevel)
    float progressDecayAmount = 0;              // bar units per second
    float damageAmountPerDelta = 0;             // damage per second taken from a hit
    float damageRequiredForLevelUp = 50;        // damage that fills the whole bar once
    float damageMultiplierForEachLevel = 1.2f;  // factor on the requirement at each level-up
    engine::Ref<engine::MeshRenderer> levelProgressBar;
    float _currentDoorProgress = 0;  // kept for the data; nothing reads it
    engine::Ref<engine::Material> progressMat;
    engine::RoutineId decayCoroutine;

    // Starts a hit routine taking `damage` (several may run at once; each moves the bar).
    void OnHit(int damage) override;

    int DoorLevel() const { return startingLevel; }
    virtual void SetDoorLevel(int level) { startingLevel = level; }

    // A random fill, for trying bar textures out.
    void SetRandomTile();

    // The bar's offset: 0 is full, BarTop() empty; -1 without a fill material.
    float BarOffset() const;
    virtual float BarTop() const = 0;

    static void Reflect(engine::TypeBuilder<LevelDoor>& t);

protected:
    virtual int FillMaterialIndex() const = 0;
    // What of a hit's damage the door takes (level gates scale it by the clock level).
    virtual float DamageTaken(float damage) const { return damage; }
    virtual void OnLevelUp(int /*oldLevel*/) {}

    // Takes the fill material; false (with an error logged) when the bar cannot show one.
    bool TakeFillMaterial();
    void StartDrain();

private:
    engine::Routine Drain();
    engine::Routine TakeHit(float damage);
    void SetBarOffset(float y);
    void LevelUp();
    // The requirement, mended to a positive one when the data or a zero multiplier broke it.
    float Requirement();
    bool _reportedNoTakeRate = false;
};

}  // namespace Tovrin::Game
