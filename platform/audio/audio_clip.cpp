#include "platform/audio/audio_clip.h"

#include <map>
#include <memory>

#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(AudioClip)

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) {
    t.Field("file", &AudioClip::file).Field("length", &AudioClip::length);
}

namespace {

constexpr std::string_view kFolder = "sounds/";

// Clips made in code live here rather than in the resource store: their path is a sound file,
// which the store would try to read as JSON.
std::map<std::string, std::unique_ptr<AudioClip>>& MadeInCode() {
    static std::map<std::string, std::unique_ptr<AudioClip>> clips;
    static StaticResetRegistration<AudioClip> reset{[] { MadeInCode().clear(); }};
    return clips;
}

}  // namespace

std::string AudioClip::soundPath() const {
    return file.rfind(kFolder, 0) == 0 ? file : std::string(kFolder) + file;
}

AudioClip& AudioClip::FromFile(const std::string& soundPath, float length) {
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
