#pragma once
// Sounds made at run time (the synthesizer's clips), kept by the path an audio source plays them
// under, so a device backend finds them before it looks for a file. Each is kept as a WAV image
// too: devices load that the way they load a file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RenderedSound {
    int sampleRate = 22050;
    std::vector<int16_t> samples;  // mono
    std::vector<uint8_t> wav;      // the same as a RIFF WAV file image
};

class SoundBank {
public:
    static void Add(const std::string& path, int sampleRate, std::vector<int16_t> samples);
    // Null when nothing was made under the path.
    static const RenderedSound* Find(const std::string& path);
};

// A mono 16-bit PCM WAV file image.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace engine
