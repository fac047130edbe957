#pragma once
// A level gate: the level door inside a timer gate. Its bar is the first material, from 0 (full)
// to 0.12 (empty), and it takes a hit's damage divided by (clock level + 1), so it gets harder as
// the clock levels go up. Each level-up up to level 3 shows the next icon. When the figure passes
// the timer gate, Collect() gives its level to the gun: extra pins (addPinDoor) or stronger pins.
#include "game/gates/level_door.h"
#include "platform/anim/animator.h"

namespace Tovrin::Game {

class UpgradeTimerScript;

class LevelGateScript : public LevelDoor {
    CLOCKRUN_OBJECT(LevelGateScript, LevelDoor)
public:
    static constexpr int kFillMaterialIndex = 0;
    static constexpr float kBarTop = 0.12f;
    static constexpr int kLastIconLevel = 3;
    static constexpr const char* kLevelHitTrigger = "LevelHit";
    static constexpr const char* kPinHitTrigger = "PinHit";

    engine::Ref<engine::GameObject> _iconParentGO;  // its children are the level icons
    engine::Ref<engine::Animator> animator;
    bool isLevelGate = false;
    engine::Ref<UpgradeTimerScript> MainGate;  // nothing reads it
    bool addPinDoor = false;

    // The figure touches level gates only through their timer gate.
    void Interact() override {}
    // Gives the level to the gun, once.
    void Collect();
    float BarTop() const override { return kBarTop; }

    static void Reflect(engine::TypeBuilder<LevelGateScript>& t);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    int FillMaterialIndex() const override { return kFillMaterialIndex; }
    float DamageTaken(float damage) const override;
    void OnLevelUp(int oldLevel) override;

private:
    bool _collected = false;
};

}  // namespace Tovrin::Game
