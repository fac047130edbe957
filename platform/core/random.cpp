/*
 * Produces a repeatable sequence from four state words and derives floats and ranges from it. The
 * same seed and the same order of calls give the same values.
 */
#include "platform/core/random.h"

namespace engine {

void Xorshift128::Seed(uint32_t seed) {
    state_.s0 = seed;
    // Adding 1 keeps the state from being all zero, where the generator would stick: seed 0 gives
    // 0, 1, 1812433254 and so on.
    state_.s1 = state_.s0 * 1812433253u + 1u;
    state_.s2 = state_.s1 * 1812433253u + 1u;
    state_.s3 = state_.s2 * 1812433253u + 1u;
}

uint32_t Xorshift128::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ (t ^ (t >> 8));
    return state_.s3;
}

// The low 23 bits divided by 2^23 - 1, so all ones gives exactly 1.
float Xorshift128::NextFloat01() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int Xorshift128::Range(int min, int max) {
    // An empty range returns without advancing the generator.
    if (max <= min) return min;
    // The 64-bit difference avoids overflow: -2000000000 to 2000000000 spans 4000000000, too big
    // for an int.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Xorshift128::Range(float min, float max) { return min + (max - min) * NextFloat01(); }

Xorshift128& Random::Generator() {
    static Xorshift128 generator;
    return generator;
}

}  // namespace engine
