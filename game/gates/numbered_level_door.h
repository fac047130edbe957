#pragma once
// The level doors that show their level as two numbers, the current one and the next (the minute
// and the pin gate). Their fill is the bar's third material and runs from 0 (full) to 1 (empty).
#include "game/gates/level_door.h"
#include "platform/graphics/text_mesh.h"

namespace Tovrin::Game {

class NumberedLevelDoor : public LevelDoor {
    CLOCKRUN_OBJECT(NumberedLevelDoor, LevelDoor)
public:
    static constexpr int kFillMaterialIndex = 2;

    engine::Ref<engine::TextMesh> currentLevelText;
    engine::Ref<engine::TextMesh> nextLevelText;
    engine::Vector2 decayVector;  // y set on the first frame; nothing reads it

    // Also writes both numbers.
    void SetDoorLevel(int level) override;
    // Writes both numbers from startingLevel.
    void ResetDoor();
    float BarTop() const override { return 1; }

    static void Reflect(engine::TypeBuilder<NumberedLevelDoor>& t);

protected:
    void Start() override;
    int FillMaterialIndex() const override { return kFillMaterialIndex; }

    // The figure passed: true the first time only, so the door pays once.
    bool Pass();

private:
    bool _passed = false;
};

}  // namespace Tovrin::Game
