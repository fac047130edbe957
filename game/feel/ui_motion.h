#pragma once
// Motion that draws the eye on a screen: UiPulse breathes an element's scale (a button that wants
// pressing), UiSway slides it to and fro along x (a hand showing the drag), UiPopIn scales it in
// with an overshoot each time it appears (a card that lands). All follow unscaled time, so a paused
// game still shows them, and start from the rest pose when enabled.
#include "platform/math/vector2.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class UiPulse : public engine::Behaviour {
    CLOCKRUN_OBJECT(UiPulse, engine::Behaviour)
public:
    float scale = 1.08f;  // at the top of a breath
    float period = 0.9f;  // seconds per breath

    static void Reflect(engine::TypeBuilder<UiPulse>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
};

class UiSway : public engine::Behaviour {
    CLOCKRUN_OBJECT(UiSway, engine::Behaviour)
public:
    float distance = 220;  // canvas units either side of the rest position
    float period = 1.8f;   // seconds for a full left-right-left

    static void Reflect(engine::TypeBuilder<UiSway>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
    engine::Vector2 rest_;
    bool hasRest_ = false;
};

class UiPopIn : public engine::Behaviour {
    CLOCKRUN_OBJECT(UiPopIn, engine::Behaviour)
public:
    float delay = 0;         // seconds hidden before it grows
    float duration = 0.35f;  // seconds from `from` to full size
    float from = 0.4f;       // the scale it grows from

    static void Reflect(engine::TypeBuilder<UiPopIn>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
    bool done_ = false;
};

}  // namespace Tovrin::Game
