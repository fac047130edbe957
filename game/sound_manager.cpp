#include "game/sound_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/reflect/reflect.h"
#include "platform/settings/settings_store.h"

namespace Tovrin::Game {

namespace {

bool IsSoundOff() {
    // A missing key reads as 0, the same value OnOff stores for sound on.
    return engine::Settings::Store().GetInt(SoundManager::kSoundStatusKey, 0) == SoundManager::kSoundOff;
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(SoundManager)

void SoundManager::Reflect(engine::TypeBuilder<SoundManager>& t) {
    t.Field("CrossObj", &SoundManager::CrossObj)
        .Method("OnOff", &SoundManager::OnOff)
        .Method("CheckSound", &SoundManager::CheckSound);
}

// The scene's sources start playing as they are enabled, before any Start: applying the choice
// on waking as well keeps a muted game from sounding the first moments of its music.
void SoundManager::Awake() {
    CheckSound();
}

void SoundManager::Start() {
    CheckSound();
}

void SoundManager::CheckSound() {
    const bool off = IsSoundOff();
    if (CrossObj) CrossObj->SetActive(off);
    engine::AudioListener::SetVolume(off ? 0.0f : 1.0f);
}

void SoundManager::OnOff() {
    // Stores the opposite of the current setting first, because CheckSound reads the store again.
    engine::Settings::Store().SetInt(kSoundStatusKey, IsSoundOff() ? 0 : kSoundOff);
    CheckSound();
}

}  // namespace Tovrin::Game
