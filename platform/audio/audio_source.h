#pragma once
// Plays audio clips from its object: one main sound (Play, Stop, looping or not) plus any number of
// fire-and-forget one-shots. With playOnAwake it starts its clip whenever it becomes enabled;
// disabling or destroying it stops everything it plays. Sounds are not positional.
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSource final : public Component {
    CLOCKRUN_OBJECT(AudioSource, Component)
public:
    Ref<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    // 0..1; applies to the sounds already playing.
    void SetVolume(float volume);

    // Restarts the main sound from the beginning.
    void Play();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    // Stops the main sound and the one-shots.
    void Stop();
    // The main sound is playing.
    bool isPlaying() const;

    static void Reflect(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        VoiceId id = 0;
        float volumeScale = 1;
        double endsAt = 0;  // realtime; 0 for a loop or a sound of unknown length
    };
    static bool Alive(const Voice& voice);
    Voice Start(const AudioClip& sound, float volumeScale, bool looping) const;

    float volume_ = 1;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
