#pragma once
// A sound the game plays: data/sounds/<name>.clip.json names the sound file beside it,
// { "type": "AudioClip", "file": "shoot.wav", "length": 0.4 }. The length (seconds) lets a
// non-looping source report the end of its sound without asking a device; 0 means unknown (the
// sound then counts as playing until the device says it ended, or until it is stopped).
#include <string>

#include "platform/data/asset.h"

namespace engine {

class AudioClip final : public Asset {
    CLOCKRUN_OBJECT(AudioClip, Asset)
public:
    std::string file;  // relative to sounds/
    float length = 0;

    // The data-relative path of the sound file: "sounds/shoot.wav".
    std::string soundPath() const;

    // A clip for a sound file made in code ("sounds/shoot.wav"), made once and kept for the run.
    static AudioClip& FromFile(const std::string& soundPath, float length = 0);

    static void Reflect(TypeBuilder<AudioClip>& t);
};

}  // namespace engine
