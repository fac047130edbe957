/*
 * Answers time queries from one TimeState, which State also hands out for writing. During a fixed
 * step deltaTime, unscaledDeltaTime, time and timeAsDouble switch to the fixed values, while
 * unscaledTime and realtimeSinceStartup do not.
 */
#include "platform/core/time.h"

namespace engine {

TimeState& Time::State() {
    static TimeState state;
    return state;
}

float Time::deltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().inFixedStep ? State().fixedDeltaTime : State().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::time() {
    return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time);
}
double Time::timeAsDouble() {
    return State().inFixedStep ? State().fixedTime : State().time;
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().realtimeSinceStartup);
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    // The target is chosen by whether a pause has owners; a negative scale is stored as 0 in
    // either.
    TimeState& t = State();
    (t.pauseOwners.empty() ? t.timeScale : t.resumeTimeScale) = scale < 0 ? 0 : scale;
}
void Time::SetFixedDeltaTime(float step) {
    // A zero or negative step is ignored and the previous one stays.
    if (step > 0) State().fixedDeltaTime = step;
}
int64_t Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

}  // namespace engine
