#pragma once
// ALSA prints its own errors straight to stderr ("ALSA lib pcm.c:...: Unknown PCM default" on a
// machine without a sound card) beside the one warning the game gives for a missing sound device,
// which already carries the reason SDL was told. This keeps ALSA quiet (it would otherwise also
// explain each step of its configuration that failed, dozens of lines). Nothing happens where the
// ALSA library is not installed, or on other systems.
namespace engine::sdl {

void SilenceAlsaMessages();

}  // namespace engine::sdl
