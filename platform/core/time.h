#pragma once
// Engine time: scaled and unscaled frame times, the fixed step, time since start and the global
// time scale. Headless runs use a virtual clock (every frame advances by a fixed frame time);
// windowed runs feed the real clock. Read through the static Time facade.
#include <cstdint>
#include <vector>

#include "platform/core/object.h"

namespace engine {

struct TimeState {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start, as the frames saw it
    double fixedTime = 0;     // scaled time at the current fixed step
    float deltaTime = 0;      // scaled frame time
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the simulation catches up on
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double realtimeSinceStartup = 0;
    // Owned pauses (pause.h): who holds one, and the scale the game resumes with.
    std::vector<Ref<Object>> pauseOwners;
    float resumeTimeScale = 1;
};

class Time {
public:
    // Inside FixedUpdate, deltaTime is the fixed step, as game code expects.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    // While a pause is held (pause.h) the scale stays 0 and this sets the one the game resumes with.
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float step);
    static int64_t frameCount();
    static bool inFixedTimeStep();
    static TimeState& State();
};

}  // namespace engine
