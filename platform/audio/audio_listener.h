#pragma once
// The listener's volume: one factor (0..1) on everything the game plays. The game's mute switch
// sets it to 0; it starts at 1.
namespace engine {

class AudioListener {
public:
    static float volume();
    // Clamped to 0..1 and handed to the audio backend at once.
    static void SetVolume(float volume);
};

}  // namespace engine
