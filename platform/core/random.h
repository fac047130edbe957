#pragma once
// The process-wide pseudo-random generator: Marsaglia's xorshift128 with four 32-bit state words
// that can be read and replaced (the level loader saves and restores them between sessions).
#include <cstdint>

namespace engine {

struct RandomState {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const RandomState&) const = default;
};

class Xorshift128 {
public:
    Xorshift128() { Seed(0); }
    explicit Xorshift128(const RandomState& state) : state_(state) {}

    // Spreads one seed over the four words (never all zero).
    void Seed(uint32_t seed);
    uint32_t NextUInt();
    // [0, 1], both ends included.
    float NextFloat01();
    // [min, max): the upper bound is excluded; min when the range is empty.
    int Range(int min, int max);
    // [min, max]: both ends included.
    float Range(float min, float max);

    RandomState State() const { return state_; }
    void SetState(const RandomState& state) { state_ = state; }

private:
    RandomState state_;
};

// The generator everyone shares, seeded from --seed or the clock at start-up.
class Random {
public:
    static Xorshift128& Generator();
    static void InitState(uint32_t seed) { Generator().Seed(seed); }
    static RandomState State() { return Generator().State(); }
    static void SetState(const RandomState& s) { Generator().SetState(s); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static float Value() { return Generator().NextFloat01(); }
};

}  // namespace engine
