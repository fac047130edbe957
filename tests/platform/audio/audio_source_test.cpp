/*
 * Checks AudioSource, AudioClip and AudioListener through the silent backend, which records what
 * it is asked to play instead of making sound. A source turns Play and PlayOneShot into backend
 * voices, and later volume changes or a stop must reach the voices already running. Simulated
 * frames let a clip of known length run out.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/data/assets.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // Valid only while the silent backend is the installed one, because the pointer is used
    // without a check.
    SilentAudioBackend& Silent() { return *Audio::Silent(); }
};

TEST_F(AudioSourceTest, PlayStopAndOneShotsReachTheBackend) {
    AudioClip& music = AudioClip::FromFile("sounds/music.ogg");
    AudioClip& shot = AudioClip::FromFile("sounds/shot.wav", 0.25f);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = &music;
    source.loop = true;
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    // A one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25, as checked below.
    source.PlayOneShot(&shot, 0.5f);
    ASSERT_EQ(Silent().played().size(), 2u);
    const auto& first = Silent().played()[0];
    EXPECT_EQ(first.path, "sounds/music.ogg");
    EXPECT_EQ(first.volume, 0.5f);
    EXPECT_TRUE(first.loop);
    EXPECT_EQ(Silent().played()[1].volume, 0.25f);
    EXPECT_FALSE(Silent().played()[1].loop);
    EXPECT_TRUE(source.isPlaying());

    source.SetVolume(2);  // clamped, and applied to what plays
    EXPECT_EQ(source.volume(), 1);
    EXPECT_EQ(Silent().VoiceVolume(first.voice), 1);
    // The source is now at 1 and the one-shot keeps its scale, giving 1 * 0.5.
    EXPECT_EQ(Silent().VoiceVolume(Silent().played()[1].voice), 0.5f);

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Silent().playing().empty());
}

TEST_F(AudioSourceTest, AClipOfKnownLengthEndsByItself) {
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = &AudioClip::FromFile("sounds/pop.wav", 0.1f);
    source.Play();
    // 5 frames are 0.083 s, inside the 0.1 s clip; two more make 0.117 s, past its end.
    Frames(5);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeFromDataAndDisablingStops) {
    WriteData("sounds/coin.clip.json", R"({ "type": "AudioClip", "file": "coin.wav" })");
    WriteData("scenes/Sound.scene.json", R"({ "objects": [ { "name": "Coin", "components": [
        { "type": "AudioSource", "clip": "sounds/coin.clip.json", "volume": 0.8 } ] } ] })");
    // Nothing here calls Play: loading the scene is what starts the sound.
    SceneManager::Current().LoadSceneImmediate("scenes/Sound.scene.json");
    ASSERT_EQ(Silent().played().size(), 1u);
    // The clip names just coin.wav, which is resolved against the folder of the clip's own data
    // file.
    EXPECT_EQ(Silent().played()[0].path, "sounds/coin.wav");
    EXPECT_NEAR(Silent().played()[0].volume, 0.8f, 1e-6f);

    engine().Find("Coin")->SetActive(false);
    EXPECT_TRUE(Silent().playing().empty());
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesEverything) {
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(0);
    EXPECT_EQ(Silent().masterVolume(), 0);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = &AudioClip::FromFile("sounds/hit.wav");
    source.Play();
    EXPECT_EQ(Silent().played()[0].masterVolume, 0);

    // Above the range, so it is clamped to 1.
    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1);
    // A backend installed later starts at the listener's volume.
    AudioListener::SetVolume(0.25f);
    // The new backend has a record of its own, so nothing played earlier appears in it.
    Audio::SetBackend(std::make_unique<SilentAudioBackend>());
    EXPECT_EQ(Silent().masterVolume(), 0.25f);
    EXPECT_TRUE(Silent().played().empty());
}

}  // namespace
