#pragma once
// The persisted clock level: a difficulty and reward scale shared by the gates, the track's clocks
// and the ending. Everything that multiplies or divides by it reads it here, so a tampered or
// out-of-range stored value can never divide by zero, flip a sign or overflow a product.
namespace Tovrin::Game::ClockLevel {

inline constexpr const char* kKey = "Clock_Level";

// The level climbs about once a level played; ten thousand leaves every product of it (clock health,
// the ending's payouts, their running sum over a thousand top marks, the mark labels) inside an int.
inline constexpr int kMax = 10'000;

// The stored level within [0, kMax] whatever the store holds (0 when absent); a stored value above
// kMax is said once and read as kMax.
int Read();
// Stores the level brought into [0, kMax].
void Write(int level);

}  // namespace Tovrin::Game::ClockLevel
