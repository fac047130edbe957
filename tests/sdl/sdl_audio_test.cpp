// The SDL audio backend on SDL's dummy sound device: clips play from the data folder and from the
// synthesizer's bank, the master volume scales every voice (those already playing too), a missing
// file is reported once and plays nothing, and pausing holds new voices as well.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/sound_bank.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::sdl::SdlAudioBackend;

// A mono 16-bit PCM WAV file of a short tone.
std::string ToneWav(float seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    // Chunk size, PCM, one channel, the rate, bytes per second, bytes per frame, bits per sample.
    const std::pair<uint32_t, int> format[] = {{16, 4},       {1, 2}, {1, 2}, {rate, 4},
                                               {rate * 2, 4}, {2, 2}, {16, 2}};
    for (const auto& [value, bytes] : format) put(value, bytes);
    wav += "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))), 2);
    return wav;
}

class SdlAudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = SdlAudioBackend::Open(&error);
        ASSERT_TRUE(mixer) << error;
        WriteData("sounds/tone.wav", ToneWav(2));
    }

    std::unique_ptr<SdlAudioBackend> mixer;
};

TEST_F(SdlAudioTest, PlaysClipsAtTheirVolumeTimesTheMasterVolume) {
    const engine::VoiceId music = mixer->PlayClip("sounds/tone.wav", 1, true);
    const engine::VoiceId click = mixer->PlayClip("sounds/tone.wav", 0.5f, false);
    ASSERT_NE(music, 0);
    ASSERT_NE(click, music);
    EXPECT_TRUE(mixer->IsPlaying(music));
    EXPECT_FLOAT_EQ(mixer->DeviceVolume(click), 0.5f);

    mixer->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(mixer->DeviceVolume(music), 0.5f) << "a voice already playing follows";
    EXPECT_FLOAT_EQ(mixer->DeviceVolume(click), 0.25f);
    mixer->SetVoiceVolume(click, 1);
    EXPECT_FLOAT_EQ(mixer->DeviceVolume(click), 0.5f);
    mixer->SetMasterVolume(0);
    EXPECT_EQ(mixer->DeviceVolume(music), 0);

    mixer->Stop(music);
    EXPECT_FALSE(mixer->IsPlaying(music));
    EXPECT_TRUE(mixer->IsPlaying(click));
    EXPECT_FLOAT_EQ(mixer->DeviceVolume(music), -1);
}

// The synthesizer's sounds (mono, 22050 Hz) reach the device converted, and one that does not loop
// plays to its end on the device's own clock.
TEST_F(SdlAudioTest, ASynthesizedSoundPlaysToItsEnd) {
    engine::SoundBank::Add("audio/blip.clip.json", 22050, std::vector<int16_t>(441, 8000));
    const engine::VoiceId blip = mixer->PlayClip("audio/blip.clip.json", 1, false);
    ASSERT_NE(blip, 0);
    for (int waited = 0; waited < 2000 && mixer->IsPlaying(blip); waited += 10) SDL_Delay(10);
    EXPECT_FALSE(mixer->IsPlaying(blip)) << "a fiftieth of a second, still playing after two seconds";
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 0u);
}

TEST_F(SdlAudioTest, AMissingFileIsReportedOnceAndPlaysNothing) {
    EXPECT_EQ(mixer->PlayClip("sounds/nope.wav", 1, false), 0);
    EXPECT_EQ(mixer->PlayClip("sounds/nope.wav", 1, false), 0);
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "audio: cannot load 'sounds/nope.wav'"));
    EXPECT_FALSE(mixer->IsPlaying(0));
}

TEST_F(SdlAudioTest, PausingHoldsEveryVoiceAndTheListenerVolumeArrivesOnInstall) {
    const engine::VoiceId before = mixer->PlayClip("sounds/tone.wav", 1, true);
    mixer->Pause();
    const engine::VoiceId during = mixer->PlayClip("sounds/tone.wav", 1, true);
    EXPECT_TRUE(mixer->paused());
    // Held voices still count as playing: the game goes on as if they were.
    EXPECT_TRUE(mixer->IsPlaying(before) && mixer->IsPlaying(during));
    mixer->Resume();
    EXPECT_FALSE(mixer->paused());

    engine::AudioListener::SetVolume(0.25f);
    SdlAudioBackend& installed = *mixer;
    engine::Audio::SetBackend(std::move(mixer));
    EXPECT_FLOAT_EQ(installed.DeviceVolume(before), 0.25f);
    engine::Audio::SetBackend(nullptr);
}

}  // namespace
