// The synthesizer: note names, the voices a patch plays, what rendering makes of them, and a
// synthesized clip loaded from data and played under its own path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/synth.h"
#include "platform/data/assets.h"
#include "platform/reflect/load_context.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Gives the loudest sample in [from, to) as a fraction of full scale, whatever its sign. The end
// is clamped to the sample count, so a range wholly past the end gives 0; a sample of 16384 gives
// about 0.5.
float Peak(const std::vector<int16_t>& s, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return static_cast<float>(peak) / 32767.0f;
}

TEST(Synth, NoteNamesGiveEqualTemperedFrequencies) {
    // Each semitone is a factor of 2^(1/12) counted from A4 = 440 Hz. C4 lies nine semitones
    // lower: 440 x 2^(-9/12) = 261.63. C#4 and Db4 are two spellings of the same pitch.
    const struct {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440},      {"A5", 880},      {"C4", 261.63f}, {"C#4", 277.18f},
                 {"Db4", 277.18f}, {"Bb3", 233.08f}, {"E2", 82.41f},  {"C8", 4186.0f}};
    for (const auto& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.05f) << c.name;
    // Zero is the answer for anything that is not a note: an unknown or lower-case letter, a
    // missing octave, an octave out of range or a second digit.
    for (const char* bad : {"", "H4", "A", "A#", "A9", "a4", "C44", "-"})
        EXPECT_EQ(NoteFrequency(bad), 0) << bad;
}

TEST(Synth, TracksTurnNotesHoldsAndRestsIntoVoicesOnTheirGrid) {
    SynthPatch patch;
    SynthTrack track;
    track.tempo = 120;  // a slot of half a beat is 0.25 s
    track.step = 0.5f;
    track.instrument.volume = 0.3f;
    // Seven slots of 0.25 s. E4 is in slot 3 and starts at 3 x 0.25 = 0.75 s; G4 is in slot 6 and
    // starts at 1.5 s. The hold in slot 5 follows a rest, so it must not lengthen E4.
    track.notes = "C4 - . E4 . - G4";
    patch.tracks.push_back(track);
    const auto voices = SynthVoices(patch);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FLOAT_EQ(voices[0].start, 0);
    EXPECT_FLOAT_EQ(voices[0].duration, 0.5f) << "held one slot longer";
    EXPECT_FLOAT_EQ(voices[1].start, 0.75f);
    EXPECT_FLOAT_EQ(voices[1].duration, 0.25f) << "a hold after a rest holds nothing";
    EXPECT_FLOAT_EQ(voices[2].start, 1.5f);
    EXPECT_NEAR(voices[2].frequency, 392.0f, 0.1f);
    // The voice takes its volume from the track's instrument.
    EXPECT_FLOAT_EQ(voices[2].volume, 0.3f);

    patch.tracks[0].notes = "C4 X9";
    // Caught by hand because the whole text matters: it has to name the track and the offending
    // word, so that whoever wrote the data can find it.
    try {
        SynthVoices(patch);
        FAIL() << "a bad note is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "tracks[0].notes: 'X9' is not a note (C4, F#3, Bb5), a hold (-) or a rest (.)");
    }
}

TEST(Synth, RendersTheEnvelopeAndIsTheSameEveryTime) {
    SynthPatch patch;
    patch.sampleRate = 8000;
    SynthVoice v;
    v.wave = SynthWave::Square;
    v.frequency = 200;
    v.start = 0.1f;
    v.duration = 0.2f;
    v.attack = 0.01f;
    // No decay and a full sustain keep the level flat between attack and release, so the held part
    // can be compared with the volume directly.
    v.decay = 0;
    v.sustain = 1;
    v.release = 0.1f;
    v.volume = 0.5f;
    patch.voices.push_back(v);
    const auto samples = RenderSynth(patch);
    EXPECT_EQ(samples.size(), 3200u) << "0.1 s before, 0.2 s held, 0.1 s release at 8 kHz";
    EXPECT_EQ(Peak(samples, 0, 800), 0) << "silent before its start";
    // The attack ends at sample 880 (0.11 s) and the hold at 2400 (0.3 s), so this window sees
    // only the steady part. A square wave peaks at its volume.
    EXPECT_NEAR(Peak(samples, 1000, 2400), 0.5f, 0.01f) << "held at its volume";
    // The release runs over samples 2400 to 3200. A straight-line fall has 100/800 of the level
    // left at sample 3100, which is 0.125 x 0.5 = 0.0625.
    EXPECT_LT(Peak(samples, 3100, 3200), 0.07f) << "released towards silence";
    EXPECT_EQ(RenderSynth(patch), samples);

    // Louder than full scale is scaled down, not clipped.
    patch.voices[0].volume = 3;
    // The whole sound is scaled until its peak sits at 0.98, slightly below full scale, so the
    // wave keeps its shape.
    EXPECT_NEAR(Peak(RenderSynth(patch), 0, 3200), 0.98f, 0.01f);
}

TEST(Synth, ALoopFoldsItsTailRoundToTheStart) {
    SynthPatch patch;
    patch.sampleRate = 8000;
    patch.length = 1;
    patch.loop = true;
    SynthVoice late;
    // The voice runs from 0.9 s to 1.2 s in a loop of 1 s. The last 0.2 s, 1600 samples, must be
    // added at the start, or the loop would cut off on every pass.
    late.start = 0.9f;
    late.duration = 0.3f;  // rings 0.2 s past the loop's end
    late.release = 0;
    late.attack = 0;
    late.decay = 0;
    late.sustain = 1;
    patch.voices.push_back(late);
    const auto samples = RenderSynth(patch);
    ASSERT_EQ(samples.size(), 8000u);
    EXPECT_GT(Peak(samples, 0, 1500), 0.4f) << "the tail plays at the loop's start";
    // The silent stretch lies between the folded tail, which ends at sample 1600, and the voice's
    // start at 7200, with 100 samples to spare on both sides.
    EXPECT_EQ(Peak(samples, 1700, 7100), 0);

    patch.loop = false;
    // Without looping, the part past 1 s is thrown away: the voice alone would have needed 9600
    // samples.
    EXPECT_EQ(RenderSynth(patch).size(), 8000u) << "a set length cuts a sound that is no loop";
}

class SynthClipTest : public testing_support::EngineTest {};

TEST_F(SynthClipTest, AClipRendersWhenItLoadsAndPlaysUnderItsOwnPath) {
    WriteData("audio/beep.clip.json",
              R"({ "type": "AudioClip", "synth": { "sampleRate": 8000, "voices": [
                   { "wave": "Sine", "frequency": 440, "duration": 0.2, "release": 0.05 } ] } })");
    auto* clip = Assets::Load<AudioClip>("audio/beep.clip.json");
    ASSERT_NE(clip, nullptr);
    // The length follows from the voice: 0.2 s held plus 0.05 s of release. At 8 kHz that makes
    // the 2000 samples checked below.
    EXPECT_FLOAT_EQ(clip->length, 0.25f);
    // There is no sound file behind the clip, so its own data path serves as the name under which
    // the bank stores the rendering and the backend plays it.
    EXPECT_EQ(clip->soundPath(), "audio/beep.clip.json");
    const RenderedSound* sound = SoundBank::Find("audio/beep.clip.json");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->samples.size(), 2000u);
    // A WAV header of 44 bytes, then 2000 mono samples of two bytes each.
    ASSERT_EQ(sound->wav.size(), 44u + 4000u);
    EXPECT_EQ(std::string(sound->wav.begin(), sound->wav.begin() + 4), "RIFF");

    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.PlayOneShot(clip);
    ASSERT_EQ(Audio::Silent()->played().size(), 1u);
    EXPECT_EQ(Audio::Silent()->played()[0].path, "audio/beep.clip.json");

    // A frequency of 0 cannot be rendered. The error must surface at load time and point at the
    // file, the field and the voice.
    WriteData("audio/bad.clip.json",
              R"({ "type": "AudioClip", "synth": { "voices": [ { "frequency": 0 } ] } })");
    try {
        Assets::Load<AudioClip>("audio/bad.clip.json");
        FAIL() << "a bad patch is a data error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "audio/bad.clip.json");
        EXPECT_EQ(e.path(), "synth");
        // Searches within the message, so wording around the voice's complaint may vary.
        EXPECT_NE(e.message().find("voices[0]: frequency must be above 0 Hz"), std::string::npos)
            << e.message();
    }
}

}  // namespace
