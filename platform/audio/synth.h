#pragma once
// A small synthesizer for the game's own sounds: a patch (data/audio/*.clip.json, the "synth" of an
// AudioClip) lists voices, each one note of a simple waveform with a pitch glide, vibrato, a low-pass
// and an attack-decay-sustain-release envelope, and tracks, melodies written as note names on a
// tempo grid. Rendering mixes them into mono 16-bit samples once, when the clip loads.
//
//   "synth": { "voices": [ { "wave": "Square", "frequency": 880, "frequencyEnd": 220, "duration": 0.12 } ],
//              "tracks": [ { "instrument": { "wave": "Triangle", "volume": 0.3 }, "tempo": 120,
//                            "step": 0.5, "notes": "C4 E4 G4 - . C5" } ],
//              "length": 4, "loop": true }
//
// In "notes" each word is one slot of `step` beats: a note name (C4, F#3, Bb5; A4 is 440 Hz), "-"
// holds the note before it one slot longer, "." is a rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/reflect/type_info.h"

namespace engine {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };

struct SynthVoice {
    static constexpr const char* kTypeName = "SynthVoice";
    SynthWave wave = SynthWave::Sine;
    float start = 0;         // seconds after the sound starts
    float duration = 0.2f;   // seconds the note is held; the release follows
    float frequency = 440;   // Hz at the start (noise: how often it picks a new value)
    float frequencyEnd = 0;  // Hz at the end of the hold, glided exponentially; 0 keeps `frequency`
    float attack = 0.005f;   // seconds to full level
    float decay = 0.05f;     // seconds from full level down to `sustain`
    float sustain = 0.7f;    // level (0..1) held until the release
    float release = 0.08f;   // seconds from the held level to silence
    float volume = 0.5f;
    float duty = 0.5f;       // square: share of each period that is high
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowpass = 0;       // cut-off in Hz of a one-pole low-pass; 0 leaves the sound open

    float end() const { return start + duration + release; }
    static void Reflect(TypeBuilder<SynthVoice>& t);
};

struct SynthTrack {
    static constexpr const char* kTypeName = "SynthTrack";
    SynthVoice instrument;  // every setting but the pitch, the start and the hold, which the notes give
    float tempo = 120;      // beats per minute
    float step = 0.5f;      // beats per slot
    float start = 0;        // seconds
    std::string notes;

    static void Reflect(TypeBuilder<SynthTrack>& t);
};

struct SynthPatch {
    static constexpr const char* kTypeName = "SynthPatch";
    int sampleRate = 22050;
    float gain = 1;
    float length = 0;   // seconds; 0 lasts until the last voice has faded
    bool loop = false;  // the tail past `length` wraps round to the start, so the loop is seamless
    std::vector<SynthVoice> voices;
    std::vector<SynthTrack> tracks;

    bool empty() const { return voices.empty() && tracks.empty(); }
    static void Reflect(TypeBuilder<SynthPatch>& t);
};

// A note name's frequency in Hz ("A4" = 440, "C#5", "Eb3"); 0 when it is not a note name.
float NoteFrequency(std::string_view name);
// The voices the patch plays, its tracks' notes included. Throws std::invalid_argument naming a bad
// note word or a setting out of range.
std::vector<SynthVoice> SynthVoices(const SynthPatch& patch);
// Seconds the rendered sound lasts.
float SynthLength(const SynthPatch& patch);
// Mono 16-bit samples at patch.sampleRate; the same patch always renders the same samples.
std::vector<int16_t> RenderSynth(const SynthPatch& patch);

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::SynthWave, {0, "Sine"}, {1, "Square"}, {2, "Triangle"}, {3, "Saw"}, {4, "Noise"})
