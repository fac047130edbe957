/*
 * Plays clips through audio sources and reads back what the silent backend recorded, so no sound
 * device is needed. A source turns its clip, loop flag and volume into a voice on the backend; the
 * backend keeps a record of voices started and a list of those still sounding. Clips with a known
 * length end as frames advance, so those tests count frames of 1/60 s. The listener's volume sits
 * above the sources and is handed on to whichever backend is installed.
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
    // Asks for the backend on each call and keeps no reference, because a test may install a new
    // one halfway. The silent backend must be the current one, since the pointer is dereferenced
    // unchecked.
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
    // A one-shot's scale multiplies the source's volume: 0.5 x 0.5 gives the 0.25 expected below.
    // It never loops, even though the source does.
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
    // The one-shot keeps its own scale when the source's volume changes: 1 x 0.5 = 0.5.
    EXPECT_EQ(Silent().VoiceVolume(Silent().played()[1].voice), 0.5f);

    // Stop silences the one-shot as well as the main clip.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Silent().playing().empty());
}

TEST_F(AudioSourceTest, AClipOfKnownLengthEndsByItself) {
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = &AudioClip::FromFile("sounds/pop.wav", 0.1f);
    source.Play();
    // Five frames are about 83 ms, short of the 100 ms clip; two more make about 117 ms and pass
    // its end.
    Frames(5);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, EndedOneShotsLetGoOfTheirVoicesAndTheRecordKeepsTheLatest) {
    auto& source = GameObject::Create("Gun").AddComponent<AudioSource>();
    AudioClip& shot = AudioClip::FromFile("sounds/shot.wav", 0.05f);
    for (int i = 0; i < 50; ++i) {
        source.PlayOneShot(&shot);
        Frames(4);  // longer than the shot
    }
    // Fifty shots were started, so a source that held on to ended voices would show many more than
    // one here.
    EXPECT_EQ(Silent().playing().size(), 1u) << "only the latest shot still sounds";

    SilentAudioBackend record;
    const size_t extra = 5;
    // Voice ids count up from 1. With five more plays than the record holds, voices 1 to 5 are
    // dropped and the oldest one kept is 6.
    for (size_t i = 0; i < SilentAudioBackend::kKeptVoices + extra; ++i)
        record.PlayClip("sounds/tick.wav", 0.5f, false);
    ASSERT_EQ(record.played().size(), SilentAudioBackend::kKeptVoices);
    const VoiceId oldest = record.played().front().voice;
    EXPECT_EQ(oldest, static_cast<VoiceId>(extra) + 1);
    record.SetVoiceVolume(oldest, 0.75f);
    EXPECT_EQ(record.VoiceVolume(oldest), 0.75f);
    EXPECT_EQ(record.played().front().volume, 0.75f);
    record.SetVoiceVolume(oldest - 1, 1);  // dropped from the record: nothing to change
    // A voice that is not in the record reads as volume 0.
    EXPECT_EQ(record.VoiceVolume(oldest - 1), 0);
    EXPECT_EQ(record.VoiceVolume(record.played().back().voice), 0.5f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFromDataAndDisablingStops) {
    WriteData("sounds/coin.clip.json", R"({ "type": "AudioClip", "file": "coin.wav" })");
    // The data never asks for the sound to start, so playing on load is the default. The clip's
    // file name is resolved against the folder of the clip's own file, giving sounds/coin.wav.
    WriteData("scenes/Sound.scene.json", R"({ "objects": [ { "name": "Coin", "components": [
        { "type": "AudioSource", "clip": "sounds/coin.clip.json", "volume": 0.8 } ] } ] })");
    SceneManager::Current().LoadSceneImmediate("scenes/Sound.scene.json");
    ASSERT_EQ(Silent().played().size(), 1u);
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
    // The record holds the master volume at the moment the clip started, separately from the
    // clip's own volume.
    EXPECT_EQ(Silent().played()[0].masterVolume, 0);

    // Values above 1 are clamped to 1, as with a source's volume.
    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1);
    // A backend installed later starts at the listener's volume.
    AudioListener::SetVolume(0.25f);
    Audio::SetBackend(std::make_unique<SilentAudioBackend>());
    EXPECT_EQ(Silent().masterVolume(), 0.25f);
    // The record belongs to the backend, so the clip played earlier is not in the new one.
    EXPECT_TRUE(Silent().played().empty());
}

}  // namespace
