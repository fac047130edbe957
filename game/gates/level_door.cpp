/*
 * Moves a door's bar as one material offset shared by several coroutines: Drain shifts it by the
 * decay each frame while each running TakeHit pulls it towards 0. The offset is the only progress
 * they work from, so overlapping hits add up. A subclass calls TakeFillMaterial before StartDrain,
 * because both routines end once progressMat is empty. When a hit brings the offset to 0, LevelUp
 * runs and the bar restarts at BarTop().
 */
#include "game/gates/level_door.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

namespace {
constexpr const char* kFillProperty = "_EmissionMap";
}

CLOCKRUN_DEFINE_OBJECT(LevelDoor)

void LevelDoor::Reflect(engine::TypeBuilder<LevelDoor>& t) {
    t.Field("startingLevel", &LevelDoor::startingLevel)
        .Field("progressDecayAmount", &LevelDoor::progressDecayAmount)
        .Field("damageAmountPerDelta", &LevelDoor::damageAmountPerDelta)
        .Field("damageRequiredForLevelUp", &LevelDoor::damageRequiredForLevelUp)
        .Field("damageMultiplierForEachLevel", &LevelDoor::damageMultiplierForEachLevel)
        .Field("levelProgressBar", &LevelDoor::levelProgressBar)
        .Field("_currentDoorProgress", &LevelDoor::_currentDoorProgress)
        .Method("SetRandomTile", &LevelDoor::SetRandomTile);
}

bool LevelDoor::TakeFillMaterial() {
    const int index = FillMaterialIndex();
    if (!levelProgressBar || levelProgressBar->materialCount() <= index) {
        engine::Log::Error(std::string(GetType().name) + ": \"" + gameObject().name() +
                           "\" needs a levelProgressBar with a material at index " + std::to_string(index) +
                           " to show its progress");
        return false;
    }
    progressMat = levelProgressBar->GetMaterial(index);
    return true;
}

void LevelDoor::StartDrain() {
    decayCoroutine = StartRoutine(Drain());
}

float LevelDoor::BarOffset() const {
    return progressMat ? progressMat->GetTextureOffset(kFillProperty).y : -1;
}

void LevelDoor::SetBarOffset(float y) {
    // The x offset is read back so that only y moves.
    const engine::Vector2 offset = progressMat->GetTextureOffset(kFillProperty);
    progressMat->SetTextureOffset(kFillProperty, {offset.x, y});
}

void LevelDoor::SetRandomTile() {
    if (progressMat) progressMat->SetTextureOffset(kFillProperty, {0, engine::Random::Range(0.0f, BarTop())});
}

engine::Routine LevelDoor::Drain() {
    while (progressMat) {
        // A positive decay empties the bar: at 0.1 per second, a bar with BarTop() 1 goes from
        // full to empty in 10 seconds.
        SetBarOffset(
            std::clamp(BarOffset() + progressDecayAmount * engine::Time::deltaTime(), 0.0f, BarTop()));
        co_await engine::NextFrame{};
    }
}

void LevelDoor::OnHit(int damage) {
    if (!progressMat) return;  // the missing bar was reported on the first frame
    if (damageAmountPerDelta <= 0) {
        // The hit would never be taken and its routine would never end.
        if (!_reportedNoTakeRate)
            engine::Log::Warning(std::string(GetType().name) + ": \"" + gameObject().name() +
                                 "\" ignores hits: damageAmountPerDelta must be above 0");
        _reportedNoTakeRate = true;
        return;
    }
    StartRoutine(TakeHit(static_cast<float>(damage)));
}

engine::Routine LevelDoor::TakeHit(float damage) {
    damage = DamageTaken(damage);
    float taken = 0;
    // A hit of 10 taken at 20 damage per second lasts about half a second; a hit of 0 ends without
    // moving the bar.
    while (taken < damage && progressMat) {
        // The last step is not shortened to what is left of the damage.
        const float step = damageAmountPerDelta * engine::Time::deltaTime();
        taken = std::min(taken + step, damage);
        // With a requirement of 50, a step of 5 damage moves y by 0.1.
        float y = BarOffset() - (1 / Requirement()) * step;
        // What overshoots 0 in this step is dropped, but the rest of the hit goes on filling the
        // next level. One routine raises at most one level per frame.
        if (y <= 0) {
            LevelUp();
            y = BarTop();
        } else if (y > BarTop()) {
            y = BarTop();
        }
        SetBarOffset(y);
        co_await engine::NextFrame{};
    }
}

void LevelDoor::LevelUp() {
    const int oldLevel = DoorLevel();
    // The hook runs before the level changes, so DoorLevel() still gives the old level inside it.
    OnLevelUp(oldLevel);
    // From 50 with a factor of 1.2, the requirement goes to 60, then 72. TakeHit has just called
    // Requirement(), so a bad factor is already mended when it is read here.
    damageRequiredForLevelUp = Requirement() * damageMultiplierForEachLevel;
    SetDoorLevel(oldLevel + 1);
}

// Mends the fields in place, so a bad value is warned about once and not on every frame of a hit.
float LevelDoor::Requirement() {
    if (damageMultiplierForEachLevel <= 0) {
        engine::Log::Warning(std::string(GetType().name) +
                             ": damageMultiplierForEachLevel must be above 0; using 1");
        damageMultiplierForEachLevel = 1;
    }
    // The negated test also catches NaN, which a plain <= 0 would let through.
    if (!(damageRequiredForLevelUp > 0)) {
        engine::Log::Warning(std::string(GetType().name) +
                             ": damageRequiredForLevelUp must be above 0; using " +
                             std::to_string(static_cast<int>(kDefaultDamageRequired)));
        damageRequiredForLevelUp = kDefaultDamageRequired;
    }
    return damageRequiredForLevelUp;
}

}  // namespace Tovrin::Game
