/*
 * Turns a patch of voices and note tracks into 16-bit samples. SynthVoices checks the settings and
 * writes out each track note as a voice of its own, so the renderer deals with one kind of thing.
 * RenderSynth then adds the voices into a float buffer long enough for the latest release, folds
 * or cuts it to the patch's length and scales it to 16 bits. Bad settings surface as
 * std::invalid_argument before mixing starts.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "platform/reflect/reflect.h"

namespace engine {

void SynthVoice::Reflect(TypeBuilder<SynthVoice>& t) {
    t.Field("wave", &SynthVoice::wave)
        .Field("start", &SynthVoice::start)
        .Field("duration", &SynthVoice::duration)
        .Field("frequency", &SynthVoice::frequency)
        .Field("frequencyEnd", &SynthVoice::frequencyEnd)
        .Field("attack", &SynthVoice::attack)
        .Field("decay", &SynthVoice::decay)
        .Field("sustain", &SynthVoice::sustain)
        .Field("release", &SynthVoice::release)
        .Field("volume", &SynthVoice::volume)
        .Field("duty", &SynthVoice::duty)
        .Field("vibratoRate", &SynthVoice::vibratoRate)
        .Field("vibratoDepth", &SynthVoice::vibratoDepth)
        .Field("lowpass", &SynthVoice::lowpass);
}

void SynthTrack::Reflect(TypeBuilder<SynthTrack>& t) {
    t.Field("instrument", &SynthTrack::instrument)
        .Field("tempo", &SynthTrack::tempo)
        .Field("step", &SynthTrack::step)
        .Field("start", &SynthTrack::start)
        .Field("notes", &SynthTrack::notes);
}

void SynthPatch::Reflect(TypeBuilder<SynthPatch>& t) {
    t.Field("sampleRate", &SynthPatch::sampleRate)
        .Field("gain", &SynthPatch::gain)
        .Field("length", &SynthPatch::length)
        .Field("loop", &SynthPatch::loop)
        .Field("voices", &SynthPatch::voices)
        .Field("tracks", &SynthPatch::tracks);
}

// Counts semitones from A4 and doubles the pitch every 12. C4 is 0 - 9 = -9, about 261.6 Hz; Bb5
// is 12 + 10 - 9 = 13, about 932.3 Hz.
float NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // The size test comes first, so "Bb" with no octave returns 0 before name[i] is read past the
    // end. A single octave digit must be the last character.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
    const int octave = name[i] - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

namespace {

// Samples for `seconds`, rounding float noise away (0.4 s at 8 kHz is 3200, not 3201).
size_t SampleCount(double seconds, int rate) {
    return static_cast<size_t>(std::ceil(seconds * rate - 1e-3));
}

void Check(const SynthVoice& v, const std::string& where) {
    auto fail = [&](const char* what) { throw std::invalid_argument(where + ": " + what); };
    // The tests are negated comparisons so that NaN, which fails every comparison, is refused as
    // well.
    if (!(v.duration >= 0) || !(v.start >= 0)) fail("start and duration must not be negative");
    if (!(v.frequency > 0)) fail("frequency must be above 0 Hz");
    if (!(v.frequencyEnd >= 0)) fail("frequencyEnd must not be negative");
    if (!(v.attack >= 0 && v.decay >= 0 && v.release >= 0)) fail("envelope times must not be negative");
    if (!(v.sustain >= 0 && v.sustain <= 1)) fail("sustain is a level from 0 to 1");
}

// Envelope level at `t` seconds into a voice.
float Envelope(const SynthVoice& v, float t) {
    // Level while the note is held. A zero attack or decay skips its branch, so neither division
    // meets a zero.
    auto held = [&](float at) {
        if (at < v.attack) return at / v.attack;
        at -= v.attack;
        if (at < v.decay) return 1.0f - (1.0f - v.sustain) * at / v.decay;
        return v.sustain;
    };
    if (t < v.duration) return held(t);
    if (v.release <= 0) return 0.0f;
    // The release fades from the level reached at the end of the hold, not from sustain: a 0.002 s
    // note with a 0.005 s attack starts its fade at 0.4.
    return held(v.duration) * std::max(0.0f, 1.0f - (t - v.duration) / v.release);
}

// A deterministic noise source, so a patch always renders the same sound.
struct Noise {
    // Must not be 0: a xorshift generator would then stay at 0 for good.
    uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

void RenderVoice(const SynthVoice& v, int rate, std::vector<float>& out) {
    const size_t first = static_cast<size_t>(std::lround(v.start * static_cast<float>(rate)));
    const size_t count = SampleCount(static_cast<double>(v.duration) + v.release, rate);
    const float dt = 1.0f / static_cast<float>(rate);
    // Log of the pitch ratio, so equal times give equal musical intervals: 880 Hz to 220 Hz passes
    // 440 Hz halfway through the hold.
    const float glide = v.frequencyEnd > 0 ? std::log(v.frequencyEnd / v.frequency) : 0.0f;
    // Share of the gap to the input that the filter closes per sample: 1000 Hz at a rate of 22050
    // gives about 0.25, and 1 lets the input through unchanged.
    const float cutoff =
        v.lowpass > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * v.lowpass * dt) : 1.0f;
    Noise noise;
    float phase = 0, held = noise.Next(), filtered = 0;
    // The start and the count are rounded separately, so together they can run past the buffer;
    // the size test stops that.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) * dt;
        float frequency = v.frequency;
        if (glide != 0 && v.duration > 0) frequency *= std::exp(glide * std::min(1.0f, t / v.duration));
        if (v.vibratoDepth != 0)
            frequency *= std::exp2(v.vibratoDepth / 12.0f *
                                   std::sin(2.0f * std::numbers::pi_v<float> * v.vibratoRate * t));
        // Phase is summed rather than computed from t, so a changing frequency bends the wave
        // without jumps. The wrap has to be noted before the whole part is removed, as it tells
        // noise when to pick a new value.
        phase += frequency * dt;
        const bool wrapped = phase >= 1.0f;
        phase -= std::floor(phase);
        float sample = 0;
        switch (v.wave) {
            case SynthWave::Sine:
                sample = std::sin(2.0f * std::numbers::pi_v<float> * phase);
                break;
            case SynthWave::Square:
                sample = phase < v.duty ? 1.0f : -1.0f;
                break;
            case SynthWave::Triangle:
                sample = 4.0f * std::abs(phase - 0.5f) - 1.0f;
                break;
            case SynthWave::Saw:
                sample = 2.0f * phase - 1.0f;
                break;
            case SynthWave::Noise:
                if (wrapped) held = noise.Next();
                sample = held;
                break;
        }
        filtered += cutoff * (sample - filtered);
        out[first + i] += filtered * Envelope(v, t) * v.volume;
    }
}

}  // namespace

std::vector<SynthVoice> SynthVoices(const SynthPatch& patch) {
    std::vector<SynthVoice> voices;
    for (size_t i = 0; i < patch.voices.size(); ++i) {
        Check(patch.voices[i], "voices[" + std::to_string(i) + "]");
        voices.push_back(patch.voices[i]);
    }
    for (size_t i = 0; i < patch.tracks.size(); ++i) {
        const SynthTrack& track = patch.tracks[i];
        const std::string where = "tracks[" + std::to_string(i) + "]";
        if (!(track.tempo > 0) || !(track.step > 0))
            throw std::invalid_argument(where + ": tempo and step must be above 0");
        // At tempo 120 a step of 0.5 beats is 0.25 s. The index also counts rests and holds, so in
        // "C4 E4 G4 - . C5" the C5 is slot 5 and starts at 1.25 s.
        const float slot = track.step * 60.0f / track.tempo;
        std::istringstream words(track.notes);
        int index = 0;
        for (std::string word; words >> word; ++index) {
            const float at = track.start + static_cast<float>(index) * slot;
            if (word == ".") continue;
            // Applies only if the last voice came from a track and ends where this slot begins,
            // within 1 % of a slot for float error. With 0.25 s slots, G4 at 0.5 ends at 0.75,
            // where the hold falls, and grows to 0.5 s.
            if (word == "-") {
                // Holds the last note one slot longer; after a rest there is nothing to hold.
                if (!voices.empty() && voices.size() > patch.voices.size() &&
                    std::abs(voices.back().start + voices.back().duration - at) < slot * 0.01f)
                    voices.back().duration += slot;
                continue;
            }
            const float frequency = NoteFrequency(word);
            if (frequency <= 0)
                throw std::invalid_argument(where + ".notes: '" + word +
                                            "' is not a note (C4, F#3, Bb5), a hold (-) or a rest (.)");
            SynthVoice note = track.instrument;
            note.start = at;
            note.duration = slot;
            note.frequency = frequency;
            // Keeps the instrument's glide as a ratio: one from 440 to 220 Hz makes a note at 880
            // Hz end at 440.
            if (note.frequencyEnd > 0)
                note.frequencyEnd = frequency * note.frequencyEnd / track.instrument.frequency;
            Check(note, where);
            voices.push_back(note);
        }
    }
    return voices;
}

float SynthLength(const SynthPatch& patch) {
    if (patch.length > 0) return patch.length;
    float end = 0;
    for (const SynthVoice& v : SynthVoices(patch)) end = std::max(end, v.end());
    return end;
}

std::vector<int16_t> RenderSynth(const SynthPatch& patch) {
    if (patch.sampleRate < 8000 || patch.sampleRate > 96000)
        throw std::invalid_argument("sampleRate must be from 8000 to 96000");
    const std::vector<SynthVoice> voices = SynthVoices(patch);
    float end = patch.length;
    // Makes room for voices that outlast a set length; the loop fold below needs their tails.
    for (const SynthVoice& v : voices) end = std::max(end, v.end());
    const int rate = patch.sampleRate;
    std::vector<float> mix(SampleCount(end, rate), 0.0f);
    for (const SynthVoice& v : voices) RenderVoice(v, rate, mix);

    const size_t length = SampleCount(SynthLength(patch), rate);
    // With length 4 at 8000 Hz and a voice ending at 4.08 s, samples 32000 to 32639 are added to 0
    // to 639. The modulo lets a tail longer than the loop wrap more than once. Without loop, the
    // resize cuts the tail off.
    if (patch.loop && length > 0)
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(std::min(mix.size(), length));

    // Louder than full scale is turned down as a whole rather than clipped.
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s * patch.gain));
    // The peak already includes the gain: 1.96 halves the sound, while 0.98 or less leaves the
    // gain as set. It is measured after the fold, since a wrapped tail can raise it.
    const float scale = patch.gain * (peak > 0.98f ? 0.98f / peak : 1.0f);
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0f, 1.0f) * 32767.0f));
    return samples;
}

}  // namespace engine
