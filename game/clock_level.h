#pragma once
// The persisted clock level: a difficulty and reward scale shared by the gates, the track's clocks
// and the ending. Everything that multiplies or divides by it reads it here, so a tampered or
// negative stored value can never divide by zero or flip a sign.
namespace Tovrin::Game::ClockLevel {

inline constexpr const char* kKey = "Clock_Level";

// The stored level, at least 0 whatever the store holds (0 when absent).
int Read();
// Stores the level (negative values are stored as 0).
void Write(int level);

}  // namespace Tovrin::Game::ClockLevel
