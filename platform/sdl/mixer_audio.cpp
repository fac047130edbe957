/*
 * Plays sounds through SDL_mixer and hands out voice ids in place of channel numbers. A clip's
 * path leads to a cached chunk, the chunk is started on a free mixer channel, and channels_
 * records at the same index which voice has that channel and how loud it should be. Later calls
 * search that table for the voice, so an id whose channel has been reused simply finds nothing.
 */
#include "platform/sdl/mixer_audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_bank.h"
#include "platform/core/log.h"
#include "platform/data/data_root.h"
#include "platform/sdl/alsa_messages.h"

namespace engine::sdl {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

}  // namespace

void MixerAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("SDL_mixer: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto backend = std::make_unique<MixerAudioBackend>(OpenKey{});
    // Sized by what the mixer granted, so that a channel number it returns is a valid index here.
    backend->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops first, since a playing channel still reads its chunk.
    Mix_HaltChannel(-1);
    chunks_.clear();  // chunks go while the device is still open
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    // A sound made at run time first, else the file.
    const RenderedSound* made = SoundBank::Find(path);
    // The mixer reads the sound's bytes from the bank's memory; the final 1 has it close the
    // stream itself.
    Mix_Chunk* chunk =
        made ? Mix_LoadWAV_RW(SDL_RWFromConstMem(made->wav.data(), static_cast<int>(made->wav.size())), 1)
             : Mix_LoadWAV(DataRoot::Resolve(path).c_str());
    if (!chunk) Log::Warning("audio: cannot load '" + path + "' (" + Mix_GetError() + "); it plays nothing");
    // A failed load is stored as null too, so later plays neither retry nor log again. The cache
    // owns the chunk; callers only borrow it.
    chunks_.emplace(path, chunk);
    return chunk;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    // 0 marks an unused slot, so searching for it would match an idle channel.
    if (voice == 0) return -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].voice == voice) return static_cast<int>(i);
    return -1;
}

void MixerAudioBackend::ApplyVolume(int channel) {
    const float volume =
        std::clamp(channels_[static_cast<size_t>(channel)].volume * masterVolume_, 0.0f, 1.0f);
    // Rounds to the mixer's 0..128 scale: volume 0.5 under master 0.3 is 0.15, or 19.7, and plays
    // at 19.
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

VoiceId MixerAudioBackend::PlayClip(const std::string& path, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && channels_.size() < static_cast<size_t>(kMaxChannels)) {
        // Every channel is busy: grow rather than drop the sound.
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) return 0;
    const VoiceId voice = nextVoice_++;
    channels_[static_cast<size_t>(channel)] = {voice, volume};
    // The mixer channel still has the volume of whatever it played before.
    ApplyVolume(channel);
    // Mix_Pause(-1) held only the channels active at that time, so a sound started during a pause
    // is held here.
    if (paused_) Mix_Pause(channel);
    return voice;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<size_t>(channel)].voice = 0;
    }
}

void MixerAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        channels_[static_cast<size_t>(channel)].volume = volume;
        ApplyVolume(channel);
    }
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    // A slot keeps its voice after the sound ends, until the channel is reused, so the mixer must
    // be asked as well. A paused voice still counts as playing.
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (size_t i = 0; i < channels_.size(); ++i) ApplyVolume(static_cast<int>(i));
}

int MixerAudioBackend::DeviceVolume(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

void MixerAudioBackend::Pause() {
    Mix_Pause(-1);
    paused_ = true;
}

void MixerAudioBackend::Resume() {
    Mix_Resume(-1);
    paused_ = false;
}

}  // namespace engine::sdl
