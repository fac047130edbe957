#pragma once
// Motion that draws the eye on a screen, for any UI element: UiPulse breathes an element's scale
// (a button that wants pressing), UiSway slides it to and fro along x (a hand showing the drag),
// UiPopIn scales it in with an overshoot each time it appears (a card that lands), UiTick turns it
// in steps about its pivot (a clock hand ticking), UiFadeOut shows it for a while each time it
// appears and then fades its canvas group away (a hint that has made its point). All follow
// unscaled time, so a paused game still shows them, and start from the rest pose when enabled.
#include "platform/math/vector2.h"
#include "platform/scene/behaviour.h"

namespace engine {

class UiPulse : public Behaviour {
    CLOCKRUN_OBJECT(UiPulse, Behaviour)
public:
    float scale = 1.08f;  // at the top of a breath
    float period = 0.9f;  // seconds per breath

    static void Reflect(TypeBuilder<UiPulse>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
};

class UiSway : public Behaviour {
    CLOCKRUN_OBJECT(UiSway, Behaviour)
public:
    float distance = 220;  // canvas units either side of the rest position
    float period = 1.8f;   // seconds for a full left-right-left

    static void Reflect(TypeBuilder<UiSway>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
    Vector2 rest_;
    bool hasRest_ = false;
};

class UiTick : public Behaviour {
    CLOCKRUN_OBJECT(UiTick, Behaviour)
public:
    float step = -6;     // degrees per tick (negative: clockwise)
    float interval = 1;  // seconds between ticks
    float snap = 0.08f;  // seconds a tick takes, eased out: a hand that jumps, not glides

    static void Reflect(TypeBuilder<UiTick>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    double startedAt_ = 0;
    float rest_ = 0;  // z angle when enabled
};

class UiPopIn : public Behaviour {
    CLOCKRUN_OBJECT(UiPopIn, Behaviour)
public:
    float delay = 0;         // seconds hidden before it grows
    float duration = 0.35f;  // seconds from `from` to full size
    float from = 0.4f;       // the scale it grows from

    static void Reflect(TypeBuilder<UiPopIn>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double startedAt_ = 0;
    bool done_ = false;
};

class UiFadeOut : public Behaviour {
    CLOCKRUN_OBJECT(UiFadeOut, Behaviour)
public:
    float after = 3;        // seconds fully shown
    float duration = 0.6f;  // seconds to fade to nothing

    static void Reflect(TypeBuilder<UiFadeOut>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    double startedAt_ = 0;
};

}  // namespace engine
