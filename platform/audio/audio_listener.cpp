/*
 * Keeps the game's master volume in a function-local static that a static reset puts back to 1; a
 * new value is stored first, then passed on from there.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_backend.h"
#include "platform/core/static_reset.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {

float& Volume() {
    static float volume = 1;
    static StaticResetRegistration reset{[] { Volume() = 1; }};
    return volume;
}

}  // namespace

float AudioListener::volume() {
    return Volume();
}

void AudioListener::SetVolume(float volume) {
    Volume() = Mathf::Clamp01(volume);
    Audio::Backend().SetMasterVolume(Volume());
}

}  // namespace engine
