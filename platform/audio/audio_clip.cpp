/*
 * Gives a clip the path a backend plays it by and, when it has a synth patch, its samples. Loading
 * renders the patch, takes the length from the sample count and files the samples in the SoundBank
 * under soundPath(), the path AudioSource later hands to the backend. Clips made in code sit in a
 * map keyed by sound path.
 */
#include "platform/audio/audio_clip.h"

#include <map>
#include <memory>

#include <stdexcept>

#include "platform/audio/sound_bank.h"
#include "platform/core/static_reset.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(AudioClip)

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Field("file", &AudioClip::file).Field("length", &AudioClip::length).Field("synth", &AudioClip::synth);
}

void AudioClip::OnLoaded() {
    if (synth.empty()) return;
    try {
        std::vector<int16_t> samples = RenderSynth(synth);
        // Read before the samples are moved away below. RenderSynth has already refused a rate
        // under 8000, so the divisor is not 0; 8820 samples at 22050 Hz give 0.4 s.
        length = static_cast<float>(samples.size()) / static_cast<float>(synth.sampleRate);
        SoundBank::Add(soundPath(), synth.sampleRate, std::move(samples));
    } catch (const std::invalid_argument& e) {
        throw DataError(assetPath(), "synth", e.what());
    }
}

namespace {

constexpr std::string_view kFolder = "sounds/";

// Clips made in code live here rather than in the resource store: their path is a sound file,
// which the store would try to read as JSON.
std::map<std::string, std::unique_ptr<AudioClip>>& MadeInCode() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;
    static StaticResetRegistration reset{[] { MadeInCode().clear(); }};
    return clips;
}

}  // namespace

std::string AudioClip::soundPath() const {
    if (!synth.empty()) return assetPath().empty() ? name() : assetPath();
    return file.rfind(kFolder, 0) == 0 ? file : std::string(kFolder) + file;
}

AudioClip& AudioClip::FromFile(const std::string& soundPath, float length) {
    // The first call for a path fixes the length; later calls return the same clip and ignore
    // theirs. The reference holds until the static reset clears the map.
    auto& slot = MadeInCode()[soundPath];
    if (!slot) {
        slot = std::make_unique<AudioClip>();
        slot->SetName(soundPath);
        slot->file = soundPath;
        slot->length = length;
    }
    return *slot;
}

}  // namespace engine
