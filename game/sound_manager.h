#pragma once
// The player's sound switch: remembers on or off across runs ("SoundStatus" 1 is off, anything else
// on), crosses out the sound button's icon while off and sets the game's overall volume to match.
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

class SoundManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(SoundManager, engine::Behaviour)
public:
    static constexpr const char* kSoundStatusKey = "SoundStatus";
    static constexpr int kSoundOff = 1;

    engine::Ref<engine::GameObject> CrossObj;

    // The sound button's click handler: flips the stored choice and applies it.
    void OnOff();
    // Applies the stored choice to the cross and the volume.
    void CheckSound();

    static void Reflect(engine::TypeBuilder<SoundManager>& t);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tovrin::Game
