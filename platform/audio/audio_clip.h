#pragma once
// A sound the game plays: data/sounds/<name>.clip.json names the sound file beside it,
// { "type": "AudioClip", "file": "shoot.wav", "length": 0.4 }, or a clip is made by the synthesizer
// from the patch in its "synth" field (data/audio/*.clip.json; platform/audio/synth.h), rendered
// when the clip loads and played under the clip's own path. The length (seconds) lets a
// non-looping source report the end of its sound without asking a device; 0 means unknown (the
// sound then counts as playing until the device says it ended, or until it is stopped). A
// synthesized clip sets it itself.
#include <string>

#include "platform/audio/synth.h"
#include "platform/data/asset.h"

namespace engine {

class AudioClip final : public Asset {
    CLOCKRUN_OBJECT(AudioClip, Asset)
public:
    std::string file;  // relative to sounds/
    float length = 0;
    SynthPatch synth;  // empty for a clip of a sound file

    // What a backend plays: the data-relative path of the sound file, "sounds/shoot.wav", or the
    // clip's own path for a synthesized one (kept in the SoundBank).
    std::string soundPath() const;
    // Renders a synthesized clip into the SoundBank; a bad patch is a DataError naming the clip.
    void OnLoaded() override;

    // A clip for a sound file made in code ("sounds/shoot.wav"), made once and kept for the run.
    static AudioClip& FromFile(const std::string& soundPath, float length = 0);

    static void Reflect(TypeBuilder<AudioClip>& t);
};

}  // namespace engine
