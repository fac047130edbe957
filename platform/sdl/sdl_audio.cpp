/*
 * Plays clips through an SDL device whose callback pulls mixed stereo floats from the voice mixer.
 * PlayClip takes a clip from the cache, or loads and converts it on first use, and starts a voice;
 * SDL's audio thread then reaches the mixer through FillDevice and Fill. Both threads share the
 * mixer, so calls from outside take a DeviceLock, while Fill runs with SDL already holding it. The
 * clip cache needs no lock against the callback, which does not touch it.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstring>

#include "platform/audio/sound_bank.h"
#include "platform/core/log.h"
#include "platform/data/data_root.h"
#include "platform/sdl/alsa_messages.h"

namespace engine::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// 1024 frames at 44100 Hz are about 23 ms of sound per callback.
constexpr Uint16 kBufferFrames = 1024;

void FillDevice(void* backend, Uint8* stream, int bytes) {
    static_cast<SdlAudioBackend*>(backend)->Fill(stream, bytes);
}

// A WAV image or file as the mixer's clip: interleaved stereo floats at the device's rate.
std::shared_ptr<const VoiceMixer::Clip> Convert(SDL_RWops* source, int rate) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the source, on failure too, so callers must not free it.
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return nullptr;
    SDL_AudioCVT cvt;
    // 0 means the format already matches and is no failure; only a negative result is.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, rate) < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
    auto clip = std::make_shared<VoiceMixer::Clip>(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(clip->data(), work.data(), clip->size() * sizeof(float));
    // Drops a trailing half frame: 7 floats become 7 / 2 * 2 = 6.
    clip->resize(clip->size() / kChannels * kChannels);
    return clip;
}

}  // namespace

// Keeps the callback from running for as long as it lives, so a voice cannot change halfway
// through a mix.
class SdlAudioBackend::DeviceLock {
public:
    explicit DeviceLock(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    uint32_t device_;
};

std::shared_ptr<SdlAudioSubsystem> SdlAudioSubsystem::Start(std::string* error) {
    SilenceAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    // The object exists only after a successful init, so the destructor's quit always has an init
    // to match.
    return std::make_shared<SdlAudioSubsystem>(StartKey{});
}

SdlAudioSubsystem::~SdlAudioSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    std::shared_ptr<SdlAudioSubsystem> audio = SdlAudioSubsystem::Start(error);
    return audio ? Open(std::move(audio), error) : nullptr;
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::shared_ptr<SdlAudioSubsystem> audio,
                                                       std::string* error) {
    // The backend is made before the device because the callback needs its address, which stays
    // the same when the unique_ptr moves.
    auto backend = std::make_unique<SdlAudioBackend>(OpenKey{}, std::move(audio));
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &FillDevice;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained;
    // No changes allowed: SDL converts our stereo float stream to what the device takes. The device
    // starts paused, so the callback only runs once the backend is whole.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    // The failed backend is destroyed with device_ still 0, so its destructor closes nothing.
    if (backend->device_ == 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(OpenKey, std::shared_ptr<SdlAudioSubsystem> audio) : audio_(std::move(audio)) {}

// The device closes before any member goes: the callback can no longer reach mixer_, and audio_,
// declared first, is released last.
SdlAudioBackend::~SdlAudioBackend() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::Fill(uint8_t* stream, int bytes) {
    // A frame is 8 bytes, two floats, so a buffer of 8192 bytes asks for 1024 frames.
    mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (sizeof(float) * kChannels));
}

std::shared_ptr<const VoiceMixer::Clip> SdlAudioBackend::Clip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // A sound made at run time first, else the file.
    const RenderedSound* made = SoundBank::Find(path);
    SDL_RWops* source = made ? SDL_RWFromConstMem(made->wav.data(), static_cast<int>(made->wav.size()))
                             : SDL_RWFromFile(DataRoot::Resolve(path).c_str(), "rb");
    std::shared_ptr<const VoiceMixer::Clip> clip = source ? Convert(source, kRate) : nullptr;
    if (!clip) Log::Warning("audio: cannot load '" + path + "' (" + SDL_GetError() + "); it plays nothing");
    // A failed load is stored as null too, so later plays neither retry it nor warn again.
    clips_.emplace(path, clip);
    return clip;
}

VoiceId SdlAudioBackend::PlayClip(const std::string& path, float volume, bool loop) {
    // Loading and converting happen before the lock, so a slow file does not hold up the audio
    // thread.
    std::shared_ptr<const VoiceMixer::Clip> clip = Clip(path);
    if (!clip) return 0;
    DeviceLock lock(device_);
    return mixer_.Start(std::move(clip), volume, loop);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(voice, volume);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    DeviceLock lock(device_);
    // The result is read before the lock's destructor runs.
    return mixer_.IsPlaying(voice);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    DeviceLock lock(device_);
    mixer_.SetMasterVolume(volume);
}

float SdlAudioBackend::DeviceVolume(VoiceId voice) const {
    DeviceLock lock(device_);
    return mixer_.Gain(voice);
}

void SdlAudioBackend::Pause() {
    // While paused SDL does not call back, so the mixer stands still and voices go on from the
    // same place after Resume.
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
}

void SdlAudioBackend::Resume() {
    SDL_PauseAudioDevice(device_, 0);
    paused_ = false;
}

}  // namespace engine::sdl
